// Phase 2, finale: being written.
#include "wave_p2.hpp"

namespace quorvane {

void Wave_P2::Finale(const Timeline& tl) {
    if (!tl.during(11300, 1e9)) return;
}

}  // namespace quorvane
