#pragma once
// What a replay must have been recorded with to play in step here. A replay carries the stamp of
// the build that wrote it; another stamp is refused before the first frame, never played out of step.
#include <cstdint>

#include "runtime/assets.hpp"

namespace quorvane::app {

// Raise it with every change meant to alter what happens in a run (a timeline row, a speed, a
// random draw, a rule), and record the test replays again (tests/replays/README.md).
constexpr int kBehaviourVersion = 1;

// The behaviour version and what of the baked assets steers a run: every sprite's size, origin,
// collision box and frame count, every sound's length, every font's line height and advances. Their pixels
// and samples do not count: retouched art or sound plays the same.
uint64_t behaviourStamp(const qv::AssetStore& assets);

}  // namespace quorvane::app
