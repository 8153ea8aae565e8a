#pragma once
// Runs of pixels blended at once, with exactly the results of Blender pixel by pixel. Four pixels go through 16-bit lanes together; every intermediate value of the
// 0..255 arithmetic fits a lane (the largest, 255 * 255 + 128 + 254, stays below 65536).
#include <bit>
#include <cstddef>

#include "blend.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv::render {

#if defined(__SSE2__)

namespace simd {

inline __m128i div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied into its four lanes.
inline __m128i spreadAlpha(__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }

inline __m128i select(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

template <BlendMode M>
struct Lanes {
    __m128i alpha, ref, tint, writeMask;
    __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i c255 = _mm_set1_epi16(255);
    bool tinted, fullAlpha, opaqueSource;

    explicit Lanes(const Paint& p)
        : alpha(_mm_set1_epi16(short(p.alpha))), ref(_mm_set1_epi16(short(p.alphaRef))),
          tint(_mm_set_epi16(255, short(p.tintB), short(p.tintG), short(p.tintR), 255, short(p.tintB),
                             short(p.tintG), short(p.tintR))),
          writeMask(_mm_set_epi16(p.writeAlpha ? -1 : 0, p.writeRgb ? -1 : 0, p.writeRgb ? -1 : 0, p.writeRgb ? -1 : 0,
                                  p.writeAlpha ? -1 : 0, p.writeRgb ? -1 : 0, p.writeRgb ? -1 : 0, p.writeRgb ? -1 : 0)),
          tinted(p.tintR != 255 || p.tintG != 255 || p.tintB != 255), fullAlpha(p.alpha == 255),
          opaqueSource(p.opaqueSource) {}

    // What the source contributes, apart from the target: tinted colour and the pixel's alpha.
    struct Source {
        __m128i s, a;
    };
    // Two pixels, r g b a r g b a in 16-bit lanes.
    Source source(__m128i s) const {
        __m128i a = opaqueSource ? alpha : fullAlpha ? spreadAlpha(s) : div255(_mm_mullo_epi16(spreadAlpha(s), alpha));
        if (tinted) s = div255(_mm_mullo_epi16(s, tint));  // the alpha lane keeps s.a * 255 / 255
        return {s, a};
    }

    __m128i blend(const Source& src, __m128i d) const {
        const __m128i s = src.s, a = src.a;
        __m128i o;
        if constexpr (M == BlendMode::Off) {
            o = select(alphaLane, a, s);
        } else if constexpr (M == BlendMode::Normal) {
            // The alpha lane mixes 255 with the target: sa + da * (255 - sa) / 255, exactly.
            __m128i mixed = select(alphaLane, c255, s);
            o = div255(_mm_add_epi16(_mm_mullo_epi16(mixed, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))));
        } else if constexpr (M == BlendMode::Additive) {
            __m128i sum = _mm_min_epi16(_mm_add_epi16(div255(_mm_mullo_epi16(s, a)), d), c255);
            __m128i over = _mm_add_epi16(a, div255(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a))));
            o = select(alphaLane, over, sum);
        } else {
            __m128i da = spreadAlpha(d);
            o = div255(_mm_add_epi16(_mm_mullo_epi16(s, da), _mm_mullo_epi16(d, _mm_sub_epi16(c255, da))));
            o = select(alphaLane, d, o);
        }
        __m128i keep = _mm_and_si128(writeMask, _mm_cmpgt_epi16(a, ref));  // the alpha test
        return select(keep, o, d);
    }
};

// Four pixels: the source texels in s, the target ones read and written at dst.
template <BlendMode M>
[[gnu::always_inline]] inline void blend4(const Lanes<M>& lanes, __m128i s, Rgba* dst) {
    const __m128i zero = _mm_setzero_si128();
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    __m128i lo = lanes.blend(lanes.source(_mm_unpacklo_epi8(s, zero)), _mm_unpacklo_epi8(d, zero));
    __m128i hi = lanes.blend(lanes.source(_mm_unpackhi_epi8(s, zero)), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(lo, hi));
}

inline int bits(Rgba t) { return std::bit_cast<int>(t); }

}  // namespace simd

#endif

// Blends runs of pixels; made once per draw, as its lanes take a little setting up.
template <BlendMode M>
class RunBlender {
public:
    explicit RunBlender(const Paint& p)
        : pixel_{p}
#if defined(__SSE2__)
          , lanes_(p)
#endif
    {
    }

    // dst[i] blended with src[i].
    void span(Rgba* dst, const Rgba* src, size_t n) const {
        size_t i = 0;
#if defined(__SSE2__)
        const simd::Lanes<M> lanes = lanes_;  // a local: stores to dst could alias the member
        for (; i + 4 <= n; i += 4) simd::blend4(lanes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), dst + i);
#endif
        for (; i < n; ++i) pixel_(dst[i], src[i]);
    }

    // dst[i] blended with fetch(), called once per pixel in order: texels picked from a source
    // without an intermediate buffer (whose narrow stores and wide loads would stall each other).
    template <class Fetch>
    void fetched(Rgba* dst, size_t n, Fetch&& fetch) const {
        size_t i = 0;
#if defined(__SSE2__)
        const simd::Lanes<M> lanes = lanes_;
        for (; i + 4 <= n; i += 4) {
            int t0 = simd::bits(fetch()), t1 = simd::bits(fetch()), t2 = simd::bits(fetch()), t3 = simd::bits(fetch());
            simd::blend4(lanes, _mm_setr_epi32(t0, t1, t2, t3), dst + i);
        }
#endif
        for (; i < n; ++i) pixel_(dst[i], fetch());
    }

    // Every dst[i] blended with the same texel; the source side is worked out once.
    void uniform(Rgba* dst, Rgba texel, size_t n) const {
        size_t i = 0;
#if defined(__SSE2__)
        const simd::Lanes<M> lanes = lanes_;
        const __m128i zero = _mm_setzero_si128();
        const auto s = lanes.source(_mm_unpacklo_epi8(_mm_set1_epi32(simd::bits(texel)), zero));
        for (; i + 4 <= n; i += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            __m128i lo = lanes.blend(s, _mm_unpacklo_epi8(d, zero));
            __m128i hi = lanes.blend(s, _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) pixel_(dst[i], texel);
    }

private:
    Blender<M> pixel_;
#if defined(__SSE2__)
    simd::Lanes<M> lanes_;
#endif
};

}  // namespace qv::render
