// The frame order and the creation / destruction rules the whole game rests on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/game.hpp"

namespace {

std::vector<std::string> g_log;

struct Probe : qv::Object<Probe> {
    static constexpr const char* kName = "Probe";
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void onCreate() override { g_log.push_back(tag + ":create"); }
    void onBeginStep() override { g_log.push_back(tag + ":begin"); }
    void onStep() override { g_log.push_back(tag + ":step@" + std::to_string(int(x))); }
    void onEndStep() override { g_log.push_back(tag + ":end@" + std::to_string(int(x))); }
    void onDraw() override { g_log.push_back(tag + ":draw"); }
};

// Spawns a child during its first step; destroys a victim during its step.
struct Spawner : qv::Object<Spawner> {
    static constexpr const char* kName = "Spawner";
    int victim = qv::kNone;
    void onStep() override {
        g_log.push_back("spawner:step");
        if (game().frameNumber() == 1) game().create<Probe>(0, 0, 0, "child");
        if (qv::Instance* v = game().find(victim)) v->destroy();
    }
};

struct World : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game{assets, platform, 1};
    void SetUp() override { g_log.clear(); }
};

TEST_F(World, EventsRunInFrameOrderAndCreationOrder) {
    game.addRoom({"Room_A", [](qv::Game& g) {
                      g.create<Probe>(0, 0, 10, "back");
                      g.create<Probe>(0, 0, 20, "further")->speed = 3;
                  }});
    game.startRoom(0);
    g_log.clear();
    game.stepFrame();
    // Motion lands between step and end step; draw goes from the greatest depth down.
    std::vector<std::string> want = {"back:begin", "further:begin", "back:step@0",  "further:step@0",
                                     "back:end@0", "further:end@3", "further:draw", "back:draw"};
    EXPECT_EQ(g_log, want);
}

TEST_F(World, CreatedDuringAnEventJoinsItAndDestroyedLeavesAtOnce) {
    game.addRoom({"Room_A", [](qv::Game& g) {
                      auto* s = g.create<Spawner>(0, 0, 0);
                      s->victim = g.create<Probe>(0, 0, 0, "victim")->id();
                  }});
    game.startRoom(0);
    g_log.clear();
    game.stepFrame();
    std::vector<std::string> want = {"victim:begin", "spawner:step", "child:create",
                                     "child:step@0", "child:end@0",  "child:draw"};
    EXPECT_EQ(g_log, want);
    EXPECT_EQ(game.count<Probe>(), 1);
}

TEST_F(World, HandlesOfDestroyedInstancesResolveToNothing) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "p"); }});
    game.startRoom(0);
    Probe* p = game.first<Probe>();
    int id = p->id();
    EXPECT_EQ(game.find<Probe>(id), p);
    EXPECT_EQ(game.find<Spawner>(id), nullptr);  // typed lookup of the wrong kind
    p->destroy();
    EXPECT_EQ(game.find(id), nullptr);
    EXPECT_EQ(game.find(qv::kNone), nullptr);
}

TEST_F(World, RoomChangesAndRestartsWaitForTheEndOfTheFrame) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "a"); }});
    game.addRoom({"Room_B", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "b"); }});
    game.startRoom(0);
    game.gotoRoom("Room_B");
    EXPECT_EQ(game.currentRoomName(), "Room_A");
    g_log.clear();
    game.stepFrame();
    EXPECT_EQ(g_log.front(), "a:begin");  // the old room finishes its frame
    EXPECT_EQ(game.currentRoomName(), "Room_B");
    EXPECT_EQ(game.first<Probe>()->tag, "b");
    EXPECT_EQ(game.count<Probe>(), 1);

    game.restart();
    game.stepFrame();
    EXPECT_EQ(game.currentRoomName(), "Room_A");
    EXPECT_EQ(game.first<Probe>()->tag, "a");
    game.gotoRoom("Room_Nowhere");  // unknown rooms are ignored
    game.stepFrame();
    EXPECT_EQ(game.currentRoomName(), "Room_A");
}

TEST_F(World, MotionKeepsDirectionInRangeAndAppliesNegativeSpeed) {
    struct Case {
        double direction, speed, dx, dy, wrapped;
    };
    for (Case c : {Case{-90, 2, 0, 2, 270}, Case{450, 1, 0, -1, 90}, Case{180, -3, 3, 0, 180}}) {
        game.addRoom({"Room_M", [](qv::Game& g) { g.create<Probe>(100, 100, 0, "m"); }});
        game.startRoom(game.roomIndex("Room_M"));
        Probe* p = game.first<Probe>();
        p->direction = c.direction;
        p->speed = c.speed;
        game.stepFrame();
        EXPECT_NEAR(p->x - 100, c.dx, 1e-9) << c.direction;
        EXPECT_NEAR(p->y - 100, c.dy, 1e-9) << c.direction;
        EXPECT_DOUBLE_EQ(p->direction, c.wrapped);
    }
}

struct Counter : qv::Object<Counter> {
    static constexpr const char* kName = "Counter";
    int sum = 0;
    void onUser(int n) override { sum += n; }
};

TEST_F(World, UserEventsReachOnlyLiveInstances) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Counter>(0, 0, 0); }});
    game.startRoom(0);
    Counter* c = game.first<Counter>();
    game.runUserEvent(c->id(), 5);
    game.runUserEvent(c->id(), 2);
    EXPECT_EQ(c->sum, 7);
    game.runUserEvent(qv::kNone, 1);  // nothing to reach, nothing happens
}

}  // namespace
