// Phase 1.75: Zenk, then HESK, then Irel.
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "puppets/enemies.hpp"

namespace quorvane {

namespace {

// Zenk's two body sets differ in their sprites, rates and offsets only.
struct ZenkSet {
    qv::SpriteId legs, bodies, heads;
    double swayRate, breathRate;
    double legsTop, bodyDx, headDx;
};
constexpr ZenkSet kFirstSet{
    Spr_ZenkP15_Legs, Spr_ZenkP15_Bodies, Spr_ZenkP15_Heads, 0.015, 0.03, -62, -6, -6};
constexpr ZenkSet kSecondSet{
    Spr_ZenkP175_Legs, Spr_ZenkP175_Bodies, Spr_ZenkP175_Heads, 0.0125, 0.025, -68, -2, -4};

void ComposeZenk(const Puppet& p, double t, Parts& out) {
    if (p.ShakeMode != 0 && p.ShakeMode != 1) return;
    const bool second = p.ShakeMode == 1;
    const ZenkSet& z = second ? kSecondSet : kFirstSet;
    double s = Sway(z.swayRate, t), b = Breath(z.breathRate, 3, t), h = Breath(z.breathRate, 3.5, t);
    // In the second set the right hip breathes at the sway's slower rate: the legs' top edge tilts.
    double bR = second ? Breath(z.swayRate, 3, t) : b;
    out.Legs(z.legs, {p.x - 50 + s, p.y + z.legsTop + b}, {p.x + 50 + s, p.y + z.legsTop + bR},
             {p.x + 50, p.y}, {p.x - 50, p.y}, p.alpha);
    out.Part(z.bodies, p.BodyNum, p.x + z.bodyDx + s, p.y - 96 + b, 0, p.alpha);
    out.Part(z.heads, p.HeadNum, p.x + z.headDx + s, p.y - 150 + h, 0, p.alpha);
    if (!second) return;
    // The act index sways with the body; the act sprite it opens into keeps its place.
    out.Part(Spr_ZenkP175_ActIdx, int(p.temp1), p.x - 68 + s, p.y - 94 + b, 0, p.temp0);
    out.Part(Spr_ZenkP175_Act, 0, p.x - 68, p.y - 94 + b, 0, p.temp2);
}

void ComposeHESK(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.015, 3, t), h = Breath(0.015, 3.5, t);
    out.Legs(Spr_HESKP175_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    static const Placed kArms[] = {
        {Spr_HESKP175_Arm1, 26, -112}, {Spr_HESKP175_Arm2, 26, -136}, {Spr_HESKP175_Arm3, 26, -140}};
    if (const Placed* arm = Select(p.BodyNum, kArms))
        out.Part(arm->sprite, 0, p.x + arm->dx, p.y + arm->dy + b, -Sway(0.015, t) - 3, p.alpha);
    out.Part(Spr_HESKP175_Bodies, p.BodyNum, p.x - 12, p.y - 96 + b, 0, p.alpha);
    out.Part(Spr_HESKP175_Heads, p.HeadNum, p.x - 6, p.y - 150 + h, 0, p.alpha);
}

// Body 0 is the plain body; body 1 holds its arms out, one behind the legs and one in front.
void ComposeIrel(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.0125, 3, t), h = Breath(0.0125, 3.5, t);
    double swing = std::sin(0.0125 * t);  // a single degree either way
    const bool arms = p.BodyNum == 1;
    if (arms) out.Part(Spr_IrelP175_Arm2, 0, p.x + 30, p.y - 110 + b, swing, p.alpha);
    out.Legs(Spr_IrelP175_Legs, {p.x - 50, p.y - 68 + b}, {p.x + 50, p.y - 68 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    if (p.BodyNum == 0) out.Part(Spr_IRELP1625_Bodies, 0, p.x + 6, p.y - 96 + b, 0, p.alpha);
    if (arms) {
        out.Part(Spr_IrelP175_Bodies, 1, p.x + 6, p.y - 96 + b, 0, p.alpha);
        out.Part(Spr_IrelP175_Arm1, 0, p.x - 14, p.y - 114 + b, swing, p.alpha);
    }
    out.Part(Spr_IrelP175_Heads, p.HeadNum, p.x + 14, p.y - 142 + h, 0, p.alpha);
}

}  // namespace

void Obj_Enemy_3::Compose(Parts& out) {
    ComposeZenk(Zenk, timer, out);
    ComposeHESK(HESK, timer, out);
    ComposeIrel(Irel, timer, out);
}

}  // namespace quorvane
