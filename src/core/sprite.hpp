#pragma once
// A plain sprite: cover sheets, bars, border frames. Callers add to or subtract from its alpha
// without bounds; it clamps the value back to 0 .. 1 in every step.
#include "runtime/asset_ids.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Obj_Sprite : public qv::Object<Obj_Sprite> {
public:
    static constexpr const char* kName = "Obj_Sprite";

    void onStep() override;
    void Remove() { destroy(); }
};

int CreateSprite(qv::SpriteId sprite, double x, double y, double depth);

}  // namespace quorvane
