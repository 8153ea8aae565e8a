// Tags that reach into the game: the enemy's faces and mercy, the overworld map, the encounter.
#include "core/enemy_base.hpp"
#include "text/walker_hook.hpp"
#include "text_box_fixture.hpp"

namespace quorvane::testing {
namespace {

struct TestEnemy : EnemyBase {
    const char* objectName() const override { return "TestEnemy"; }
};

struct TestWalker : qv::Object<TestWalker>, WalkerControl {
    static constexpr const char* kName = "TestWalker";
};

using GameTags = TextBoxFixture;

TEST_F(GameTags, EnemyTagsActOnTheCurrentEnemyAndFacesWaitForAWait) {
    TestEnemy* enemy = game->create<TestEnemy>(0, 0, 300);
    Enemy = enemy->id();
    Box({"a[HeadNum:2][BodyNum:3][CanMercy]b[w:30]c"});
    Steps(5);
    EXPECT_EQ(enemy->HeadNum, 2);
    EXPECT_EQ(enemy->BodyNum, 3);
    EXPECT_TRUE(enemy->CanMercy);
    Steps(6);  // the wait runs from frame 10
    enemy->HeadNum = enemy->BodyNum = 9;
    enemy->CanMercy = false;
    Steps(5);
    EXPECT_EQ(enemy->HeadNum, 9);
    EXPECT_EQ(enemy->BodyNum, 9);
    EXPECT_TRUE(enemy->CanMercy);
    Steps(30);  // applied again every frame once the wait is over
    EXPECT_EQ(enemy->HeadNum, 2);
    EXPECT_EQ(enemy->BodyNum, 3);
}

TEST_F(GameTags, WithoutAnEnemyOrWalkerTheTagsDoNothingToThem) {
    TextCreater* box = Box({"[HeadNum:2][CanMercy][Room:Map_Hall]a"});
    Enemy = box->id();  // a handle to something that is no enemy
    Steps(2);
    EXPECT_EQ(State, "NextRoom");
    EXPECT_EQ(NextRoom, "Map_Hall");
}

TEST_F(GameTags, RoomTagHoldsTheWalkerAndNamesTheNextMap) {
    TestWalker* walker = game->create<TestWalker>(0, 0, 200);
    Player.Homo = walker->id();
    Box({"a[Room:Map_Cave]b"});
    Steps(4);
    EXPECT_TRUE(walker->CanMove);
    EXPECT_EQ(State, "Decision");
    Steps(1);
    EXPECT_FALSE(walker->CanMove);
    EXPECT_EQ(State, "NextRoom");
    EXPECT_EQ(NextRoom, "Map_Cave");
}

TEST_F(GameTags, BattleIndexStartsTheEncounterAtTheEndOfTheFrame) {
    State = States.Text;
    Box({"a[BattleIndex]b"});
    Steps(4);
    EXPECT_EQ(game->currentRoomName(), "Room_TextTest");
    Steps(1);
    EXPECT_EQ(game->currentRoomName(), "Room_BattleIndex");
    EXPECT_EQ(State, "Decision");
}

}  // namespace
}  // namespace quorvane::testing
