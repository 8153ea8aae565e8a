#pragma once
// A battle that opens with phase 2, headless and without pictures, the soul kept alive, and the
// steps the timeline tests take through it.
#include <gtest/gtest.h>

#include "../content_fixture.hpp"
#include "core/globals.hpp"
#include "puppets/enemies.hpp"
#include "runtime/game.hpp"
#include "waves/p2/wave_p2.hpp"

namespace quorvane::testing {

struct PhaseTwoBattle : ContentFixture {
    void SetUp() override {
        ContentFixture::SetUp();
        game->setRasterEnabled(false);
        Debug = true;  // the soul stands still through every volley: keep it alive
        game->startRoom(game->roomIndex("Room_Battle"));
        game->stepFrame();
    }
    // The C skip: the fight's puppets, at 1929.
    void SkipOpening() { Press(qv::Key::C); }
    Wave_P2* Wave() { return game->first<Wave_P2>(); }
    // Steps until the controller's counter reads `frame` after its step.
    void RunTo(double frame) {
        while (Wave() && Wave()->timer < frame) game->stepFrame();
        ASSERT_TRUE(Wave());
        ASSERT_EQ(Wave()->timer, frame);
    }
    Obj_Enemy_5* Fight() { return game->find<Obj_Enemy_5>(Enemy); }
    qv::Instance* Cover() { return game->find(Wave()->Top); }
};

}  // namespace quorvane::testing
