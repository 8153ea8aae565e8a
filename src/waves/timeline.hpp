#pragma once
// The words the phase timelines are written in, over one frame counter. A timeline reads as its
// table: `if (tl.at(610))`, `if (tl.during(100, 160))`, `if (tl.every(5, 2400, 2410))`.
// Ranges include both ends; `every` fires on the frames of the window that are multiples of k
// (or leave the given remainder). The frame is a whole number; as a position in a motion it is
// read as a number (t, since), so rows divide it without rounding.
namespace quorvane {

class Timeline {
public:
    explicit Timeline(int timer) : t_(timer) {}

    double t() const { return t_; }
    bool at(int n) const { return t_ == n; }
    bool during(int a, int b) const { return a <= t_ && t_ <= b; }
    bool every(int k, int a, int b, int remainder = 0) const { return during(a, b) && t_ % k == remainder; }
    // Frames since the window opened (0 on its first frame).
    double since(int a) const { return t_ - a; }

private:
    int t_;
};

}  // namespace quorvane
