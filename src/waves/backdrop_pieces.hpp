#pragma once
// The small pieces the backdrop spawns at its own depth; each moves and removes itself.
#include "runtime/instance.hpp"

namespace quorvane {

// Shared by the two streaks: a straight run, then a fade once past the middle of the view.
class Streak : public qv::Instance {
public:
    void onStep() override;

protected:
    virtual bool PastMiddle() const = 0;
};

// Phase 0.5: rising streaks.
class Obj_P05 : public Streak {
public:
    static constexpr const char* kName = "Obj_P05";
    const char* objectName() const override { return kName; }
    void onCreate() override;

protected:
    bool PastMiddle() const override { return y <= 240; }
};

// Phase 1.5: falling streaks, each at its own speed.
class Obj_P15 : public Streak {
public:
    static constexpr const char* kName = "Obj_P15";
    const char* objectName() const override { return kName; }
    void onCreate() override;

protected:
    bool PastMiddle() const override { return y >= 240; }
};

// Phase 2: pieces drifting across from either side.
class Obj_P2_3 : public qv::Object<Obj_P2_3> {
public:
    static constexpr const char* kName = "Obj_P2_3";
    double xspeed = 0;

    void onCreate() override;
    void onStep() override;
    void Remove() { destroy(); }
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
