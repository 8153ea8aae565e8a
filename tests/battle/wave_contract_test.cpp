// What every wave controller shares: the step order, the cover sheet and the hand-over.
#include "battle_fixture.hpp"
#include "soul/arena.hpp"

namespace quorvane::testing {
namespace {

// A phase that hands over at its frame 3 and counts its maintenance steps.
class Wave_Test : public WaveBase {
public:
    static constexpr const char* kName = "Wave_Test";
    const char* objectName() const override { return kName; }
    int maintained = 0;
    void onCreate() override { Top = CreateSheet(Colors::White, 0.5, Layer.Top); }

protected:
    // The sheet is an instance of its own, known by the id in Top, so the phase releases it itself
    // before it hands over. The controller is gone by the end of the same step.
    void RunTimeline(const Timeline& tl) override {
        if (tl.at(3)) {
            Release(Top);
            HandOver();
        }
    }
    void Maintain() override { ++maintained; }
};

using WaveContract = BattleFixture;

TEST_F(WaveContract, TheCoverSheetCoversTheScreenInItsColour) {
    auto* wave = game->create<Wave_Test>(0, 0, Layer.Bottom);
    qv::Instance* top = game->find(wave->Top);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->depth, 50);
    EXPECT_EQ(top->x, 320);
    EXPECT_EQ(top->y, 240);
    EXPECT_EQ(top->xscale, 400);
    EXPECT_EQ(top->yscale, 400);
    EXPECT_EQ(top->blend, Colors::White);
    EXPECT_EQ(top->alpha, 0.5);
}

// The room's own Wave_Basics is destroyed first, so the single one counted at the end can only
// come from the hand-over.
TEST_F(WaveContract, AHandOverStartsTheNextControllerInTheSameStep) {
    game->first<Wave_Basics>()->destroy();
    auto* wave = game->create<Wave_Test>(0, 0, Layer.Bottom);
    // Both ids are copied now because the controller and its sheet are destroyed in the third
    // step, after which wave must not be read.
    int top = wave->Top, id = wave->id();
    double counter = rec().Wave;
    Steps(2);
    EXPECT_EQ(wave->maintained, 2);
    // With the soul moved and dimmed, x 320 and alpha 1 below show that the hand-over put it back.
    MainSoul()->x = 100;
    MainSoul()->alpha = 0.2;
    Steps(1);
    EXPECT_EQ(game->find(id), nullptr);
    EXPECT_EQ(game->find(top), nullptr);
    EXPECT_EQ(rec().State, PlayState::Attacking);
    EXPECT_EQ(rec().Wave, counter + 1);
    EXPECT_EQ(game->count<Wave_Basics>(), 1);
    EXPECT_EQ(MainSoul()->alpha, 1);
    EXPECT_EQ(MainSoul()->x, 320);
    EXPECT_EQ(game->first<Obj_Arena_Arena>()->toxscale, 155);
}

// Names are matched with their case, so p2 starts and P2 is refused. Both p2 and basics give wave
// 4, and only PracticeBasics tells them apart.
TEST_F(WaveContract, PracticeNamesStartTheirPhaseOrSayWhyNot) {
    const std::tuple<const char*, bool, double> table[] = {{"p2", true, 4},    {"p05", true, 1},
                                                           {"p1", true, 2},    {"basics", true, 4},
                                                           {"boss", false, 0}, {"P2", false, 0}};
    for (auto [name, starts, wave] : table) {
        // Each row gets a game of its own, since installContent sets up the rooms and a game can
        // take that only from a fresh start here.
        game = std::make_unique<qv::Game>(BakedAssets(), platform, 1);
        LaunchOptions o;
        o.practice = name;
        std::string error;
        bool ok = installContent(*game, o, error);
        EXPECT_EQ(ok, starts) << name << ": " << error;
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(game->currentRoomName(), "Room_Battle");
        EXPECT_EQ(rec().Wave, wave) << name;
        EXPECT_EQ(rec().PracticeBasics, std::string(name) == "basics");
    }
}

}  // namespace
}  // namespace quorvane::testing
