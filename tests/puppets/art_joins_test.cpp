// How the drawn parts meet on screen: props clear of faces, no seams across one garment.
#include <cmath>

#include "support.hpp"

namespace quorvane::testing {
namespace {

using PuppetArt = PuppetFixture;

// Only the named record of enemy n shows; pose() sets the rest of it. The first drawn clock is t.
template <class Pose>
auto Alone(const char* name, double t, Pose pose) {
    return [=](PuppetEnemy& e) {
        for (auto& [n, p] : e.Records()) p->alpha = std::string_view(n) == name ? 1 : 0;
        e.timer = t - 1;
        pose(*e.Record(name));
    };
}

bool White(const qv::Image& img, int x, int y) {
    const qv::Rgba& p = img.px[size_t(y * img.w + x)];
    return p.r == 255 && p.g == 255 && p.b == 255;
}

// The bone above Irel's head hovers over the hair at every point of the breath: it never covers
// the face or crosses the head.
TEST_F(PuppetArt, IrelsBoneHoversAboveTheHair) {
    for (double t : {1.0, 80.0, 160.0, 240.0}) {
        SCOPED_TRACE(t);
        auto irel = [t](double bone) { return Alone("Irel", t, [bone](Puppet& p) { p.Bonealpha = bone; }); };
        qv::Image without = FirstFrame(5, irel(0));
        qv::Image with = FirstFrame(5, irel(1));
        int hairTop = without.h, boneBottom = -1;
        for (int y = 0; y < with.h; ++y)
            for (int x = 0; x < with.w; ++x) {
                const size_t i = size_t(y * with.w + x);
                const qv::Rgba& p = without.px[i];
                if (p.r + p.g + p.b > 0) hairTop = std::min(hairTop, y);
                if (!(with.px[i] == p)) boneBottom = std::max(boneBottom, y);
            }
        ASSERT_GE(boneBottom, 0) << "the bone is drawn";
        EXPECT_LT(boneBottom, hairTop);
    }
}

// Zenk's robe is one garment split between the body (above) and the legs (below): no white line
// runs across it where they overlap, in the phase-1.75 sets, the opening set and both phase-2 sets.
TEST_F(PuppetArt, ZenksRobeHasNoSeamAtTheWaist) {
    struct Case {
        int object, mode;
        double w;  // breathing rate of the body
    };
    for (Case c :
         {Case{3, 0, 0.03}, Case{3, 1, 0.025}, Case{4, 0, 0.025}, Case{5, 1, 0.04}, Case{5, 2, 0.04}}) {
        SCOPED_TRACE(std::to_string(c.object) + " mode " + std::to_string(c.mode));
        const double t = 1, b = std::sin(c.w * t) * 3 - 3;
        qv::Image img = FirstFrame(c.object, Alone("Zenk", t, [&](Puppet& p) { p.ShakeMode = c.mode; }));
        const int x = 170 + 20;  // beside the stole, inside the robe from the chest to the hem
        for (int y = int(240 - 76 + b); y <= int(240 - 34 + b); ++y) EXPECT_FALSE(White(img, x, y)) << y;
    }
}

// Down each member's middle, from the face to just below the top of the legs, every pixel is part
// of the figure at every point of its breath: head, body and legs never come apart.
TEST_F(PuppetArt, MembersStayInOnePieceWhileBreathing) {
    struct Case {
        int object;
        const char* member;
        int mode, body;
        double dx, top, bottom;  // the column and the rows scanned, from the anchor
    };
    const Case cases[] = {
        {1, "Vosk", 0, 0, 0, -146, -58},    {1, "HESK", 0, 1, -6, -150, -54},
        {1, "Irel", 1, 1, 6, -142, -64},    {2, "HESK", 0, 0, -6, -150, -54},
        {2, "HESK", 0, 1, -6, -150, -54},   {2, "Vosk", 1, 0, 0, -146, -50},
        {2, "Vosk", 1, 1, 0, -146, -50},    {2, "Irel", 0, 0, 8, -142, -58},
        {3, "Zenk", 0, 0, -3, -146, -56},   {3, "Zenk", 1, 1, -3, -146, -60},
        {3, "HESK", 0, 0, -6, -150, -54},   {3, "HESK", 0, 3, -6, -150, -54},
        {3, "Irel", 0, 0, 8, -142, -64},    {3, "Irel", 0, 1, 8, -142, -64},
        {4, "HESK", 0, 0, -8, -150, -54},   {4, "Irel", 0, 0, 8, -142, -60},
        {4, "Zenk", 0, 0, -3, -146, -60},   {5, "HESK", 1, 1, -6, -142, -60},
        {5, "HESK", 2, 1, -8, -142, -54},   {5, "HESK", 2, 3, -10, -142, -54},
        {5, "Irel", 0, 0, 8, -142, -60},    {5, "Zenk", 1, 0, -3, -146, -60},
        {5, "Zenk", 2, 0, -3, -146, -60},   {5, "Vosk", 0, 0, -6, -150, -60},
        {5, "Orvath", 0, 0, 0, -148, -100},
    };
    for (const Case& c : cases)
        for (double t = 1; t < 330; t += 23) {
            SCOPED_TRACE(std::string(c.member) + " in " + std::to_string(c.object) + " mode " +
                         std::to_string(c.mode) + " body " + std::to_string(c.body) + " t " +
                         std::to_string(t));
            double ax = 0, ay = 0;
            qv::Image img = FirstFrame(c.object, Alone(c.member, t, [&](Puppet& p) {
                                           p.ShakeMode = c.mode, p.BodyNum = c.body, p.Hand1Num = 0;
                                           ax = p.x, ay = p.y;
                                       }));
            const int x = int(ax + c.dx);
            int gaps = 0;
            for (int y = int(ay + c.top); y <= int(ay + c.bottom); ++y) {
                const qv::Rgba& p = img.px[size_t(y * img.w + x)];
                gaps += p.r + p.g + p.b == 0;
            }
            EXPECT_EQ(gaps, 0);
        }
}

}  // namespace
}  // namespace quorvane::testing
