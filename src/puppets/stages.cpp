// Every stage's records with their starting values, the alphas each stage keeps in range, and the
// factory the battle summons stages through.
#include "core/globals.hpp"
#include "puppets/puppets.hpp"
#include "runtime/game.hpp"

namespace quorvane {

namespace {
// Starts a head cross-fade: the head now shown goes out, head n comes in from 0.
void BindChangeHead(Puppet& p) {
    p.ChangeHead = [&p](int n) {
        p.temp0 = p.HeadNum;
        p.HeadNum = n;
        p.temp1 = 0;
    };
}
}  // namespace

Obj_Enemy_1::Obj_Enemy_1() {
    Own("Vosk", Vosk);
    Own("HESK", HESK);
    Own("Irel", Irel);
}

void Obj_Enemy_1::ClampPuppets() {
    ClampAlpha(Vosk);
    ClampAlpha(Irel);
    ClampAlpha(HESK);
}

Obj_Enemy_2::Obj_Enemy_2() {
    Vosk.ShakeMode = 1;
    Vosk.CapeNum = 2;
    HESK.BodyNum = 1;
    BindChangeHead(Vosk);
    BindChangeHead(HESK);
    BindChangeHead(Irel);
    Own("HESK", HESK);
    Own("Bran", Bran);
    Own("Vosk", Vosk);
    Own("Zenk", Zenk);
    Own("Irel", Irel);
}

void Obj_Enemy_2::ClampPuppets() {
    ClampAlpha(Vosk);
    ClampAlpha(Irel);
    ClampAlpha(HESK);
    ClampAlpha(Zenk);
}

Obj_Enemy_3::Obj_Enemy_3() {
    HESK.BodyNum = 1;
    Zenk.BodyNum = 1;
    Own("Zenk", Zenk);
    Own("HESK", HESK);
    Own("Irel", Irel);
}

void Obj_Enemy_3::ClampPuppets() {
    ClampAlpha(Irel);
    ClampAlpha(HESK);
    ClampAlpha(Zenk);
}

Obj_Enemy_4::Obj_Enemy_4() {
    HESK.IpadNum = 1;
    Irel.Bonex = 900;  // waiting off screen
    Own("HESK", HESK);
    Own("Irel", Irel);
    Own("Zenk", Zenk);
}

void Obj_Enemy_4::ClampPuppets() {
    ClampAlpha(Irel);
    ClampAlpha(HESK);
    ClampAlpha(Zenk);
}

Obj_Enemy_5::Obj_Enemy_5() {
    HESK.BodyNum = 1;
    HESK.LegNum = 1;
    HESK.Hand1Num = 1;
    HESK.ShakeMode = 1;
    Zenk.ShakeMode = 1;
    Own("Orvath", Orvath);
    Own("Vosk", Vosk);
    Own("HESK", HESK);
    Own("Irel", Irel);
    Own("Zenk", Zenk);
}

// The guests' alphas are left as the controller writes them.
void Obj_Enemy_5::ClampPuppets() {
    ClampAlpha(Irel);
    ClampAlpha(HESK);
    ClampAlpha(Zenk);
}

namespace {
template <class T>
int Summon(double x, double y) {
    return qv::game().create<T>(x, y, Layer.Monster)->id();
}
}  // namespace

int CreatePuppetEnemy(int n, double x, double y) {
    switch (n) {
    case 1:
        return Summon<Obj_Enemy_1>(x, y);
    case 2:
        return Summon<Obj_Enemy_2>(x, y);
    case 3:
        return Summon<Obj_Enemy_3>(x, y);
    case 4:
        return Summon<Obj_Enemy_4>(x, y);
    case 5:
        return Summon<Obj_Enemy_5>(x, y);
    default:
        return qv::kNone;
    }
}

}  // namespace quorvane
