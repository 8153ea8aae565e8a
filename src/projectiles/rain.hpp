#pragma once
// A falling streak of the battle backdrop: drifts down and a little to the right, fades out below
// the middle of the view and goes. Never hurts, never masked.
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_Rain : public qv::Object<Obj_Rain> {
public:
    static constexpr const char* kName = "Obj_Rain";

    void onCreate() override;
    void onStep() override;
};

}  // namespace quorvane
