#pragma once
// Room_Practice: the arena, the soul and a looping volley of every kind of attack piece, for a
// person to look at (--room Room_Practice) and for tests to step through.
#include "runtime/game.hpp"

namespace quorvane {

class Obj_ProjectilePractice : public qv::Object<Obj_ProjectilePractice> {
public:
    static constexpr const char* kName = "Obj_ProjectilePractice";
    static constexpr int kLoop = 800;  // frames of one round of the volley

    int timer = 0;

    void onCreate() override;
    void onBeginStep() override;  // a practice soul cannot die: an emptying HP bar is refilled
    void onStep() override;
    void visitFields(qv::FieldVisitor& v) const override;

private:
    int open = qv::kNone, solid = qv::kNone;  // the added rectangles
    int platforms[2] = {qv::kNone, qv::kNone};
};

// The room after its frame driver: arena, soul, then the volley.
void BuildProjectilePractice(qv::Game& g);

}  // namespace quorvane
