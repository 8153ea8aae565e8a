#pragma once
// The headless game with every room and record installed, as the executable starts it.
#include "app/content.hpp"
#include "core/fixture.hpp"

namespace quorvane::testing {

struct ContentFixture : GameFixture {
    void Install(qv::Game& g) override {
        std::string error;
        ASSERT_TRUE(installContent(g, LaunchOptions{}, error)) << error;
    }
};

}  // namespace quorvane::testing
