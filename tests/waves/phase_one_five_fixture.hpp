#pragma once
// A battle that opens with phase 1.5 (the wave counter one below it, as --wave 2 gives), headless
// and without pictures, and the steps the timeline tests take through it.
#include <gtest/gtest.h>

#include "../content_fixture.hpp"
#include "core/globals.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/p15/wave_p15.hpp"

namespace quorvane::testing {

struct PhaseOneFiveBattle : ContentFixture {
    void SetUp() override {
        ContentFixture::SetUp();
        game->setRasterEnabled(false);
        rec().Wave = 2;
        game->startRoom(game->roomIndex("Room_Battle"));
        game->stepFrame();
    }
    Wave_P15* Wave() { return game->first<Wave_P15>(); }
    // Steps until the controller's counter reads `frame` after its step.
    void RunTo(int frame) {
        while (Wave() && Wave()->timer < frame) game->stepFrame();
        ASSERT_TRUE(Wave());
        ASSERT_EQ(Wave()->timer, frame);
    }
    qv::Instance* Find(int id) { return game->find(id); }
    Obj_Enemy_2* FirstSet() { return game->find<Obj_Enemy_2>(rec().Enemy); }
    Obj_Enemy_3* SecondSet() { return game->find<Obj_Enemy_3>(rec().Enemy); }
};

}  // namespace quorvane::testing
