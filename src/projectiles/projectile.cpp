/*
 * Holds the damage rules that attack pieces share. A piece takes its damage settings from the
 * current records when it is built, then calls hitTest and shotDownTest from its own events. The
 * first reports contact to the player record; the second ends a yellow piece through its own
 * Remove.
 */
#include "projectile.hpp"

#include "core/globals.hpp"

#include "core/helpers.hpp"
#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/extra_soul.hpp"
#include "soul/soul.hpp"

namespace quorvane {

namespace {
// The hit boxes projectiles test: the main soul's and the additional soul's.
bool TouchesSoul(const qv::Instance& piece) {
    bool touching = false;
    auto test = [&](int boxId) {
        if (qv::Instance* box = qv::game().find(boxId))
            touching = touching || qv::placeMeeting(piece, piece.x, piece.y, *box);
    };
    // Either soul may be absent, and touching both still makes a single hit.
    if (Obj_Player_Soul* soul = MainSoul()) test(soul->Collision);
    if (Obj_Player_ExtraSoul* extra = CurrentExtraSoul()) test(extra->Collision);
    return touching;
}
}  // namespace

Projectile::Projectile() : HurtNum(CurrentRecords().Hurt.Num), HurtType(CurrentRecords().Hurt.Mode) {}

void PlayAtGain(qv::SoundId sound, double gain) {
    LoadMusic(sound, gain, false);
}

void Projectile::hitTest() {
    // With a tolerance: an alpha stepped down by 0.05 from 1 reaches 0.5 only approximately.
    if (!(MenuHurt || InAttackTurn()) || alpha < 0.5 - 1e-9) return;
    if (TouchesSoul(*this)) Records(*this).Player.OnHit({color, HurtNum, HurtType});
}

bool Projectile::shotDownTest() {
    if (color != Colors::Yellow) return false;
    bool hit = false;
    game().each<Obj_PBullet>([&](Obj_PBullet& shot) {
        if (!qv::placeMeeting(*this, x, y, shot)) return;
        shot.Remove();
        hit = true;
    });
    // Waits until the loop is over, so every touching shot is used up and Remove runs once however
    // many hit.
    if (hit) Remove();
    return hit;
}

void RemoveHandle(int id) {
    qv::Instance* in = qv::game().find(id);
    if (!in) return;
    // A piece's own Remove also takes what belongs to it, such as a bone's caps.
    if (auto* p = dynamic_cast<ArenaPiece*>(in))
        p->Remove();
    else
        in->destroy();
}

void Projectile::visitFields(qv::FieldVisitor& v) const {
    ArenaPiece::visitFields(v);
    v.field("HurtNum", HurtNum);
    v.field("HurtType", HurtType);
    v.field("MenuHurt", MenuHurt);
}

}  // namespace quorvane
