// Phase 2, second movement, second half: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Movement2b(const Timeline& tl) {
    if (!tl.during(4200, 5559)) return;
}

}  // namespace quorvane
