// The puppet viewer room: one enemy at a time, keys that step objects and pose the members.
#include "puppets/viewer.hpp"
#include "support.hpp"

namespace quorvane::testing {
namespace {

struct PuppetViewerRoom : PuppetFixture {
    void SetUp() override {
        PuppetFixture::SetUp();
        game->startRoom(game->addRoom({"Room_PuppetViewer", BuildPuppetViewer}));
        game->stepFrame();
    }
};

TEST_F(PuppetViewerRoom, StepsThroughTheObjectsOneAtATime) {
    ASSERT_NE(game->first<Obj_Enemy_1>(), nullptr);
    for (int i = 0; i < 3; ++i) Press(qv::Key::Right);
    EXPECT_EQ(game->count<PuppetEnemy>(), 1);
    ASSERT_NE(game->first<Obj_Enemy_4>(), nullptr);
    Press(qv::Key::Right);
    Press(qv::Key::Right);
    EXPECT_NE(game->first<Obj_Enemy_1>(), nullptr);  // round again
    Press(qv::Key::Left);
    EXPECT_NE(game->first<Obj_Enemy_5>(), nullptr);
}

TEST_F(PuppetViewerRoom, KeysPoseTheSelectedMember) {
    auto* e = game->first<Obj_Enemy_1>();
    ASSERT_NE(e, nullptr);
    Press(qv::Key::Down);  // HESK
    Press(qv::Key::Z);
    Press(qv::Key::Z);
    Press(qv::Key::S);
    EXPECT_EQ(e->HESK.HeadNum, 2);
    EXPECT_EQ(e->HESK.BodyNum, 1);
    EXPECT_EQ(e->Vosk.HeadNum, 0);
    Press(qv::Key::Down);  // Irel
    Press(qv::Key::C);
    EXPECT_EQ(e->Irel.ShakeMode, 1);
}

}  // namespace
}  // namespace quorvane::testing
