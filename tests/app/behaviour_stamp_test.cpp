// The stamp follows what steers a run, not how it looks or sounds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/behaviour_stamp.hpp"

namespace quorvane::app {
namespace {

// Builds the same sprite and sound afresh on each call and lets change alter them before they
// enter the store, so two stamps can differ only through what change did.
uint64_t StampOf(const std::function<void(qv::Sprite&, std::vector<int16_t>&)>& change) {
    qv::Sprite sprite;
    sprite.name = "Spr_Thing";
    sprite.width = sprite.height = 4;
    sprite.originX = sprite.originY = 2;
    sprite.bbox = {0, 0, 3, 3};
    sprite.frames.assign(2, qv::Image(4, 4, qv::Rgba{255, 255, 255, 255}));
    std::vector<int16_t> samples(100, 0);
    change(sprite, samples);
    qv::AssetStore assets;
    assets.addSprite(sprite);
    assets.addSound(qv::MadeSound("Snd_Thing", std::move(samples)));
    return behaviourStamp(assets);
}

TEST(BehaviourStamp, ChangesWithWhatSteersARunOnly) {
    const uint64_t plain = StampOf([](qv::Sprite&, std::vector<int16_t>&) {});
    // Equal input must give an equal stamp; without this the differing stamps below would prove
    // nothing.
    EXPECT_EQ(StampOf([](qv::Sprite&, std::vector<int16_t>&) {}), plain);
    struct Case {
        const char* what;
        std::function<void(qv::Sprite&, std::vector<int16_t>&)> change;
        bool steers;
    };
    const Case cases[] = {
        {"collision box", [](qv::Sprite& s, std::vector<int16_t>&) { s.bbox.right = 2; }, true},
        {"origin", [](qv::Sprite& s, std::vector<int16_t>&) { s.originY = 1; }, true},
        {"frame count", [](qv::Sprite& s, std::vector<int16_t>&) { s.frames.pop_back(); }, true},
        {"sound length", [](qv::Sprite&, std::vector<int16_t>& d) { d.push_back(0); }, true},
        {"pixels",
         [](qv::Sprite& s, std::vector<int16_t>&) {
             // One pixel turns transparent while bbox keeps its set value, so the look changes and
             // the collision does not.
             s.frames[0].at(1, 1) = qv::Rgba{0, 0, 0, 0};
         },
         false},
        {"samples", [](qv::Sprite&, std::vector<int16_t>& d) { d[5] = 300; }, false},
    };
    // The comparison with steers works both ways: the first four rows must change the stamp, and
    // the pixel and sample rows must leave it equal to plain.
    for (const Case& c : cases) EXPECT_EQ(StampOf(c.change) != plain, c.steers) << c.what;
}

}  // namespace
}  // namespace quorvane::app
