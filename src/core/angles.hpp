#pragma once
// The run time's angle helpers under the game's own names.
#include "runtime/angles.hpp"

namespace quorvane {

using qv::kDegToRad;
using qv::Wrap360;

}  // namespace quorvane
