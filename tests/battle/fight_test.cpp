// FIGHT: the aim line, the damage it deals, the miss, the kill and its rewards.
#include "battle_fixture.hpp"

namespace quorvane::testing {
namespace {

struct Fight : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        ToMenu();
        Tap(qv::Key::Z);
        Press(qv::Key::Z);  // the line starts: frame 1 of the aim, at x 10
    }
    // Lets the line run until it stands at x, then stops it there.
    void StopAt(double x) {
        Steps(int(x / 10) - 2);
        Press(qv::Key::Z);
        ASSERT_EQ(battle().Aim, x);
        ASSERT_EQ(battle().FightMode, FightPhase::Striking);
    }
};

TEST_F(Fight, DamageFallsWithTheDistanceFromTheCentre) {
    const std::pair<double, double> table[] = {{320, 30}, {288, 30}, {352, 30}, {256, 15}, {384, 15},
                                               {224, 10}, {160, 6},  {10, 3},   {640, 3}};
    for (auto [aim, damage] : table) {
        battle().Aim = aim;
        EXPECT_EQ(battle().HitNum(), damage) << aim;
    }
    enemy().Def = 4;
    battle().Aim = 320;
    EXPECT_EQ(battle().HitNum(), 7);
}

TEST_F(Fight, AHitInTheCentreTakes30AtFrame60AndTheEnemyAttacksAt120) {
    double wave = rec().Wave;
    int slices = Sounds("Snd_Slice"), damages = Sounds("Snd_Damage");
    StopAt(320);
    EXPECT_EQ(Sounds("Snd_Slice") - slices, 1);
    Steps(59);
    EXPECT_EQ(enemy().Hp, 100);
    Steps(1);
    EXPECT_EQ(enemy().Hp, 70);
    EXPECT_EQ(Sounds("Snd_Damage") - damages, 1);
    double shown = battle().ShownHpLoss;
    Steps(1);
    EXPECT_NEAR(battle().ShownHpLoss, shown + (30 - shown) / 10, 1e-9);  // the green part eases
    Steps(58);
    EXPECT_EQ(rec().State, PlayState::Fighting);
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(rec().Wave, wave + 1);
    EXPECT_EQ(battle().Aim, 0);
    EXPECT_EQ(battle().FightTimer, 0);
}

TEST_F(Fight, WithoutZTheLineLeavesAndTheMenuReturnsAtFrame124WithoutAnEnemyTurn) {
    double wave = rec().Wave;
    Steps(63);
    EXPECT_EQ(battle().Aim, 640);
    Steps(1);
    Press(qv::Key::Z);  // too late: frame 66
    EXPECT_EQ(battle().FightMode, FightPhase::Aiming);
    Steps(57);
    EXPECT_EQ(rec().State, PlayState::Fighting);
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::Decision);
    EXPECT_EQ(rec().Wave, wave);
    EXPECT_EQ(battle().Aim, 0);
    EXPECT_EQ(enemy().Hp, 100);
}

TEST_F(Fight, AnEnemyThatCanMissTakesNothing) {
    enemy().CanMiss = true;
    int damages = Sounds("Snd_Damage");
    StopAt(320);
    Steps(60);
    EXPECT_EQ(enemy().Hp, 100);
    EXPECT_EQ(Sounds("Snd_Damage"), damages);
}

// Dust looks at the experience before this kill's is added: 99 + 1 levels up only on a later kill.
TEST_F(Fight, AKillDustsTheEnemyPaysAndWinsAfterTheTextIsRead) {
    enemy().Hp = 20;
    rec().Player.Exp = 99;
    rec().Player.Money = 5;
    int victories = Sounds("Snd_Victory");
    StopAt(320);
    Steps(60);
    EXPECT_EQ(enemy().Hp, 0);  // never below 0
    Steps(60);
    EXPECT_EQ(rec().State, PlayState::Win);
    EXPECT_EQ(enemy().alpha, 0);
    EXPECT_EQ(rec().Player.Lv, 12);
    EXPECT_EQ(rec().Player.Exp, 100);
    EXPECT_EQ(rec().Player.Money, 6);
    EXPECT_EQ(Sounds("Snd_Victory") - victories, 1);
    EXPECT_FALSE(game->mixer().isPlaying(rec().Music));
    EXPECT_EQ(KillText(1, 1), "[s]你赢了！你获得了 1块钱和 1经验 .");
    ASSERT_NE(box(battle().Dialogue), nullptr);
    Finish();
    Tap(qv::Key::Z);
    EXPECT_EQ(game->currentRoomName(), "Room_OverWorld");
}

}  // namespace
}  // namespace quorvane::testing
