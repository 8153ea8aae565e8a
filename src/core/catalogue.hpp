#pragma once
// The catalogue: sounds by name and by number, fonts by number and name.
#include <string>

#include "runtime/assets.hpp"

namespace quorvane {

// The numbers of the sounds, as the game starts them through LoadMusic; named after the entries.
namespace Snd {
constexpr int GameOverMusic = 1, KnifeAppear = 3, SoulShot = 4, SoulTurn = 6, Save = 7, MenuMusic = 8,
              KnifeFire = 9, Victory = 10, VoiceMonster = 11, MusicP05 = 12, MusicP1 = 13, Impact = 14,
              BoneWallWarn = 15, Voice = 16, Assist = 17, Dust = 18, Damage = 19, MusicP15 = 20, Logo = 21,
              BlasterCharge = 22, TitleHit = 24, Blip = 25, VoiceDefault = 27, Select = 28, Call = 29,
              Encounter = 30, BattleMusic = 31, BlasterFire = 32, SwordIntro = 34, SwordFire = 36,
              IntroMusic = 37, BoneRise = 38, MusicP2 = 39;
}  // namespace Snd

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
