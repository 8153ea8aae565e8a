// Phase 2: Orvath, Vosk, HESK, Irel, then Zenk. The guests and Irel are here; the two body sets of
// HESK and of Zenk are in enemy_5_sets.cpp.
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"

namespace quorvane {

void Obj_Enemy_5::Compose(Parts& out) {
    ComposeOrvath(out);
    ComposeVosk(out);
    ComposeHESK(out);
    ComposeIrel(out);
    ComposeZenk(out);
}

// No breathing: a constant tremble of the head, and a 5-frame jerk every two seconds. At 115 both
// layers show, the trembling one first.
void Obj_Enemy_5::ComposeOrvath(Parts& out) {
    const Puppet& p = Orvath;
    long beat = long(timer) % 120;
    out.Part(Spr_OrvathP21_Bodies, 0, p.x, p.y, 0, p.alpha);
    if (beat <= 115) {
        double tremble = double(game().random().range(-1, 1));
        out.Part(Spr_OrvathP21_Heads, p.HeadNum, p.x, p.y - 150, tremble, p.alpha);
    }
    if (beat >= 115) out.Part(Spr_OrvathP21_Heads, p.HeadNum, p.x, p.y - 150, 10, p.alpha);
}

// A still figure; only its cape moves, on the global frame counter.
void Obj_Enemy_5::ComposeVosk(Parts& out) const {
    const Puppet& p = Vosk;
    out.Part(Spr_VoskP2p_Capes, quorvane::Records(*this).Timer / 5, p.x - 6, p.y - 120, 0, p.alpha);
    out.Part(Spr_VoskP2p_Legs, 0, p.x, p.y, 0, p.alpha);
    out.Part(Spr_VoskP2p_Bodies, 0, p.x - 6, p.y - 92, 0, p.alpha);
    out.Part(Spr_VoskP2p_Heads, p.HeadNum, p.x - 6, p.y - 150, 0, p.alpha);
}

void Obj_Enemy_5::ComposeIrel(Parts& out) const {
    const Puppet& p = Irel;
    const double t = timer;
    double f1 = std::sin(0.03 * t) * 10, f2 = std::sin(0.03 * t + 1) * 10;  // the left one a radian ahead
    double b = Breath(0.02, 3, t), h = Breath(0.02, 3.5, t), swing = Sway(0.02, t);

    out.Part(Spr_IrelP21_OB, 0, p.x + 50, p.y - 120 + f1, 0, p.OBalpha);
    out.Part(Spr_IrelP22_OB, 0, p.x - 50, p.y - 120 + f2, 0, p.OBalpha);
    static const Placed kBack[] = {{Spr_IrelP24_Hand, 28, -104},
                                   {Spr_IrelP25_Hand, 30, -104},
                                   {Spr_IrelP26_Hand, 30, -120},
                                   {Spr_IrelP27_Hand, 30, -104}};
    if (const Placed* hand = Select(p.Hand2Num, kBack))
        out.Part(hand->sprite, 0, p.x + hand->dx, p.y + hand->dy + b, -swing, p.alpha);
    out.Legs(Spr_IrelP21_Legs, {p.x - 50, p.y - 68 + b}, {p.x + 50, p.y - 68 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Spr_IrelP21_Bodies, p.BodyNum, p.x + 6, p.y - 86 + b, 0, p.alpha);
    out.Part(Spr_IrelP21_Bones, p.BoneNum, p.x - 20, p.y - 132 + b, swing, p.Bonealpha);
    out.Part(Spr_IrelP21_Heads, p.HeadNum, p.x + 14, p.y - 142 + h, 0, p.alpha);
    static const Placed kFront[] = {
        {Spr_IrelP21_Hand, -16, -116}, {Spr_IrelP22_Hand, -64, -96}, {Spr_IrelP23_Hand, -20, -80}};
    if (const Placed* hand = Select(p.Hand1Num, kFront))
        out.Part(hand->sprite, 0, p.x + hand->dx, p.y + hand->dy + b, swing, p.alpha);
    out.Part(Pick(p.FireNum1, {Spr_IrelP21_Fire, Spr_IrelP22_Fire, Spr_IrelP23_Fire, Spr_IrelP24_Fire,
                               Spr_IrelP25_Fire, Spr_IrelP26_Fire, Spr_IrelP27_Fire}),
             p.FireNum2, p.x + 38, p.y - 130 + h, 0, p.Firealpha);
}

}  // namespace quorvane
