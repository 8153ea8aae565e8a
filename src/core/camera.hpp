#pragma once
// The room's view camera and the Camera_ operations that steer it.
#include <optional>

#include "common.hpp"
#include "runtime/instance.hpp"
#include "runtime/renderer.hpp"

namespace quorvane {

class Obj_Camera : public qv::Object<Obj_Camera> {
public:
    static constexpr const char* kName = "Obj_Camera";
    double _x = 0, _y = 0;  // wanted top-left corner
    Point Effects;          // shake amplitudes
    double Skt = 0;         // shake length
    double timer = 0;       // shake counter

    // Drawing only: the centre the view was last placed swaying about (see Camera_SwayAbout).
    std::optional<Point> swayCentre;

    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    // The view to draw through: with reduced shake, a quarter of the shake and of the sway.
    qv::View drawnView(long shakeX, long shakeY) const;
};

Obj_Camera* CurrentCamera();

double Camera_X();
double Camera_Y();
double Camera_Xscale();
double Camera_Yscale();
void Camera_Move(double dx, double dy);
void Camera_Move_Ext(double dx, double dy, double dangle);
void Camera_MoveTo(double x, double y);
void Camera_MoveTo_Ext(double x, double y, double angle);
void Camera_Resize(double sx, double sy);
// A whole-pixel shake: amplitude A gives offsets in -n .. n, n = max(1, round |A|) for A != 0.
// A length the counter can no longer meet is counted from now (see camera.cpp).
void Camera_Shake(double ax, double ay, double length);
// Without a length: kDefaultShakeFrames shaking frames from now.
void Camera_Shake(double ax, double ay);
// Says that the camera, as just placed, sways about a view centred on (cx, cy): with reduced
// shake the sway is drawn at a quarter. Any later placement in the same frame takes it back.
void Camera_SwayAbout(double cx, double cy);
Point Camera_Focus(double cx, double cy, double w, double h);
void Camera_Focus_Ext(double cx, double cy, double w, double h, double c);

constexpr double kDefaultShakeFrames = 10;

}  // namespace quorvane
