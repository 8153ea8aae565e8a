// Draw cost of a frame far busier than any the game shows: 1,000 rotated, tinted, half-transparent
// sprites, four full-screen cover sheets and the arena mask composited through the
// destination-alpha blend, all on one core.
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/renderer.hpp"

namespace {

using qv::BlendMode;
using qv::Rgba;

// A 24 x 24 soft disc with a white rim: every texel blends, some are fully transparent.
qv::Sprite softDisc() {
    qv::Sprite s;
    s.name = "Spr_BenchDisc";
    s.width = s.height = 24;
    s.originX = s.originY = 12;
    qv::Image img(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            double d = std::hypot(x - 11.5, y - 11.5) / 12;
            uint8_t a = d >= 1 ? 0 : uint8_t(255 * (1 - d * d));
            img.at(x, y) = d > 0.8 ? Rgba{255, 255, 255, a} : Rgba{uint8_t(40 + 8 * x), 90, uint8_t(200 - 6 * y), a};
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

void BM_HeavyScene(benchmark::State& state) {
    qv::AssetStore store;
    qv::Renderer r(store);
    const qv::Sprite disc = softDisc(), square = pixel();
    const std::vector<Placement> sprites = placements(1000), masked = placements(200);
    const int mask = r.createSurface(qv::kPortWidth, qv::kPortHeight);
    r.setTarget(mask);
    r.clear(0, 0);
    r.resetTarget();

    for (auto _ : state) {
        r.beginFrame();
        for (const Placement& p : sprites)
            r.drawSprite(disc, 0, p.x, p.y, p.scale, p.scale, p.rotation, p.color, p.alpha);

        // Projectiles into the mask surface, shown only inside the arena box.
        r.setTarget(mask);
        for (const Placement& p : masked) r.drawSprite(disc, 0, p.x, p.y, 1, 1, p.rotation, p.color, 1);
        r.resetTarget();
        r.setBlend(BlendMode::Off);
        r.setColorWrite(false, true);
        r.drawRect(0, 0, 639, 479, 0, 0);
        r.drawSprite(square, 0, 320, 320, 140, 65, 0, 0xFFFFFF, 1);
        r.setColorWrite(true, true);
        r.setBlend(BlendMode::DestAlpha);
        r.setAlphaTest(true, 0);
        r.drawSurface(mask, 0, 0);
        r.setAlphaTest(false);
        r.setBlend(BlendMode::Normal);
        r.setTarget(mask);
        r.clear(0, 0);
        r.resetTarget();

        // Cover sheets, bigger than the port as the waves make them.
        for (int i = 0; i < 4; ++i)
            r.drawSprite(square, 0, 320, 240, 400, 300, i * 3.0, qv::makeColor(20 * i, 0, 40), 0.2);
        benchmark::DoNotOptimize(r.frame().px.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HeavyScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
