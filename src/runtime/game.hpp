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
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "assets.hpp"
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
        adopt(std::move(owned));
        raw->onCreate();
        return raw;
    }
    Instance* find(int id) const;
    template <class T>
    T* find(int id) const {
        return dynamic_cast<T*>(find(id));
    }
    // Every live instance of a kind (derived kinds included), in creation order. Instances
    // created while iterating are visited too; destroyed ones are skipped.
    template <class T, class F>
    void each(F&& f) {
        for (size_t i = 0; i < instances_.size(); ++i) {
            Instance* in = instances_[i].get();
            if (!in->alive()) continue;
            if (T* t = dynamic_cast<T*>(in)) f(*t);
        }
    }
    template <class T>
    T* first() const {
        for (auto& in : instances_)
            if (in->alive())
                if (T* t = dynamic_cast<T*>(in.get())) return t;
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (auto& in : instances_)
            if (in->alive() && dynamic_cast<T*>(in.get())) ++n;
        return n;
    }
    void runUserEvent(int id, int n);
    const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }
    void destroyAll();

    // One frame as described above. Returns false when the platform asks to quit.
    bool stepFrame();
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
    // Mouse in room coordinates, through this frame's view.
    double mouseX() const;
    double mouseY() const;
    // Headless runs without a wanted picture can skip rasterising (draw events still run).
    void setRasterEnabled(bool on) { renderer_.setRasterEnabled(on); }
    // Runs after the frame is drawn and before it is presented (shots, dumps, records).
    std::function<void(Game&)> afterDraw;
    // The folder save files go in (--save-dir or the per-user folder); "" when there is none.
    const std::string& saveDir() const { return saveDir_; }
    void setSaveDir(std::string dir) { saveDir_ = std::move(dir); }

private:
    void adopt(std::unique_ptr<Instance> in);
    // Alive and already there when the current frame began.
    bool stepsNow(const Instance& in) const;
    template <class Fn>
    void runEvent(Fn fn);
    void compact();
    void applyMotion();
    void draw();
    void performRoomRequest();

    const AssetStore& assets_;
    Platform& platform_;
    Renderer renderer_;
    Mixer mixer_;
    Input input_;
    Random random_;
    View view_;
    std::string saveDir_;

    std::vector<RoomDef> rooms_;
    int room_ = -1;
    enum class Request { None, Goto, Restart } request_ = Request::None;
    int requestedRoom_ = -1;

    std::vector<std::unique_ptr<Instance>> instances_;
    std::unordered_map<int, Instance*> byId_;
    int nextId_ = 100000;
    long frame_ = 0;
    int iterating_ = 0;
};

inline Game& game() {
    return Game::current();
}

}  // namespace qv
