#pragma once
// The run time's centre: the instances of the current room, the rooms, and the services every
// object reaches through game(): renderer, mixer, input, random generator, assets, platform.
//
// Frame order (Game::stepFrame), the rules the whole game rests on:
//   1. input is sampled once: held / pressed / released hold for the whole frame;
//   2. begin step, 3. step, 4. automatic motion (x += speed along direction), 5. end step,
//   6. frame animation (frame += frameSpeed), 7. draw, then draw-end, 8. present,
//   9. a requested room change or restart takes effect.
// - The step events (2 to 6) of a frame run over the instances that existed when it began. An
//   instance created during the frame, in any event, runs its create event at once, inside
//   create(), and takes its first begin step, step, motion, end step and animation advance in the
//   next frame, as an instance built with a room does. So a thing made on frame F has taken k
//   steps on frame F + k: a counter that fires when it reaches N fires on F + N, and a piece
//   moving v a frame has moved k * v on F + k.
// - It is drawn from the frame it was made in, as its create event and its creator left it, so a
//   new sheet or text box shows at once, with image 0 of its sprite; one made during the draw
//   shows from the next frame. What a kind assembles in its own step (a bone's caps) is hidden
//   until that step has run.
// - Each event runs over those instances in creation order.
// - A destroyed instance finishes the event that destroyed it and takes part in no later event
//   (nor in the rest of the current pass); its memory lives until the pass is over, so a pointer
//   held during an event stays valid. Between events use handles (ids), never raw pointers.
// - Draw goes from the greatest depth to the smallest; equal depths draw in creation order.
// - A room change discards every instance (also of the old room's controller) at the end of the
//   frame, then builds the new room: its instances are created, in the room's order, and step
//   from the next frame on. A restart does the same with the first room. Global records (owned
//   by the game, not by instances) are untouched by both.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "assets.hpp"
#include "drawing_aids.hpp"
#include "flash_limiter.hpp"
#include "id_table.hpp"
#include "input.hpp"
#include "instance.hpp"
#include "mixer.hpp"
#include "platform.hpp"
#include "random.hpp"
#include "renderer.hpp"

namespace qv {

struct RoomDef {
    std::string name;
    std::function<void(Game&)> build;  // creates the room's instances
    int width = kPortWidth, height = kPortHeight;
};

class Game {
public:
    Game(const AssetStore& assets, Platform& platform, uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The game being run; object code reaches its services through this.
    static Game& current();
    static bool hasCurrent();

    // Rooms, in room order.
    int addRoom(RoomDef room);
    int roomIndex(const std::string& name) const;  // -1 when unknown
    const RoomDef* room(int index) const;
    int currentRoom() const { return room_; }
    const std::string& currentRoomName() const;
    // Requests, performed at the end of the frame. Unknown rooms are ignored.
    void gotoRoom(int index);
    void gotoRoom(const std::string& name);
    void restart();
    // Builds a room at once (program start, tests).
    void startRoom(int index);

    // Instances.
    template <class T, class... Args>
    T* create(double x, double y, double depth, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->x = x, raw->y = y, raw->depth = depth;
        adopt(std::move(owned), kindOf<T>());
        raw->onCreate();
        return raw;
    }
    Instance* find(int id) const;
    // The instance of that id if it is alive and of kind T (derived kinds included); the kind
    // test is asked once per created kind, as for each() and first().
    template <class T>
    T* find(int id) const {
        Instance* in = find(id);
        return in && belongs(*in, listOf<T>().kind) ? as<T>(in) : nullptr;
    }
    // Every live instance of a kind (derived kinds included), in creation order. Instances
    // created while iterating are visited too; destroyed ones are skipped.
    template <class T, class F>
    void each(F&& f) {
        const KindList& list = listOf<T>();
        for (size_t i = 0; i < list.members.size(); ++i) {
            Instance* in = list.members[i];
            if (in->alive()) f(*as<T>(in));
        }
    }
    template <class T>
    T* first() const {
        for (Instance* in : listOf<T>().members)
            if (in->alive()) return as<T>(in);
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (Instance* in : listOf<T>().members) n += in->alive();
        return n;
    }
    void runUserEvent(int id, int n);
    const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }
    void destroyAll();

    // One frame as described above. Returns false when the platform asks to quit.
    bool stepFrame();
    // The same frame without the platform: no events polled, nothing presented, no afterDraw.
    // For running the game ahead unseen (a practice that starts late in a fight).
    void stepFrameUnseen();
    long frameNumber() const { return frame_; }
    // Running time in milliseconds, from the frame clock (never the wall clock).
    double runningMs() const { return double(frame_) * 1000.0 / 60.0; }

    // Hooks for the game layer: called at fixed points of every frame.
    std::function<void(Game&)> onRoomStart;  // after a room is built
    std::function<void(Game&)> onRestart;    // before the first room is rebuilt by restart()

    // Services.
    const AssetStore& assets() const { return assets_; }
    Renderer& renderer() { return renderer_; }
    Mixer& mixer() { return mixer_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Platform& platform() { return platform_; }
    View& view() { return view_; }
    // The view the frame is drawn through: each frame starts with the view itself, and the
    // camera moves it when a drawing aid asks (the view stays what the game's logic sees).
    View& drawnView() { return drawnView_; }
    DrawingAids& drawingAids() { return aids_; }
    const DrawingAids& drawingAids() const { return aids_; }
    // Mouse in room coordinates, through this frame's view.
    double mouseX() const;
    double mouseY() const;
    // Headless runs without a wanted picture can skip rasterising (draw events still run).
    void setRasterEnabled(bool on) { renderer_.setRasterEnabled(on); }
    // Runs after the frame is drawn and before it is presented (shots, dumps, records).
    std::function<void(Game&)> afterDraw;
    // Keeps the replay of the run up to this frame among the player's replays (from the start of
    // the current or last battle); returns the file written, "" when none could be (or the run
    // keeps none: a replay being played, a headless run without --save-dir). Unset in tests.
    std::function<std::string()> saveReplayNow;
    // The folder save files go in (--save-dir or the per-user folder); "" when there is none.
    const std::string& saveDir() const { return saveDir_; }
    void setSaveDir(std::string dir) { saveDir_ = std::move(dir); }

    // One object of the game layer's own, made on first use and owned by the game (the game's
    // records). The run time knows nothing of its type; it is always asked for as the same type.
    template <class T>
    T& records() {
        if (!records_) {
            records_ = RecordsSlot(new T(), [](void* p) { delete static_cast<T*>(p); });
            recordsType_ = &kRecordsType<T>;
        }
        if (recordsType_ != &kRecordsType<T>)
            throw std::logic_error("the game's records are of another type");
        return *static_cast<T*>(records_.get());
    }
    template <class T>
    const T& records() const {
        return const_cast<Game*>(this)->records<T>();
    }

private:
    // Kinds. Every class gets a number the first time it is created or asked for. For each kind
    // asked for, the game keeps its live instances and those of the kinds derived from it, in
    // creation order: a new instance joins the lists it belongs to, the dead leave them when the
    // instance list is compacted. Whether a created kind belongs to an asked kind is tested once.
    struct KindList {
        int kind = -1;
        bool (*matches)(const Instance&) = nullptr;
        std::vector<Instance*> members;
    };
    static int newKind();
    template <class T>
    static int kindOf() {
        static const int kind = newKind();
        return kind;
    }
    template <class T>
    static bool isKind([[maybe_unused]] const Instance& in) {
        if constexpr (std::is_base_of_v<T, Instance>)
            return true;  // every instance
        else
            return dynamic_cast<const T*>(&in) != nullptr;
    }
    template <class T>
    static T* as(Instance* in) {
        if constexpr (std::is_base_of_v<Instance, T>)
            return static_cast<T*>(in);
        else
            return dynamic_cast<T*>(in);  // an interface beside Instance
    }
    template <class T>
    const KindList& listOf() const {
        return kindList(kindOf<T>(), &isKind<T>);
    }
    const KindList& kindList(int kind, bool (*matches)(const Instance&)) const;
    bool belongs(const Instance& in, int kind) const;

    void adopt(std::unique_ptr<Instance> in, int kind);
    // Alive and already there when the current frame began.
    bool stepsNow(const Instance& in) const;
    template <class Fn>
    void runEvent(Fn fn);
    void compact();
    void applyMotion();
    void draw();
    void performRoomRequest();
    void runFrame(bool shown);

    const AssetStore& assets_;
    Platform& platform_;
    Renderer renderer_;
    Mixer mixer_;
    Input input_;
    Random random_;
    View view_, drawnView_;
    DrawingAids aids_;
    FlashLimiter flashLimiter_;
    std::string saveDir_;
    // Declared before the instances, so it outlives them.
    using RecordsSlot = std::unique_ptr<void, void (*)(void*)>;
    template <class T>
    static constexpr char kRecordsType = 0;  // its address names T
    RecordsSlot records_{nullptr, nullptr};
    const void* recordsType_ = nullptr;

    std::vector<RoomDef> rooms_;
    int room_ = -1;
    enum class Request { None, Goto, Restart } request_ = Request::None;
    int requestedRoom_ = -1;

    std::vector<std::unique_ptr<Instance>> instances_;
    IdTable<Instance> byId_;
    mutable std::vector<std::unique_ptr<KindList>> kinds_;   // by kind; null until asked for
    mutable std::vector<std::vector<signed char>> belongs_;  // [created kind][asked kind]: -1 not yet known
    int nextId_ = 100000;
    long frame_ = 0;
    int iterating_ = 0;
};

inline Game& game() {
    return Game::current();
}

}  // namespace qv
