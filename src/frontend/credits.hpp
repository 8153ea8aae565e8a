#pragma once
// The credits page of the main menu. Always present and invisible; while the menu shows the
// credits it calls Update every frame, and the page fades in after a second. Dragging the red
// heart along the slider at the bottom scrolls the page sideways.
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_CreditsDrawer : public qv::Object<Obj_CreditsDrawer> {
public:
    static constexpr const char* kName = "Obj_CreditsDrawer";

    // The slider band and its ends.
    static constexpr double kBandTop = 424, kBandBottom = 456;
    static constexpr double kSliderLeft = 60, kSliderRight = 580;

    int timer = 0;    // visibility, 0 .. 90: Update adds 3, the step takes 2; shown from 60
    double spin = 0;  // frames since creation: the dog's rotation in degrees
    double _x = 0;    // the knob's x, also the page's scroll offset

    void Update();

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
