#include "rooms.hpp"

#include "driver.hpp"

namespace quorvane {

namespace {
// Every room the game is played in starts with the frame driver (and so with a fresh camera).
void WithDriver(qv::Game& g) { g.create<Obj_Main>(0, 0, kDebugOverlayDepth); }
}  // namespace

void RegisterRooms(qv::Game& game) {
    game.addRoom({"Room_Title", [](qv::Game& g) { WithDriver(g); }});
    game.addRoom({"Room_Battle", [](qv::Game& g) { WithDriver(g); }});
    game.addRoom({"Room_BattleIndex", [](qv::Game& g) { WithDriver(g); }});
    game.addRoom({"Room_OverWorld", [](qv::Game& g) { WithDriver(g); }});
    // No driver here: Hp is still 0, and its death check would re-enter this room every frame.
    game.addRoom({"Room_GameOver", [](qv::Game&) {}});
}

}  // namespace quorvane
