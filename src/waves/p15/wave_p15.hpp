#pragma once
// Phase 1.5: a cut-scene of some 113 seconds in two halves, with no projectile. In the first, Vosk
// speaks under the falling streaks, turns white and vanishes while the silhouette of a fourth
// member rises (wave_p15.cpp). In the second (phase 1.75, p15_second_half.cpp) Zenk is revealed
// inside the ring of digits, steps into the left place, speaks and opens his act display; a
// close-up of Irel follows, a last line shows on black, and the phase hands over to phase 2.
#include "waves/wave_base.hpp"

namespace quorvane {

class Obj_Enemy_2;
class Obj_Enemy_3;

class Wave_P15 : public WaveBase {
public:
    static constexpr const char* kName = "Wave_P15";
    const char* objectName() const override { return kName; }
    static constexpr int kStart = -60;  // a second before the music
    static constexpr int kHandOver = 6720;

    int temp = kNone;        // the white sheet (a flash, a fade to white; at the end the fade to black)
    int temp0 = kNone;       // the black sheet above the reveal
    int Dialogue = kNone;    // the text box of the moment
    int Zenk = kNone;        // the reveal picture, later the entrance picture
    int ZenkIdx = kNone;     // the emblem in its ring of digits
    int IrelIdx = kNone;     // the close-up of Irel
    int DialogueBG = kNone;  // the panel behind the last line

    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // The current enemy as the first or the second half's puppet set, or nullptr.
    Obj_Enemy_2* FirstSet() const;
    Obj_Enemy_3* SecondSet() const;

protected:
    // Before frame 0, Music still names whatever played before the phase.
    bool KeepsMusicInStep() const override { return timer > 0; }
    void RunTimeline(const Timeline& tl) override;

private:
    // The timeline in its order, a run of rows each: the first half (0-3600) here, the second
    // (3900 on) in p15_second_half.cpp.
    void Opening(const Timeline& tl);
    void Monologue(const Timeline& tl);
    void Fading(const Timeline& tl);
    void Reveal(const Timeline& tl);
    void Entrance(const Timeline& tl);
    void Arrival(const Timeline& tl);
    void CloseUp(const Timeline& tl);
    void LastLine(const Timeline& tl);
    // Removes what is left of the phase and hands over to phase 2.
    void Finish();
};

}  // namespace quorvane
