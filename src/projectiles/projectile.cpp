#include "projectile.hpp"

#include <nlohmann/json.hpp>

#include "runtime/collision.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "soul/soul.hpp"

namespace quorvane {

namespace {
bool Attacking() { return State == States.Attacking; }

// The hit boxes projectiles test.
template <class F>
void EachHitBox(F&& f) {
    if (Obj_Player_Soul* soul = MainSoul())
        if (qv::Instance* box = qv::game().find(soul->Collision)) f(*box);
}
}  // namespace

void Projectile::hitTest() {
    if (!(MenuHurt || Attacking()) || alpha < 0.5) return;
    bool touching = false;
    EachHitBox([&](qv::Instance& box) { touching = touching || qv::placeMeeting(*this, x, y, box); });
    if (touching) Player.OnHit({color, HurtNum, HurtType});
}

bool Projectile::removalTest() {
    bool outside = use_system_destroy && (x <= -300 || x >= 940 || y <= -300 || y >= 780);
    if (outside || SameNumber(spawntimer, RemoveTime) || (MenuRemove && !Attacking())) {
        Remove();
        return true;
    }
    return false;
}

void Projectile::maskDraw() { visible = !(UseMask && DrawSelfIntoMask(*this)); }

bool Projectile::shotDownTest() {
    if (color != Colors::Yellow) return false;
    bool hit = false;
    game().each<Obj_PBullet>([&](Obj_PBullet& shot) {
        if (!qv::placeMeeting(*this, x, y, shot)) return;
        shot.destroy();
        hit = true;
    });
    if (hit) Remove();
    return hit;
}

void RemoveHandle(int id) {
    qv::Instance* in = qv::game().find(id);
    if (!in) return;
    if (auto* p = dynamic_cast<Projectile*>(in)) p->Remove();
    else in->destroy();
}

void Projectile::dumpFields(nlohmann::json& out) const {
    out["color"] = color;
    out["HurtNum"] = HurtNum;
    out["HurtType"] = HurtType;
    out["MenuHurt"] = MenuHurt;
    out["MenuRemove"] = MenuRemove;
    out["use_system_destroy"] = use_system_destroy;
    out["RemoveTime"] = RemoveTime;
    out["spawntimer"] = spawntimer;
    out["UseMask"] = UseMask;
}

}  // namespace quorvane
