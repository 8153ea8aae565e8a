// What the overworld shows: the dialogue frame upright or flipped, the fade, the save panel's
// colours, and the encounter's blinking heart.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/encounter.hpp"
#include "overworld_fixture.hpp"

namespace quorvane::testing {
namespace {

// Checks the overworld by reading pixels of the rendered frame at chosen points, beside the game
// state. The base fixture turns drawing off; Screen turns it on and steps once so there is a frame
// to read, while Encounter waits until its own room has been entered. Pixel() and AnyIn() look at
// the last frame drawn, so a change shows only after a step.
constexpr qv::Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

struct Screen : OverworldFixture {
    void SetUp() override {
        OverworldFixture::SetUp();
        game->setRasterEnabled(true);
        Steps(1);
    }
    qv::Rgba Pixel(int x, int y) const { return game->renderer().frame().at(x, y); }
    // Both corners are included and the colour must match exactly, so blended edge pixels of a
    // glyph do not count.
    bool AnyIn(int x0, int y0, int x1, int y1, qv::Rgba c) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Pixel(x, y) == c) return true;
        return false;
    }
};

TEST_F(Screen, TheDialogueFrameStandsAtTheTopForTalkAndAtTheBottomForTheSavePoint) {
    EXPECT_EQ(Pixel(320, 60), kWhite) << "the bare floor";
    BelowNpc();
    Tap(qv::Key::Z);
    ASSERT_EQ(rec().State, PlayState::Text);
    EXPECT_EQ(Pixel(320, 60), kBlack) << "inside the frame behind the text";
    EXPECT_EQ(Pixel(320, 11), kWhite) << "its white edge";
    EXPECT_EQ(Pixel(320, 400), kWhite) << "nothing at the bottom";
    ReadText();
    EXPECT_EQ(Pixel(320, 60), kWhite) << "gone with the text";

    Steps(1);
    BelowSavePoint();
    Tap(qv::Key::Z);
    ASSERT_EQ(rec().State, PlayState::SaveText);
    EXPECT_EQ(Pixel(320, 400), kBlack);
    EXPECT_EQ(Pixel(320, 468), kWhite);
    EXPECT_EQ(Pixel(320, 60), kWhite);
}

TEST_F(Screen, TheFadeIsBlackFromFrameTwentyUntilTheNewMap) {
    // The touch falls in the first step, so after ten steps the fade is 9 frames old and the white
    // floor is partly dark.
    Place(256, 280);
    Steps(10);
    const qv::Rgba half = Pixel(600, 400);
    EXPECT_GT(half.r, 0);
    EXPECT_LT(half.r, 255);
    Steps(11);  // 20 frames after the touch
    EXPECT_EQ(Pixel(600, 400), kBlack);
    // Thirty steps in all, 29 frames after the touch; the new map comes with the next one.
    Steps(9);
    EXPECT_EQ(Pixel(600, 400), kBlack);
    Steps(1);
    EXPECT_EQ(Pixel(600, 400), kWhite) << "the new map at once, with no fade in";
}

TEST_F(Screen, TheSavePanelTurnsYellowOnceSaved) {
    BelowSavePoint();
    Tap(qv::Key::Z);
    ReadText();
    ASSERT_EQ(rec().State, PlayState::Saving);
    EXPECT_EQ(Pixel(319 - 212, 205), kWhite) << "the panel's white frame";
    EXPECT_TRUE(AnyIn(138, 143, 260, 160, kWhite)) << "the name";
    // This area encloses both places searched after saving, so the yellow found there must come
    // from the save.
    EXPECT_FALSE(AnyIn(120, 130, 520, 280, kYellow));
    // The first Z opened the text and the second, in ReadText, closed it; this third one saves.
    Tap(qv::Key::Z);
    EXPECT_TRUE(AnyIn(138, 143, 260, 160, kYellow));
    EXPECT_TRUE(AnyIn(168, 248, 330, 270, kYellow)) << "档案已保存";
}

struct Encounter : OverworldFixture {
    Obj_BattleIndex* index() { return game->first<Obj_BattleIndex>(); }
};

TEST_F(Encounter, FiveBlipsARushAndTheBattleAtNinety) {
    Steps(1);
    // Cleared so that the heart's start at (384, 281) must have been copied from the walker in the
    // step that touches the block.
    rec().Player.x = rec().Player.y = 0;
    Place(384, 281);
    Steps(1);
    ASSERT_EQ(game->currentRoomName(), "Room_BattleIndex");
    game->setRasterEnabled(true);
    std::vector<int> shown, blipFrames, rushFrames;
    int blips = Sounds("Snd_Blip"), rushes = Sounds("Snd_Encounter");
    for (int t = 1; t <= 89; ++t) {
        Steps(1);
        ASSERT_EQ(index()->timer, t);
        EXPECT_EQ(rec().State, PlayState::Decision);
        // A count that has moved since the last frame marks the frame on which the sound was
        // played.
        if (Sounds("Snd_Blip") != blips) blipFrames.push_back(t);
        if (Sounds("Snd_Encounter") != rushes) rushFrames.push_back(t);
        blips = Sounds("Snd_Blip");
        rushes = Sounds("Snd_Encounter");
        const qv::Image& f = game->renderer().frame();
        // Looks at every second pixel both ways, a quarter of the frame, which is enough to find
        // the heart.
        bool red = false;
        for (int y = 0; y < 480 && !red; y += 2)
            for (int x = 0; x < 640 && !red; x += 2) red = f.at(x, y).r > 20 && f.at(x, y).g < 10;
        if (red) shown.push_back(t);
    }
    EXPECT_EQ(blipFrames, (std::vector<int>{5, 10, 15, 20, 25}));
    EXPECT_EQ(rushFrames, std::vector<int>{30});
    std::vector<int> expected;
    // A blip changes what shows from the following frame on: seen up to 5, gone for 6 to 10, back
    // at 11, and gone again after 25 until the rush at 30.
    for (int t : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) expected.push_back(t);
    for (int t = 30; t <= 57; ++t) expected.push_back(t);  // fading: too faint to count by 58
    // Only the first 43 entries are compared; the faint frames after 57 may or may not count, and
    // the next line bounds them at 59.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + std::min(shown.size(), expected.size())),
              expected);
    EXPECT_LE(shown.back(), 59);
    // A tenth of the remaining way is covered in each step. 0.9 to the 31st is about 0.038, which
    // puts the heart near (61.8, 446.4), close to its goal of (49, 453).
    const double left = std::pow(0.9, 31);  // of the way, after 31 easing steps
    EXPECT_NEAR(rec().Player.x, 49 + (384 - 49) * left, 1e-9);
    EXPECT_NEAR(rec().Player.y, 453 + (281 - 453) * left, 1e-9);
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_Battle");
}

}  // namespace
}  // namespace quorvane::testing
