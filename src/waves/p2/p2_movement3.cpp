// Phase 2, third movement: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Movement3(const Timeline& tl) {
    if (!tl.during(5560, 7399)) return;
}

}  // namespace quorvane
