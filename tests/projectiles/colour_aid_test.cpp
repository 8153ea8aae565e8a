// The colour aid: cyan and orange pieces differ in their pattern, not only in their colour, so
// they tell apart in a picture of luminance alone; white pieces are drawn as ever.
#include <algorithm>
#include <vector>

#include "projectile_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Kind {
    const char* name;
    bool bone;    // else a generic projectile: a 6 x 60 bar of Spr_Pixel
    bool masked;  // drawn through the arena mask
};
void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.name;
}
const Kind kKinds[] = {{"MaskedBone", true, true},
                       {"Bone", true, false},
                       {"Bullet", false, false},
                       {"MaskedBullet", false, true}};

constexpr int kLeft = 300, kTop = 280, kRight = 340, kBottom = 360;  // around a piece at (320, 320)

struct ColourAid : ProjectileTest, ::testing::WithParamInterface<Kind> {
    // Which pixels around the piece are bright: above half of the brightest, in luminance only.
    std::vector<bool> Pattern(Color colour, bool aid) {
        game->drawingAids().colourAid = aid;
        game->setRasterEnabled(true);
        const Kind& k = GetParam();
        int id = k.bone ? MakeBone({.at = {320, 320}, .color = colour, .halfLength = 30, .masked = k.masked})
                        : SummonBullet(Spr_Pixel, {.at = {320, 320}, .color = colour, .masked = k.masked});
        if (auto* bar = game->find<Obj_Bullet>(id)) {
            bar->xscale = 6;
            bar->yscale = 60;
            bar->rotation = 0;
        }
        Steps(2);  // a bone's caps are in place from its first end step
        const qv::Image& f = game->renderer().frame();
        std::vector<double> lum;
        for (int y = kTop; y < kBottom; ++y)
            for (int x = kLeft; x < kRight; ++x) {
                const qv::Rgba p = f.at(x, y);
                lum.push_back(0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b);
            }
        RemoveHandle(id);
        Steps(1);
        const double half = *std::max_element(lum.begin(), lum.end()) / 2;
        std::vector<bool> bright;
        for (double l : lum) bright.push_back(l > half);
        return bright;
    }
    static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }
    static int Bright(const std::vector<bool>& a) { return int(std::count(a.begin(), a.end(), true)); }
};

TEST_P(ColourAid, WithoutItCyanAndOrangeDifferOnlyInColour) {
    std::vector<bool> cyan = Pattern(Colors::Cyan, false), orange = Pattern(Colors::Orange, false);
    EXPECT_GT(Bright(cyan), 200);  // the piece is there
    EXPECT_EQ(Differing(cyan, orange), 0);
}

TEST_P(ColourAid, WithItTheirPatternsDifferInLuminanceAlone) {
    std::vector<bool> cyan = Pattern(Colors::Cyan, true), orange = Pattern(Colors::Orange, true);
    std::vector<bool> plain = Pattern(Colors::Cyan, false);
    EXPECT_GT(Differing(cyan, orange), 60);
    // Both carry their mark: each differs from the unmarked piece.
    EXPECT_GT(Differing(cyan, plain), 30);
    EXPECT_GT(Differing(orange, plain), 30);
}

TEST_P(ColourAid, WhitePiecesAreLeftUnmarked) {
    EXPECT_EQ(Differing(Pattern(Colors::White, true), Pattern(Colors::White, false)), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColourAid, ::testing::ValuesIn(kKinds),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvane::testing
