#pragma once
// Runs of pixels blended at once, with exactly the results of Blender pixel by pixel. Pixels go
// through 16-bit lanes together; every intermediate value of the 0..255 arithmetic fits a lane (the
// largest, 255 * 255 + 128, stays below 65536).
//
// On x86-64 there are two builds of the same code: sse2 (every such processor) and avx2, twice as
// wide, which is used only where the processor has it (hasAvx2). Elsewhere runs go pixel by pixel.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "blend.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#define QV_HAS_LANES 1
#endif

// The code between these two is built for avx2; GCC and clang say so differently.
#if defined(__clang__)
#define QV_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define QV_AVX2_END _Pragma("clang attribute pop")
#else
#define QV_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define QV_AVX2_END _Pragma("GCC pop_options")
#endif

namespace qv::render {

// A straight walk through a source image in 32.32 fixed point, as a rotated or scaled row reads it:
// texel k of a run is texels[(v >> 32) * stride + (u >> 32)] after k steps of (du, dv). Every texel
// the run reaches lies inside the image, and the image has fewer than 2^31 texels.
struct TexelWalk {
    const Rgba* texels;
    int64_t stride, u, v, du, dv;

    Rgba texel() const { return texels[size_t(v >> 32) * size_t(stride) + size_t(u >> 32)]; }
    void advance() {
        u += du;
        v += dv;
    }
};

#if QV_HAS_LANES

namespace sse2 {
#define QV_WIDE 0
#include "span_lanes.inc"
#undef QV_WIDE
}  // namespace sse2

QV_AVX2_BEGIN
namespace avx2 {
#define QV_WIDE 1
#include "span_lanes.inc"
#undef QV_WIDE
}  // namespace avx2
QV_AVX2_END

inline bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

#else

namespace scalar {

template <BlendMode M>
class RunBlender {
public:
    explicit RunBlender(const Paint& p) : pixel_{p} {}
    void span(Rgba* dst, const Rgba* src, size_t n) const {
        for (size_t i = 0; i < n; ++i) pixel_(dst[i], src[i]);
    }
    void walked(Rgba* dst, size_t n, TexelWalk walk) const {
        for (size_t i = 0; i < n; ++i, walk.advance()) pixel_(dst[i], walk.texel());
    }
    void uniform(Rgba* dst, Rgba texel, size_t n) const {
        for (size_t i = 0; i < n; ++i) pixel_(dst[i], texel);
    }

private:
    Blender<M> pixel_;
};

}  // namespace scalar

#endif

}  // namespace qv::render
