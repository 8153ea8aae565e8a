#pragma once
// The assembled game in the overworld room, saving into a folder of its own.
#include "../content_fixture.hpp"
#include "../support/scratch.hpp"
#include "overworld/map_basics.hpp"
#include "overworld/menu.hpp"
#include "overworld/overworld_system.hpp"
#include "overworld/things.hpp"
#include "overworld/walker.hpp"
#include "text/text_box.hpp"

namespace quorvane::testing {

struct OverworldFixture : ContentFixture {
    qvtest::ScratchDir saves;

    void SetUp() override {
        ContentFixture::SetUp();
        game->setSaveDir(saves.path().string());
        game->setRasterEnabled(false);
        Enter();
    }
    // Enters the overworld room as a won battle does; it is built at once.
    void Enter() {
        game->gotoRoom("Room_OverWorld");
        Steps(1);
    }

    Obj_Player_Homo& walker() { return *game->find<Obj_Player_Homo>(rec().Player.Homo); }
    Obj_MenuActs& menu() { return *game->first<Obj_MenuActs>(); }
    OverWorldSystem& system() { return *game->first<OverWorldSystem>(); }
    TextCreater* openText() { return game->find<TextCreater>(rec().OverWorldDialogue); }
    // Puts the walker somewhere, its probe with it.
    void Place(double x, double y) {
        walker().x = x;
        walker().y = y;
        walker().ResetCollision();
    }
    void Hold(qv::Key k, int frames) {
        game->input().setKey(k, true);
        Steps(frames);
        game->input().setKey(k, false);
    }
    // A key down for one frame, then a frame without it.
    void Tap(qv::Key k) {
        Press(k);
        Steps(1);
    }
    // Types the open text out (X) and closes it on the next frame (Z).
    void ReadText() {
        Tap(qv::Key::X);
        Tap(qv::Key::Z);
    }
    // Stands below the save point and below the character, in reach.
    void BelowSavePoint() { Place(192, 272); }
    void BelowNpc() { Place(128, 276); }
};

}  // namespace quorvane::testing
