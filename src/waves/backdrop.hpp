#pragma once
// The battle backdrop: the machine hovering over the top of the screen, the edge gradients, the
// pulsing frames of phase 1, the encounter picture, and the streams of small pieces it spawns.
// It has no logic of its own: the wave controllers switch and tune it through its fields.
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_BG : public qv::Object<Obj_BG> {
public:
    static constexpr const char* kName = "Obj_BG";

    int Timer = 0;
    bool EncounterBG = false;
    bool Rain = false;
    Color Raincolor = Colors::White;
    // The edge gradients: top, bottom, left, right. The shift pushes each out of the view; the
    // alphas are not clamped (above 1 draws opaque).
    bool Grad1 = false, Grad2 = false, Grad3 = false, Grad4 = false;
    double Grad1y = 0, Grad2y = 0, Grad3x = 0, Grad4x = 0;
    Color Grad1c = Colors::White, Grad2c = Colors::White, Grad3c = Colors::White, Grad4c = Colors::White;
    double Grad1alpha = 1, Grad2alpha = 1, Grad3alpha = 1, Grad4alpha = 1;
    bool DrawDtm = true;
    double DtmAlpha = 1;
    double DtmC = 1;
    bool DtmEye = false;
    bool P05 = false, P1 = false, P15 = false, P2 = false;

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void DrawPulsingFrames();
    void DrawGradients();
    void DrawMachine();
};

// The battle controller's backdrop, kept in BackGround. Returns its handle.
int CreateBackdrop();
Obj_BG* CurrentBackdrop();

// Removes every drifting piece of phase 2 at once.
void RemoveDriftingPieces();

}  // namespace quorvane
