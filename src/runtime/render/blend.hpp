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
    int alpha = 255;            // the draw's own alpha
    bool opaqueSource = false;  // ignore the source's alpha channel (the frame drawn onto itself)
};

// True when the Blender below leaves every pixel as it is, whatever the source: nothing is written,
// or every source alpha is 0 and the mode (or the alpha test) skips such pixels.
inline bool changesNothing(const Paint& p) {
    if (!p.writeRgb && !p.writeAlpha) return true;
    return p.alpha == 0 && (p.mode == BlendMode::Normal || p.mode == BlendMode::Additive || p.alphaRef >= 0);
}

// The pixel arithmetic below is the contract; the shortcuts give exactly the same results: a white
// tint leaves a channel as it is, and a normal or additive draw at alpha 0 leaves the pixel as it is.
// The result is assembled in one 32-bit word, so a pixel is read and written once.
template <BlendMode M>
struct Blender {
    Paint p;
    bool tinted = p.tintR != 255 || p.tintG != 255 || p.tintB != 255;
    uint32_t keep = (p.writeRgb ? 0x00FFFFFFu : 0u) | (p.writeAlpha ? 0xFF000000u : 0u);

    static uint32_t pack(int r, int g, int b, int a) {
        return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
    }

    [[gnu::always_inline]] void operator()(Rgba& d, Rgba s) const {
        int sa = p.opaqueSource ? p.alpha : p.alpha == 255 ? s.a : div255(s.a * p.alpha);
        if (sa <= p.alphaRef) return;
        if constexpr (M == BlendMode::Normal || M == BlendMode::Additive)
            if (sa == 0) return;
        int r = s.r, g = s.g, b = s.b;
        if (tinted) {
            r = div255(r * p.tintR);
            g = div255(g * p.tintG);
            b = div255(b * p.tintB);
        }
        uint32_t o;
        if constexpr (M == BlendMode::Off) {
            o = pack(r, g, b, sa);
        } else if constexpr (M == BlendMode::Normal) {
            int ia = 255 - sa;
            o = pack(div255(r * sa + d.r * ia), div255(g * sa + d.g * ia), div255(b * sa + d.b * ia),
                     sa + div255(d.a * ia));
        } else if constexpr (M == BlendMode::Additive) {
            auto add = [sa](int c, int dc) {
                int v = div255(c * sa) + dc;
                return v > 255 ? 255 : v;
            };
            o = pack(add(r, d.r), add(g, d.g), add(b, d.b), sa + div255(d.a * (255 - sa)));
        } else {
            int da = d.a, ia = 255 - da;
            o = pack(div255(r * da + d.r * ia), div255(g * da + d.g * ia), div255(b * da + d.b * ia), da);
        }
        uint32_t old = pack(d.r, d.g, d.b, d.a), out = (o & keep) | (old & ~keep);
        d = Rgba{uint8_t(out), uint8_t(out >> 8), uint8_t(out >> 16), uint8_t(out >> 24)};
    }
};

}  // namespace qv::render
