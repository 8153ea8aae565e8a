#include "camera.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "helpers.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
// A shake amplitude of A gives whole-pixel offsets in -n .. n with n = A rounded, but any
// non-zero amplitude shakes by at least one pixel, so the title's faint 0.4 still trembles.
long ShakeOffset(double amplitude) {
    double a = std::fabs(amplitude);
    if (a == 0) return 0;
    long n = std::max(1L, std::lround(a));
    return qv::game().random().range(-n, n);
}

double RoomWidth() {
    const qv::RoomDef* room = qv::game().room(qv::game().currentRoom());
    return room ? room->width : qv::kPortWidth;
}
double RoomHeight() {
    const qv::RoomDef* room = qv::game().room(qv::game().currentRoom());
    return room ? room->height : qv::kPortHeight;
}

// What reduced shake keeps of the shake and the sway.
constexpr double kMotionKept = 0.25;

// A placement that is not a sway: the view no longer sways about the noted centre.
Obj_Camera* Placed() {
    Obj_Camera* c = CurrentCamera();
    if (c) c->swayCentre.reset();
    return c;
}
}  // namespace

void Obj_Camera::onStep() {
    long ox = ShakeOffset(Effects.x);
    long oy = ShakeOffset(Effects.y);
    x = _x + double(ox);
    y = _y + double(oy);
    if (timer <= Skt) timer += 1;
    if (timer == Skt) {
        timer = 0;
        Skt = 0;
        Effects = Point{};
    }
    qv::View& v = game().view();
    v.x = x;
    v.y = y;
    v.angle = rotation;
    v.w = xscale * qv::kPortWidth;
    v.h = yscale * qv::kPortHeight;
    game().drawnView() = drawnView(ox, oy);
    swayCentre.reset();
}

qv::View Obj_Camera::drawnView(long shakeX, long shakeY) const {
    qv::View d = game().view();
    if (!game().drawingAids().reducedShake) return d;
    // Whole pixels, as the shake itself is.
    d.x += std::round(double(shakeX) * kMotionKept) - double(shakeX);
    d.y += std::round(double(shakeY) * kMotionKept) - double(shakeY);
    if (swayCentre) {
        d.x -= (1 - kMotionKept) * (_x + d.w / 2 - swayCentre->x);
        d.y -= (1 - kMotionKept) * (_y + d.h / 2 - swayCentre->y);
    }
    d.angle *= kMotionKept;  // the view turns only when it sways
    return d;
}

void Obj_Camera::visitFields(qv::FieldVisitor& v) const {
    v.field("_x", _x);
    v.field("_y", _y);
    v.record("Effects", [&] {
        v.field("x", Effects.x);
        v.field("y", Effects.y);
    });
    v.field("Skt", Skt);
    v.field("timer", timer);
    v.unlisted(swayCentre);                // drawing only
    const qv::View& view = game().view();  // what the camera shows this frame
    v.record("view", [&] {
        v.field("x", view.x);
        v.field("y", view.y);
        v.field("w", view.w);
        v.field("h", view.h);
        v.field("angle", view.angle);
    });
}

Obj_Camera* CurrentCamera() {
    return qv::game().find<Obj_Camera>(CurrentRecords().Camera);
}

double Camera_X() {
    Obj_Camera* c = CurrentCamera();
    return c ? c->_x : 0;
}
double Camera_Y() {
    Obj_Camera* c = CurrentCamera();
    return c ? c->_y : 0;
}
double Camera_Xscale() {
    Obj_Camera* c = CurrentCamera();
    return (c ? c->xscale : 1) * RoomWidth();
}
double Camera_Yscale() {
    Obj_Camera* c = CurrentCamera();
    return (c ? c->yscale : 1) * RoomHeight();
}

void Camera_Move(double dx, double dy) {
    Camera_Move_Ext(dx, dy, 0);
}

void Camera_Move_Ext(double dx, double dy, double dangle) {
    if (Obj_Camera* c = Placed()) {
        c->_x += dx;
        c->_y += dy;
        c->rotation += dangle;
    }
}

void Camera_MoveTo(double x, double y) {
    if (Obj_Camera* c = Placed()) {
        c->_x = x;
        c->_y = y;
    }
}

void Camera_MoveTo_Ext(double x, double y, double angle) {
    if (Obj_Camera* c = Placed()) {
        c->_x = x;
        c->_y = y;
        c->rotation = angle;
    }
}

void Camera_Resize(double sx, double sy) {
    if (Obj_Camera* c = Placed()) {
        c->xscale = sx;
        c->yscale = sy;
    }
}

void Camera_Shake(double ax, double ay, double length) {
    Obj_Camera* c = CurrentCamera();
    if (!c) return;
    c->Effects = Point{ax, ay};
    // The step ends a shake only when its whole-frame counter climbs onto Skt, so a length at or
    // below the running counter (or a fraction) would shake for ever: lengths are whole frames,
    // and one the counter cannot meet is counted from now, lasting what it would from rest
    // (length - 1 frames), and at least one frame.
    length = std::round(length);
    c->Skt = length > c->timer ? length : c->timer + std::max(1.0, length - 1);
}

void Camera_Shake(double ax, double ay) {
    Obj_Camera* c = CurrentCamera();
    if (!c) return;
    // No length given: shake kDefaultShakeFrames frames from now, calm on the next.
    c->Effects = Point{ax, ay};
    c->Skt = c->timer + kDefaultShakeFrames;
}

void Camera_SwayAbout(double cx, double cy) {
    if (Obj_Camera* c = CurrentCamera()) c->swayCentre = Point{cx, cy};
}

Point Camera_Focus(double cx, double cy, double w, double h) {
    return Point{cx - w / 2, cy - h / 2};
}

void Camera_Focus_Ext(double cx, double cy, double w, double h, double c) {
    Point p = Camera_Focus(cx, cy, w, h);
    Camera_MoveTo(Lerp(Camera_X(), p.x, c), Lerp(Camera_Y(), p.y, c));
    Camera_Resize(Lerp(Camera_Xscale(), w, c) / RoomWidth(), Lerp(Camera_Yscale(), h, c) / RoomHeight());
}

}  // namespace quorvane
