/*
 * Runs a second soul, steered by the letter keys, on the movement and colour code it inherits from
 * SoulBody. Its step steers and colours it, and its end step places the boxes and then tests for a
 * landing. It is looked up by type rather than by a stored handle, so MakeExtraSoul removes the
 * previous one first.
 */
#include "extra_soul.hpp"

#include "assets/sound_ids.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "runtime/game.hpp"
#include "soul.hpp"

namespace quorvane {

Obj_Player_ExtraSoul* CurrentExtraSoul() {
    if (!qv::Game::hasCurrent()) return nullptr;
    return qv::game().first<Obj_Player_ExtraSoul>();
}

int PlayerRecord::MakeExtraSoul(double nx, double ny) {
    if (Obj_Player_ExtraSoul* previous = CurrentExtraSoul()) previous->Remove();
    return qv::game().create<Obj_Player_ExtraSoul>(nx, ny, Layer.Player)->id();
}

void Obj_Player_ExtraSoul::SetState(Color mode, bool withSound) {
    speed = 0;
    direction = 270;
    State = mode;
    if (withSound) LoadMusic(Snd_SoulTurn, 0.6, false);
}

void Obj_Player_ExtraSoul::Dir(double angle, bool withSound) {
    if (withSound) LoadMusic(Snd_SoulTurn, 0.6, false);
    // An angle of 0 gives -90, the same heading as the 270 that SetState sets.
    direction = angle - 90;
}

void Obj_Player_ExtraSoul::Slam(double angle, bool withShadow) {
    direction = angle - 90;
    slam = true;
    if (withShadow) Flash(angle);
}

void Obj_Player_ExtraSoul::Flash(double angle) {
    MakeShadow("Big", Colors::Blue, angle);
}

void Obj_Player_ExtraSoul::Remove() {
    RemoveSatellites();
    destroy();
}

void Obj_Player_ExtraSoul::onStep() {
    HideCoverShield();
    SteerByMode(kLetterKeys);
    UpdateColour();
}

void Obj_Player_ExtraSoul::onEndStep() {
    // Copying the main soul's alpha makes its blinking and hiding show here as well.
    if (Obj_Player_Soul* main = MainSoul()) alpha = main->alpha;
    PlaceBoxes(8);
    // Lands at once, with a one-pixel jolt instead of the main soul's shake.
    if (State == SoulMode::Blue && GroundTest() && slam) {
        Camera_Shake(1, -1);
        slam = false;
        LoadMusic(Snd_Impact, 0.6, false);
    }
}

}  // namespace quorvane
