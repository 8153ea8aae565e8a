#include "catalogue.hpp"

#include "runtime/game.hpp"

namespace quorvane {

namespace {
// Music tracks are numbers 1, 8, 12, 13, 20, 31, 37 and 39; the rest are effects and text voices.
// Stand-ins: 12 (Snd_MusicP05), 13 (Snd_MusicP1) and 20 (Snd_MusicP15) are short placeholder
// pieces until their phases get their full-length tracks; they end early and the phase runs on in silence.
constexpr SoundEntry kSounds[] = {
    {-1, "Snd_Choice", 0.5},     {-1, "Snd_Slice", 0.6},      {-1, "Snd_Heal", 0.6},
    {-1, "Snd_Hurt", 0.6},       {-1, "Snd_Run", 0.6},        {-1, "Snd_Die", 0.6},
    {-1, "Snd_Break", 0.6},      {1, "Snd_GameOverMusic", 1}, {3, "Snd_KnifeAppear", 1},
    {4, "Snd_SoulShot", 1},      {6, "Snd_SoulTurn", 1},      {7, "Snd_Save", 1},
    {8, "Snd_MenuMusic", 1},     {9, "Snd_KnifeFire", 1},     {10, "Snd_Victory", 1},
    {11, "Snd_VoiceMonster", 1}, {12, "Snd_MusicP05", 1},     {13, "Snd_MusicP1", 1},
    {14, "Snd_Impact", 1},       {15, "Snd_BoneWallWarn", 1}, {16, "Snd_Voice", 1},
    {17, "Snd_Assist", 1},       {18, "Snd_Dust", 1},         {19, "Snd_Damage", 1},
    {20, "Snd_MusicP15", 1},     {21, "Snd_Logo", 1},         {22, "Snd_BlasterCharge", 1},
    {24, "Snd_TitleHit", 1},     {25, "Snd_Blip", 1},         {27, "Snd_VoiceDefault", 1},
    {28, "Snd_Select", 1},       {29, "Snd_Call", 1},         {30, "Snd_Encounter", 1},
    {31, "Snd_BattleMusic", 1},  {32, "Snd_BlasterFire", 1},  {34, "Snd_SwordIntro", 1},
    {36, "Snd_SwordFire", 1},    {37, "Snd_IntroMusic", 1},   {38, "Snd_BoneRise", 1},
    {39, "Snd_MusicP2", 1},
};

constexpr FontEntry kFonts[] = {
    {0, "Font_Plain"},         {1, "Font_Monologue"}, {2, "Font_OWMenu2"},   {3, "Font_Text"},
    {4, "Font_Miss"},          {6, "Font_Enemy"},     {7, "Font_Drune"},     {8, "Font_Dialogue"},
    {9, "Font_EnemyDialogue"}, {10, "Font_UI"},       {-1, "Font_Wingding"},
};
}  // namespace

const SoundEntry* SoundCatalogue(size_t& count) {
    count = std::size(kSounds);
    return kSounds;
}

const char* SoundName(int number) {
    for (const SoundEntry& s : kSounds)
        if (s.number == number && number >= 0) return s.name;
    return nullptr;
}

const FontEntry* FontCatalogue(size_t& count) {
    count = std::size(kFonts);
    return kFonts;
}

const qv::Font* FontByNumber(int number) {
    for (const FontEntry& f : kFonts)
        if (f.number == number && number >= 0) return qv::game().assets().font(f.name);
    return nullptr;
}

const qv::Font* FontByName(const std::string& name) {
    return qv::game().assets().font(name);
}

std::string MissingCatalogueAsset(const qv::AssetStore& assets) {
    for (const SoundEntry& s : kSounds)
        if (!assets.sound(s.name)) return std::string("sounds/") + s.name + ".wav";
    for (const FontEntry& f : kFonts)
        if (!assets.font(f.name)) return std::string("fonts/") + f.name;
    return {};
}

int PlaySound(const char* name, double priority) {
    return qv::game().mixer().play(name, priority, false, 1);
}

}  // namespace quorvane
