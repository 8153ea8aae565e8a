#include "catalogue.hpp"

#include "runtime/game.hpp"

namespace quorvane {

namespace {
// Music tracks are numbers 1, 8, 12, 13, 20, 31, 37 and 39; the rest are effects and text voices.
// Stand-ins: 12 (Snd_MusicP05), 13 (Snd_MusicP1) and 20 (Snd_MusicP15) are short placeholder
// pieces until their phases get their full-length tracks; they end early and the phase runs on in silence.
constexpr SoundEntry kSounds[] = {
    {-1, "Snd_Choice", 0.5},
    {-1, "Snd_Slice", 0.6},
    {-1, "Snd_Heal", 0.6},
    {-1, "Snd_Hurt", 0.6},
    {-1, "Snd_Run", 0.6},
    {-1, "Snd_Die", 0.6},
    {-1, "Snd_Break", 0.6},
    {Snd::GameOverMusic, "Snd_GameOverMusic", 1},
    {Snd::KnifeAppear, "Snd_KnifeAppear", 1},
    {Snd::SoulShot, "Snd_SoulShot", 1},
    {Snd::SoulTurn, "Snd_SoulTurn", 1},
    {Snd::Save, "Snd_Save", 1},
    {Snd::MenuMusic, "Snd_MenuMusic", 1},
    {Snd::KnifeFire, "Snd_KnifeFire", 1},
    {Snd::Victory, "Snd_Victory", 1},
    {Snd::VoiceMonster, "Snd_VoiceMonster", 1},
    {Snd::MusicP05, "Snd_MusicP05", 1},
    {Snd::MusicP1, "Snd_MusicP1", 1},
    {Snd::Impact, "Snd_Impact", 1},
    {Snd::BoneWallWarn, "Snd_BoneWallWarn", 1},
    {Snd::Voice, "Snd_Voice", 1},
    {Snd::Assist, "Snd_Assist", 1},
    {Snd::Dust, "Snd_Dust", 1},
    {Snd::Damage, "Snd_Damage", 1},
    {Snd::MusicP15, "Snd_MusicP15", 1},
    {Snd::Logo, "Snd_Logo", 1},
    {Snd::BlasterCharge, "Snd_BlasterCharge", 1},
    {Snd::TitleHit, "Snd_TitleHit", 1},
    {Snd::Blip, "Snd_Blip", 1},
    {Snd::VoiceDefault, "Snd_VoiceDefault", 1},
    {Snd::Select, "Snd_Select", 1},
    {Snd::Call, "Snd_Call", 1},
    {Snd::Encounter, "Snd_Encounter", 1},
    {Snd::BattleMusic, "Snd_BattleMusic", 1},
    {Snd::BlasterFire, "Snd_BlasterFire", 1},
    {Snd::SwordIntro, "Snd_SwordIntro", 1},
    {Snd::SwordFire, "Snd_SwordFire", 1},
    {Snd::IntroMusic, "Snd_IntroMusic", 1},
    {Snd::BoneRise, "Snd_BoneRise", 1},
    {Snd::MusicP2, "Snd_MusicP2", 1},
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
