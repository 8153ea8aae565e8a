#pragma once
// The small vocabulary every part of the game shares: colour names, pages of text, points and the
// drawing depths. The records the game keeps are in globals.hpp; headers that need only these
// names include this one, so that a change to the records rebuilds only what reads them.
#include <string>
#include <vector>

#include "runtime/image.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

using qv::Color;
using qv::kNone;

// Colour names of projectiles, the soul's modes and markup.
namespace Colors {
constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0x000000;
constexpr Color Red = qv::makeColor(255, 0, 0);
constexpr Color Yellow = qv::makeColor(255, 255, 0);
constexpr Color Cyan = qv::makeColor(0, 255, 255);
constexpr Color Aqua = Cyan;
constexpr Color Orange = qv::makeColor(255, 160, 64);
constexpr Color Blue = qv::makeColor(0, 0, 255);
constexpr Color Green = qv::makeColor(0, 128, 0);
constexpr Color Purple = qv::makeColor(128, 0, 128);
}  // namespace Colors

// Pages of text with markup, as text boxes take them.
using Pages = std::vector<std::string>;

struct Point {
    double x = 0, y = 0;
};

// Battle drawing depths.
struct LayerDepths {
    double Bottom = 400, UI = 350, Monster = 300, Arena = 250, Dialogue = 200, Player = 150, Bullet = 100,
           Top = 50;
};

// Overworld drawing depths.
struct OverworldDepths {
    double Bottom = 350, TrueBG = 300, DownBG = 250, Player = 200, UpBG = 150, Dialogue = 100, Top = 50;
};

extern const LayerDepths Layer;
extern const OverworldDepths Depth;

}  // namespace quorvane
