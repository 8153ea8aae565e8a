/*
 * Sorts the points once at construction, so that evaluation can walk them in order and blend the
 * four values around the segment holding t.
 */
#include "curve.hpp"

#include <algorithm>

namespace qv {

CurveChannel::CurveChannel(std::vector<CurvePoint> points) : points_(std::move(points)) {
    // Stable, so points sharing a position keep the order they were given in.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const CurvePoint& a, const CurvePoint& b) { return a.position < b.position; });
}

double CurveChannel::evaluate(double t) const {
    if (points_.empty()) return 0;
    if (t <= points_.front().position) return points_.front().value;
    if (t >= points_.back().position) return points_.back().value;
    // The end checks above guarantee a point beyond t, so the search stops inside the list.
    size_t i = 1;
    while (points_[i].position < t) ++i;
    // Segment p1..p2 with neighbours p0 and p3 (the ends repeat themselves).
    const CurvePoint& p1 = points_[i - 1];
    const CurvePoint& p2 = points_[i];
    double p0 = i >= 2 ? points_[i - 2].value : p1.value;
    double p3 = i + 1 < points_.size() ? points_[i + 1].value : p2.value;
    double span = p2.position - p1.position;
    double u = span > 0 ? (t - p1.position) / span : 0;
    double u2 = u * u, u3 = u2 * u;
    // With values 0, 0, 1, 1 and u = 0.5 this is 0.5 * (0.5 + 0.75 - 0.25) = 0.5.
    return 0.5 * (2 * p1.value + (p2.value - p0) * u + (2 * p0 - 5 * p1.value + 4 * p2.value - p3) * u2 +
                  (3 * p1.value - p0 - 3 * p2.value + p3) * u3);
}

}  // namespace qv
