#pragma once
// A headless game with one boss enemy, and ways to read what it composes and what it draws.
#include <string_view>
#include <vector>

#include "../core/fixture.hpp"
#include "assets/sprite_ids.hpp"
#include "puppets/puppets.hpp"

namespace quorvane::testing {

struct PuppetFixture : GameFixture {
    // A fresh enemy object n on an otherwise empty stage.
    PuppetEnemy& Summon(int n) {
        game->destroyAll();
        int id = CreatePuppetEnemy(n, 0, 0);
        return *game->find<PuppetEnemy>(id);
    }
    template <class T>
    T& SummonAs(int n) {
        return dynamic_cast<T&>(Summon(n));
    }
    // The parts at puppet clock t.
    static std::vector<PartDraw> ComposeAt(PuppetEnemy& e, double t) {
        e.timer = t;
        Parts parts;
        e.Compose(parts);
        return parts.list();
    }
    // The first drawn frame of enemy n after pose() has written its records.
    template <class Pose>
    qv::Image FirstFrame(int n, Pose pose) {
        PuppetEnemy& e = Summon(n);
        pose(e);
        game->stepFrame();
        return game->renderer().frame();
    }
};

inline std::vector<const PartDraw*> All(const std::vector<PartDraw>& parts, qv::SpriteId sprite) {
    std::vector<const PartDraw*> out;
    for (const PartDraw& p : parts)
        if (sprite == p.sprite) out.push_back(&p);
    return out;
}
inline const PartDraw* Find(const std::vector<PartDraw>& parts, qv::SpriteId sprite) {
    auto all = All(parts, sprite);
    return all.empty() ? nullptr : all.front();
}
inline bool Drawn(const std::vector<PartDraw>& parts, qv::SpriteId sprite) {
    return Find(parts, sprite);
}
// A part's sprite by name, for the checks on families of names.
inline std::string_view Name(const PartDraw& d) {
    return d.sprite >= 0 && d.sprite < int(kSpriteNames.size()) ? kSpriteNames[size_t(d.sprite)] : "";
}

inline bool SameImage(const qv::Image& a, const qv::Image& b) {
    return a.w == b.w && a.h == b.h && a.px == b.px;
}
inline int LitPixels(const qv::Image& img) {
    int n = 0;
    for (const qv::Rgba& p : img.px) n += p.r + p.g + p.b > 0;
    return n;
}

}  // namespace quorvane::testing
