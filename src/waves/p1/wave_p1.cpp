#include "wave_p1.hpp"

#include <cmath>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "core/angles.hpp"
#include "core/camera.hpp"
#include "core/catalogue.hpp"
#include "core/globals.hpp"
#include "projectiles/bone.hpp"
#include "projectiles/factory.hpp"
#include "puppets/enemies.hpp"
#include "runtime/format.hpp"
#include "runtime/game.hpp"
#include "waves/backdrop.hpp"
#include "waves/stage_sprites.hpp"

namespace quorvane {

namespace {

constexpr int kPhaseOnePuppets = 2;
constexpr int kSpokes = 10;
constexpr double kSpokeHalfLength = 95;  // 190 pixels: at radius 120 wholly outside the arena
constexpr int kCoverLiftEnd = 520;
constexpr double kWanderReach = 1.25;  // the curve's -10 .. 10 become 12.5 pixels

}  // namespace

Obj_Enemy_1* Wave_P1::Group() const {
    return game().find<Obj_Enemy_1>(Records(*this).Enemy);
}

void Wave_P1::onCreate() {
    GameRecords& rec = Records(*this);
    timer = 0;
    Top = MakeBar(320, 240, Layer.Top, 400, 320, Colors::Black, 1);
    rec.Hurt.Mode = 2;  // karma damage for every projectile from here on
    StartMusic(Snd_MusicP1);
    // Phase 0.5 leaves its puppet set behind; a battle that starts here (practice) has the
    // battle's own first enemy, so the set is summoned now.
    if (!Group()) ReplaceEnemy(kPhaseOnePuppets);
    Obj_Enemy_1* group = Group();
    if (group) group->Irel.ShakeMode = 1;
    MakeShaker();
    if (group) {
        group->Vosk.alpha = group->HESK.alpha = group->Irel.alpha = 0;
        group->Vosk.HeadNum = group->Vosk.BodyNum = 0;
        group->HESK.HeadNum = 3;
        group->HESK.BodyNum = 0;
        group->Irel.HeadNum = group->Irel.BodyNum = 0;
    }
    if (Obj_BG* bg = CurrentBackdrop()) {
        bg->P1 = true;
        bg->DtmAlpha = 0;
    }
    MakeRing();
}

// Each channel starts at 0 and then passes five random values in -10 .. 10, drawn once.
void Wave_P1::MakeShaker() {
    std::vector<std::vector<AnimPoint>> channels(2);
    for (auto& points : channels) {
        points.push_back({0, 0});
        for (int at = 200; at <= 1000; at += 200)
            points.push_back({double(at), double(game().random().range(-1000, 1000))});
    }
    ScreenShaker = AnimCreater(2, channels);
}

// Ten spokes of 190 pixels, growing outward from their base; the list runs from the last made.
void Wave_P1::MakeRing() {
    for (int i = 1; i <= kSpokes; ++i) {
        int id = MakeBone({.at = {0, 0}, .angle = i * 36.0, .halfLength = kSpokeHalfLength});
        if (auto* bone = game().find<Obj_Bone>(id)) bone->PositionTag = "Bottom";
        bones.insert(bones.begin(), RingBone{id, kRingRadius});
    }
}

// The wander and the first lift of the cover run on the frame as it came; the skip follows.
void Wave_P1::Keys() {
    Wander();
    if (timer <= kCoverLiftEnd)
        if (qv::Instance* cover = game().find(Top)) cover->alpha -= 0.01;
    Skip();
}

// The view's centre drifts along the curve, forth and back every 628 frames.
void Wave_P1::Wander() {
    const double p = 0.5 + 0.5 * std::sin(0.01 * timer);
    const double cx = AnimGetNum(AnimGetChannel(ScreenShaker, 0), p);
    const double cy = AnimGetNum(AnimGetChannel(ScreenShaker, 1), p);
    Camera_Focus_Ext(320 + kWanderReach * cx, 240 + kWanderReach * cy, 640, 480, 1);
    Camera_SwayAbout(320, 240);
}

// C up to frame 1000 starts the fight at once; the music follows on the next step.
void Wave_P1::Skip() {
    if (!game().input().pressed(qv::Key::C) || timer > kSkipFrame) return;
    timer = kSkipFrame;
    if (Obj_BG* bg = CurrentBackdrop()) bg->DtmAlpha = 1;
    if (qv::Instance* cover = game().find(Top)) cover->alpha = 0;
}

void Wave_P1::RunTimeline(const Timeline& tl) {
    if (tl.during(520, 620))
        if (Obj_BG* bg = CurrentBackdrop()) bg->DtmAlpha += 0.015;
    Contract(tl);
    Turns(tl);
    Flashes(tl);
    CloseUps(tl);
}

// The spokes turn together, 2 degrees a frame clockwise, each based `leng` from the centre and
// pointing outward.
void Wave_P1::Maintain() {
    for (const RingBone& entry : bones) {
        auto* bone = game().find<Obj_Bone>(entry.bullet);
        if (!bone) continue;
        bone->_angle -= 2;
        const double out = (bone->_angle + 90) * kDegToRad;
        bone->_x = aimx + entry.leng * std::cos(out);
        bone->_y = aimy - entry.leng * std::sin(out);
    }
}

// A frame counter in the top-left corner. Font_UI is the HUD's crisp 8 x 16 face, whose digits
// read at a glance; white stands out on the black stage and on the machine's dark parts alike.
void Wave_P1::onDraw() {
    if (const qv::Font* font = FontById(Font_UI))
        game().renderer().drawText(*font, 20, 20, qv::formatNumber(timer), Colors::White, 1);
}

void Wave_P1::RingBone::visitFields(qv::FieldVisitor& v) const {
    v.field("bullet", bullet);
    v.field("leng", leng);
}

void Wave_P1::visitFields(qv::FieldVisitor& v) const {
    WaveBase::visitFields(v);
    // The curve is held by a handle; its channels' points are the values.
    v.unlisted(ScreenShaker);
    v.beginList("ScreenShaker", 2);
    for (int k = 0; k < 2; ++k) {
        const qv::CurveChannel* channel = AnimGetChannel(ScreenShaker, k);
        v.beginList("", channel ? channel->points().size() : 0);
        if (channel)
            for (const qv::CurvePoint& point : channel->points())
                v.record("", [&] {
                    v.number("position", point.position);
                    v.number("value", point.value);
                });
        v.end();
    }
    v.end();
    v.field("bones", bones);
    v.field("aimx", aimx);
    v.field("aimy", aimy);
}

}  // namespace quorvane
