// The button bar and the menus: one Z press opens exactly one level, X goes back, lists clamp.
#include <gmock/gmock.h>

#include "battle_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Menus : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        ToMenu();
    }
    // From FIGHT on the button bar: ACT, then its enemy, into the list of acts.
    void OpenActMenu() {
        Tap(qv::Key::Right);
        Tap(qv::Key::Z);
        Tap(qv::Key::Z);
    }
    // ITEM and MERCY, reached leftwards from FIGHT.
    void OpenItemMenu() {
        Tap(qv::Key::Left);
        Tap(qv::Key::Left);
        Tap(qv::Key::Z);
    }
    void OpenMercyMenu() {
        Tap(qv::Key::Left);
        Tap(qv::Key::Z);
    }
};

TEST_F(Menus, HighlightWrapsBothWaysWithASoundPerPress) {
    int before = Sounds("Snd_Choice");
    Tap(qv::Key::Left);
    EXPECT_EQ(hud().choice, 4);
    Steps(1);
    EXPECT_TRUE(rec().Buttons.Mercy.on);
    EXPECT_FALSE(rec().Buttons.Fight.on);
    Tap(qv::Key::Right);
    EXPECT_EQ(hud().choice, 1);
    Tap(qv::Key::Right);
    EXPECT_EQ(hud().choice, 2);
    EXPECT_EQ(Sounds("Snd_Choice") - before, 3);
}

TEST_F(Menus, EachButtonOpensItsMenuAndXComesBack) {
    const std::pair<int, PlayState> table[] = {{1, PlayState::FightChooseEnemy},
                                               {2, PlayState::ActChooseEnemy},
                                               {3, PlayState::ItemMenu},
                                               {4, PlayState::MercyMenu}};
    for (auto [button, menu] : table) {
        while (hud().choice != button) Tap(qv::Key::Right);
        Tap(qv::Key::Z);
        EXPECT_EQ(rec().State, menu);
        Tap(qv::Key::X);
        EXPECT_EQ(rec().State, PlayState::Decision) << ToString(menu);
    }
}

TEST_F(Menus, OnePressOpensOneLevelAndOnlyAnOpenGuardActs) {
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::FightChooseEnemy);
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::Fighting);
    EXPECT_EQ(battle().FightMode, FightPhase::Aiming);
    Tap(qv::Key::Z);
    EXPECT_EQ(battle().FightMode, FightPhase::Striking);  // the third press stops the line

    // A press on the very next frame after a consumed one finds the guard closed.
    Start(1);
    ToMenu();
    Press(qv::Key::Z);
    Press(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::FightChooseEnemy);
}

TEST_F(Menus, TheMenuLineIsTypedAfreshEachTimeTheMenuReturns) {
    int line = battle().BattleDialogue;
    ASSERT_NE(box(line), nullptr);
    EXPECT_THAT(box(line)->Text[0], ::testing::HasSubstr(rec().BattleDialogue));
    Tap(qv::Key::Z);
    EXPECT_EQ(box(line), nullptr);
    EXPECT_EQ(battle().BattleDialogue, kNone);
    Tap(qv::Key::X);
    EXPECT_NE(battle().BattleDialogue, kNone);
    EXPECT_NE(battle().BattleDialogue, line);
}

// Z and X in one frame: the text opens and the menu does not also step back, leaving it behind.
TEST_F(Menus, ConfirmAndCancelInOneFrameOpenTheTextOnly) {
    OpenActMenu();
    ASSERT_EQ(rec().State, PlayState::ActMenu);
    game->input().setKey(qv::Key::X, true);
    Press(qv::Key::Z);
    game->input().setKey(qv::Key::X, false);
    EXPECT_EQ(rec().State, PlayState::Dialogue);
    EXPECT_NE(box(battle().Dialogue), nullptr);
}

TEST_F(Menus, ActListStaysWithinItsEntriesAndSoundsAtTheEnds) {
    OpenActMenu();
    ASSERT_EQ(rec().State, PlayState::ActMenu);
    int before = Sounds("Snd_Choice");
    Tap(qv::Key::Up);
    EXPECT_EQ(battle().ActShower, 0);
    Tap(qv::Key::Down);
    Tap(qv::Key::Down);
    EXPECT_EQ(battle().ActShower, 1);
    EXPECT_EQ(Sounds("Snd_Choice") - before, 3);
    Steps(200);
    EXPECT_NEAR(enemy().Comment[1].Alpha, 1, 0.01);
    EXPECT_NEAR(enemy().Comment[0].Alpha, 0.7, 0.01);
    EXPECT_NEAR(battle().RealActShower, 1, 0.01);
    Tap(qv::Key::X);
    EXPECT_EQ(rec().State, PlayState::ActChooseEnemy);
}

TEST_F(Menus, TheSecondActMakesTheEnemySpareableAndMercyWins) {
    OpenActMenu();
    Tap(qv::Key::Down);
    Tap(qv::Key::Z);
    ASSERT_EQ(rec().State, PlayState::Dialogue);
    EXPECT_TRUE(enemy().CanMercy);  // the tag acts as soon as the typing reaches it
    Tap(qv::Key::Z);                // not fully typed yet: nothing
    EXPECT_EQ(rec().State, PlayState::Dialogue);
    Finish();
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(battle().Dialogue, kNone);

    ToMenu();
    Tap(qv::Key::Right);
    Tap(qv::Key::Right);  // MERCY: choice was kept on ACT
    Tap(qv::Key::Z);
    double money = rec().Player.Money;
    int victories = Sounds("Snd_Victory");
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::Win);
    EXPECT_EQ(enemy().alpha, 0.7);
    EXPECT_EQ(rec().Player.Money, money + 1);
    EXPECT_EQ(Sounds("Snd_Victory") - victories, 1);
    EXPECT_FALSE(game->mixer().isPlaying(rec().Music));
    EXPECT_THAT(box(battle().Dialogue)->Text[0], ::testing::HasSubstr("你获得了 1块钱"));
    EXPECT_EQ(SpareText(1), "[s]你赢了！你获得了 1块钱");
    Tap(qv::Key::Z);  // still typing
    EXPECT_EQ(game->currentRoomName(), "Room_Battle");
    Finish();
    Tap(qv::Key::Z);
    EXPECT_EQ(game->currentRoomName(), "Room_OverWorld");
}

TEST_F(Menus, EmptyItemListOnlySounds) {
    OpenItemMenu();
    ASSERT_EQ(rec().State, PlayState::ItemMenu);
    EXPECT_EQ(battle().ItemShower, -1);
    int before = Sounds("Snd_Choice");
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::ItemMenu);
    EXPECT_EQ(Sounds("Snd_Choice") - before, 1);
    EXPECT_EQ(battle().Dialogue, kNone);
}

TEST_F(Menus, UsingAnItemHealsCountsDownAndDropsItAtZero) {
    CreateItem("派", {"[s]你吃掉了派."}, 10, 2);
    CreateItem("茶", {"[s]你喝了茶."}, 99, 1);
    rec().Player.Hp = 20;
    OpenItemMenu();
    Tap(qv::Key::Down);
    ASSERT_EQ(battle().ItemShower, 1);
    int heals = Sounds("Snd_Heal");
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::Dialogue);
    EXPECT_EQ(rec().Player.Hp, 64);  // healing stops at MaxHp
    EXPECT_EQ(Sounds("Snd_Heal") - heals, 1);
    ASSERT_EQ(rec().Player.Items.size(), 1u);  // the tea had one use left
    EXPECT_EQ(rec().Player.Items.Name[0], "派");
    EXPECT_EQ(battle().ItemShower, 0);  // clamped to the new last entry
    EXPECT_THAT(box(battle().Dialogue)->Text[0], ::testing::HasSubstr("你喝了茶."));

    Finish();
    Tap(qv::Key::Z);
    ToMenu();
    rec().Player.Hp = 20;
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().Player.Hp, 30);
    EXPECT_EQ(rec().Player.Items.Use[0], 1);
}

TEST_F(Menus, MercyListMovesOnlyWhenFleeingIsAllowed) {
    OpenMercyMenu();
    int before = Sounds("Snd_Choice");
    Tap(qv::Key::Down);
    EXPECT_EQ(MainSoul()->choosen, 1);
    EXPECT_EQ(Sounds("Snd_Choice"), before);
    rec().CanFlee = true;
    Tap(qv::Key::Down);
    EXPECT_EQ(MainSoul()->choosen, 2);
    Tap(qv::Key::Down);
    EXPECT_EQ(MainSoul()->choosen, 2);
    Tap(qv::Key::Up);
    EXPECT_EQ(MainSoul()->choosen, 1);
    EXPECT_EQ(Sounds("Snd_Choice") - before, 3);
}

// The flight succeeds on a draw of 1 of 2: over a few seeds both outcomes occur.
TEST_F(Menus, FleeingEitherRunsOffOrLetsTheEnemyAttack) {
    int ran = 0, attacked = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Start(seed);
        ToMenu();
        rec().CanFlee = true;
        OpenMercyMenu();
        Tap(qv::Key::Down);
        Tap(qv::Key::Z);
        if (rec().State == PlayState::Win) {
            ++ran;
            EXPECT_EQ(MainSoul()->State, SoulMode::Run);
            EXPECT_THAT(box(battle().Dialogue)->Text[0], ::testing::HasSubstr("溜了溜了溜了."));
            EXPECT_TRUE(game->mixer().isPlaying(rec().Music));  // the music keeps playing
        } else {
            ++attacked;
            EXPECT_EQ(rec().State, PlayState::Attacking);
        }
    }
    EXPECT_GT(ran, 0);
    EXPECT_GT(attacked, 0);
}

}  // namespace
}  // namespace quorvane::testing
