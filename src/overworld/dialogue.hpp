#pragma once
// The holder of overworld texts, one per map: it draws the dialogue frame behind an open text
// (upright for a character's or block's text at the top, flipped for the save point's at the
// bottom) and closes character and block texts on Z at their end.
#include "core/common.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_OverWorldDialogue : public qv::Object<Obj_OverWorldDialogue> {
public:
    static constexpr const char* kName = "Obj_OverWorldDialogue";
    void onStep() override;
    void onDraw() override;
    void Remove() { destroy(); }
};

}  // namespace quorvane
