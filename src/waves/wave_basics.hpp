#pragma once
// The placeholder wave: the enemy says its line in a speech bubble; once the player has read it
// and pressed Z, the soul stands in the empty arena for 180 frames and the menu comes back.
#include "wave_base.hpp"

namespace quorvane {

class Wave_Basics : public WaveBase {
public:
    static constexpr const char* kName = "Wave_Basics";
    const char* objectName() const override { return kName; }

    bool startbattle = false;
    int Dialogue = kNone;       // TextCreater of the line
    int Dialogue_Back = kNone;  // Obj_Sprite of Spr_SpeechBubble

    void onCreate() override;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    bool Counting() const override { return startbattle; }
    void Keys() override;
    void RunTimeline(const Timeline& tl) override;
};

}  // namespace quorvane
