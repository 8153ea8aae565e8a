#include "platform/port_scaler.hpp"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {
uint32_t pack(const Rgba& p, const PixelLayout& l) {
    return uint32_t(p.r) << l.redShift | uint32_t(p.g) << l.greenShift | uint32_t(p.b) << l.blueShift |
           l.fixed;
}

// The first `done` pixels of a row at whole scale 1 or 2 in the usual X11 layout (red in bits
// 16-23, blue in 0-7), four at a time: our red and blue bytes trade places.
int swappedRun(const Rgba* in, int n, int k, const PixelLayout& l, uint32_t* out) {
#if defined(__SSE2__)
    if ((k != 1 && k != 2) || l.redShift != 16 || l.greenShift != 8 || l.blueShift != 0) return 0;
    const __m128i low = _mm_set1_epi32(0xFF), green = _mm_set1_epi32(0xFF00),
                  add = _mm_set1_epi32(int(l.fixed));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        __m128i r = _mm_slli_epi32(_mm_and_si128(v, low), 16);
        __m128i b = _mm_and_si128(_mm_srli_epi32(v, 16), low);
        __m128i o = _mm_or_si128(_mm_or_si128(r, b), _mm_or_si128(_mm_and_si128(v, green), add));
        if (k == 1) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), o);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi32(o, o));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4), _mm_unpackhi_epi32(o, o));
        }
    }
    return x;
#else
    (void)in, (void)n, (void)k, (void)l, (void)out;
    return 0;
#endif
}

// One row at a whole scale k: each texel k times.
void wholeRow(const Rgba* in, int n, int k, const PixelLayout& l, uint32_t* out) {
    for (int x = swappedRun(in, n, k, l, out); x < n; ++x) {
        uint32_t v = pack(in[x], l);
        for (int j = 0; j < k; ++j) out[x * k + j] = v;
    }
}
}  // namespace

void scalePort(const Image& frame, const PortRect& to, const PixelLayout& layout, uint32_t* pixels,
               int pitch) {
    if (to.w <= 0 || to.h <= 0 || frame.w <= 0 || frame.h <= 0) return;
    // Whole scales (the usual window) widen each texel k times; other sizes look the column up.
    const bool whole = to.w % frame.w == 0 && to.w / frame.w * frame.h == to.h;
    std::vector<int> column;
    if (!whole) {
        column.resize(size_t(to.w));
        for (int x = 0; x < to.w; ++x) column[size_t(x)] = int(int64_t(x) * frame.w / to.w);
    }
    int lastRow = -1;
    uint32_t* previous = nullptr;
    for (int y = 0; y < to.h; ++y) {
        uint32_t* out = pixels + size_t(to.y + y) * size_t(pitch) + to.x;
        int row = int(int64_t(y) * frame.h / to.h);
        if (row == lastRow) {
            std::memcpy(out, previous, size_t(to.w) * sizeof(uint32_t));
            continue;
        }
        const Rgba* in = &frame.px[size_t(row) * size_t(frame.w)];
        if (whole)
            wholeRow(in, frame.w, to.w / frame.w, layout, out);
        else
            for (int x = 0; x < to.w; ++x) out[x] = pack(in[column[size_t(x)]], layout);
        lastRow = row;
        previous = out;
    }
}

}  // namespace qv
