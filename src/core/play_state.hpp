#pragma once
// The state of play the whole game tests every frame: which battle menu is open, an attack turn,
// or what the overworld is doing. The global State holds one; the names are the game's own, and
// are what the state dump and the debug overlay show.
#include <iterator>
#include <string_view>

namespace quorvane {

enum class PlayState {
    Decision,
    FightChooseEnemy,
    ActChooseEnemy,
    Fighting,
    ActMenu,
    ItemMenu,
    MercyMenu,
    Dialogue,
    Win,
    Attacking,
    OverWorld,
    Text,
    NextRoom,
    SaveText,
    Saving,
};

constexpr int kPlayStateCount = int(PlayState::Saving) + 1;

constexpr const char* ToString(PlayState s) {
    constexpr const char* kNames[] = {"Decision", "FightChooseEnemy", "ActChooseEnemy", "Fighting",
                                      "ActMenu",  "ItemMenu",         "MercyMenu",      "Dialogue",
                                      "Win",      "Attacking",        "OverWorld",      "Text",
                                      "NextRoom", "SaveText",         "Saving"};
    static_assert(std::size(kNames) == kPlayStateCount);
    return int(s) >= 0 && int(s) < kPlayStateCount ? kNames[int(s)] : "";
}

// The dump and the replay checksum show a state by its name.
constexpr std::string_view enumName(PlayState s) {
    return ToString(s);
}

}  // namespace quorvane
