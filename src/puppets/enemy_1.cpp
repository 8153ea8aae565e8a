// The phase-1 group: Vosk, then HESK, then Irel, each part in its drawing order.
#include "assets/sprite_ids.hpp"
#include "puppets/enemies.hpp"

namespace quorvane {

namespace {

// Both curves share a rate, so body and head rise together; the head's larger amplitude lifts it
// up to 7 pixels against 6, which parts the neck by a pixel at the top.
void ComposeVosk(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.03, 3, t), h = Breath(0.03, 3.5, t);
    // A four-step flutter, ten frames a step.
    static constexpr qv::SpriteId kCapes[] = {Spr_VOSKP1_Capes1, Spr_VOSKP1_Capes2, Spr_VOSKP1_Capes3,
                                              Spr_VOSKP1_Capes2};
    // Frame 25 gives 25 % 40 / 10 = 2, the third cape; frames 30 to 39 go back to the second, so
    // the loop closes without a jump.
    out.Part(kCapes[long(t) % 40 / 10], 0, p.x, p.y - 60 + b, 0, p.alpha);
    out.Part(Spr_VOSKP1_Hand1, 0, p.x - 30, p.y - 108 + b, 0, p.alpha);
    // Only the hip corners take the breath. The feet stay at p.y and the legs stretch from 66 to
    // 72 pixels.
    out.Legs(Spr_VOSKP1_Legs, {p.x - 46, p.y - 66 + b}, {p.x + 46, p.y - 66 + b}, {p.x + 46, p.y},
             {p.x - 46, p.y}, p.alpha);
    out.Part(Spr_VOSKP1_Bodies, 0, p.x, p.y - 90 + b, 0, p.alpha);
    // Body 4 has a swinging hand of its own. Bodies 0 to 3 are shifted by one for the one-based
    // Pick, so 0 gives Hand2 and 3 gives Hand5; 5 and up give no hand.
    if (p.BodyNum == 4)
        out.Part(Spr_VOSKP1_Hand6, 0, p.x + 38, p.y - 98 + b, std::sin(0.03 * t) * 2, p.alpha);
    else
        out.Part(
            Pick(p.BodyNum + 1, {Spr_VOSKP1_Hand2, Spr_VOSKP1_Hand3, Spr_VOSKP1_Hand4, Spr_VOSKP1_Hand5}), 0,
            p.x + 26, p.y - 112 + b, 0, p.alpha);
    out.Part(Spr_VOSKP1_Heads, p.HeadNum, p.x, p.y - 146 + h, 0, p.alpha);
}

void ComposeHESK(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.0325, 3, t), h = Breath(0.0325, 3.5, t);
    out.Legs(Spr_HESKP1_Legs, {p.x - 50, p.y - 62 + b}, {p.x + 50, p.y - 62 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    if (p.BodyNum != 0)
        out.Part(Spr_HESKP1_Hand1, 0, p.x + 26, p.y - 106 + b, -std::sin(0.0325 * t) * 3 - 3, p.alpha);
    // Both hands swing between -6 and 0 degrees but in opposition: when the sine is 1, Hand1 is at
    // -6 and Hand2 at 0.
    if (p.BodyNum == 2)
        out.Part(Spr_HESKP1_Hand2, 0, p.x - 36, p.y - 106 + b, std::sin(0.0325 * t) * 3 - 3, p.alpha);
    out.Part(Spr_HESKP1_Bodies, p.BodyNum, p.x - 6, p.y - 96 + b, 0, p.alpha);
    out.Part(Spr_HESKP1_Heads, p.HeadNum, p.x - 6, p.y - 150 + h, 0, p.alpha);
}

void ComposeIrel(const Puppet& p, double t, Parts& out) {
    double b = Breath(0.0425, 4, t), h = Breath(0.0425, 4.5, t);
    // The lean moves the top of the legs and all above them; the feet stay put.
    double L = p.ShakeMode == 1 ? std::sin(0.0425 * t / 2) * 5 : 0;
    out.Legs(Spr_IRELP1_Legs, {p.x - 50 + L, p.y - 68 + b}, {p.x + 50 + L, p.y - 68 + b}, {p.x + 50, p.y},
             {p.x - 50, p.y}, p.alpha);
    out.Part(Pick(p.BodyNum, {Spr_IRELP1_Hand1, Spr_IRELP1_Hand2, Spr_IRELP1_Hand3}), 0, p.x + 28 + L,
             p.y - 100 + b, -std::sin(0.0425 * t) * 3 - 3, p.alpha);
    // The body has two looks for the four poses: 0 is drawn without a hand, while 1 to 3 share
    // frame 1 and differ in the hand picked above.
    out.Part(Spr_IRELP1_Bodies, p.BodyNum == 0 ? 0 : 1, p.x + 4 + L, p.y - 96 + b, 0, p.alpha);
    out.Part(Spr_IRELP1_Heads, p.HeadNum, p.x + 14 + L, p.y - 142 + h, 0, p.alpha);
}

}  // namespace

void Obj_Enemy_1::Compose(Parts& out) {
    ComposeVosk(Vosk, timer, out);
    ComposeHESK(HESK, timer, out);
    ComposeIrel(Irel, timer, out);
}

}  // namespace quorvane
