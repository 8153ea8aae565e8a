/*
 * Passes generated ids to the running game's asset store and mixer. The asset check and the music
 * marking take their store or mixer as an argument instead, so they do not go through qv::game().
 */
#include "catalogue.hpp"

#include "assets/sprite_ids.hpp"
#include "runtime/game.hpp"

namespace quorvane {

const qv::Font* FontById(qv::FontId font) {
    return qv::game().assets().font(font);
}

const qv::Font* FontByNumber(int number) {
    return FontById(qv::FontId{number});
}

std::string MissingCatalogueAsset(const qv::AssetStore& assets) {
    return assets.mismatch({kSpriteNames, kSoundNames, kFontNames});
}

// A track left out of this list is not marked here, so new music needs an entry.
void MarkMusic(qv::Mixer& mixer) {
    for (qv::SoundId music : {Snd_GameOverMusic, Snd_MenuMusic, Snd_MusicP05, Snd_MusicP1, Snd_MusicP15,
                              Snd_BattleMusic, Snd_IntroMusic, Snd_MusicP2, Snd_Victory})
        mixer.setMusic(music, true);
}

int PlaySound(qv::SoundId sound, double priority) {
    return qv::game().mixer().play(sound, priority, false, 1);
}

}  // namespace quorvane
