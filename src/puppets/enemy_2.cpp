// Phase 1.5: HESK, the guest Bran, Vosk, the silhouette of Zenk, then Irel. HESK, Irel and the
// jointed Vosk change heads by cross-fading the old head into the new one.
#include <cmath>

#include "assets/sprite_ids.hpp"
#include "puppets/enemies.hpp"

namespace quorvane {

namespace {

constexpr double kFadeStep = 0.03;  // a new head is in after 34 steps

// Two layers at one point: the outgoing head while the fade is short of 1, then the incoming one
// at the fade's own alpha, so a record faded out still shows a finished new head.
void CrossFadedHead(qv::SpriteId heads, const Puppet& p, double x, double y, Parts& out) {
    if (p.temp1 < 1) out.Part(heads, int(p.temp0), x, y, 0, p.alpha);
    out.Part(heads, p.HeadNum, x, y, 0, p.temp1);
}

void ComposeHESK(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.015, 3, t), h = Breath(0.015, 3.5, t);
    out.Legs(Spr_HESKP15_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    if (p.BodyNum == 1) out.Part(Spr_HESKP15_Hands, 0, p.x + 26, p.y - 110 + b, -Sway(0.015, t) - 3, p.alpha);
    out.Part(Spr_HESKP15_Bodies, p.BodyNum, p.x - 6, p.y - 96 + b, 0, p.alpha);
    CrossFadedHead(Spr_HESKP15_Heads, p, p.x - 6, p.y - 150 + h, out);
}

// Mode 0 is one still image; mode 1 the jointed figure, which sinks as it breathes and can be
// turned white part by part through its overlay.
void ComposeVosk(const Puppet& p, double t, Parts& out) {
    if (p.ShakeMode == 0) {
        out.Part(Spr_VOSKP15_FullImage, p.BodyNum, p.x, p.y, 0, p.alpha);
        return;
    }
    if (p.ShakeMode != 1) return;
    double d = -Breath(0.02, 5, t), dh = -Breath(0.02, 5.5, t);
    // The legs stand 6 pixels right of the anchor, 82 wide.
    const Corner tl{p.x - 35, p.y - 54 + d}, tr{p.x + 47, p.y - 54 + d}, br{p.x + 47, p.y}, bl{p.x - 35, p.y};
    out.Part(Pick(p.CapeNum, {Spr_VOSKP15_Capes1, Spr_VOSKP15_Capes2}), 0, p.x + 2, p.y - 90 + d, 0, p.alpha);
    out.Legs(Spr_VOSKP15_Legs, tl, tr, br, bl, p.alpha);
    out.Part(Spr_VOSKP15_Hands, 0, p.x - 30, p.y - 90 + d, 0, p.alpha);
    out.Part(Spr_VOSKP15_Bodies, p.BodyNum, p.x + 6, p.y - 70 + d, 0, p.alpha);
    CrossFadedHead(Spr_VOSKP15_Heads, p, p.x, p.y - 114 + dh, out);
    // The white overlay follows the outgoing head, which is the one shown once the fade is held.
    const double white = p.temp3;
    out.Part(Spr_VOSKP15_WhiteCapes, 0, p.x + 2, p.y - 90 + d, 0, white);
    out.Legs(Spr_VOSKP15_WhiteLegs, tl, tr, br, bl, white);
    out.Part(Spr_VOSKP15_WhiteHands, 0, p.x - 30, p.y - 90 + d, 0, white);
    out.Part(Spr_VOSKP15_WhiteBody, p.BodyNum, p.x + 6, p.y - 70 + d, 0, white);
    out.Part(Spr_VOSKP15_WhiteHead, int(p.temp0), p.x, p.y - 114 + dh, 0, white);
}

void ComposeIrel(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.0125, 3, t), h = Breath(0.0125, 3.5, t);
    out.Legs(Spr_IRELP15_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Spr_IRELP15_Bodies, p.BodyNum, p.x + 6, p.y - 96 + b, 0, p.alpha);
    CrossFadedHead(Spr_IRELP15_Heads, p, p.x + 6, p.y - 150 + h, out);
}

}  // namespace

void Obj_Enemy_2::onStep() {
    PuppetEnemy::onStep();  // the clamps come first
    if (HESK.temp2 != 0) HESK.temp1 += kFadeStep;
    if (Irel.temp2 != 0) Irel.temp1 += kFadeStep;
    if (!Vosk.temp4) Vosk.temp1 += kFadeStep;
}

void Obj_Enemy_2::Compose(Parts& out) {
    const double t = timer;
    ComposeHESK(HESK, t, out);
    out.Part(Spr_BrannicP15_FullImage, 0, Bran.x, Bran.y, 0, Bran.alpha);
    ComposeVosk(Vosk, t, out);
    // Zenk is only a silhouette above the group here, wherever its record stands.
    out.Part(Spr_ZenkIdx, 0, 320, 120, 0, Zenk.alpha);
    ComposeIrel(Irel, t, out);
}

}  // namespace quorvane
