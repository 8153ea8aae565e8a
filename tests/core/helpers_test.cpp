// Easing, curves, the music helpers and the camera with its shake counter.
#include <cmath>
#include <functional>

#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "fixture.hpp"

namespace quorvane::testing {
namespace {

// Checks the math and timing helpers by exact numbers. The easing and curve tests call plain
// functions, while the music and camera tests run inside a game built by the fixture and advance
// it with Steps. The shake tests share one pattern: start a shake, step frame by frame, then read
// the counter and the amplitude. Those steps decide the result, because the counter moves as
// frames pass, so an added or missing step shifts the expected numbers.
TEST(Easing, LerpClosesAFractionOfTheGap) {
    EXPECT_DOUBLE_EQ(Lerp(0, 100, 10), 10);
    // The third argument divides the gap: the first call covers 100 / 10 = 10, the second a tenth
    // of the remaining 90, giving 19. A divisor of 1 lands on the target.
    EXPECT_DOUBLE_EQ(Lerp(Lerp(0, 100, 10), 100, 10), 19);
    EXPECT_DOUBLE_EQ(Lerp(-7, 33, 1), 33);
    EXPECT_DOUBLE_EQ(func1(3, 2, 1), 7);
    EXPECT_DOUBLE_EQ(func2(3, 2, 1, 1), 22);
}

TEST(Curves, PointsAreWrittenInThousandthsAndHundredths) {
    // Each pair is time in thousandths, then value in hundredths, so {500, -250} reads as -2.5 at
    // 0.5. A channel with a single point holds its value at other times too.
    AnimCurve c = AnimCreater(3, {{{0, 0}, {500, -250}, {1000, 100}},
                                  {{0, 50}},
                                  {{0, 0}, {250, 100}, {500, 200}, {750, 300}, {1000, 400}}});
    ASSERT_TRUE(AnimExists(c));
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 0), 0.5), -2.5);
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 0), 1), 1);
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 1), 0.3), 0.5);
    // Smooth through its points: between inner points of a line it follows the line.
    EXPECT_NEAR(AnimGetNum(AnimGetChannel(c, 2), 0.375), 1.5, 1e-9);
    // 0.6 lies between the points at 0.5 and 0.75, so the value is 2 + 0.1 / 0.25 = 2.4.
    EXPECT_NEAR(AnimGetNum(AnimGetChannel(c, 2), 0.6), 2.4, 1e-9);
    EXPECT_EQ(AnimGetChannel(c, 3), nullptr);
}

TEST(Curves, DeleteEndsTheCurveForEveryHolder) {
    AnimCurve c = AnimCreater(1, {{{0, 100}}});
    AnimCurve copy = c;
    // The handles share one curve, so deleting through the copy also ends the original. A lookup
    // then gives a null channel, which evaluates to 0.
    AnimDelete(copy);
    EXPECT_FALSE(AnimExists(c));
    EXPECT_EQ(AnimGetChannel(c, 0), nullptr);
    EXPECT_EQ(AnimGetNum(AnimGetChannel(c, 0), 0.5), 0);
    EXPECT_FALSE(AnimExists(nullptr));
}

struct Music : GameFixture {};

TEST_F(Music, DebuggerMovesOnlyMusicThatIsAtLeastTwoHundredthsOff) {
    int h = LoadMusic(Snd_MusicP2, 1, false);
    ASSERT_NE(h, kNone);
    MusicPosition(h, 10.0);
    MusicDebugger(h, 10.019);
    EXPECT_NEAR(MusicGetPosition(h), 10.0, 1e-3);
    MusicDebugger(h, 10.02);
    EXPECT_NEAR(MusicGetPosition(h), 10.02, 1e-3);
    // The distance counts in both directions, so a position ahead of the target is pulled back as
    // well.
    MusicDebugger(h, 9.5);
    EXPECT_NEAR(MusicGetPosition(h), 9.5, 1e-3);
    MusicStop(h);
    MusicDebugger(h, 3);  // an ended sound: nothing happens
    EXPECT_FALSE(MusicIsPlaying(h));
}

TEST_F(Music, LoadMusicStartsByNumberAndEveryStartIsLogged) {
    const size_t before = game->mixer().log().size();  // the title room may start sounds of its own
    int a = LoadMusic(Snd_Select, 1, false);
    EXPECT_EQ(LoadMusic(Snd_Select, 1, false), a) << "started again at once: heard as one";
    Steps(3);
    int b = LoadMusic(Snd_Select, 1, false);
    EXPECT_NE(a, b) << "started again later: a second voice";
    EXPECT_TRUE(MusicIsPlaying(a) && MusicIsPlaying(b));
    EXPECT_EQ(LoadMusic(qv::SoundId{2}, 1, false), kNone);  // no sound has number 2
    auto log = game->mixer().log();
    // The three starts of Snd_Select give at least three entries, although the first two share one
    // voice.
    ASSERT_GE(log.size(), before + 3);
    EXPECT_EQ(log[before].name, "Snd_Select");
    EXPECT_EQ(log[before + 1].name, "Snd_Select");
}

struct CameraOps : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        // Other instances, such as the title sequence, could move the camera and spoil the
        // measured offsets. The base SetUp must come first, since it builds the game.
        KeepOnlyDriver();
    }
    Obj_Camera* cam() { return CurrentCamera(); }
};

TEST_F(CameraOps, ShakeAtRestShakesFourFramesAndIsCalmOnTheFifth) {
    Steps(2);
    ASSERT_EQ(cam()->timer, 1);  // at rest the counter stands at 1
    Camera_Shake(5, 5, 5);
    std::vector<double> counters;
    int amplitudeFrames = 0;
    for (int i = 0; i < 6; ++i) {
        // The amplitude is read before the step and the counter after it. The fourth step ends the
        // shake and leaves the counter at 0; the next one brings it to its resting 1.
        double before = cam()->Effects.x;
        Steps(1);
        amplitudeFrames += before != 0;
        counters.push_back(cam()->timer);
    }
    EXPECT_EQ(amplitudeFrames, 4);
    EXPECT_EQ(counters, (std::vector<double>{2, 3, 4, 0, 1, 1}));
}

// Frames that shake after the call, up to the first calm one.
int ShakingFrames(CameraOps& t, const std::function<void()>& call) {
    call();
    int n = 0;
    // The call sets the amplitude at once, so it can be tested before the first step. The limit of
    // 200 makes a shake that never ends fail instead of hanging the run.
    while (t.cam()->Effects.x != 0 && n < 200) {
        t.Steps(1);
        ++n;
    }
    return n;
}

TEST_F(CameraOps, ShakesTheCounterCannotMeetAreCountedFromNow) {
    struct Case {
        double length;
        int frames;
    };
    // Counter at 21 in a shake of 40: a longer length is met by the counter as it runs on;
    // one at or below the counter lasts as it would from rest, length - 1 frames, at least one.
    for (Case c : {Case{30, 9}, Case{22, 1}, Case{21, 20}, Case{5, 4}, Case{2, 1}, Case{1, 1}, Case{0, 1},
                   Case{25.4, 4}, Case{4.6, 4}}) {
        Camera_Shake(3, 3, 40);
        while (cam()->timer != 21) Steps(1);
        // From counter 21, length 30 leaves 30 - 21 = 9 frames, but 21 is already reached and
        // gives 21 - 1 = 20. Fractions go to the nearest whole number: 25.4 gives 25 - 21 = 4 and
        // 4.6 gives 5 - 1 = 4.
        EXPECT_EQ(ShakingFrames(*this, [&] { Camera_Shake(2, 2, c.length); }), c.frames) << c.length;
        Steps(1);
        EXPECT_EQ(cam()->timer, 1) << "back at rest after " << c.length;
    }
}

TEST_F(CameraOps, AShakeWithoutLengthLastsTenFrames) {
    Steps(1);
    EXPECT_EQ(ShakingFrames(*this, [] { Camera_Shake(1, -1); }), kDefaultShakeFrames);
    Camera_Shake(4, 4, 60);
    // The second call arrives in the middle of a longer shake, and the default length must still
    // count from the call.
    Steps(30);
    EXPECT_EQ(ShakingFrames(*this, [] { Camera_Shake(1, -1); }), kDefaultShakeFrames);
}

TEST_F(CameraOps, OffsetsAreWholePixelsAndFractionsStillTremble) {
    struct Case {
        double amplitude;
        int reach;  // the largest offset
    };
    for (Case c : {Case{0.4, 1}, Case{-0.4, 1}, Case{2.6, 3}, Case{-5, 5}}) {
        Camera_Shake(c.amplitude, 0, 100);
        int widest = 0;
        for (int i = 0; i < 80; ++i) {
            Steps(1);
            // _x is the wanted corner and x the shaken one, so their difference is the offset
            // alone. With a vertical amplitude of 0, y must stay on _y.
            double d = cam()->x - cam()->_x;
            EXPECT_EQ(d, std::round(d));
            widest = std::max(widest, int(std::fabs(d)));
            EXPECT_EQ(cam()->y, cam()->_y);
        }
        EXPECT_EQ(widest, c.reach) << c.amplitude;
        // A shake of length 0 replaces the one of 100, and three steps bring the camera to rest
        // before the next case.
        Camera_Shake(0, 0, 0);
        Steps(3);
    }
}

TEST_F(CameraOps, FocusExtWithOneSetsATwoTimesZoomOnTheCentre) {
    // At scale 0.5 the view is 320 wide, so centring it on 320 puts the corner at 320 - 160 = 160.
    Camera_Focus_Ext(320, 240, 320, 240, 1);
    EXPECT_DOUBLE_EQ(Camera_X(), 160);
    EXPECT_DOUBLE_EQ(Camera_Y(), 120);
    EXPECT_DOUBLE_EQ(cam()->xscale, 0.5);
    EXPECT_DOUBLE_EQ(cam()->yscale, 0.5);
    Steps(1);
    EXPECT_DOUBLE_EQ(game->view().x, 160);
    EXPECT_DOUBLE_EQ(game->view().w, 320);
    Camera_Move_Ext(10, -10, 15);
    EXPECT_DOUBLE_EQ(Camera_X(), 170);
    EXPECT_DOUBLE_EQ(cam()->rotation, 15);
    // The result is the corner that centres a 40 by 20 area on the point: 100 - 20 = 80 and 100 -
    // 10 = 90.
    Point p = Camera_Focus(100, 100, 40, 20);
    EXPECT_DOUBLE_EQ(p.x, 80);
    EXPECT_DOUBLE_EQ(p.y, 90);
}

}  // namespace
}  // namespace quorvane::testing
