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

TEST_F(PuppetViewerRoom, PhaseOnePointFiveSetStandsApartAndFadesItsHeads) {
    Press(qv::Key::Right);
    auto* e = game->first<Obj_Enemy_2>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->HESK.x, 170);  // out of Vosk's way, where the phase walks it
    EXPECT_EQ(e->Bran.alpha, 0.6);
    for (const char* name : {"HESK", "Vosk", "Irel"}) EXPECT_EQ(e->Record(name)->alpha, 1) << name;
    Press(qv::Key::Z);  // HESK, the first member: the head cross-fades in
    EXPECT_EQ(e->HESK.HeadNum, 1);
    EXPECT_EQ(e->HESK.temp0, 0);
    Steps(40);
    EXPECT_GE(e->HESK.temp1, 1);
}

TEST_F(PuppetViewerRoom, PStepsThePhaseOnePointSevenFiveActDisplay) {
    Press(qv::Key::Right);
    Press(qv::Key::Right);
    auto* e = game->first<Obj_Enemy_3>();
    ASSERT_NE(e, nullptr);
    const std::pair<double, double> steps[] = {{1, 0}, {0, 1}, {0, 0}};  // index, act
    for (auto [index, act] : steps) {
        Press(qv::Key::P);
        EXPECT_EQ(e->Zenk.temp0, index);
        EXPECT_EQ(e->Zenk.temp2, act);
    }
    EXPECT_EQ(e->HESK.temp0, 0);
}

}  // namespace
}  // namespace quorvane::testing
