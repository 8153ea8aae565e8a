// The overworld room and its map: the first build, rebuilds through the yellow block, the one-time
// blocks, the battle block's way into a battle and back, and the save panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "battle/battle_system.hpp"
#include "core/enemy_base.hpp"
#include "overworld_fixture.hpp"
#include "waves/wave_basics.hpp"
#include "waves/wave_host.hpp"

namespace quorvane::testing {
namespace {

using Map = OverworldFixture;

// What stands on the map, by kind and place, in the order the map made it.
std::vector<std::string> Things(qv::Game& g) {
    std::vector<std::string> out;
    g.each<qv::Instance>([&](qv::Instance& in) {
        std::string kind = in.objectName();
        if (kind == "Obj_Main" || kind == "Obj_Camera" || kind == "OverWorldSystem") return;
        out.push_back(kind + " " + std::to_string(int(in.x)) + "," + std::to_string(int(in.y)));
    });
    return out;
}

const std::vector<std::string> kFullMap = {"Map_Basics 0,0",
                                           "Obj_MenuActs 320,240",
                                           "Obj_OverWorldDialogue 320,240",
                                           "Obj_Player_Homo 320,320",
                                           "Obj_Player_Homo_Collision 320,320",
                                           "Obj_Npc 128,240",
                                           "Obj_Block 128,240",
                                           "Obj_SavePoint 192,240",
                                           "Obj_Block 192,240",
                                           "Obj_Block_Act3 256,240",
                                           "Obj_Block 320,240",
                                           "Obj_Block_Act1 384,240",
                                           "Obj_Block_Act2 448,240"};

TEST_F(Map, TheFirstEntryBuildsBasicsWithBothOneTimeBlocks) {
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(Things(*game), kFullMap);
    EXPECT_TRUE(rec().RoomTemp.Fst);
    EXPECT_TRUE(rec().RoomTemp.CanSummon);
    EXPECT_TRUE(rec().RoomTemp.CanDialogue);
    auto* map = game->find<Map_Basics>(rec().Room);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Name, "Basics");
    EXPECT_EQ(walker().depth, Depth.Player);
    EXPECT_EQ(menu().depth, Depth.Top);
    // The solid in the middle covers (288, 208) to (352, 272) exactly.
    Obj_Block* solid = nullptr;
    game->each<Obj_Block>([&](Obj_Block& b) {
        if (b.x == 320) solid = &b;
    });
    ASSERT_NE(solid, nullptr);
    qv::Shape s = qv::shapeAt(*solid, solid->x, solid->y);
    EXPECT_DOUBLE_EQ(s.corner[0][0], 288);
    EXPECT_DOUBLE_EQ(s.corner[0][1], 208);
    EXPECT_DOUBLE_EQ(s.corner[2][0], 352);
    EXPECT_DOUBLE_EQ(s.corner[2][1], 272);
}

TEST_F(Map, TheYellowBlockFadesForThirtyFramesAndRebuildsWithoutTheUsedBlocks) {
    Steps(1);
    Place(448, 280);  // on the green block: its text, then gone for good
    Steps(1);
    ASSERT_EQ(rec().State, PlayState::Text);
    ReadText();
    ASSERT_EQ(rec().State, PlayState::OverWorld);

    Place(256, 280);
    Steps(1);
    ASSERT_EQ(rec().State, PlayState::NextRoom);
    EXPECT_FALSE(walker().CanMove) << "frozen at once";
    const int oldWalker = walker().id();
    Hold(qv::Key::Down, 28);
    EXPECT_EQ(rec().State, PlayState::NextRoom);
    EXPECT_EQ(walker().y, 280) << "no walking while the screen fades";
    EXPECT_EQ(system().Wt, 28);
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::NextRoom);
    Steps(1);  // 30 frames after the touch
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_NE(rec().Player.Homo, oldWalker);
    EXPECT_EQ(walker().x, 320);
    EXPECT_EQ(walker().y, 320);
    std::vector<std::string> expected = kFullMap;
    expected.pop_back();  // the green block
    EXPECT_EQ(Things(*game), expected) << "exactly one of everything, none left from the old build";
    EXPECT_FALSE(rec().RoomTemp.CanDialogue);
    EXPECT_EQ(game->count<TextCreater>(), 0);
}

TEST_F(Map, TheViewFollowsTheWalkerOnlyWhenAskedAndTextsKeepTheirPlaceOnScreen) {
    Hold(qv::Key::Right, 10);
    EXPECT_EQ(Camera_X(), 0);
    rec().CameraFollowPlayer = true;
    Hold(qv::Key::Right, 1);
    Steps(1);  // the room's controller steps before the walker: a frame behind
    EXPECT_DOUBLE_EQ(Camera_X(), walker().x - 320);
    EXPECT_DOUBLE_EQ(Camera_Y(), walker().y - 240);
    Place(448, 281);  // the green block's text, at the top of the screen wherever the view is
    Steps(1);
    ASSERT_NE(openText(), nullptr);
    EXPECT_DOUBLE_EQ(openText()->x, Camera_X() + 83);
    EXPECT_DOUBLE_EQ(openText()->y, Camera_Y() + 30);
}

TEST_F(Map, AnUnknownMapTearsDownAndBuildsNothing) {
    SetMap("Cave");
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(Things(*game), std::vector<std::string>{});
    EXPECT_EQ(rec().Room, kNone);
}

// The battle block: the encounter, a real battle, and back on the map without the block, the
// walker where it touched it.
TEST_F(Map, TheBattleBlockLeadsIntoABattleThatEndsBackOnTheMap) {
    Steps(1);
    Place(384, 281.5);
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_BattleIndex");
    EXPECT_EQ(rec().State, PlayState::Decision);
    EXPECT_EQ(rec().Player._x, 384);
    EXPECT_EQ(rec().Player._y, 281.5);
    EXPECT_FALSE(rec().RoomTemp.CanSummon);
    Steps(89);
    EXPECT_EQ(game->currentRoomName(), "Room_BattleIndex");
    Steps(1);
    ASSERT_EQ(game->currentRoomName(), "Room_Battle");
    Steps(1);
    ASSERT_NE(BattleEnemy(), nullptr);
    EXPECT_STREQ(BattleEnemy()->objectName(), "Obj_Enemy_Basics");
    ASSERT_NE(game->first<Wave_Basics>(), nullptr) << "a turn of the basic enemy, which a player can end";

    WaveEnd(*game->first<Wave_Basics>());
    Steps(1);
    BattleEnemy()->CanMercy = true;
    Tap(qv::Key::Left);  // MERCY
    Tap(qv::Key::Z);
    Tap(qv::Key::Z);  // spare
    ASSERT_EQ(rec().State, PlayState::Win);
    Tap(qv::Key::X);
    Tap(qv::Key::Z);
    ASSERT_EQ(game->currentRoomName(), "Room_OverWorld");
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(walker().x, 384);
    EXPECT_EQ(walker().y, 281.5);
    EXPECT_EQ(game->count<Obj_Block_Act1>(), 0);
    EXPECT_EQ(game->count<Obj_Block_Act2>(), 1);

    GameReload(*game);  // F2: from the title, the battle is the real fight again
    Steps(1);
    EXPECT_FALSE(rec().PracticeBasics);
}

TEST_F(Map, TheZThatClosesTheSavePointsTextDoesNotSave) {
    Steps(1);
    BelowSavePoint();
    Tap(qv::Key::Z);
    ASSERT_EQ(rec().State, PlayState::SaveText);
    ReadText();
    ASSERT_EQ(rec().State, PlayState::Saving);
    EXPECT_EQ(system().St, 0);
    EXPECT_FALSE(std::filesystem::exists(saves / "Save1.ini"));
    Tap(qv::Key::X);  // only Z acts on the panel
    EXPECT_EQ(rec().State, PlayState::Saving);

    int saveSounds = Sounds("Snd_Save");
    Press(qv::Key::Z);
    EXPECT_EQ(Sounds("Snd_Save") - saveSounds, 1);
    EXPECT_TRUE(std::filesystem::exists(saves / "Save1.ini"));
    EXPECT_TRUE(std::filesystem::exists(saves / "Save2.ini"));
    EXPECT_EQ(system().St, 2);
    EXPECT_FALSE(walker().CanMove);
    Steps(57);
    EXPECT_EQ(rec().State, PlayState::Saving) << "the saved panel stays 58 frames";
    Steps(1);
    EXPECT_EQ(rec().State, PlayState::OverWorld);
    EXPECT_EQ(system().St, 0);
    EXPECT_TRUE(walker().CanMove);
}

TEST_F(Map, ASaveFolderThatCannotBeWrittenSaysSoOnceAndThePanelStillCloses) {
    qvtest::writeFile(saves / "plain", "a file, not a folder");
    game->setSaveDir((saves / "plain").string());
    Steps(1);
    BelowSavePoint();
    Tap(qv::Key::Z);
    ReadText();
    ::testing::internal::CaptureStderr();
    Tap(qv::Key::Z);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
    Tap(qv::Key::Z);  // the saved panel closes on Z as well
    EXPECT_EQ(rec().State, PlayState::OverWorld);
}

}  // namespace
}  // namespace quorvane::testing
