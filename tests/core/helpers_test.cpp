// Easing, curves, the music helpers and the camera with its shake counter.
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/helpers.hpp"
#include "fixture.hpp"

namespace quorvane::testing {
namespace {

TEST(Easing, LerpClosesAFractionOfTheGap) {
    EXPECT_DOUBLE_EQ(Lerp(0, 100, 10), 10);
    EXPECT_DOUBLE_EQ(Lerp(Lerp(0, 100, 10), 100, 10), 19);
    EXPECT_DOUBLE_EQ(Lerp(-7, 33, 1), 33);
    EXPECT_DOUBLE_EQ(func1(3, 2, 1), 7);
    EXPECT_DOUBLE_EQ(func2(3, 2, 1, 1), 22);
}

TEST(Curves, PointsAreWrittenInThousandthsAndHundredths) {
    AnimCurve c = AnimCreater(2, {{{0, 0}, {500, -250}, {1000, 100}}, {{0, 50}}});
    ASSERT_TRUE(AnimExists(c));
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 0), 0.5), -2.5);
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 0), 1), 1);
    EXPECT_DOUBLE_EQ(AnimGetNum(AnimGetChannel(c, 1), 0.3), 0.5);
    EXPECT_EQ(AnimGetChannel(c, 2), nullptr);
    AnimDelete(c);
    EXPECT_FALSE(AnimExists(c));
}

struct Music : GameFixture {};

TEST_F(Music, DebuggerMovesOnlyMusicThatIsAtLeastTwoHundredthsOff) {
    int h = LoadMusic(39, 1, false);
    ASSERT_NE(h, kNone);
    MusicPosition(h, 10.0);
    MusicDebugger(h, 10.019);
    EXPECT_NEAR(MusicGetPosition(h), 10.0, 1e-3);
    MusicDebugger(h, 10.02);
    EXPECT_NEAR(MusicGetPosition(h), 10.02, 1e-3);
    MusicDebugger(h, 9.5);
    EXPECT_NEAR(MusicGetPosition(h), 9.5, 1e-3);
    MusicStop(h);
    MusicDebugger(h, 3);  // an ended sound: nothing happens
    EXPECT_FALSE(MusicIsPlaying(h));
}

TEST_F(Music, LoadMusicStartsByNumberAndTwiceMeansTwoVoices) {
    int a = LoadMusic(28, 1, false);
    int b = LoadMusic(28, 1, false);
    EXPECT_NE(a, b);
    EXPECT_TRUE(MusicIsPlaying(a) && MusicIsPlaying(b));
    EXPECT_EQ(LoadMusic(2, 1, false), kNone);  // not a number of the catalogue
    auto log = game->mixer().log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "Snd_Select");
}

struct CameraOps : GameFixture {
    Obj_Camera* cam() { return CurrentCamera(); }
    bool Shaking() {
        // Amplitude 5 draws from -5 .. 5; over the frame the wanted position is fixed at 0.
        return cam()->Effects.x != 0 || cam()->x != cam()->_x || cam()->y != cam()->_y;
    }
};

TEST_F(CameraOps, ShakeAtRestShakesFourFramesAndIsCalmOnTheFifth) {
    Steps(2);
    ASSERT_EQ(cam()->timer, 1);  // at rest the counter stands at 1
    Camera_Shake(5, 5, 5);
    std::vector<double> counters;
    int amplitudeFrames = 0;
    for (int i = 0; i < 6; ++i) {
        double before = cam()->Effects.x;
        Steps(1);
        amplitudeFrames += before != 0;
        counters.push_back(cam()->timer);
    }
    EXPECT_EQ(amplitudeFrames, 4);
    EXPECT_EQ(counters, (std::vector<double>{2, 3, 4, 0, 1, 1}));
}

TEST_F(CameraOps, ShortShakesDuringALongOneAndLengthlessShakesStillEnd) {
    Steps(1);
    Camera_Shake(3, 3, 40);
    Steps(20);
    Camera_Shake(2, 2, 5);  // shorter than the counter: counted from now, four shaking frames
    Steps(3);
    EXPECT_NE(cam()->Skt, 0);
    Steps(1);
    EXPECT_EQ(cam()->Skt, 0);
    Camera_Shake(1, 1);
    Steps(int(kDefaultShakeLength) + 1);
    EXPECT_EQ(cam()->Effects.x, 0);
}

TEST_F(CameraOps, FocusExtWithOneSetsATwoTimesZoomOnTheCentre) {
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
    Point p = Camera_Focus(100, 100, 40, 20);
    EXPECT_DOUBLE_EQ(p.x, 80);
    EXPECT_DOUBLE_EQ(p.y, 90);
}

}  // namespace
}  // namespace quorvane::testing
