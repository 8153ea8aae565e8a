// How the keys move the soul in each mode, the shot rule, the KR drain and the menu places.
#include "assets/sprite_ids.hpp"
#include "soul_fixture.hpp"

namespace quorvane::testing {
namespace {

using qv::Key;

// Steps the soul through its modes and game states and compares its position, colour, alpha and
// counters with exact per-frame values. The box is enlarged first so that walls do not disturb the
// movement. Most tests set a mode or state through the shared records, press keys for whole
// frames, then read the soul and the records it updates.
struct SoulModes : SoulInArena {
    void SetUp() override {
        SoulInArena::SetUp();
        arena->ResizeImmediate(400, 300);  // room to move without meeting a wall
    }
};

TEST_F(SoulModes, KeysMoveTheSoulAsEachModeSays) {
    struct Case {
        const char* name;
        Color mode;
        std::vector<Key> keys;
        double dx, dy;
    };
    // X halves the step in the modes that allow it: 2 becomes 1 and 1.5 becomes 0.75. Cyan
    // reverses the direction as well.
    const Case cases[] = {
        {"red left", SoulMode::Red, {Key::Left}, -2, 0},
        {"red left slowed", SoulMode::Red, {Key::Left, Key::X}, -1, 0},
        {"red diagonal", SoulMode::Red, {Key::Up, Key::Right}, 2, -2},
        {"red opposite keys cancel", SoulMode::Red, {Key::Left, Key::Right}, 0, 0},
        {"cyan left goes right", SoulMode::Cyan, {Key::Left}, 2, 0},
        {"cyan down goes up, slowed", SoulMode::Cyan, {Key::Down, Key::X}, 0, -1},
        {"yellow right", SoulMode::Yellow, {Key::Right}, 1.5, 0},
        {"yellow down slowed", SoulMode::Yellow, {Key::Down, Key::X}, 0, 0.75},
        {"aimed yellow up", SoulMode::AimedYellow, {Key::Up}, 0, -1.5},
        {"orange drift starts", SoulMode::Orange, {Key::Up}, 0, -2},
        {"green stands still", SoulMode::Green, {Key::Left, Key::Up}, 0, 0},
        {"run ignores keys", SoulMode::Run, {Key::Left}, 0, 0},
    };
    for (const Case& c : cases) {
        rec().Player.SetState(c.mode, false);
        rec().Player.MoveTo(320, 320);
        for (Key k : c.keys) Hold(k);
        Steps(1);
        // Keys stay held until released, so one left down would steer the next case too.
        for (Key k : c.keys) Hold(k, false);
        EXPECT_NEAR(soul->x - 320, c.dx, 1e-9) << c.name;
        EXPECT_NEAR(soul->y - 320, c.dy, 1e-9) << c.name;
    }
}

TEST_F(SoulModes, OrangeDriftGoesOnUntilAnotherArrowAndLeavesATrail) {
    rec().Player.SetState(SoulMode::Orange, false);
    Press(Key::Right);
    Steps(4);
    // One frame for the press and four more at 2 pixels give 10. The drift needs no key held.
    EXPECT_NEAR(soul->x, 330, 1e-9);
    Press(Key::Down);
    EXPECT_NEAR(soul->x, 330, 1e-9);
    EXPECT_NEAR(soul->y, 322, 1e-9);
    EXPECT_EQ(game->count<Obj_Player_Soul_Shadow>(), 6);
    Steps(16);  // a shadow first steps on the frame after it is made and is gone after its 16th step
    // One shadow is made per frame, 22 by now. Those from frames 1 to 6 have had their 16 steps,
    // which leaves the ones from 7 to 22.
    EXPECT_EQ(game->count<Obj_Player_Soul_Shadow>(), 16);
}

TEST_F(SoulModes, ModeColourIsDrawnAndPublished) {
    struct Case {
        Color mode, drawn;
    };
    for (Case c : {Case{SoulMode::Cyan, Colors::Cyan}, Case{SoulMode::AimedYellow, Colors::Yellow},
                   Case{SoulMode::Green, Colors::Green}, Case{SoulMode::Run, Colors::Green}}) {
        rec().Player.SetState(c.mode, false);
        Steps(1);
        EXPECT_EQ(soul->blend, c.drawn) << c.mode;
        // Player.State reads back as the drawn colour, so aimed yellow reads as plain yellow and
        // run as green.
        EXPECT_EQ(rec().Player.State, c.drawn) << c.mode;
    }
}

TEST_F(SoulModes, ShotsNeedEightFramesBetweenThemAndPushTheSoulDown) {
    rec().Player.SetState(SoulMode::Yellow, false);
    // Starting the counter at 8 meets the wait between shots, so the first press fires at once.
    soul->st = 8;
    Press(Key::Z);
    ASSERT_EQ(game->count<Obj_PBullet>(), 1);
    Obj_PBullet* shot = game->first<Obj_PBullet>();
    EXPECT_NEAR(shot->y, 320, 1e-9) << "made at the soul; it moves from the next frame";
    EXPECT_NEAR(soul->y, 323, 1e-9) << "the recoil pushes down";
    Steps(1);
    EXPECT_NEAR(shot->y, 320 - 8, 1e-9) << "flies straight up";
    Steps(5);
    Press(Key::Z);  // 7th frame after the shot
    EXPECT_EQ(game->count<Obj_PBullet>(), 1);
    Press(Key::Z);  // 8th
    EXPECT_EQ(game->count<Obj_PBullet>(), 2);
}

TEST_F(SoulModes, RecoilLastsTwentyFramesAndCarriesThirtyOneAndAHalfPixels) {
    rec().Player.SetState(SoulMode::Yellow, false);
    soul->st = 8;
    Press(Key::Z);
    Steps(30);
    // The total fits a speed of 3 that loses 0.15 each frame: 20 * 3 - 0.15 * 190 = 31.5. The
    // frames after the twentieth show that the soul then stays put.
    EXPECT_NEAR(soul->y - 320, 31.5, 1e-6);
    EXPECT_EQ(soul->speed, 0);
}

TEST_F(SoulModes, GreenShieldTurnsWithTheArrowsAndHidesWhenTheModeEnds) {
    rec().Player.SetState(SoulMode::Green, false);
    auto* shield = game->find<Obj_Player_Shield>(soul->shield);
    ASSERT_NE(shield, nullptr);
    for (auto [key, rotation] :
         {std::pair{Key::Left, 90.0}, {Key::Down, 180.0}, {Key::Right, 270.0}, {Key::Up, 0.0}}) {
        Press(key);
        EXPECT_EQ(shield->rotation, rotation);
        EXPECT_EQ(shield->alpha, 1);
    }
    // The loop ends on Up with rotation 0, so the shield is turned to 90 first; otherwise a reset
    // to 0 at the mode change would go unnoticed.
    Press(Key::Left);
    rec().Player.SetState(SoulMode::Red, false);
    Steps(1);
    EXPECT_EQ(shield->alpha, 0);
    EXPECT_EQ(shield->rotation, 90) << "keeps its last turn";
}

TEST_F(SoulModes, KrIsCappedBelowHpAndDrainsOneHpEveryThirtyFrames) {
    struct Case {
        double hp, kr, frames, hpAfter, krAfter;
    };
    // The cap works at once, so Kr 20 with Hp 10 becomes 9 in one frame. The drain takes one from
    // both: 20 and 3 stay for 29 frames, become 19 and 2 on the 30th, and stop at 17 and 0 by the
    // 90th.
    for (Case c : {Case{1, 5, 1, 1, 0}, Case{10, 20, 1, 10, 9}, Case{20, 3, 29, 20, 3},
                   Case{20, 3, 30, 19, 2}, Case{20, 3, 90, 17, 0}, Case{20, 3, 120, 17, 0},
                   Case{0, 5, 1, 0, 0} /* the cap Hp - 1 must not make it negative */}) {
        rec().Player.Hp = c.hp;
        rec().Player.Kr = c.kr;
        // Frames counted in the previous case would otherwise bring the first drain forward.
        soul->krt = 0;
        Steps(int(c.frames));
        EXPECT_EQ(rec().Player.Hp, c.hpAfter) << c.hp << "/" << c.kr << " after " << c.frames;
        EXPECT_EQ(rec().Player.Kr, c.krAfter) << c.hp << "/" << c.kr << " after " << c.frames;
    }
}

TEST_F(SoulModes, KrDrainsInTheMenusToo) {
    rec().State = PlayState::Decision;
    rec().Player.Hp = 30;
    rec().Player.Kr = 4;
    Steps(60);
    EXPECT_EQ(rec().Player.Hp, 28);
    EXPECT_EQ(rec().Player.Kr, 2);
}

TEST_F(SoulModes, ProtectionBlinkEndsAfterItsLength) {
    rec().Player.Hurt(1, false, 1, 30);
    std::vector<double> alphas;
    // The loop runs one frame past the length of 30 to include the end of the protection. Index i
    // holds frame i + 1.
    for (int i = 0; i < 31; ++i) {
        Steps(1);
        alphas.push_back(soul->alpha);
    }
    EXPECT_EQ(alphas[4], 0.7);   // frame 5
    EXPECT_EQ(alphas[9], 1);     // frame 10
    EXPECT_EQ(alphas[24], 0.7);  // frame 25
    EXPECT_FALSE(rec().Player.Hurting.is);
    EXPECT_EQ(rec().Player.Hurting.cd, 0);
}

TEST_F(SoulModes, BetweenTurnsTheSoulMarksTheLitButtonOrTheMenuLine) {
    rec().State = PlayState::Decision;
    struct Case {
        ButtonRecord* button;
        double x;
    };
    for (Case c : {Case{&rec().Buttons.Fight, 49}, Case{&rec().Buttons.Act, 202},
                   Case{&rec().Buttons.Items, 362}, Case{&rec().Buttons.Mercy, 517}}) {
        // Comparing addresses lights exactly one button per case and clears the one before.
        for (ButtonRecord* b :
             {&rec().Buttons.Fight, &rec().Buttons.Act, &rec().Buttons.Items, &rec().Buttons.Mercy})
            b->on = b == c.button;
        Press(Key::Left);  // keys are not read outside attack turns
        EXPECT_NEAR(soul->x, c.x, 1e-9);
        EXPECT_NEAR(soul->y, 453, 1e-9);
        EXPECT_EQ(soul->alpha, 1);
    }
    rec().State = PlayState::MercyMenu;
    soul->choosen = 2;
    Steps(1);
    EXPECT_EQ(soul->x, 72);
    EXPECT_EQ(soul->y, 360);
    // Dialogue hides the soul through its alpha, whereas the menu states above show it.
    rec().State = PlayState::Dialogue;
    Steps(1);
    EXPECT_EQ(soul->alpha, 0);
}

TEST_F(SoulModes, TheFleeingSoulRunsLeftAlongTheMenuLineAndStaysVisible) {
    rec().State = PlayState::Win;
    soul->Run();
    Steps(10);
    // Ten frames at 3 pixels each give the 30, with x starting from 320 while y jumps to the menu
    // line.
    EXPECT_NEAR(soul->x, 320 - 30, 1e-9);
    EXPECT_EQ(soul->y, 360);
    EXPECT_EQ(soul->alpha, 1);
    EXPECT_EQ(soul->sprite, Spr_Soul_Run);
    EXPECT_EQ(Sounds("Snd_Run"), 1);
}

}  // namespace
}  // namespace quorvane::testing
