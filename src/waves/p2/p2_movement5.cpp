// Phase 2, fifth movement: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Movement5(const Timeline& tl) {
    if (!tl.during(8600, 11299)) return;
}

}  // namespace quorvane
