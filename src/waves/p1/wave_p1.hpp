#pragma once
// Phase 1: the first fight. The view wanders slowly on a random path, the pulsing frames stand
// behind the scene, and a ring of ten bones turns around the arena's centre; from frame 1000 it
// contracts one spoke at a time until the spokes sweep the arena's corners. Meanwhile the members
// fade in and out in turn and the screen flashes white on the music's beats. It never hands over:
// after frame 7030 it holds the scene.
#include <vector>

#include "core/helpers.hpp"
#include "waves/wave_base.hpp"

namespace quorvane {

class Obj_Enemy_1;

class Wave_P1 : public WaveBase {
public:
    static constexpr const char* kName = "Wave_P1";
    const char* objectName() const override { return kName; }
    static constexpr int kSkipFrame = 1000;
    static constexpr double kRingRadius = 120, kInnerRadius = 60;

    // One spoke of the ring: the bone and its base's distance from the ring's centre.
    struct RingBone {
        int bullet = kNone;
        double leng = kRingRadius;
        void visitFields(qv::FieldVisitor& v) const;
    };

    AnimCurve ScreenShaker;       // two channels: the wander's x and y, in -10 .. 10
    std::vector<RingBone> bones;  // the last-made spoke first
    double aimx = 320, aimy = 320;

    void onCreate() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // The current enemy as the phase-1 puppet set, or nullptr.
    Obj_Enemy_1* Group() const;

protected:
    bool KeepsMusicInStep() const override { return true; }
    void Keys() override;
    void RunTimeline(const Timeline& tl) override;
    void Maintain() override;

private:
    void MakeShaker();
    void MakeRing();
    void Wander();
    void Skip();
    void Contract(const Timeline& tl);
    void Turns(const Timeline& tl);
    void Flashes(const Timeline& tl);
    void CloseUps(const Timeline& tl);
};

}  // namespace quorvane
