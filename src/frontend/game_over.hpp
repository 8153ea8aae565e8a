#pragma once
// The game-over room's controller: the heart stays where the soul died, cracks, bursts into
// pieces, the music and the title come in and a closing line is typed. Releasing Z from frame
// 180 on, or F2 at any time, restarts the game. The frame driver is absent here, so this
// controller answers F2 and F4 itself.
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class GameOverSystem : public qv::Object<GameOverSystem> {
public:
    static constexpr const char* kName = "GameOverSystem";

    static constexpr int kCrackAt = 60, kBurstAt = 120, kTitleAt = 180, kLineAt = 240;

    int timer = 0;
    int Dialogue = kNone;  // the closing line's text box

    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    void Burst();
};

// A piece of the broken heart: flies off with its own speed and falls under gravity until it
// leaves the bottom of the screen.
class Obj_Soul_Pieces : public qv::Object<Obj_Soul_Pieces> {
public:
    static constexpr const char* kName = "Obj_Soul_Pieces";

    double xspeed = 0;  // pixels per frame, -3 .. 3 in hundredths
    double yspeed = 0;

    void onCreate() override;
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
