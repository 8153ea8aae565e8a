/*
 * Steps one phase controller per frame and holds the helpers the phases share. onStep advances
 * timer, then passes the new value to the music correction and, wrapped in a Timeline, to the
 * phase's own rows. A phase finishes through EndTurn or HandOver, and both pass the controller to
 * WaveEnd.
 */
#include "wave_base.hpp"

#include "assets/sprite_ids.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "projectiles/factory.hpp"
#include "projectiles/projectile.hpp"
#include "runtime/game.hpp"
#include "soul/arena.hpp"
#include "waves/wave_host.hpp"

namespace quorvane {

namespace {
constexpr double kSheetScale = 400;  // 800 pixels: more than the view in either direction
constexpr double kOffStage = -114;
}  // namespace

void WaveBase::onStep() {
    if (Counting()) timer += 1;
    if (KeepsMusicInStep()) MusicDebugger(Records(*this).Music, timer / 60.0);
    Keys();
    // The Timeline copies timer, so a row that sets timer is seen by the rows of the next step,
    // not by later rows of this one.
    RunTimeline(Timeline(timer));
    if (alive()) Maintain();
}

void WaveBase::visitFields(qv::FieldVisitor& v) const {
    v.field("timer", timer);
    v.field("Top", Top);
}

int WaveBase::CreateSheet(Color colour, double sheetAlpha, double sheetDepth) {
    int id = CreateSprite(Spr_Pixel, 320, 240, sheetDepth);
    if (qv::Instance* sheet = qv::game().find(id)) {
        sheet->xscale = sheet->yscale = kSheetScale;
        sheet->blend = colour;
        sheet->alpha = sheetAlpha;
    }
    return id;
}

void WaveBase::StartMusic(qv::SoundId sound) {
    Records(*this).Music = LoadMusic(sound, 1, false);
}

void WaveBase::Release(int& handle) {
    RemoveHandle(handle);
    handle = kNone;
}

void WaveBase::ParkOffStage() {
    if (Obj_Arena_Arena* a = CurrentArena()) a->MoveTo(kOffStage, kOffStage);
    Records(*this).Player.MoveTo(kOffStage, kOffStage);
}

void WaveBase::EndTurn() {
    WaveEnd(*this);
}

void WaveBase::HandOver() {
    // The old turn must close first: its return to the menu state would otherwise land on top of
    // the turn WaveIntro has just begun.
    WaveEnd(*this);
    WaveIntro();
}

}  // namespace quorvane
