#pragma once
// Room_PuppetViewer: each boss enemy standing alone, with keys to pose its members.
#include "runtime/game.hpp"

namespace quorvane {

void BuildPuppetViewer(qv::Game& g);

}  // namespace quorvane
