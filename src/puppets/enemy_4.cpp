// The phase-2 opening: HESK with its tablet, Irel's flying bone, Irel, then Zenk.
#include "assets/sprite_ids.hpp"
#include "puppets/enemies.hpp"

namespace quorvane {

namespace {

void ComposeHESK(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.015, 3, t), h = Breath(0.015, 3.5, t);
    out.Legs(Spr_HESKP2_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Spr_HESKP2_Bodies, p.BodyNum, p.x - 12, p.y - 96 + b, 0, p.alpha);
    out.Part(Spr_HESKP2_Heads, p.HeadNum, p.x - 6, p.y - 150 + h, 0, p.alpha);
    // Drawn after the head: the tablet covers it where they overlap.
    double tilt = Sway(0.015, t);
    if (p.IpadNum == 1) out.Part(Spr_HESKP2_Ipad1, 0, p.x + 60, p.y - 80 + b, tilt, p.alpha);
    if (p.IpadNum == 2) out.Part(Spr_HESKP2_Ipad2, 0, p.x + 54, p.y - 116 + b, tilt, p.alpha);
}

// Flown by the controller in room coordinates, with an alpha of its own.
void ComposeIrelBone(const Puppet& p, Parts& out) {
    out.Part(Spr_IrelP2_Bone, 0, p.Bonex, 120, p.Boneangle, p.Bonealpha);
}

void ComposeIrel(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.0125, 3, t), h = Breath(0.0125, 3.5, t);
    out.Legs(Spr_IrelP2_Legs, {p.x - 50, p.y - 68 + b}, {p.x + 50, p.y - 68 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Spr_IrelP2_Bodies, p.BodyNum, p.x + 6, p.y - 90 + b, 0, p.alpha);
    out.Part(Spr_IrelP2_Heads, p.HeadNum, p.x + 14, p.y - 142 + h, 0, p.alpha);
}

void ComposeZenk(const Puppet& p, double t, Parts& out) {
    double s = Sway(0.0125, t), b = Breath(0.025, 3, t), h = Breath(0.025, 3.5, t);
    double bR = Breath(0.0125, 3, t);  // the right hip breathes at half the rate: the legs twist a little
    out.Legs(Spr_ZenkP2_Legs, {p.x - 50 + s, p.y - 68 + b}, {p.x + 50 + s, p.y - 68 + bR}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Spr_ZenkP2_Bodies, p.BodyNum, p.x - 2 + s, p.y - 92 + b, 0, p.alpha);
    out.Part(Spr_ZenkP2_Heads, p.HeadNum, p.x - 4 + s, p.y - 146 + h, 0, p.alpha);
}

}  // namespace

void Obj_Enemy_4::Compose(Parts& out) {
    ComposeHESK(HESK, timer, out);
    ComposeIrelBone(Irel, out);
    ComposeIrel(Irel, timer, out);
    ComposeZenk(Zenk, timer, out);
}

}  // namespace quorvane
