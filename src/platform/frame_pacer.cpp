#include "platform/frame_pacer.hpp"

#include <cmath>

namespace qv {

int FramePacer::take(double now) {
    // Ticks 0 .. last are due: every tick whose time has passed, and the next one up to the slack
    // early. Only that next one gets the slack, so a catch-up never runs ahead of the clock.
    long last = long(std::floor((now - start_) / period_));
    if (last < taken_ && now + slack_ >= start_ + double(taken_) * period_) last = taken_;
    long due = last + 1 - taken_;
    if (due < 1) due = 1;  // called early: never return nothing, the caller would spin
    if (due > maxCatchUp_) {
        taken_ += due - maxCatchUp_;
        due = maxCatchUp_;
    }
    taken_ += due;
    return int(due);
}

}  // namespace qv
