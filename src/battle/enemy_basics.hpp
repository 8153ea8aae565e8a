#pragma once
// The basic enemy: the common record and nothing more (no timeline). It stands as a small dummy
// so that a practice battle has someone to face.
#include "core/enemy_base.hpp"

namespace quorvane {

class Obj_Enemy_Basics : public EnemyBase {
public:
    static constexpr const char* kName = "Obj_Enemy_Basics";
    const char* objectName() const override { return kName; }

    void onCreate() override;
};

}  // namespace quorvane
