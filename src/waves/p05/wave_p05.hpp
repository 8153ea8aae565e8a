#pragma once
// Phase 0.5: the cut-scene that brings the group on before the first fight. Under a black cover
// the camera peeks at each member, the cover lifts over rising streaks, the members fade in and
// change faces with the music, a flash clears two of them, and the tall figure stands on black
// before phase 1 takes over on the same enemy. No projectile; the arena and the soul are parked.
#include "waves/wave_base.hpp"

namespace quorvane {

class Obj_Enemy_1;

class Wave_P05 : public WaveBase {
public:
    static constexpr const char* kName = "Wave_P05";
    const char* objectName() const override { return kName; }
    static constexpr int kFirstFrame = -180;  // three quiet seconds before the music
    static constexpr int kHandOverFrame = 5340;

    int temp = kNone;     // the white sheet
    int Orvath1 = kNone;  // the figure's head
    int Orvath2 = kNone;  // the figure's body

    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // The current enemy as the phase-1 puppet set, or nullptr.
    Obj_Enemy_1* Group() const;

protected:
    bool KeepsMusicInStep() const override { return true; }
    void RunTimeline(const Timeline& tl) override;
    void Maintain() override;

private:
    void Glimpses(const Timeline& tl);
    void Members(const Timeline& tl);
    void Figure(const Timeline& tl);
};

}  // namespace quorvane
