// Phase 2's two body sets of HESK and of Zenk, chosen by ShakeMode; any other mode draws nothing.
#include "assets/sprite_ids.hpp"
#include "puppets/enemies.hpp"

namespace quorvane {

// Several fields change meaning with ShakeMode, so a controller that switches sets has to set
// LegNum and BodyNum again as well.
void Obj_Enemy_5::ComposeHESK(Parts& out) const {
    const Puppet& p = HESK;
    if (p.ShakeMode == 1) {  // the still set: no breathing at all
        // Here LegNum and BodyNum are plain frame numbers, and 0 is a visible frame.
        out.Part(Spr_HESKP2p_Legs, p.LegNum, p.x, p.y, 0, p.alpha);
        out.Part(Spr_HESKP2p_Bodies, p.BodyNum, p.x - 6, p.y - 92, 0, p.alpha);
        out.Part(Spr_HESKP2p_Heads, p.HeadNum, p.x - 6, p.y - 142, 0, p.alpha);
        out.Part(Spr_HESKP21_Bones, 0, p.x + 76, p.y - 70, 0, p.Bone1);
        return;
    }
    if (p.ShakeMode != 2) return;
    const double t = timer;
    double b = Breath(0.015, 3, t), h = Breath(0.015, 3.5, t), r = Sway(0.015, t);
    // In this set LegNum selects a sprite and its hip height and width. Anything but 1 or 2 leaves
    // the legs out.
    if (p.LegNum == 1)
        out.Legs(Spr_HESKP21_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
                 {p.x - 50, p.y}, p.alpha);
    if (p.LegNum == 2)
        out.Legs(Spr_HESKP22_Legs, {p.x - 47, p.y - 68 + b}, {p.x + 47, p.y - 68 + b}, {p.x + 47, p.y},
                 {p.x - 47, p.y}, p.alpha);
    // Hands 1 to 3 hang behind the body; 4 is raised in front of it.
    out.Part(Pick(p.Hand1Num, {Spr_HESKP21_Hands, Spr_HESKP22_Hands, Spr_HESKP23_Hands}), 0, p.x + 26,
             p.y - 114 + b, r, p.alpha);
    // BodyNum is one-based here: 0, the starting value of a record, draws no body.
    out.Part(Pick(p.BodyNum, {Spr_HESKP21_Bodies, Spr_HESKP22_Bodies, Spr_HESKP23_Bodies}), 0, p.x - 12,
             p.y - 92 + b, 0, p.alpha);
    // Body 3 carries the head and the raised hand along: the head moves 8 pixels left, from -6 to
    // -14, and the hand 10 left and 6 up.
    bool leaning = p.BodyNum == 3;
    if (p.Hand1Num == 4)
        out.Part(Spr_HESKP24_Hands, 0, p.x + (leaning ? 16 : 26), p.y + (leaning ? -134 : -128) + b, r,
                 p.alpha);
    out.Part(Spr_HESKP21_Heads, p.HeadNum, p.x + (leaning ? -14 : -6), p.y - 142 + h, 0, p.alpha);
    out.Part(Spr_HESKP21_Bones, 0, p.x + 76, p.y - 70 + b, 0, p.Bone1);
    // Bone2 fades this bone and the next together, one on each side. The next one lies at the same
    // point as the Bone1 bone and covers it when both show.
    out.Part(Spr_HESKP22_Bones, 0, p.x - 76, p.y - 70 + b, 0, p.Bone2);
    out.Part(Spr_HESKP23_Bones, 0, p.x + 76, p.y - 70 + b, 0, p.Bone2);
}

// Both sets stand on a trapezoid: legs 92 pixels wide at the hips, 100 at the feet.
void Obj_Enemy_5::ComposeZenk(Parts& out) const {
    const Puppet& p = Zenk;
    if (p.ShakeMode != 1 && p.ShakeMode != 2) return;
    const double t = timer;
    bool second = p.ShakeMode == 2;
    // A zero sway lets the first set share the layout below: every "+ s" then adds nothing.
    double s = second ? Sway(0.02, t) : 0;
    double b = Breath(0.04, 3, t), h = Breath(0.04, 3.5, t), r = Sway(0.04, t);

    // The feet take neither sway nor breath, so they stay planted while the hips drift up to 3
    // pixels sideways in the second set.
    out.Legs(second ? Spr_ZenkP21_Legs : Spr_ZenkP2p_Legs, {p.x - 46 + s, p.y - 68 + b},
             {p.x + 46 + s, p.y - 68 + b}, {p.x + 50, p.y}, {p.x - 50, p.y}, p.alpha);
    if (second) {  // the back hand takes the body's frame
        if (p.Hand1Num == 1) out.Part(Spr_ZenkP24_Hands, p.BodyNum, p.x - 40 + s, p.y - 100 + b, -r, p.alpha);
        if (p.Hand1Num == 2) out.Part(Spr_ZenkP25_Hands, p.BodyNum, p.x - 20 + s, p.y - 84 + b, r, p.alpha);
    }
    out.Part(second ? Spr_ZenkP21_Bodies : Spr_ZenkP2p_Bodies, p.BodyNum, p.x - 2 + s, p.y - 92 + b, 0,
             p.alpha);
    static const Placed kFront[] = {
        {Spr_ZenkP21_Hands, 26, -100}, {Spr_ZenkP22_Hands, 26, -110}, {Spr_ZenkP23_Hands, 26, -110}};
    // The first set has no front hand whatever Hand2Num says; in the second, a value outside 1 to
    // 3 also gives null.
    if (const Placed* hand = second ? Select(p.Hand2Num, kFront) : nullptr)
        out.Part(hand->sprite, 0, p.x + hand->dx + s, p.y + hand->dy + b, r, p.alpha);
    // Actalpha is separate from the record's alpha, so fading Zenk out does not hide this part.
    out.Part(second ? Spr_ZenkP21_Act : Spr_ZenkP2p_Act, 0, p.x + 50 + s, p.y - 86 + b, r, p.Actalpha);
    out.Part(second ? Spr_ZenkP21_Heads : Spr_ZenkP2p_Heads, p.HeadNum, p.x - 4 + s, p.y - 146 + h, 0,
             p.alpha);
    // The two healing sprites share one point and angle but have an alpha each, so either can be
    // shown alone or faded into the other.
    if (second) {
        out.Part(Spr_ZenkP21_Healing1, 0, p.x - 80 + s, p.y - 140 + b, r, p.Heal1alpha);
        out.Part(Spr_ZenkP21_Healing2, 0, p.x - 80 + s, p.y - 140 + b, r, p.Heal2alpha);
    }
}

}  // namespace quorvane
