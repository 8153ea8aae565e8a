#pragma once
// The game from its first frame: the title room with its menu, or the game-over room.
#include <string>

#include "../content_fixture.hpp"
#include "frontend/credits.hpp"
#include "frontend/game_over.hpp"
#include "frontend/title_menu.hpp"

namespace quorvane {
inline void PrintTo(TitlePage p, std::ostream* os) {
    *os << ToString(p);
}
}  // namespace quorvane

namespace quorvane::testing {

struct FrontendFixture : ContentFixture {
    void SetUp() override {
        ContentFixture::SetUp();
        game->setRasterEnabled(false);  // draw events still run; pixel tests turn it back on
    }

    Obj_Menu* menu() { return game->first<Obj_Menu>(); }
    Obj_CreditsDrawer* drawer() { return game->first<Obj_CreditsDrawer>(); }
    GameOverSystem* gameOver() { return game->first<GameOverSystem>(); }

    // Skip the opening and let the entries settle: the menu answers keys from frame 480.
    void ToMenu() {
        Press(qv::Key::C);
        Steps(int(Obj_Menu::kMenuAt) - 359 + 30);
    }
    void OpenCredits() {
        ToMenu();
        Press(qv::Key::Down);
        Press(qv::Key::Down);
        Press(qv::Key::Z);
    }

    // Sounds of that name started from frame `since` on: the whole run, or the log's recent frames.
    int Started(const std::string& name, long since = 0) const {
        if (since == 0) return int(game->mixer().starts(name));
        EXPECT_GT(since, game->frameNumber() - qv::Mixer::kLogFrames) << "older than the log keeps";
        int n = 0;
        for (const qv::SoundLogEntry& e : game->mixer().log()) n += e.name == name && e.frame >= since;
        return n;
    }
    bool Looped(const std::string& name) const {
        for (const qv::SoundLogEntry& e : game->mixer().log())
            if (e.name == name) return e.loop;
        return false;
    }
};

}  // namespace quorvane::testing
