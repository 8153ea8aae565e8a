// The practice room plays every kind of piece in one round and starts the next.
#include "waves/practice.hpp"
#include "../content_fixture.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/rain.hpp"
#include "projectiles/rectangles.hpp"
#include "runtime/collision.hpp"
#include "soul/plateform.hpp"
#include "soul/soul.hpp"

namespace quorvane::testing {
namespace {

// Plays the practice room without drawing for slightly more than one round and keeps the highest
// count of each kind of piece seen on a single frame. Afterwards every kind must have turned up at
// least once, and the room must have begun again.
struct PracticeRoom : ContentFixture {
    // The gravity soul resting on a platform: grounded with its sensor in one.
    int StandsOnAPlatform() {
        Obj_Player_Soul* soul = MainSoul();
        qv::Instance* sensor = soul ? game->find(soul->JumpCollision) : nullptr;
        // Merely passing through a platform doesn't count, and a missing soul or sensor gives 0.
        return sensor && soul->State == SoulMode::Blue && !soul->isjumping &&
               qv::placeMeeting<Obj_Plateform>(*game, *sensor, sensor->x, sensor->y);
    }
};

TEST_F(PracticeRoom, OneRoundShowsEveryKindAndTheSoulSurvives) {
    game->setRasterEnabled(false);
    game->startRoom(game->roomIndex("Room_Practice"));
    std::map<std::string, int> seen;
    // Reading seen[name] creates the entry at 0, so a kind that never appears still reaches the
    // check after the loop and fails it.
    auto note = [&](const char* name, int n) { seen[name] = std::max(seen[name], n); };
    // The five extra frames carry the run into the next round, where the last two checks look.
    for (int f = 0; f < Obj_ProjectilePractice::kLoop + 5; ++f) {
        game->stepFrame();
        note("bone", game->count<Obj_Bone>());
        note("wall", game->count<Obj_BoneWall>());
        note("blaster", game->count<Obj_OrvathBlaster_Main>());
        note("glyph", game->count<Obj_OrvathAttack>());
        note("sword", game->count<Obj_Sword>());
        note("knife", game->count<Obj_Knife>());
        note("arrow", game->count<Obj_Arrow>());
        note("rain", game->count<Obj_Rain>());
        note("open", game->count<Obj_Arena_Copy_Rectangle_CanIn>());
        note("solid", game->count<Obj_Arena_Copy_Rectangle_CantIn>());
        note("soul on a platform", StandsOnAPlatform());
        ASSERT_EQ(game->currentRoomName(), "Room_Practice") << "frame " << f;
    }
    for (auto& [kind, most] : seen) EXPECT_GT(most, 0) << kind;
    EXPECT_EQ(game->count<Obj_Arena_Copy_Rectangle_CanIn>(), 0);  // cleared for the next round
    // After kLoop + 5 steps, a timer below 10 means it started over.
    EXPECT_LT(game->first<Obj_ProjectilePractice>()->timer, 10);
}

}  // namespace
}  // namespace quorvane::testing
