// Phase 2, from frame 11300: the last movement with all three members (slams, boxing walls, a
// volley of blasters that fire together), then the still closing tableau and the fade to black,
// which holds for as long as the game is left running.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "assets/sound_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "p2_late_shapes.hpp"
#include "p2_shapes.hpp"
#include "projectiles/blades.hpp"
#include "projectiles/blaster.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "wave_p2.hpp"
#include "waves/backdrop.hpp"

namespace quorvane {

namespace {

using namespace p2;

// A random slam: the soul thrown to a side, a wall rising there, two doubled bars from the
// opposite side with a gap around the arena's middle line. Vertical bars travel up or down in
// lanes of x; the others travel sideways in lanes of y.
struct SlamSide {
    double slam;
    double wallX, wallY, wallAngle;
    bool vertical;
    double boneAngle, vx, vy, near, far;
};
constexpr SlamSide kSlamSides[] = {
    {0, 320, 377, 0, true, 90, 0, 6, 120, 110},
    {180, 320, 262, 180, true, 90, 0, -6, 520, 530},
    {90, 377, 320, 90, false, 0, 6, 0, 120, 110},
    {-90, 262, 320, -90, false, 0, -6, 0, 520, 530},
};

void RandomSlam(const Timeline& tl) {
    const SlamSide& side = kSlamSides[size_t(RandomWhole(1, 4)) - 1];
    double w = 10 * std::sin(0.03 * tl.t());
    CurrentRecords().Player.Slam(side.slam, true);
    MakeBoneWall(
        {.at = {side.wallX, side.wallY}, .angle = side.wallAngle, .scale = {20, 10}, .warn = 20, .hold = 20});
    for (double lane : {210 + w, 430 + w})
        for (double depth : {side.near, side.far}) {
            double x = side.vertical ? lane : depth, y = side.vertical ? depth : lane;
            MakeBone({.at = {x, y}, .angle = side.boneAngle, .speed = {side.vx, side.vy}, .halfLength = 95});
        }
}

// A wall on every side of the middle, rising together; only the first one sounds.
void BoxOfWalls(double r, double l, double b, double t) {
    MakeBoneWall({.at = {387, 320}, .angle = 90, .scale = {13, r}, .warn = 10, .hold = 10});
    SilentWall({.at = {252, 320}, .angle = -90, .scale = {13, l}, .warn = 10, .hold = 10});
    SilentWall({.at = {320, 387}, .scale = {13, b}, .warn = 10, .hold = 10});
    SilentWall({.at = {320, 252}, .angle = 180, .scale = {13, t}, .warn = 10, .hold = 10});
}

// A bar growing at the middle and bobbing toward the centre, gone after 60 frames.
void BobbingBar(double y, qv::Color colour, double sway) {
    if (auto* bone = qv::game().find<Obj_Bone>(MakeBone({.at = {320, y}, .angle = 90, .color = colour}))) {
        bone->yscale_mode = 2;
        bone->SetToYscale(20, 20, 0);
        bone->SetMovement(2, sway, 140);
        bone->RemoveTime = 60;
    }
}

// Still bars of two bones each, sliding sideways.
void Bars(double vx, std::initializer_list<std::pair<double, double>> at) {
    for (auto [x, y] : at) MakeBone({.at = {x, y}, .speed = {vx, 0}, .halfLength = 95});
}

// A two-frame head loop over a window: `first` on the multiples of the period, `second` half a
// period later.
void Alternate(const Timeline& tl, Puppet& member, int period, int first, int second, int from, int to) {
    if (tl.every(period, from, to, 0)) member.HeadNum = first;
    if (tl.every(period, from, to, period / 2)) member.HeadNum = second;
}

void AllThreeBack(Obj_Enemy_5* f) {
    if (f) {
        Puppet &zenk = f->Zenk, &irel = f->Irel, &hesk = f->HESK;
        zenk.HeadNum = 19;
        zenk.BodyNum = 0;
        zenk.alpha = 1;
        zenk.x = 170;
        irel.HeadNum = 14;
        irel.BodyNum = 0;
        irel.Hand1Num = 1;
        irel.Hand2Num = 4;
        irel.Bonealpha = 0;
        irel.alpha = 1;
        irel.x = 470;
        hesk.HeadNum = 15;
        hesk.BodyNum = 3;
        hesk.LegNum = 2;
        hesk.Hand1Num = 4;
        hesk.Bone2 = 1;
        hesk.alpha = 1;
        hesk.x = 320;
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->P2 = true;
        bg->Grad1 = true;
        bg->Grad1c = Colors::Cyan;
        bg->Grad1y = 0;
        bg->Grad1alpha = 1;
        bg->Grad2 = true;
        bg->Grad2c = Colors::Yellow;
        bg->Grad2y = 0;
        bg->Grad2alpha = 1;
    }
    if (Obj_Arena_Arena* arena = CurrentArena()) arena->Resize(125, 125);
    CurrentRecords().Player.SetState(Colors::Blue, true);
}

// 11300-11750: gravity, slams to every side, swords and two bobbing bars.
void Slams(Wave_P2& w, const Timeline& tl) {
    GameRecords& rec = Records(w);
    Obj_Enemy_5* f = w.FightSet();
    if (tl.at(11300)) AllThreeBack(f);
    if (tl.during(11300, 11600)) FadeCover(w.Top, -0.03);
    if (f) {
        Alternate(tl, f->Irel, 4, 14, 15, 11300, 11750);
        Alternate(tl, f->HESK, 6, 15, 16, 11300, 11750);
    }
    if (tl.at(11330) || tl.at(11390) || tl.at(11450)) RandomSlam(tl);
    if (tl.at(11510)) GlyphRow(300, 10);
    if (tl.at(11550)) {
        rec.Player.Slam(0, true);
        MakeBoneWall({.at = {320, 377}, .scale = {20, 10}, .warn = 10, .hold = 160});
    }
    if (tl.at(11565)) {
        rec.Player.Slam(90, true);
        MakeBoneWall({.at = {377, 320}, .angle = 90, .scale = {20, 10}, .warn = 10, .hold = 145});
    }
    if (tl.at(11580)) {
        rec.Player.Slam(180, true);
        MakeBoneWall({.at = {320, 262}, .angle = 180, .scale = {20, 10}, .warn = 10, .hold = 130});
    }
    if (tl.at(11595)) {
        rec.Player.Slam(-90, true);
        MakeBoneWall({.at = {262, 320}, .angle = -90, .scale = {20, 10}, .warn = 10, .hold = 115});
    }
    if (tl.at(11610)) {
        rec.Player.SetState(Colors::Red, true);
        if (qv::Instance* soul = w.game().find(rec.Player.Soul)) soul->rotation = 0;
        LoadSword({.at = {320, 320}, .fireAfter = 30});
    }
    if (tl.at(11620)) LoadSword({.at = {320, 320}, .angle = 45, .fireAfter = 30});
    if (tl.at(11630)) LoadSword({.at = {320, 320}, .angle = 90, .fireAfter = 30});
    if (tl.at(11700)) {
        Play(Snd_BoneRise);
        BobbingBar(420, Colors::Orange, -0.07);
        BobbingBar(220, Colors::Cyan, 0.07);
    }
    if (tl.during(11730, 11750)) FadeCover(w.Top, 0.08);
}

// 11750-12200: back in the middle, boxed in by walls, and a volley that fires on one frame.
void Volley(Wave_P2& w, const Timeline& tl) {
    GameRecords& rec = Records(w);
    Obj_Enemy_5* f = w.FightSet();
    if (tl.at(11750)) rec.Player.MoveTo(320, 320);
    if (tl.during(11750, 12190)) FadeCover(w.Top, -0.03);
    if (f) {
        Alternate(tl, f->Irel, 4, 16, 17, 11750, 12200);
        Alternate(tl, f->HESK, 6, 15, 16, 11750, 12200);
        Alternate(tl, f->Zenk, 8, 22, 23, 11750, 11780);
        Alternate(tl, f->Zenk, 8, 24, 25, 11800, 12200);
    }
    if (tl.at(11760)) {
        MakeBone({.at = {220, 220}, .color = Colors::Orange, .speed = {4, 0}, .halfLength = 95});
        MakeBone({.at = {420, 420}, .color = Colors::Cyan, .speed = {-4, 0}, .halfLength = 95});
    }
    if (tl.at(11780)) {
        MakeBone({.at = {420, 220}, .speed = {-4, 0}, .halfLength = 95});
        MakeBone({.at = {220, 420}, .speed = {4, 0}, .halfLength = 95});
    }
    if (tl.at(11830)) BoxOfWalls(20.5, 24.5, 24.5, 20.5);
    if (tl.at(11870)) BoxOfWalls(24.5, 20.5, 22.5, 22.5);
    if (tl.at(11900)) BoxOfWalls(22.5, 22.5, 20.5, 24.5);
    if (tl.every(5, 11930, 11980)) {
        double tx = RandomWhole(240, 400);
        MakeOB({.from = {-20, -20},
                .to = {tx, 170},
                .toAngle = AimAtSoul(tx, 170),
                .ease = 8,
                .fireAfter = 12180 - tl.t(),
                .fire = false});
    }
    if (tl.at(11930)) rec.Player.SetState(Colors::Blue, true);
    if (tl.at(11940)) GlyphRow(370, 5, 4);
    if (tl.at(11980)) Bars(-4, {{420, 210}, {430, 210}, {420, 430}, {430, 430}});
    if (tl.at(12000))
        MakeOB(
            {.from = {-20, 250}, .angle = 90, .to = {170, 250}, .toAngle = 90, .ease = 8, .fireAfter = 180});
    if (tl.at(12050)) Bars(-4, {{420, 250}, {430, 250}, {420, 470}, {430, 470}});
    if (tl.at(12080)) Bars(4, {{220, 250}, {210, 250}, {220, 470}, {210, 470}});
    if (tl.during(12190, 12200)) FadeCover(w.Top, 0.12);
}

// The tableau's five glyphs, each with the frame it starts to fall from; x 272 is the first one
// at the front of bone1s, x 368 the fifth.
struct Drop {
    double x, from;
};
constexpr Drop kDrops[] = {{272, 12450}, {344, 12480}, {296, 12500}, {368, 12520}, {320, 12540}};
constexpr double kFirstGlyphX = 272, kGlyphGap = 24;

// 12200: everything moving goes, the camera comes to rest, and the members stand still over a
// black bar with five glyphs on it.
void SetTableau(Wave_P2& w) {
    // Bones are all that is left that could still hurt; the fired blasters fade by themselves.
    w.game().each<Obj_Bone>([](Obj_Bone& bone) { bone.Remove(); });
    RemoveDriftingPieces();
    Camera_Focus_Ext(320, 240, 640, 480, 1);
    Camera_MoveTo_Ext(0, 0, 0);
    if (Obj_Enemy_5* f = w.FightSet()) {
        Puppet &zenk = f->Zenk, &irel = f->Irel, &hesk = f->HESK;
        zenk.HeadNum = 26;
        zenk.BodyNum = 0;
        zenk.alpha = 1;
        zenk.x = 170;
        irel.HeadNum = 18;
        irel.BodyNum = 0;
        irel.Hand1Num = 1;
        irel.Hand2Num = 1;
        irel.alpha = 1;
        irel.x = 470;
        hesk.HeadNum = 24;
        hesk.BodyNum = 2;
        hesk.LegNum = 1;
        hesk.Hand1Num = 1;
        hesk.Bone2 = 0;
        hesk.alpha = 1;
        f->Orvath.HeadNum = 1;
        f->Orvath.alpha = 0.7;
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->P2 = false;
        bg->Grad1 = false;
        bg->Grad2 = false;
        bg->DtmEye = false;
    }
    if (auto* creeper =
            w.game().find<Obj_Bone>(MakeBone({.at = {220, 377}, .speed = {0.2, 0}, .halfLength = 20})))
        creeper->PositionTag = "Bottom";
    w.bone1 = CreateSprite(Spr_Pixel, 320, 257, Layer.Arena - 1);
    if (qv::Instance* bar = w.game().find(w.bone1)) {
        bar->blend = Colors::Black;
        bar->xscale = 320;
        bar->yscale = 5;
    }
    for (int i = 1; i <= 5; ++i)
        w.bone1s.insert(w.bone1s.begin(), OrvathAttack(320 - 24 * (i - 3), 257, 0, 0));
}

// 12200 on: the tableau, the glyphs dropping one by one, and the black that stays.
void Closing(Wave_P2& w, const Timeline& tl) {
    Obj_Enemy_5* f = w.FightSet();
    if (tl.at(12200)) SetTableau(w);
    if (tl.during(12250, 12450)) FadeCover(w.Top, -0.005);
    if (f && tl.at(12450)) f->HESK.HeadNum = 25;
    if (tl.during(12450, 12750) && w.bone1s.size() >= std::size(kDrops))
        for (const Drop& d : kDrops)
            if (tl.t() >= d.from) Fall(w.bone1s[size_t((d.x - kFirstGlyphX) / kGlyphGap)]);
    if (f && tl.at(12750)) {
        f->HESK.HeadNum = 26;
        f->Irel.HeadNum = 19;
        f->Zenk.HeadNum = 27;
    }
    if (tl.since(13100) >= 0) {
        if (qv::Instance* cover = w.game().find(w.Top)) cover->blend = Colors::Black;
        FadeCover(w.Top, 0.025);
    }
}

}  // namespace

void Wave_P2::Finale(const Timeline& tl) {
    if (tl.t() < 11300) return;
    Slams(*this, tl);
    Volley(*this, tl);
    Closing(*this, tl);
}

}  // namespace quorvane
