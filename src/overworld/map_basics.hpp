#pragma once
// The one map, "Basics": a white floor and, along y 240 from left to right, the non-player
// character, the save point, the yellow block that rebuilds the map, a solid block, the cyan battle
// block and the green dialogue block, 64 pixels apart. The battle and dialogue blocks are one-time:
// RoomTemp keeps them gone across rebuilds and rooms.
#include "core/common.hpp"
#include "map.hpp"
#include "runtime/instance.hpp"

namespace quorvane {

class Map_Basics : public qv::Object<Map_Basics>, public OverWorldMap {
public:
    static constexpr const char* kName = "Map_Basics";
    int SB1 = kNone;  // its battle block
    int DB1 = kNone;  // its dialogue block

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
    void visitFields(qv::FieldVisitor& v) const override;
    void Remove() { destroy(); }
};

}  // namespace quorvane
