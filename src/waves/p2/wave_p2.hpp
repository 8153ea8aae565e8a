#pragma once
// Phase 2: the fight every battle opens with. One controller runs the whole timeline of some
// 13,100 frames; each movement of it lives in its own file (p2_opening.cpp, p2_movement1.cpp, ...),
// written as a table of frames.
#include <vector>

#include "waves/wave_base.hpp"

namespace quorvane {

class Obj_Enemy_4;
class Obj_Enemy_5;

class Wave_P2 : public WaveBase {
public:
    static constexpr const char* kName = "Wave_P2";
    const char* objectName() const override { return kName; }
    static constexpr int kLastSkipFrame = 1929;
    static constexpr double kAssists = 10;

    int Top2 = kNone;
    int DTM1 = kNone, DTM2 = kNone, DTM3 = kNone, DTM4 = kNone, DTM5 = kNone, DTM6 = kNone;
    int Soul = kNone;
    int Text = kNone;
    int bone1 = kNone, bone2 = kNone, bone3 = kNone, bone4 = kNone, bone5 = kNone;
    std::vector<int> bone1s, bone2s, bone3s;
    double bone1temp = 0, bone2temp = 0, bone3temp = 0;
    int Dialogue = kNone;
    double NoobHeal = kAssists;

    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

    // The current enemy as the opening's or the fight's puppet set, or nullptr.
    Obj_Enemy_4* IntroSet() const;
    Obj_Enemy_5* FightSet() const;

protected:
    bool KeepsMusicInStep() const override { return true; }
    void Keys() override;
    void RunTimeline(const Timeline& tl) override;

private:
    void Assist();
    void Skip();
    void Sway(const Timeline& tl);
    // The fight's puppets take over: at frame 990, or at once on the skip.
    void BringFightSet();
    // The fight's stage: at frame 1010, or at once on the skip.
    void SetStage();
    void RemoveOpeningPieces();

    void Opening(const Timeline& tl);
    void OpeningBlow(const Timeline& tl);
    void Movement1(const Timeline& tl);
    // The later movements, one file each: p2_movement2a.cpp (2830-4199), p2_movement2b.cpp
    // (4200-5559), p2_movement3.cpp (5560-7399), p2_movement4.cpp (7400-8599), p2_movement5.cpp
    // (8600-11299), p2_finale.cpp (11300 on).
    void Movement2a(const Timeline& tl);
    void Movement2b(const Timeline& tl);
    void Movement3(const Timeline& tl);
    void Movement4(const Timeline& tl);
    void Movement5(const Timeline& tl);
    void Finale(const Timeline& tl);
    void Movement1Irel(const Timeline& tl);
    void Movement1Hesk(const Timeline& tl);
    void Movement1Zenk(const Timeline& tl);
    void Movement1Return(const Timeline& tl);
    void ClearMovement1();
};

}  // namespace quorvane
