#pragma once
// A headless game in an empty room, with a text box helper and pixel probes of the finished frame.
#include <set>
#include <tuple>

#include "../core/fixture.hpp"
#include "core/catalogue.hpp"
#include "text/text_box.hpp"

namespace quorvane::testing {

constexpr double kBoxX = 100, kBoxY = 100;

struct Rect {
    int x0, y0, x1, y1;  // inclusive-exclusive
};

// Bounds of the non-black pixels of a region; empty (x0 > x1) when there are none.
struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
    bool operator==(const Ink&) const = default;
    bool operator<(const Ink& o) const { return std::tie(x0, y0, x1, y1) < std::tie(o.x0, o.y0, o.x1, o.y1); }
};

struct TextBoxFixture : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        // An empty room: nothing but the boxes draws.
        game->startRoom(game->addRoom({"Room_TextTest", [](qv::Game&) {}}));
    }

    TextCreater* Box(const Pages& pages, double speed = 5, qv::FontId font = Font_Dialogue) {
        return CreateText(kBoxX, kBoxY, 200, pages, font, Snd_Voice, speed);
    }

    int Blips() const { return Sounds("Snd_Voice"); }

    const qv::Image& Frame() { return game->renderer().frame(); }

    Ink InkOf(const Rect& r) {
        Ink ink;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const qv::Rgba p = Frame().at(x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
            }
        return ink;
    }

    // The distinct colours of the non-black pixels of a region.
    std::set<std::tuple<int, int, int>> ColoursOf(const Rect& r) {
        std::set<std::tuple<int, int, int>> out;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const qv::Rgba p = Frame().at(x, y);
                if (p.r || p.g || p.b) out.insert({p.r, p.g, p.b});
            }
        return out;
    }

    static int Width(const char32_t* s, qv::FontId font = Font_Dialogue) {
        return qv::Renderer::textWidth(*FontById(font), s);
    }
};

}  // namespace quorvane::testing
