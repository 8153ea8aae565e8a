#include "rooms.hpp"

#include "battle/battle_system.hpp"
#include "battle/encounter.hpp"
#include "core/driver.hpp"
#include "frontend/game_over.hpp"
#include "frontend/title_menu.hpp"
#include "overworld/overworld_system.hpp"
#include "puppets/viewer.hpp"
#include "soul/practice.hpp"
#include "waves/practice.hpp"

namespace quorvane {

namespace {
// Every room the game is played in starts with the frame driver (and so with a fresh camera).
void WithDriver(qv::Game& g) {
    g.create<Obj_Main>(0, 0, kDebugOverlayDepth);
}
}  // namespace

void RegisterRooms(qv::Game& game) {
    game.addRoom({"Room_Title", [](qv::Game& g) {
                      WithDriver(g);
                      g.create<Obj_Menu>(0, 0, 0);
                  }});
    game.addRoom({kBattleRoom, [](qv::Game& g) {
                      WithDriver(g);
                      g.create<BattleSystem>(0, 0, Layer.Arena - 1);
                  }});
    // Room number 2, the one the overworld's battle block asks for: the encounter, then the battle.
    game.addRoom({"Room_BattleIndex", [](qv::Game& g) {
                      WithDriver(g);
                      g.create<Obj_BattleIndex>(0, 0, 0);
                  }});
    game.addRoom({"Room_OverWorld", [](qv::Game& g) {
                      WithDriver(g);
                      g.create<OverWorldSystem>(0, 0, Depth.Top - 1);
                  }});
    // No driver here: Hp is still 0, and its death check would re-enter this room every frame.
    game.addRoom({"Room_GameOver", [](qv::Game& g) { g.create<GameOverSystem>(0, 0, 0); }});
    game.addRoom({"Room_PuppetViewer", [](qv::Game& g) {
                      WithDriver(g);
                      BuildPuppetViewer(g);
                  }});
    game.addRoom({"Room_Practice", [](qv::Game& g) {
                      WithDriver(g);
                      BuildProjectilePractice(g);
                  }});
    game.addRoom({"Room_SoulPractice", [](qv::Game& g) {
                      WithDriver(g);
                      BuildSoulPractice(g);
                  }});
}

}  // namespace quorvane
