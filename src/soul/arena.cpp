/*
 * Keeps a rotatable battle box and the pieces that belong to it in step: a border sprite, an
 * interior piece and four wall slabs, each held by handle and looked up again on use. The arena's
 * step eases the size, sets the position, then places the walls and decides which souls they feel.
 * The end step places the slabs once more and makes interior and border follow, so the walls'
 * switches are decided against the interior as the last end step left it. CurrentArena depends on
 * the handle that CreateArena stores.
 */
#include "arena.hpp"

#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/angles.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/sprite.hpp"
#include "extra_soul.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul.hpp"

namespace quorvane {

namespace {
// Does the soul's own shape meet any interior piece?
bool TouchesAnyInterior(const qv::Instance& soul) {
    return qv::placeMeeting<Obj_Arena_MainCollision>(qv::game(), soul, soul.x, soul.y) != nullptr;
}

// A wall feels a soul when its own box holds the soul or the soul is in no box at all.
bool WallsFeel(const qv::Instance& interior, const qv::Instance* soul) {
    // A missing soul counts as felt, so use stays true without a main soul; PlaceWalls rules this
    // case out for the additional one.
    if (!soul) return true;
    // Without the second test, a soul that had slipped out of every box would switch all walls off
    // and nothing would push it back.
    return qv::placeMeeting(*soul, soul->x, soul->y, interior) || !TouchesAnyInterior(*soul);
}
}  // namespace

void Obj_Arena_MainCollision::onCreate() {
    sprite = Spr_Pixel;
    frameSpeed = 0;
    visible = false;
}

void Obj_Arena_Collision::onCreate() {
    sprite = Spr_Pixel;
    frameSpeed = 0;
    visible = false;
}

void Obj_Arena_Collision::onEndStep() {
    // The switches stop a slab, which can reach over a neighbouring box, from pushing a soul that
    // belongs to that other box.
    if (use)
        if (Obj_Player_Soul* soul = MainSoul()) Contain(*this, *soul);
    if (euse)
        if (Obj_Player_ExtraSoul* extra = CurrentExtraSoul()) Contain(*this, *extra);
}

void Obj_Arena_Collision::visitFields(qv::FieldVisitor& v) const {
    v.field("use", use);
    v.field("euse", euse);
}

void ArenaBox::CreatePieces(double pieceDepth) {
    BackGround = CreateSprite(Spr_Pixel, x, y, depth + 1);
    Collision = game().create<Obj_Arena_MainCollision>(x, y, pieceDepth)->id();
    for (int* wall : {&Collision1, &Collision2, &Collision3, &Collision4})
        *wall = game().create<Obj_Arena_Collision>(x, y, Layer.Arena)->id();
}

void ArenaBox::EaseSize(double divisor) {
    // Closes 1 / divisor of the gap per step: from 0 toward 560 with divisor 8 the width becomes
    // 70, then 131.25.
    xscale += (toxscale - xscale) / divisor;
    yscale += (toyscale - yscale) / divisor;
}

void ArenaBox::PlaceWalls() {
    PlaceWallSlabs();
    int walls[4] = {Collision1, Collision2, Collision3, Collision4};
    qv::Instance* interior = game().find(Collision);
    if (!interior) return;
    bool use = WallsFeel(*interior, MainSoul());
    Obj_Player_ExtraSoul* extra = CurrentExtraSoul();
    bool euse = extra && WallsFeel(*interior, extra);
    for (int id : walls)
        if (auto* wall = game().find<Obj_Arena_Collision>(id)) {
            wall->use = use;
            // Left as it was without an additional soul; the wall's end step looks for that soul
            // itself before it pushes.
            if (extra) wall->euse = euse;
        }
}

void ArenaBox::PlaceWallSlabs() {
    int walls[4] = {Collision1, Collision2, Collision3, Collision4};
    for (int k = 0; k < 4; ++k) {
        auto* wall = game().find<Obj_Arena_Collision>(walls[k]);
        if (!wall) continue;
        double r = rotation + 90 * k;
        // Half the inner size plus half the slab's thickness puts the inner face on the edge: a
        // width of 560 gives 280 + 160 = 440, so the slab spans 280 to 600 from the centre. Even
        // slabs go by the width, odd ones by the height.
        double h = (k % 2 == 0 ? xscale : yscale) / 2 + 160;
        wall->rotation = r;
        wall->x = x + h * std::cos(r * kDegToRad);
        // y grows downward, hence the minus: at rotation 0 slab 1 has r = 90 and lies above the
        // box.
        wall->y = y - h * std::sin(r * kDegToRad);
        wall->xscale = 160;
        wall->yscale = 1000;
    }
}

void ArenaBox::onEndStep() {
    // Again here: a controller that moved or resized the box after its step still has walls on the
    // edges when they push in this end step.
    PlaceWallSlabs();
    if (qv::Instance* interior = game().find(Collision)) {
        interior->x = x;
        interior->y = y;
        interior->rotation = rotation;
        // The sprite is 2 pixels wide, so an inner width of 560 needs a scale of 280.
        interior->xscale = xscale / 2;
        interior->yscale = yscale / 2;
    }
    if (qv::Instance* border = game().find(BackGround)) {
        border->x = x;
        border->y = y;
        border->rotation = rotation;
        border->blend = Colors::White;
        // Adding 5 to the half size shows 5 pixels on each side: 560 becomes 570.
        border->xscale = xscale / 2 + 5;
        border->yscale = yscale / 2 + 5;
    }
}

void ArenaBox::onDraw() {
    // The border is a filled square one depth behind, so this black fill is what leaves only its
    // rim showing.
    if (Draw_BackGround)
        game().renderer().drawSprite(Spr_Pixel, 0, x, y, xscale / 2, yscale / 2, rotation, Colors::Black, 1);
}

void ArenaBox::DrawWindow(qv::Renderer& r) const {
    r.drawSprite(Spr_Pixel, 0, x, y, xscale / 2, yscale / 2, rotation, Colors::White, 1);
}

void ArenaBox::visitFields(qv::FieldVisitor& v) const {
    v.field("toxscale", toxscale);
    v.field("toyscale", toyscale);
    v.field("BackGround", BackGround);
    v.field("Draw_BackGround", Draw_BackGround);
    v.field("Collision", Collision);
    v.field("Collision1", Collision1);
    v.field("Collision2", Collision2);
    v.field("Collision3", Collision3);
    v.field("Collision4", Collision4);
}

void Obj_Arena_Arena::onCreate() {
    xscale = 0;
    yscale = 125;
    toxscale = 560;
    toyscale = 125;
    CreatePieces(depth);
}

void Obj_Arena_Arena::onStep() {
    EaseSize(8);
    // Outside attack turns the box returns to its home place and angle, undoing what an attack did
    // with Move, MoveTo or rotation; the target size is kept.
    if (!InAttackTurn()) {
        x = Lerp(x, 320, 10);
        y = Lerp(y, 320, 10);
        rotation = Lerp(rotation, 0, 10);
    }
    PlaceWalls();
}

void Obj_Arena_Arena::Move(double dx, double dy) {
    x += dx;
    y += dy;
}

void Obj_Arena_Arena::MoveTo(double nx, double ny) {
    x = nx;
    y = ny;
}

void Obj_Arena_Arena::Resize(double w, double h) {
    toxscale = w;
    toyscale = h;
}

void Obj_Arena_Arena::ResizeImmediate(double w, double h) {
    // The target changes too, or the next EaseSize would pull the box back toward the old size.
    xscale = toxscale = w;
    yscale = toyscale = h;
}

Obj_Arena_Arena* CurrentArena() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().find<Obj_Arena_Arena>(CurrentRecords().Arena);
}

int CreateArena() {
    qv::game().create<Obj_Arena_Mask>(0, 0, Layer.Bullet);
    auto* arena = qv::game().create<Obj_Arena_Arena>(320, 320, Layer.Arena);
    CurrentRecords().Arena = arena->id();
    return arena->id();
}

}  // namespace quorvane
