#pragma once
// The catalogue: sounds by name and by number, fonts by number and name.
#include <string>

#include "runtime/assets.hpp"

namespace quorvane {

struct SoundEntry {
    int number;  // -1: started only by name
    const char* name;
    double priority;  // for sounds started by name
};

// Every sound of the game, in catalogue order.
const SoundEntry* SoundCatalogue(size_t& count);
const char* SoundName(int number);  // nullptr for numbers the game does not use

struct FontEntry {
    int number;  // -1: not referred to by number
    const char* name;
};
const FontEntry* FontCatalogue(size_t& count);
const qv::Font* FontByNumber(int number);
const qv::Font* FontByName(const std::string& name);

// The first catalogue name the baked assets lack, as the file it should have come from
// ("sounds/Snd_Hurt.wav", "fonts/Font_Text"); empty when every sound and font is there.
std::string MissingCatalogueAsset(const qv::AssetStore& assets);

// A sound by name at its own level (gain 1, never looped), with a playback priority.
int PlaySound(const char* name, double priority);

}  // namespace quorvane
