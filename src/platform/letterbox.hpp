#pragma once
// Where the 640 x 480 port lands in a window or on a full screen: the largest whole scale that
// fits, centred, black bars around it. Pixel art stays crisp only at whole scales; a window smaller
// than the port falls back to the largest fitting fraction so the picture is never cut off.
#include <algorithm>

namespace qv {

struct PortRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PortRect&) const = default;
};

inline PortRect letterbox(int outW, int outH, int portW, int portH) {
    PortRect r;
    int k = std::min(outW / portW, outH / portH);
    if (k >= 1) {
        r.w = portW * k;
        r.h = portH * k;
    } else {
        double f = std::min(double(outW) / portW, double(outH) / portH);
        r.w = std::max(1, int(portW * f));
        r.h = std::max(1, int(portH * f));
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

// The largest whole window scale, up to wanted, at which the port and a title bar of titleH fit
// the usable desktop; never below 1.
inline int fittingScale(int wanted, int deskW, int deskH, int portW, int portH, int titleH) {
    return std::clamp(std::min(deskW / portW, (deskH - titleH) / portH), 1, std::max(1, wanted));
}

// A window position (in the same units as the rectangle) to port pixels, clamped into the port.
inline void windowToPort(const PortRect& r, int portW, int portH, double wx, double wy, double& px,
                         double& py) {
    px = std::clamp((wx - r.x) * portW / r.w, 0.0, double(portW));
    py = std::clamp((wy - r.y) * portH / r.h, 0.0, double(portH));
}

}  // namespace qv
