#pragma once
// The catalogue: the game's sounds and fonts by their generated ids (Snd_Hurt, Font_Text), whose
// numbers are the game's own, and the start-up check that the baked assets are the ones the ids
// were generated from.
#include <string>

#include "assets/font_ids.hpp"
#include "assets/sound_ids.hpp"
#include "runtime/assets.hpp"
#include "runtime/mixer.hpp"

namespace quorvane {

const qv::Font* FontById(qv::FontId font);  // nullptr when the assets lack it
// The text engine keeps its fonts as numbers: a font's number is its id.
const qv::Font* FontByNumber(int number);

// Empty when the assets hold every sprite, sound and font this build names, under its id; else one
// line naming the first one missing or misplaced ("sprites.idx lacks Spr_Logo (sprite 17)").
std::string MissingCatalogueAsset(const qv::AssetStore& assets);

// Tells the mixer which sounds are music, for the player's music volume.
void MarkMusic(qv::Mixer& mixer);

// A sound at its own level (gain 1, never looped), with a playback priority.
int PlaySound(qv::SoundId sound, double priority);

}  // namespace quorvane
