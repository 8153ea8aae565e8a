/*
 * Owns the instances and drives them through each frame. adopt registers a new instance by id and
 * kind; runEvent and draw then pass over the instances, counting themselves in iterating_ so that
 * compact frees the dead only when no pass is running. The kind lists and the id table hold raw
 * pointers to what instances_ owns, so both must drop an instance no later than it is freed. Room
 * changes asked for through gotoRoom or restart are only noted, and performed as the frame's last
 * act.
 */
#include "game.hpp"

#include "angles.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv {

namespace {
Game* g_current = nullptr;
}  // namespace

Game::Game(const AssetStore& assets, Platform& platform, uint64_t seed)
    : assets_(assets), platform_(platform), renderer_(assets), mixer_(assets), random_(seed) {
    g_current = this;
}

Game::~Game() {
    // g_current is cleared only after the instances are gone, so their destructors can still reach
    // game() if this is the current one.
    destroyAll();
    kinds_.clear();
    instances_.clear();
    // A game constructed later may have taken over the slot; it must keep it.
    if (g_current == this) g_current = nullptr;
}

Game& Game::current() {
    if (!g_current) throw std::logic_error("no game is running");
    return *g_current;
}

bool Game::hasCurrent() {
    return g_current != nullptr;
}

int Game::addRoom(RoomDef room) {
    rooms_.push_back(std::move(room));
    return int(rooms_.size()) - 1;
}

int Game::roomIndex(const std::string& name) const {
    for (size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return int(i);
    return -1;
}

const RoomDef* Game::room(int index) const {
    return index >= 0 && index < int(rooms_.size()) ? &rooms_[index] : nullptr;
}

const std::string& Game::currentRoomName() const {
    static const std::string none;
    return room_ >= 0 ? rooms_[room_].name : none;
}

void Game::gotoRoom(int index) {
    if (!room(index)) return;
    // A later request in the same frame replaces this one; an unknown room leaves an earlier
    // request standing.
    request_ = Request::Goto;
    requestedRoom_ = index;
}

void Game::gotoRoom(const std::string& name) {
    gotoRoom(roomIndex(name));
}

void Game::restart() {
    request_ = Request::Restart;
}

void Game::destroyAll() {
    for (auto& in : instances_) in->alive_ = false;
    // During a pass the instances are only marked; the compact that ends the outermost pass frees
    // them.
    if (!iterating_) compact();
}

void Game::startRoom(int index) {
    if (!room(index)) return;
    destroyAll();
    // Room and view are set before build, so creation code sees the new room and its changes to
    // the view last.
    room_ = index;
    view_ = View{};
    rooms_[index].build(*this);
    if (onRoomStart) onRoomStart(*this);
}

void Game::adopt(std::unique_ptr<Instance> in, int kind) {
    in->game_ = this;
    in->id_ = nextId_++;
    in->kind_ = kind;
    // Keeps the instance out of this frame's step events, see stepsNow.
    in->createdFrame_ = frame_;
    byId_.put(in->id_, in.get());
    // Kinds not yet asked for have no list; kindList gathers their members from instances_ later.
    for (size_t k = 0; k < kinds_.size(); ++k)
        if (kinds_[k] && belongs(*in, int(k))) kinds_[k]->members.push_back(in.get());
    instances_.push_back(std::move(in));
}

int Game::newKind() {
    // Shared by all games in the process, so a game's kind tables may have gaps.
    static int next = 0;
    return next++;
}

bool Game::belongs(const Instance& in, int kind) const {
    if (belongs_.size() <= size_t(in.kind_)) belongs_.resize(size_t(in.kind_) + 1);
    std::vector<signed char>& row = belongs_[size_t(in.kind_)];
    if (row.size() <= size_t(kind)) row.resize(size_t(kind) + 1, -1);
    // Asks the type test once for each pair of created and asked kind, then reuses the answer. The
    // asked kind's list must already exist.
    if (row[size_t(kind)] < 0) row[size_t(kind)] = kinds_[size_t(kind)]->matches(in) ? 1 : 0;
    return row[size_t(kind)] == 1;
}

const Game::KindList& Game::kindList(int kind, bool (*matches)(const Instance&)) const {
    // Growing this vector moves only the pointers, so a KindList being iterated by each() stays in
    // place.
    if (kinds_.size() <= size_t(kind)) kinds_.resize(size_t(kind) + 1);
    std::unique_ptr<KindList>& list = kinds_[size_t(kind)];
    if (!list) {
        list = std::make_unique<KindList>();
        list->kind = kind;
        // Must be set before the loop, since belongs reads it through kinds_.
        list->matches = matches;
        for (const auto& in : instances_)
            if (in->alive() && belongs(*in, kind)) list->members.push_back(in.get());
    }
    return *list;
}

Instance* Game::find(int id) const {
    Instance* in = byId_.get(id);
    // A destroyed instance stays in the table until compact, hence the alive test.
    return in && in->alive() ? in : nullptr;
}

void Game::runUserEvent(int id, int n) {
    if (Instance* in = find(id)) in->onUser(n);
}

bool Game::stepsNow(const Instance& in) const {
    // An instance made on frame 7 first steps on frame 8.
    return in.alive() && in.createdFrame_ != frame_;
}

template <class Fn>
void Game::runEvent(Fn fn) {
    // A count, not a flag, so that the end of a nested pass does not free what an outer one still
    // uses.
    ++iterating_;
    // By index: an instance created during the pass is appended and left for the next frame.
    for (size_t i = 0; i < instances_.size(); ++i) {
        // fn may create instances and make the vector reallocate; the Instance itself does not
        // move.
        Instance* in = instances_[i].get();
        if (stepsNow(*in)) fn(*in);
    }
    --iterating_;
    compact();
}

void Game::compact() {
    if (iterating_) return;
    auto isDead = [](const Instance* in) { return !in->alive(); };
    if (std::none_of(instances_.begin(), instances_.end(), [&](auto& in) { return isDead(in.get()); }))
        return;
    // The lists first: removing from instances_ frees the dead.
    for (auto& list : kinds_)
        if (list) std::erase_if(list->members, isDead);
    // remove_if keeps the survivors in creation order, and may already free some of the dead as it
    // moves survivors over them.
    auto dead =
        std::remove_if(instances_.begin(), instances_.end(), [&](const std::unique_ptr<Instance>& in) {
            if (in->alive()) return false;
            byId_.erase(in->id_);
            return true;
        });
    instances_.erase(dead, instances_.end());
}

void Game::applyMotion() {
    runEvent([](Instance& in) {
        // Comes before the speed test, so instances at rest are wrapped too.
        in.direction = Wrap360(in.direction);
        if (in.speed == 0) return;
        in.x += in.speed * std::cos(in.direction * kDegToRad);
        // Room y grows downward: direction 90 at speed 2 lowers y by 2.
        in.y -= in.speed * std::sin(in.direction * kDegToRad);
    });
}

void Game::draw() {
    // The view first, so the frame begins with the room pass already around it.
    renderer_.setSmoothView(aids_.smoothView);
    renderer_.setView(drawnView_);
    renderer_.beginFrame();
    // A snapshot: instances made or made visible while drawing wait for the next frame. Its raw
    // pointers hold because iterating_ keeps compact from freeing anything.
    std::vector<Instance*> order;
    order.reserve(instances_.size());
    for (auto& in : instances_)
        if (in->alive() && in->visible) order.push_back(in.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Instance* a, Instance* b) { return a->depth > b->depth; });
    ++iterating_;
    for (Instance* in : order)
        if (in->alive()) in->onDraw();
    for (Instance* in : order)
        if (in->alive()) in->onDrawEnd();
    --iterating_;
    compact();
}

void Game::performRoomRequest() {
    Request r = request_;
    // Cleared first, so a request made while the new room is being built survives until the end of
    // the next frame.
    request_ = Request::None;
    if (r == Request::Goto) {
        startRoom(requestedRoom_);
    } else if (r == Request::Restart) {
        // Runs while the old room's instances still exist.
        if (onRestart) onRestart(*this);
        startRoom(0);
    }
}

double Game::mouseX() const {
    double rx, ry;
    renderer_.portToRoom(input_.mousePortX(), input_.mousePortY(), rx, ry);
    return rx;
}

double Game::mouseY() const {
    double rx, ry;
    renderer_.portToRoom(input_.mousePortX(), input_.mousePortY(), rx, ry);
    return ry;
}

bool Game::stepFrame() {
    bool running = platform_.pollEvents(input_);
    // The frame is run even when the platform has just asked to quit.
    runFrame(true);
    return running;
}

void Game::stepFrameUnseen() {
    runFrame(false);
}

void Game::runFrame(bool shown) {
    // Raised before any event, so that everything created earlier now passes stepsNow.
    ++frame_;
    mixer_.setFrame(frame_);
    input_.sample();
    // The mouse is read through the game's own view; the frame is drawn through drawnView_.
    renderer_.setView(view_);
    // Copied before the steps, so a step's change to view_ alone reaches the picture one frame
    // later.
    drawnView_ = view_;

    runEvent([](Instance& in) { in.onBeginStep(); });
    runEvent([](Instance& in) { in.onStep(); });
    applyMotion();
    runEvent([](Instance& in) { in.onEndStep(); });
    runEvent([](Instance& in) { in.frame += in.frameSpeed; });
    draw();
    // A frame that skips the limiter must make it forget, or the next limited frame would be held
    // near an outdated luminance.
    if (aids_.reducedFlashes && shown && renderer_.rasterEnabled())
        flashLimiter_.apply(renderer_.frame());
    else
        flashLimiter_.forget();
    if (shown) {
        // Sees the frame after any softening, just as it will be presented.
        if (afterDraw) afterDraw(*this);
        platform_.present(renderer_.frame());
    }
    performRoomRequest();
}

}  // namespace qv
