// The player record: damage, KR, the contact rule, healing, modes, items and buttons.
#include <optional>

#include "fixture.hpp"

namespace quorvane::testing {
namespace {

// Drives the player record directly and reads back its fields, the soul and the sound log. The
// record finds its soul by the id stored in Player.Soul, so the set-up creates a soul and
// registers it after the base fixture has made the game. Most tests run no frames, so protection
// from one hit stays until a test clears Hurting by hand.
struct PlayerOps : GameFixture {
    TestSoul* soul = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        soul = game->create<TestSoul>(320, 320, Layer.Player);
        rec().Player.Soul = soul->id();
    }
};

TEST_F(PlayerOps, HurtDuringProtectionChangesNothingNotEvenKr) {
    rec().Player.Hurt(5, true, 2, 30);
    EXPECT_EQ(rec().Player.Hp, 59);
    EXPECT_EQ(rec().Player.Kr, 1);
    EXPECT_TRUE(rec().Player.Hurting.is);
    EXPECT_EQ(rec().Player.Hurting.cd, 30);
    // The same hit again is swallowed whole by the 30 frames of protection: no damage, no KR and
    // no second sound.
    rec().Player.Hurt(5, true, 2, 30);
    EXPECT_EQ(rec().Player.Hp, 59);
    EXPECT_EQ(rec().Player.Kr, 1);
    EXPECT_EQ(Sounds("Snd_Hurt"), 1);
}

TEST_F(PlayerOps, TwoProjectilesTouchingInOneFrameHurtOnce) {
    rec().Player.OnHit({Colors::White, 3, 2});
    // The first contact takes 64 to 61 and starts the protection that blocks the second, even
    // though it lasts a single frame.
    rec().Player.OnHit({Colors::Yellow, 3, 2});
    EXPECT_EQ(rec().Player.Hp, 61);
    EXPECT_EQ(rec().Player.Kr, 1);
    EXPECT_EQ(rec().Player.Hurting.cd, 1);  // the soul lifts a one-frame protection on its next step
}

TEST_F(PlayerOps, DamageStopsAtZeroAndKrStaysBelowHp) {
    struct Case {
        double hp, kr, amount, type, hpAfter, krAfter;
    };
    // Type 2 adds one KR and type 1 adds none. With 5 HP and 3 KR, a hit of 1 leaves 4 HP; KR
    // would become 4 but is held at 3 to stay below HP. At 0 HP it is 0 as well.
    for (Case c : {Case{64, 0, 1, 2, 63, 1}, Case{10, 0, 10, 2, 0, 0}, Case{3, 0, 99, 1, 0, 0},
                   Case{5, 3, 1, 2, 4, 3}, Case{20, 5, 2, 1, 18, 5}}) {
        rec().Player.Hp = c.hp;
        rec().Player.Kr = c.kr;
        // Without this reset, the protection from the previous case would block the next hit.
        rec().Player.Hurting = HurtingRecord{};
        rec().Player.Hurt(c.amount, false, c.type, 1);
        EXPECT_EQ(rec().Player.Hp, c.hpAfter) << c.hp << " - " << c.amount;
        EXPECT_EQ(rec().Player.Kr, c.krAfter) << c.hp << " - " << c.amount;
    }
}

TEST_F(PlayerOps, ContactRuleByColourAndMovement) {
    struct Case {
        Color color;
        std::optional<qv::Key> held;  // a movement key held, or a still soul
        bool hurts;
    };
    using qv::Key;
    // White and yellow hurt, cyan hurts a moving soul, orange a still one, and green, purple and
    // blue do not hurt. A and S count as movement like the arrows; Z and X do not.
    for (Case c :
         {Case{Colors::White, {}, true}, Case{Colors::Yellow, Key::Up, true}, Case{Colors::Cyan, {}, false},
          Case{Colors::Cyan, Key::Left, true}, Case{Colors::Cyan, Key::A, true},
          Case{Colors::Cyan, Key::Z, false}, Case{Colors::Orange, {}, true},
          Case{Colors::Orange, Key::Down, false}, Case{Colors::Orange, Key::S, false},
          Case{Colors::Orange, Key::X, true}, Case{Colors::Green, {}, false},
          Case{Colors::Purple, Key::Right, false}, Case{Colors::Blue, {}, false}}) {
        rec().Player.Hp = 64;
        rec().Player.Hurting = HurtingRecord{};
        if (c.held) game->input().setKey(*c.held, true);
        // A key set on the input counts once it is sampled, so the state is sampled before the
        // contact and again after the release, to keep the key out of the next case.
        game->input().sample();
        rec().Player.OnHit({c.color, 4, 1});
        if (c.held) game->input().setKey(*c.held, false);
        game->input().sample();
        EXPECT_EQ(rec().Player.Hp, c.hurts ? 60 : 64)
            << std::hex << c.color << " key " << (c.held ? qv::keyName(*c.held) : "none");
    }
}

TEST_F(PlayerOps, HiddenSoulAndMissingSoulTakeNoDamage) {
    soul->alpha = 0.49;
    rec().Player.OnHit({Colors::White, 4, 2});
    EXPECT_EQ(rec().Player.Hp, 64);
    // The limit is half opacity, and 0.5 itself already takes damage.
    soul->alpha = 0.5;
    rec().Player.OnHit({Colors::White, 4, 2});
    EXPECT_EQ(rec().Player.Hp, 60);
    // Protection is cleared so that the missing soul is the only reason left for HP to stay at 60.
    // The record still holds the id of the destroyed soul.
    rec().Player.Hurting = HurtingRecord{};
    soul->destroy();
    rec().Player.OnHit({Colors::White, 4, 2});
    EXPECT_EQ(rec().Player.Hp, 60);
}

TEST_F(PlayerOps, HealStopsAtMaxHpAndPlaysOnlyWhenAsked) {
    rec().Player.Hp = 60;
    // 60 + 99 is cut to the maximum of 64.
    rec().Player.Heal(99, false);
    EXPECT_EQ(rec().Player.Hp, 64);
    EXPECT_EQ(Sounds("Snd_Heal"), 0);
    rec().Player.Hp = 10;
    rec().Player.Heal(5, true);
    EXPECT_EQ(rec().Player.Hp, 15);
    EXPECT_EQ(Sounds("Snd_Heal"), 1);
}

TEST_F(PlayerOps, ModeOperationsActOnTheSoul) {
    // Speed and rotation start away from zero so that the reset by the mode change can be seen.
    soul->speed = 4;
    soul->rotation = 30;
    rec().Player.SetState(Colors::Blue, true);
    EXPECT_EQ(soul->State, Colors::Blue);
    EXPECT_EQ(soul->speed, 0);
    EXPECT_EQ(soul->direction, -90);
    EXPECT_EQ(soul->rotation, 0);
    EXPECT_EQ(game->mixer().log().back().name, "Snd_SoulTurn");

    struct Case {
        double angle, direction;
    };
    // The soul's direction is the given angle minus 90, so 270 becomes 180.
    for (Case c : {Case{0, -90}, Case{90, 0}, Case{180, 90}, Case{270, 180}}) {
        rec().Player.Dir(c.angle, false, true);
        EXPECT_EQ(soul->direction, c.direction) << c.angle;
    }
    // One flash for each of the four Dir calls; the Slam below asks for none, so the count stays.
    EXPECT_EQ(soul->flashes, 4);
    // A leftover value here shows that Slam clears temp0.
    soul->temp0 = 12;
    rec().Player.Slam(90, false);
    EXPECT_TRUE(soul->slam);
    EXPECT_EQ(soul->temp0, 0);
    EXPECT_EQ(soul->direction, 0);
    EXPECT_EQ(soul->flashes, 4);

    rec().Player.MoveTo(100, 200);
    rec().Player.Move(5, -5);
    EXPECT_EQ(soul->x, 105);
    EXPECT_EQ(soul->y, 195);
}

TEST_F(PlayerOps, SoulOperationsWithoutASoulDoNothingNotEvenTheirSound) {
    rec().Player.Soul = kNone;  // the soul instance is left alone: nothing refers to it
    // The calls ask for sound and flash where they can, so the silence shows that the missing soul
    // stops them before either.
    rec().Player.SetState(Colors::Blue, true);
    rec().Player.Dir(90, true, true);
    rec().Player.Slam(90, true);
    rec().Player.MoveTo(1, 1);
    EXPECT_EQ(Sounds("Snd_SoulTurn"), 0);
    EXPECT_EQ(soul->State, Colors::Red);
    EXPECT_EQ(soul->flashes, 0);
    EXPECT_EQ(soul->x, 320);
}

struct GameRecordsOps : GameFixture {};

TEST_F(GameRecordsOps, ItemsButtonsAndRoomRequests) {
    CreateItem("Pie", {"* You ate the pie."}, 12, 2);
    ASSERT_EQ(rec().Player.Items.size(), 1u);
    EXPECT_EQ(rec().Player.Items.Alpha[0], 0.7);
    EXPECT_EQ(rec().Player.Items.ToAlpha[0], 1);
    // Erasing must shorten the lists kept side by side, or later items would be paired with the
    // wrong values; Heal stands for them here.
    rec().Player.Items.erase(0);
    EXPECT_EQ(rec().Player.Items.size(), 0u);
    EXPECT_EQ(rec().Player.Items.Heal.size(), 0u);

    // Buttons are numbered 1 to 4, so 0 and 5 give null. Number 3 is the Items button, as the
    // write below shows.
    EXPECT_EQ(Buttons_Get(5), nullptr);
    EXPECT_EQ(Buttons_Get(0), nullptr);
    EXPECT_EQ(Buttons_Get(2)->x, 241);
    Buttons_Set(3, 10, 20, 45);
    EXPECT_TRUE(rec().Buttons.Changed);
    EXPECT_EQ(rec().Buttons.Items.x, 10);
    EXPECT_EQ(rec().Buttons.Items.rotation, 45);

    FakeRoomGoto(2);
    EXPECT_TRUE(rec().RoomGoto.x1);
    EXPECT_EQ(rec().RoomGoto.x2, 2);
    UI_Set(4, -3);
    EXPECT_EQ(UI_Get().x, 4);
    EXPECT_EQ(UI_Get().y, -3);
}

}  // namespace
}  // namespace quorvane::testing
