// Phase 2, second movement, first half: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Movement2a(const Timeline& tl) {
    if (!tl.during(2830, 4199)) return;
}

}  // namespace quorvane
