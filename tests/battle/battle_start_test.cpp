// The battle room's start, the enemy codes and the hand-over between attack turns and the menu.
#include "battle/enemy_basics.hpp"
#include "battle_fixture.hpp"
#include "puppets/enemies.hpp"
#include "soul/arena.hpp"
#include "waves/backdrop.hpp"

namespace quorvane::testing {
namespace {

using BattleStart = BattleFixture;

// Instances run every event in creation order: the scene must be built in this order.
TEST_F(BattleStart, BuildsTheSceneInItsOrderAndStartsTheFirstTurn) {
    std::vector<std::string> order;
    for (auto& in : game->instances())
        if (in->alive()) order.push_back(in->objectName());
    // The position of the first living instance with that name. A name that is absent gives the
    // list's size, so a comparison with it on the left fails.
    auto at = [&](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("BattleSystem"), at("Obj_BG"));
    EXPECT_LT(at("Obj_BG"), at("Obj_UI"));
    EXPECT_EQ(rec().BackGround, game->first<Obj_BG>()->id());
    EXPECT_LT(at("Obj_UI"), at("Obj_Arena_Mask"));
    EXPECT_LT(at("Obj_Arena_Mask"), at("Obj_Arena_Arena"));
    EXPECT_LT(at("Obj_Arena_Arena"), at("Obj_Player_Soul"));
    EXPECT_LT(at("Obj_Player_Soul"), at("Obj_Enemy_Basics"));
    EXPECT_LT(at("Obj_Enemy_Basics"), at("Wave_Basics"));
    EXPECT_EQ(game->first<Obj_Arena_Arena>()->id(), rec().Arena);
    EXPECT_EQ(game->first<Obj_Player_Soul>()->id(), rec().Player.Soul);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(rec().Wave, 4);
    EXPECT_EQ(battle().depth, 249);
    // The attack turn narrows the arena to 155. Only the target scale is checked, so the test does
    // not depend on how far the arena has moved.
    EXPECT_EQ(game->first<Obj_Arena_Arena>()->toxscale, 155);
    EXPECT_EQ(Sounds("Snd_BattleMusic"), 1);
}

TEST_F(BattleStart, ANewGamesBattleFacesTheStageOfItsWaveCounter) {
    std::string error;
    // This game replaces the one SetUp built. The default options name no practice, so the room is
    // entered by its name and the battle follows the wave counter.
    game = std::make_unique<qv::Game>(BakedAssets(), platform, 1);
    ASSERT_TRUE(installContent(*game, LaunchOptions{}, error));
    game->gotoRoom("Room_Battle");
    Steps(1);
    ASSERT_NE(BattleEnemy(), nullptr);
    // Phase 2 swaps the opening's enemy (code 3) for its own set (code 5) in its creation step.
    EXPECT_STREQ(BattleEnemy()->objectName(), "Obj_Enemy_4");
    EXPECT_EQ(rec().Wave, 4);
    int controllers = 0;
    for (auto& in : game->instances())
        if (in->alive() && std::string(in->objectName()) == "Wave_P2") ++controllers;
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(rec().State, PlayState::Attacking);
}

TEST_F(BattleStart, SummonEnemyCreatesTheObjectOfItsCodeAndNothingForOthers) {
    // From code 2 on, the number in the object's name is one less than the code: code 6 creates
    // Obj_Enemy_5.
    const std::pair<int, const char*> table[] = {{1, "Obj_Enemy_Basics"}, {2, "Obj_Enemy_1"},
                                                 {3, "Obj_Enemy_2"},      {4, "Obj_Enemy_3"},
                                                 {5, "Obj_Enemy_4"},      {6, "Obj_Enemy_5"}};
    for (auto [code, name] : table) {
        int id = SummonEnemy(code);
        EXPECT_EQ(rec().Enemy, id);
        ASSERT_NE(BattleEnemy(), nullptr);
        EXPECT_STREQ(BattleEnemy()->objectName(), name);
        EXPECT_EQ(BattleEnemy()->depth, 300);
        EXPECT_EQ(BattleEnemy()->Name, "模型");
    }
    // The enemy of code 6, the last one summoned. An unknown code returns kNone and must leave
    // this record alone, so the battle keeps an enemy it can reach.
    int last = rec().Enemy;
    for (int code : {0, 7, -4}) {
        EXPECT_EQ(SummonEnemy(code), kNone);
        EXPECT_EQ(rec().Enemy, last);
    }
}

TEST_F(BattleStart, PlaceholderWaitsForItsTypedLineThenHoldsTheTurnFor180Frames) {
    Wave_Basics* wave = game->first<Wave_Basics>();
    // The ids are copied while the wave exists. The turn's end destroys it, and the checks after
    // that can only go by these copies.
    int line = wave->Dialogue, bubble = wave->Dialogue_Back, top = wave->Top;
    Press(qv::Key::Z);  // still typing: ignored
    EXPECT_FALSE(wave->startbattle);
    EXPECT_NE(box(line), nullptr);
    while (!box(line)->End) Steps(1);
    Press(qv::Key::Z);
    EXPECT_TRUE(wave->startbattle);
    EXPECT_EQ(box(line), nullptr);
    EXPECT_EQ(wave->timer, 0);  // the count starts on the next frame
    // The 179 frames here and the one after the next checks make the 180. Checking on both sides
    // of the last frame catches a turn that is one frame short or long.
    Steps(179);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    // During the turn the bubble is only hidden. It still exists, which is why its removal has to
    // be checked separately at the end.
    EXPECT_EQ(game->find<qv::Instance>(wave->Dialogue_Back)->alpha, 0);
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::Decision);
    EXPECT_EQ(game->first<Wave_Basics>(), nullptr);
    // What it made goes with it: a hidden bubble and sheet left per turn would pile up.
    EXPECT_EQ(game->find(bubble), nullptr);
    EXPECT_EQ(game->find(top), nullptr);
    Obj_Arena_Arena* arena = game->first<Obj_Arena_Arena>();
    // The menu's arena is 560 by 125, against the width of 155 in an attack turn.
    EXPECT_EQ(arena->toxscale, 560);
    EXPECT_EQ(arena->toyscale, 125);
}

TEST_F(BattleStart, EveryActionThatEndsInAnEnemyTurnStartsTheNextPlaceholder) {
    ToMenu();
    EXPECT_EQ(game->count<Wave_Basics>(), 0);
    // The bar wraps round: Left from the first button lands on the last.
    Tap(qv::Key::Left);  // MERCY
    Tap(qv::Key::Z);
    EXPECT_EQ(rec().State, PlayState::MercyMenu);
    // A value the enemy turn has to overwrite. Without it the later check for 1 could pass on a
    // soul that was never reset.
    MainSoul()->alpha = 0.3;
    Press(qv::Key::Z);  // spare without CanMercy: the enemy attacks
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(rec().Wave, 5);
    EXPECT_EQ(game->count<Wave_Basics>(), 1);
    EXPECT_EQ(MainSoul()->alpha, 1);
    EXPECT_EQ(MainSoul()->x, 320);
    EXPECT_EQ(MainSoul()->y, 320);
    EXPECT_EQ(game->first<Obj_Arena_Arena>()->toxscale, 155);
}

TEST_F(BattleStart, WaveIntroPastTheLastPhaseStartsNothing) {
    // With the practice flag off, WaveIntro no longer starts the placeholder and goes by the
    // counter. It still raises Wave from 4 to 5 and sets the attacking state, although no
    // controller belongs to 5.
    rec().PracticeBasics = false;
    rec().Wave = 4;
    WaveIntro();
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(rec().Wave, 5);
    EXPECT_FALSE(HasWaveController(5));
    EXPECT_FALSE(HasWaveController(3.5));
}

TEST_F(BattleStart, EnemyRecordIsClampedBackIntoRangeByItsNextStep) {
    // Each value is written to Hp as it is and to alpha divided by 50: -5 gives alpha -0.1, kept
    // as 0; 150 gives 3, kept as 1; 40 gives 0.8, which stays. Direct writes may leave the range
    // until the next step.
    const std::pair<double, double> hp[] = {{-5, 0}, {150, 100}, {40, 40}};
    for (auto [written, kept] : hp) {
        enemy().Hp = written;
        enemy().alpha = written / 50;
        Steps(1);
        EXPECT_EQ(enemy().Hp, kept);
        EXPECT_EQ(enemy().alpha, std::clamp(written / 50, 0.0, 1.0));
    }
}

// The level rises once Exp has reached 100, and the sound plays only with it. Whole hundreds are
// all taken off, so 250 leaves 50, yet the level still goes from 12 to 13 only.
TEST_F(BattleStart, DustVanishesTheEnemyAndGivesAtMostOneLevel) {
    const struct {
        double exp, expAfter, lvAfter;
        int dustSounds;
    } table[] = {{99, 99, 12, 0}, {100, 0, 13, 1}, {250, 50, 13, 1}};
    for (auto row : table) {
        rec().Player.Exp = row.exp;
        // The rows share one game, so the level is set back before each one. The enemy is only
        // made invisible, which lets the next row call Dust on it again.
        rec().Player.Lv = 12;
        int before = Sounds("Snd_Dust");
        enemy().Dust();
        EXPECT_EQ(enemy().alpha, 0);
        EXPECT_EQ(rec().Player.Exp, row.expAfter);
        EXPECT_EQ(rec().Player.Lv, row.lvAfter);
        EXPECT_EQ(Sounds("Snd_Dust") - before, row.dustSounds) << row.exp;
        Steps(1);
    }
}

}  // namespace
}  // namespace quorvane::testing
