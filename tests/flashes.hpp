#pragma once
// Counting flashes as the usual guidance does: a change in the frame's mean luminance counts once
// it has moved at least 0.1 away from the last turning point, and a flash is a pair of opposing
// changes.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvane::testing {

// The most flashes any second (60 frames) of the run holds.
inline int MostFlashesInASecond(const std::vector<double>& luminance) {
    constexpr double kChange = 0.1;
    std::vector<size_t> changes;  // frames at which a change counted
    double low = luminance.empty() ? 0 : luminance[0], high = low;
    int direction = 0;  // of the last counted change
    for (size_t i = 0; i < luminance.size(); ++i) {
        const double v = luminance[i];
        low = std::min(low, v);
        high = std::max(high, v);
        if (direction <= 0 && v - low >= kChange) {
            changes.push_back(i);
            direction = 1;
            high = low = v;
        } else if (direction >= 0 && high - v >= kChange) {
            changes.push_back(i);
            direction = -1;
            high = low = v;
        }
    }
    size_t most = 0;
    for (size_t first = 0; first < changes.size(); ++first) {
        size_t last = first;
        while (last + 1 < changes.size() && changes[last + 1] < changes[first] + 60) ++last;
        most = std::max(most, last - first + 1);
    }
    return int(most / 2);
}

}  // namespace quorvane::testing
