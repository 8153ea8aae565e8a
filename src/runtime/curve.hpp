#pragma once
// Animation curves: channels of (position, value) points, read with Catmull-Rom interpolation.
#include <vector>

namespace qv {

struct CurvePoint {
    double position;  // 0 .. 1
    double value;
};

class CurveChannel {
public:
    explicit CurveChannel(std::vector<CurvePoint> points);
    // Smooth value at position; before the first / after the last point the end values hold.
    double evaluate(double position) const;
    const std::vector<CurvePoint>& points() const { return points_; }

private:
    std::vector<CurvePoint> points_;  // sorted by position
};

}  // namespace qv
