#pragma once
// The overworld room's controller: it builds the map named by NextRoom, fades to black between
// maps, runs the save panel, and can make the view follow the walker. With the map-building
// operations every map uses.
#include <string>

#include "runtime/game.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_Block;

class OverWorldSystem : public qv::Object<OverWorldSystem> {
public:
    static constexpr const char* kName = "OverWorldSystem";
    static constexpr int kFadeFrames = 30;  // black from frame 20, the new map at 30
    static constexpr int kSavedPanelEnd = 60;

    int Wt = 0;     // frames spent fading
    int St = 0;     // save panel: 0 before saving, then frames since
    int timer = 0;  // frames since the last Z press it took

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    bool TakeZ();
    void StepSaveText();
    void StepSaving();
    void DrawSavePanel() const;
};

// Tears the current map down and builds the map called name ("Basics"; other names build nothing).
void SetMap(const std::string& name);

// Removes every instance of a kind.
template <class T>
void KillAll() {
    while (T* in = qv::game().first<T>()) in->Remove();
}

// A solid block covering the rectangle with corners (x1, y1) and (x2, y2).
Obj_Block* SetCollision(double x1, double y1, double x2, double y2);

}  // namespace quorvane
