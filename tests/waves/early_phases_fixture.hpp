#pragma once
// A battle that opens with phase 0.5 or phase 1 (the wave counter one below), headless and without
// pictures, the soul kept alive, and the views the timeline tests take of it.
#include <gtest/gtest.h>

#include "../content_fixture.hpp"
#include "core/camera.hpp"
#include "core/globals.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/p05/wave_p05.hpp"
#include "waves/p1/wave_p1.hpp"

namespace quorvane::testing {

struct EarlyPhases : ContentFixture {
    // The battle with the counter at `wave`: 0 opens phase 0.5, 1 phase 1.
    void Open(double wave) {
        game->setRasterEnabled(false);
        rec().Debug = true;
        rec().Wave = wave;
        game->startRoom(game->roomIndex("Room_Battle"));
        game->stepFrame();
    }
    Wave_P05* Intro() { return game->first<Wave_P05>(); }
    Wave_P1* Fight() { return game->first<Wave_P1>(); }
    Obj_Enemy_1* Group() { return game->find<Obj_Enemy_1>(rec().Enemy); }
    // Steps until the controller's counter reads `frame` after its step.
    template <class Wave>
    void RunTo(double frame) {
        while (game->first<Wave>() && game->first<Wave>()->timer < frame) game->stepFrame();
        ASSERT_TRUE(game->first<Wave>());
        ASSERT_EQ(game->first<Wave>()->timer, frame);
    }
    qv::Instance* Piece(int id) { return game->find(id); }
    // The centre of the wanted view.
    Point ViewCentre() { return {Camera_X() + Camera_Xscale() / 2, Camera_Y() + Camera_Yscale() / 2}; }
};

}  // namespace quorvane::testing
