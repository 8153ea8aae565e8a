// The view: a room rectangle, turned about its centre, shown on the whole port.
#include <cmath>

#include "impl.hpp"

namespace qv {

using render::Affine;

void Renderer::setView(const View& v) {
    if (!(v.w > 0 && v.h > 0 && std::isfinite(v.w) && std::isfinite(v.h) && std::isfinite(v.x) &&
          std::isfinite(v.y) && std::isfinite(v.angle)))
        return;  // a degenerate view would show nothing; keep the last good one
    const View& old = impl_->view;
    bool same = v.x == old.x && v.y == old.y && v.w == old.w && v.h == old.h && v.angle == old.angle;
    // What is drawn so far goes through its own view; a pass with nothing on it moves with the view.
    if (impl_->pass.open && !same && !impl_->frameUniform) impl_->settlePass();
    impl_->view = v;
    // Port pixel -> room: centre the port, scale to the view size, turn by the view's angle,
    // move to the view's centre. A view turned counter-clockwise shows the room turned clockwise.
    Affine toRoom = Affine::translate(v.x + v.w / 2, v.y + v.h / 2) * Affine::rotate(v.angle) *
                    Affine::scale(v.w / kPortWidth, v.h / kPortHeight) *
                    Affine::translate(-kPortWidth / 2.0, -kPortHeight / 2.0);
    impl_->portToRoom = toRoom;
    toRoom.inverse(impl_->roomToPort);
    const Affine& m = impl_->roomToPort;
    auto unit = [](double k) { return k == 1 || k == -1; };
    impl_->viewExact =
        (m.b == 0 && m.c == 0 && unit(m.a) && unit(m.d)) || (m.a == 0 && m.d == 0 && unit(m.b) && unit(m.c));
    impl_->updatePass();
}

void Renderer::setSmoothView(bool on) {
    impl_->smooth = on;
    impl_->updatePass();
}

bool Renderer::smoothView() const {
    return impl_->smooth;
}

const View& Renderer::view() const {
    return impl_->view;
}

void Renderer::portToRoom(double px, double py, double& rx, double& ry) const {
    impl_->portToRoom.apply(px, py, rx, ry);
}

Affine Renderer::Impl::toTarget() const {
    if (target != kFrameTarget) return Affine{};
    return pass.open ? Affine::translate(-pass.x0, -pass.y0) : roomToPort;
}

render::Sampling Renderer::Impl::sampling() const {
    return smooth && !viewExact && target == kFrameTarget && !pass.open ? render::Sampling::Smooth
                                                                        : render::Sampling::Nearest;
}

}  // namespace qv
