// The room pass: a smooth view's draws made unturned, then sampled onto the port in one go.
#include <algorithm>
#include <cmath>

#include "impl.hpp"

namespace qv {

using render::Affine;

namespace {
// Room pixels beyond the view's corners, so the port's edge pixels sample well inside the image
// (the smooth sampler fades a source out over a blend's reach at its edges).
constexpr int kMargin = 2;
// A view zoomed out this far is drawn draw by draw instead: the image would outgrow the port many times.
constexpr long kMaxPixels = 2048L * 2048L;

// The room pixels the port shows through a view, with the margin; false when too many for an image.
bool roomBox(const Affine& portToRoom, int& x0, int& y0, int& w, int& h) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (auto [px, py] : {std::pair{0, 0}, {kPortWidth, 0}, {kPortWidth, kPortHeight}, {0, kPortHeight}}) {
        double x, y;
        portToRoom.apply(px, py, x, y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    if (!(maxX - minX < 1e6 && maxY - minY < 1e6) || std::abs(minX) > 1e6 || std::abs(minY) > 1e6)
        return false;
    x0 = int(std::floor(minX)) - kMargin;
    y0 = int(std::floor(minY)) - kMargin;
    w = int(std::ceil(maxX)) + kMargin - x0;
    h = int(std::ceil(maxY)) + kMargin - y0;
    return long(w) * long(h) <= kMaxPixels;
}
}  // namespace

void Renderer::Impl::updatePass() {
    const bool wanted = raster && smooth && !viewExact;
    if (pass.open && !wanted) settlePass();
    if (!wanted || !frameUniform) return;
    // An open pass here holds the fill alone: it moves to the view rather than being sampled.
    int x0, y0, w, h;
    if (!roomBox(portToRoom, x0, y0, w, h)) {
        if (pass.open) settlePass();
        return;
    }
    if (pass.image.w != w || pass.image.h != h) {
        pass.image.px.resize(size_t(w) * size_t(h));  // the buffer stays as the turning view resizes it
        pass.image.w = w;
        pass.image.h = h;
        fillImage(pass.image, frameFill);
    } else if (!pass.open) {
        fillImage(pass.image, frameFill);
    }
    pass.x0 = x0;
    pass.y0 = y0;
    pass.open = true;
}

void Renderer::Impl::settlePass() {
    pass.open = false;
    if (frameUniform) {  // nothing drawn: the port shows the fill alone
        fillImage(frame, frameFill);
        return;
    }
    render::Paint copy;
    copy.mode = BlendMode::Off;
    render::drawImage(frame, pass.image, roomToPort * Affine::translate(pass.x0, pass.y0), copy, nullptr,
                      nullptr, render::Sampling::Smooth);
}

}  // namespace qv
