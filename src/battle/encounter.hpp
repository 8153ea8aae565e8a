#pragma once
// The encounter between the overworld and a battle: the heart blinks three times where the walker
// stood, a rush sounds, the heart glides to its place beside FIGHT while fading out, and the
// battle room starts at frame 90.
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_BattleIndex : public qv::Object<Obj_BattleIndex> {
public:
    static constexpr const char* kName = "Obj_BattleIndex";
    static constexpr int kRushAt = 30;
    static constexpr int kFadedAt = 60;
    static constexpr int kBattleAt = 90;

    int timer = 0;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

}  // namespace quorvane
