#pragma once
// The arena box the soul moves in: its size easing and operations, its invisible pieces (one
// interior piece, four wall slabs that contain the soul), and the mask that shows projectiles
// only inside the box.
#include <functional>

#include "core/common.hpp"
#include "runtime/renderer.hpp"

namespace quorvane {

// Interior piece: a 2 x 2 centred square (Spr_Pixel) scaled to the box's inside. Invisible.
class Obj_Arena_MainCollision : public qv::Object<Obj_Arena_MainCollision> {
public:
    static constexpr const char* kName = "Obj_Arena_MainCollision";
    void onCreate() override;
};

// Wall slab, 320 thick and 2000 long, its inner face on an edge of its box. In its end step it
// pushes the soul back in while any point of the soul's 17 x 17 neighbourhood is outside every
// interior piece. use: the main soul feels this wall; euse: the additional soul does.
class Obj_Arena_Collision : public qv::Object<Obj_Arena_Collision> {
public:
    static constexpr const char* kName = "Obj_Arena_Collision";
    bool use = true;
    bool euse = true;
    void onCreate() override;
    void onEndStep() override;
    void visitFields(qv::FieldVisitor& v) const override;
};

// Pushes `soul` 0.1 pixels at a time along the wall's inward normal while the wall overlaps the
// soul's shape and the soul is out. Only during attack turns. (The additional soul uses it too.)
// Edges: shapes are half-open boxes (a point on a left / top edge is in, on a right / bottom edge
// out) and touching edges do not overlap. So a soul pushed back rests with its square on the
// edge line or within one 0.1 step inside it, and where two boxes share an edge every point of
// that edge lies in one of them: the soul's neighbourhood can straddle it and neither box's
// walls push.
void Contain(const Obj_Arena_Collision& wall, qv::Instance& soul);
// Is any point (x + i, y + j), i, j in -8 .. 8, in no interior piece?
bool SoulIsOut(double x, double y);

// What the arena and the open rectangles share: a black box with a 5-pixel white border, an
// interior piece, four walls, and a window of the mask. The instance's own xscale / yscale hold
// the inner width and height in pixels.
class ArenaBox : public qv::Instance {
public:
    double toxscale = 560;
    double toyscale = 125;
    int BackGround = qv::kNone;  // Obj_Sprite of Spr_Pixel one depth behind: the white border
    bool Draw_BackGround = true;
    int Collision = qv::kNone;  // Obj_Arena_MainCollision
    int Collision1 = qv::kNone, Collision2 = qv::kNone, Collision3 = qv::kNone, Collision4 = qv::kNone;

    void onDraw() override;     // the black interior
    void onEndStep() override;  // interior piece and border follow the box
    // The interior, drawn with alpha 1 onto the frame's alpha channel (the compositor's window).
    void DrawWindow(qv::Renderer& r) const;
    void visitFields(qv::FieldVisitor& v) const override;

protected:
    // Border sprite, interior piece and walls; at `pieceDepth`.
    void CreatePieces(double pieceDepth);
    // Walls against the edges, then their switches: use for the main soul, euse for the
    // additional one.
    void PlaceWalls();
    void PlaceWallSlabs();  // the slabs only
    // Size easing by 1 / divisor of the remaining difference.
    void EaseSize(double divisor);
};

class Obj_Arena_Arena : public ArenaBox {
public:
    static constexpr const char* kName = "Obj_Arena_Arena";
    const char* objectName() const override { return kName; }

    void Move(double dx, double dy);
    void MoveTo(double nx, double ny);
    void Resize(double w, double h);           // eases toward w x h
    void ResizeImmediate(double w, double h);  // at once

    void onCreate() override;
    void onStep() override;
};

// The arena in the global Arena, or nullptr.
Obj_Arena_Arena* CurrentArena();

// The battle's box: the mask compositor first (depth Bullet of Layer), then the arena (depth Arena
// of Layer) with its pieces; the arena's handle goes to the global Arena and is returned. Create
// the soul after this, so that the walls contain it before it tests for ground.
int CreateArena();

// Composites the Mask surface onto the frame inside the arena and the open rectangles, then
// clears it. Created before the arena, at the depth Bullet of Layer (100).
class Obj_Arena_Mask : public qv::Object<Obj_Arena_Mask> {
public:
    static constexpr const char* kName = "Obj_Arena_Mask";
    void onDraw() override;
};

// The mask surface. Users test MaskExists() and, when it is missing, draw themselves normally for
// that frame; only the compositor re-creates it (MaskSurface), at its next draw.
bool MaskExists();
int MaskSurface();  // the surface id, created (640 x 480, transparent) when missing or lost
// Draws into Mask with normal blending if it exists; returns whether it did.
bool DrawIntoMask(const std::function<void(qv::Renderer&)>& draw);
// The instance's sprite, frame, position, scales, rotation, blend and alpha, into Mask.
bool DrawSelfIntoMask(const qv::Instance& in);

}  // namespace quorvane
