#include "platform/frame_pacer.hpp"

#include <cmath>

namespace qv {

int FramePacer::take(double now) {
    // ticks 0 .. last are due by now
    long last = long(std::floor((now + slack_ - start_) / period_));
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
