#pragma once
// The words the phase timelines are written in, over one frame counter. A timeline reads as its
// table: `if (tl.at(610))`, `if (tl.during(100, 160))`, `if (tl.every(5, 2400, 2410))`.
// Ranges include both ends; `every` fires on the frames of the window that are multiples of k
// (or leave the given remainder).
#include <cmath>

namespace quorvane {

class Timeline {
public:
    explicit Timeline(double timer) : t_(timer) {}

    double t() const { return t_; }
    bool at(double n) const { return t_ == n; }
    bool during(double a, double b) const { return a <= t_ && t_ <= b; }
    bool every(double k, double a, double b, double remainder = 0) const {
        return during(a, b) && std::fmod(t_, k) == remainder;
    }
    // Frames since the window opened (0 on its first frame).
    double since(double a) const { return t_ - a; }

private:
    double t_;
};

}  // namespace quorvane
