// Draw cost of a frame far busier than any the game shows: 1,000 rotated, tinted, half-transparent
// sprites, four full-screen cover sheets and the arena mask composited through the
// destination-alpha blend, all on one core.
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/renderer.hpp"

namespace {

using qv::BlendMode;
using qv::Rgba;

// A 16 x 16 soft disc with a white rim, a bullet's size: every texel blends, some are fully
// transparent.
qv::Sprite softDisc() {
    qv::Sprite s;
    s.name = "Spr_BenchDisc";
    s.width = s.height = 16;
    s.originX = s.originY = 8;
    qv::Image img(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double d = std::hypot(x - 7.5, y - 7.5) / 8;
            uint8_t a = d >= 1 ? 0 : uint8_t(255 * (1 - d * d));
            img.at(x, y) =
                d > 0.8 ? Rgba{255, 255, 255, a} : Rgba{uint8_t(40 + 12 * x), 90, uint8_t(200 - 9 * y), a};
        }
    s.frames.push_back(img);
    return s;
}

// Spr_Pixel: the 2 x 2 white square every cover sheet is drawn with.
qv::Sprite pixel() {
    qv::Sprite s;
    s.name = "Spr_Pixel";
    s.width = s.height = 2;
    s.originX = s.originY = 1;
    s.frames.emplace_back(2, 2, Rgba{255, 255, 255, 255});
    return s;
}

struct Placement {
    double x, y, scale, rotation, alpha;
    qv::Color color;
};

// Spread over the whole port and a little beyond it, so clipping takes part as well.
std::vector<Placement> placements(int n) {
    std::vector<Placement> out;
    for (int i = 0; i < n; ++i) {
        double t = i * 0.61803398875;
        out.push_back({std::fmod(t * 677, 700) - 30, std::fmod(t * 491, 540) - 30, 1 + (i % 4) * 0.25,
                       std::fmod(i * 37.0, 360.0), 0.4 + (i % 6) * 0.1,
                       qv::makeColor(255 - i % 128, 128 + i % 128, 200)});
    }
    return out;
}

// The scene, drawn part by part so that each part can also be timed alone.
class HeavyScene {
public:
    HeavyScene()
        : r_(store_),
          disc_(softDisc()),
          square_(pixel()),
          sprites_(placements(1000)),
          masked_(placements(200)) {
        mask_ = r_.createSurface(qv::kPortWidth, qv::kPortHeight);
        r_.setTarget(mask_);
        r_.clear(0, 0);
        r_.resetTarget();
    }

    void sprites() {
        for (const Placement& p : sprites_)
            r_.drawSprite(disc_, 0, p.x, p.y, p.scale, p.scale, p.rotation, p.color, p.alpha);
    }

    // Projectiles into the mask surface, shown only inside the arena box, as the battle does it.
    void maskComposite() {
        r_.setTarget(mask_);
        for (const Placement& p : masked_) r_.drawSprite(disc_, 0, p.x, p.y, 1, 1, p.rotation, p.color, 1);
        r_.resetTarget();
        qv::compositeMask(
            r_, mask_, [&](qv::Renderer& r) { r.drawSprite(square_, 0, 320, 320, 140, 65, 0, 0xFFFFFF, 1); });
    }

    // Cover sheets, bigger than the port as the waves make them.
    void coverSheets() {
        for (int i = 0; i < 4; ++i)
            r_.drawSprite(square_, 0, 320, 240, 400, 300, i * 3.0, qv::makeColor(20 * i, 0, 40), 0.2);
    }

    void run(benchmark::State& state, void (HeavyScene::*part)()) {
        for (auto _ : state) {
            r_.beginFrame();
            if (part)
                (this->*part)();
            else
                sprites(), maskComposite(), coverSheets();
            benchmark::DoNotOptimize(r_.frame().px.data());
            benchmark::ClobberMemory();
        }
    }

private:
    qv::AssetStore store_;
    qv::Renderer r_;
    qv::Sprite disc_, square_;
    std::vector<Placement> sprites_, masked_;
    int mask_ = -4;
};

void BM_HeavyScene(benchmark::State& state) {
    HeavyScene().run(state, nullptr);
}
void BM_HeavyScene_Sprites(benchmark::State& state) {
    HeavyScene().run(state, &HeavyScene::sprites);
}
void BM_HeavyScene_MaskComposite(benchmark::State& state) {
    HeavyScene().run(state, &HeavyScene::maskComposite);
}
void BM_HeavyScene_CoverSheets(benchmark::State& state) {
    HeavyScene().run(state, &HeavyScene::coverSheets);
}
// The fight's edge gradient (320 x 120, fading down) at x scale 2 through a view the sway turns by
// two degrees: the largest sprite of a swayed frame. smooth 0: nearest texels; 1: the smooth view.
void BM_SwayedGradient(benchmark::State& state) {
    qv::AssetStore store;
    qv::Renderer r(store);
    qv::Sprite grad;
    grad.width = 320;
    grad.height = 120;
    grad.originX = 160;
    qv::Image img(320, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) img.at(x, y) = Rgba{255, 255, 255, uint8_t(192 - 192 * y / 119)};
    grad.frames.push_back(img);
    r.setSmoothView(state.range(0) != 0);
    r.setView({3, -4, 640, 480, 2});
    r.beginFrame();
    for (auto _ : state) {
        r.drawSprite(grad, 0, 320, 0, 2, 1, 0, 0xFFFFFF, 0.8);
        benchmark::DoNotOptimize(r.frame().px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SwayedGradient)->ArgName("smooth")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

BENCHMARK(BM_HeavyScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HeavyScene_Sprites)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HeavyScene_MaskComposite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HeavyScene_CoverSheets)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
