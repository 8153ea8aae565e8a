#pragma once
// Per-pixel colour arithmetic, in 0..255 integers with exact rounding so pictures are reproducible.
#include <cstdint>

#include "../image.hpp"
#include "../renderer.hpp"

namespace qv::render {

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255 * 2.
inline int div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// What one draw call does to each pixel it covers.
struct Paint {
    BlendMode mode = BlendMode::Normal;
    bool writeRgb = true, writeAlpha = true;
    int alphaRef = -1;  // source pixels with alpha <= alphaRef are skipped; -1 keeps all
    int tintR = 255, tintG = 255, tintB = 255;
    int alpha = 255;             // the draw's own alpha
    bool opaqueSource = false;   // ignore the source's alpha channel (the frame drawn onto itself)
};

template <BlendMode M>
struct Blender {
    Paint p;

    void operator()(Rgba& d, Rgba s) const {
        int sa = p.opaqueSource ? p.alpha : div255(s.a * p.alpha);
        if (sa <= p.alphaRef) return;
        int r = div255(s.r * p.tintR), g = div255(s.g * p.tintG), b = div255(s.b * p.tintB);
        Rgba o = d;
        if constexpr (M == BlendMode::Off) {
            o = {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(sa)};
        } else if constexpr (M == BlendMode::Normal) {
            int ia = 255 - sa;
            o.r = uint8_t(div255(r * sa + d.r * ia));
            o.g = uint8_t(div255(g * sa + d.g * ia));
            o.b = uint8_t(div255(b * sa + d.b * ia));
            o.a = uint8_t(sa + div255(d.a * ia));
        } else if constexpr (M == BlendMode::Additive) {
            auto add = [](int c, int a, int dc) {
                int v = div255(c * a) + dc;
                return uint8_t(v > 255 ? 255 : v);
            };
            o.r = add(r, sa, d.r);
            o.g = add(g, sa, d.g);
            o.b = add(b, sa, d.b);
            o.a = uint8_t(sa + div255(d.a * (255 - sa)));
        } else {
            int da = d.a, ia = 255 - da;
            o.r = uint8_t(div255(r * da + d.r * ia));
            o.g = uint8_t(div255(g * da + d.g * ia));
            o.b = uint8_t(div255(b * da + d.b * ia));
        }
        if (!p.writeRgb) o.r = d.r, o.g = d.g, o.b = d.b;
        if (!p.writeAlpha) o.a = d.a;
        d = o;
    }
};

// Calls f(Blender<M>{p}) for the paint's blend mode, so the pixel loop is compiled once per mode.
template <class F>
void withBlender(const Paint& p, F&& f) {
    switch (p.mode) {
        case BlendMode::Off: f(Blender<BlendMode::Off>{p}); break;
        case BlendMode::Normal: f(Blender<BlendMode::Normal>{p}); break;
        case BlendMode::Additive: f(Blender<BlendMode::Additive>{p}); break;
        case BlendMode::DestAlpha: f(Blender<BlendMode::DestAlpha>{p}); break;
    }
}

}  // namespace qv::render
