// The frame order and the creation / destruction rules the whole game rests on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/game.hpp"

namespace {

// Shared by every Probe in the program, so a test has to clear it just before the frame it wants
// to look at. Creating a room's instances writes to it as well.
std::vector<std::string> g_log;

// Writes its events to g_log as "tag:event". Step and end step add x cut to a whole number, which
// shows on which side of them the motion was applied.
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

// Makes one child (moving 3 a frame) in the chosen event of its first frame; destroys a victim in
// its step.
struct Spawner : qv::Object<Spawner> {
    static constexpr const char* kName = "Spawner";
    std::string when;
    bool made = false;
    int victim = qv::kNone;
    // Each event handler calls this with its own name, and only the one that matches when gets
    // through. The made flag keeps it to one child, though the event comes round again every
    // frame.
    void spawn(const char* event) {
        if (when != event || made) return;
        made = true;
        // The speed is set after create returns, so onCreate has already run by then. With the
        // direction left at its default the child moves right: x goes 0, 3, 6.
        game().create<Probe>(0, 0, 0, "child")->speed = 3;
    }
    void onBeginStep() override { spawn("begin"); }
    void onStep() override {
        spawn("step");
        // Looked up by id on each step instead of keeping a pointer. Once the victim is gone, or
        // if none was set, find gives null and nothing happens.
        if (qv::Instance* v = game().find(victim)) v->destroy();
    }
    void onEndStep() override { spawn("end"); }
    void onDraw() override { spawn("draw"); }
};

struct World : testing::Test {
    qv::AssetStore assets;
    qv::HeadlessPlatform platform;
    qv::Game game{assets, platform, 1};
    void SetUp() override { g_log.clear(); }
    // The child's entries of the log for one frame.
    std::vector<std::string> ChildFrame() {
        // Clearing first limits the result to this one frame. It also drops the creation entries,
        // so "child:create" appears only if the child is made during the frame itself.
        g_log.clear();
        game.stepFrame();
        std::vector<std::string> out;
        for (const std::string& e : g_log)
            if (e.rfind("child:", 0) == 0) out.push_back(e);
        return out;
    }
};

TEST_F(World, EventsRunInFrameOrderAndCreationOrder) {
    game.addRoom({"Room_A", [](qv::Game& g) {
                      // "back" is made first but lies at the smaller depth, so creation order and
                      // drawing order differ and the log can tell them apart.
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

// Running ahead unseen: every event of the frame, in the same order, but no afterDraw and nothing
// presented.
TEST(UnseenFrame, RunsEveryEventButShowsNothing) {
    // Counts presented images. This test doesn't use the World fixture, so it has to clear g_log
    // itself.
    struct Screen : qv::HeadlessPlatform {
        int presents = 0;
        void present(const qv::Image&) override { ++presents; }
    } screen;
    qv::AssetStore assets;
    qv::Game game(assets, screen, 1);
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Probe>(0, 0, 10, "only")->speed = 3; }});
    game.startRoom(0);
    int afterDraws = 0;
    game.afterDraw = [&](qv::Game&) { ++afterDraws; };
    // One ordinary frame comes first, to show that both counters do work. It moves the probe from
    // 0 to 3, which is why the unseen frame logs step@3 and end@6. Both frames count towards
    // frameNumber, but only this one is presented.
    game.stepFrame();
    g_log.clear();
    game.stepFrameUnseen();
    EXPECT_EQ(g_log, (std::vector<std::string>{"only:begin", "only:step@3", "only:end@6", "only:draw"}));
    EXPECT_EQ(game.frameNumber(), 2);
    EXPECT_EQ(afterDraws, 1);
    EXPECT_EQ(screen.presents, 1);
}

TEST_F(World, MadeDuringAFrameItIsDrawnAtOnceAndStepsFromTheNext) {
    using Log = std::vector<std::string>;
    const Log firstSteps = {"child:begin", "child:step@0", "child:end@3", "child:draw"};
    struct Case {
        const char* when;
        Log madeIn;
    };
    // A child made in begin step gets no step or end step in that frame, although those passes are
    // still to come; it is only drawn. One made during draw has to wait for the next frame even
    // for that.
    for (const Case& c :
         {Case{"begin", {"child:create", "child:draw"}}, Case{"step", {"child:create", "child:draw"}},
          Case{"end", {"child:create", "child:draw"}}, Case{"draw", {"child:create"}}}) {
        // The room is named after the event, which keeps the four names distinct for roomIndex.
        // The setup function holds c by reference, so the room must be started within this pass of
        // the loop.
        game.addRoom({c.when, [&](qv::Game& g) { g.create<Spawner>(0, 0, 0)->when = c.when; }});
        game.startRoom(game.roomIndex(c.when));
        EXPECT_EQ(ChildFrame(), c.madeIn) << c.when;
        EXPECT_EQ(ChildFrame(), firstSteps) << c.when;
    }
}

TEST_F(World, MadeOnFrameFItHasTakenKStepsOnFramePlusK) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Spawner>(0, 0, 0)->when = "step"; }});
    game.startRoom(0);
    game.stepFrame();  // frame F: the child is made
    Probe* child = game.first<Probe>();
    ASSERT_NE(child, nullptr);
    // Checked before stepping, so k = 0 looks at frame F itself: the child exists but has neither
    // moved nor animated. At k = 2 it stands at x = 6 on animation frame 2.
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(child->x, 3 * k) << "moved k times on F + " << k;
        EXPECT_EQ(child->frame, k) << "animated k times on F + " << k;
        game.stepFrame();
    }
}

TEST_F(World, DestroyedFinishesItsEventAndTakesNoPartAfter) {
    game.addRoom({"Room_A", [](qv::Game& g) {
                      // The spawner has to be created before its victim. Its step then runs first
                      // and the victim is destroyed before its own step, leaving only
                      // "victim:begin". The other way round, "victim:step@0" would be logged too.
                      auto* s = g.create<Spawner>(0, 0, 0);
                      s->victim = g.create<Probe>(0, 0, 0, "victim")->id();
                  }});
    game.startRoom(0);
    g_log.clear();
    game.stepFrame();
    EXPECT_EQ(g_log, std::vector<std::string>{"victim:begin"});
    EXPECT_EQ(game.count<Probe>(), 0);
}

TEST_F(World, HandlesOfDestroyedInstancesResolveToNothing) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "p"); }});
    game.startRoom(0);
    Probe* p = game.first<Probe>();
    int id = p->id();
    EXPECT_EQ(game.find<Probe>(id), p);
    EXPECT_EQ(game.find<Spawner>(id), nullptr);  // typed lookup of the wrong kind
    p->destroy();
    // No frame has passed since destroy: the id stops resolving at once, not at the end of a pass.
    EXPECT_EQ(game.find(id), nullptr);
    EXPECT_EQ(game.find<Probe>(id), nullptr);
    EXPECT_EQ(game.find(qv::kNone), nullptr);
}

TEST_F(World, RoomChangesAndRestartsWaitForTheEndOfTheFrame) {
    game.addRoom({"Room_A", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "a"); }});
    game.addRoom({"Room_B", [](qv::Game& g) { g.create<Probe>(0, 0, 0, "b"); }});
    game.startRoom(0);
    // Only asks for the change. The current room stays until stepFrame has run its events, and
    // Room_B's instances are created after that.
    game.gotoRoom("Room_B");
    EXPECT_EQ(game.currentRoomName(), "Room_A");
    g_log.clear();
    game.stepFrame();
    EXPECT_EQ(g_log.front(), "a:begin");  // the old room finishes its frame
    EXPECT_EQ(game.currentRoomName(), "Room_B");
    EXPECT_EQ(game.first<Probe>()->tag, "b");
    EXPECT_EQ(game.count<Probe>(), 1);

    // Goes back to the first room added, and like gotoRoom it takes effect only when the next
    // frame ends.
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
    // Directions are in degrees with 90 pointing up, where y shrinks. So -90 wraps to 270 and
    // moves down by 2, 450 wraps to 90 and moves up by 1, and speed -3 towards 180 moves 3 to the
    // right without turning the direction round.
    for (Case c : {Case{-90, 2, 0, 2, 270}, Case{450, 1, 0, -1, 90}, Case{180, -3, 3, 0, 180}}) {
        // Added again on each pass under the same name. The rooms are alike, so it doesn't matter
        // which of them roomIndex finds.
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

// Adds up the event numbers, so 5 and then 2 must give 7; a lost or repeated call would show in
// the sum. The events run at once, without a frame being stepped.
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
