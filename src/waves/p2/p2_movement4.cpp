// Phase 2, fourth movement: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Movement4(const Timeline& tl) {
    if (!tl.during(7400, 8599)) return;
}

}  // namespace quorvane
