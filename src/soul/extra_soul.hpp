#pragma once
// The additional soul: a second heart steered with W A S D at the same time as the main soul. It
// shares the player's HP and the main soul's mode rules, but none of its battle duties (menu
// placement, blink, KR drain, flight). One at a time: the player record's MakeExtraSoul removes
// the previous one before it makes a new one.
#include "soul_body.hpp"

namespace quorvane {

class Obj_Player_ExtraSoul : public SoulBody {
public:
    static constexpr const char* kName = "Obj_Player_ExtraSoul";
    const char* objectName() const override { return kName; }

    // Its own operations; the player record's act on the main soul only.
    void SetState(Color mode, bool withSound);  // keeps the rotation, unlike the record's
    void Dir(double angle, bool withSound);
    void Slam(double angle, bool withShadow);
    void Remove();  // the soul, its two boxes, its cover and its shield

    void Flash(double angle) override;
    void onStep() override;
    void onEndStep() override;
};

// The one additional soul, or nullptr.
Obj_Player_ExtraSoul* CurrentExtraSoul();

}  // namespace quorvane
