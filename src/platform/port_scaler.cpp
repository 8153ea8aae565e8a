#include "platform/port_scaler.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {
uint32_t pack(const Rgba& p, const PixelLayout& l) {
    return uint32_t(p.r) << l.redShift | uint32_t(p.g) << l.greenShift | uint32_t(p.b) << l.blueShift |
           l.fixed;
}

#if defined(__SSE2__)
// The four pixels of o, each k times (k of 3 or more), from `line` on. Past three, a pixel's last
// store overlaps its own others rather than reach into the next pixel's, which may be left as is.
void widened(uint32_t* line, __m128i o, int k) {
    auto put = [](uint32_t* at, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v); };
    if (k == 3) {
        put(line, _mm_shuffle_epi32(o, _MM_SHUFFLE(1, 0, 0, 0)));
        put(line + 4, _mm_shuffle_epi32(o, _MM_SHUFFLE(2, 2, 1, 1)));
        put(line + 8, _mm_shuffle_epi32(o, _MM_SHUFFLE(3, 3, 3, 2)));
        return;
    }
    const __m128i each[4] = {_mm_shuffle_epi32(o, 0x00), _mm_shuffle_epi32(o, 0x55),
                             _mm_shuffle_epi32(o, 0xAA), _mm_shuffle_epi32(o, 0xFF)};
    for (int j = 0; j < 4; ++j) {
        uint32_t* at = line + j * k;
        for (int i = 0; i + 4 < k; i += 4) put(at + i, each[j]);
        put(at + k - 4, each[j]);
    }
}
#endif

// The first pixels of a port row at a whole scale k in the usual X11 layout (red in bits 16-23,
// blue in 0-7), eight at a time, into each of the `rows` window rows it covers: our red and blue
// bytes trade places. With `shown` (what the window holds of this row), eight pixels alike there
// are skipped and the others noted in it. At scales 1 and 2, rows starting on 16 bytes are written
// past the caches: the X server reads the window's pixels, not us, and an ordinary store would
// first fetch every line it writes. Returns how many port pixels it did.
int swappedRun(const Rgba* in, Rgba* shown, int n, int k, const PixelLayout& l, uint32_t* out, size_t pitch,
               int rows) {
#if defined(__SSE2__)
    if (l.redShift != 16 || l.greenShift != 8 || l.blueShift != 0) return 0;
    const bool aligned = reinterpret_cast<uintptr_t>(out) % 16 == 0 && pitch % 4 == 0;
    auto put = [aligned](uint32_t* at, __m128i v) {
        if (aligned)
            _mm_stream_si128(reinterpret_cast<__m128i*>(at), v);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
    };
    auto load = [](const Rgba* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i low = _mm_set1_epi32(0xFF), green = _mm_set1_epi32(0xFF00),
                  add = _mm_set1_epi32(int(l.fixed));
    auto swapped = [&](__m128i v) {
        __m128i r = _mm_slli_epi32(_mm_and_si128(v, low), 16);
        __m128i b = _mm_and_si128(_mm_srli_epi32(v, 16), low);
        return _mm_or_si128(_mm_or_si128(r, b), _mm_or_si128(_mm_and_si128(v, green), add));
    };
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m128i v0 = load(in + x), v1 = load(in + x + 4);
        if (shown) {
            const __m128i same =
                _mm_and_si128(_mm_cmpeq_epi32(v0, load(shown + x)), _mm_cmpeq_epi32(v1, load(shown + x + 4)));
            if (_mm_movemask_epi8(same) == 0xFFFF) continue;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(shown + x), v0);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(shown + x + 4), v1);
        }
        const __m128i o0 = swapped(v0), o1 = swapped(v1);
        for (int row = 0; row < rows; ++row) {
            uint32_t* line = out + size_t(row) * pitch + size_t(x * k);
            if (k == 1) {
                put(line, o0);
                put(line + 4, o1);
            } else if (k == 2) {
                put(line, _mm_unpacklo_epi32(o0, o0));
                put(line + 4, _mm_unpackhi_epi32(o0, o0));
                put(line + 8, _mm_unpacklo_epi32(o1, o1));
                put(line + 12, _mm_unpackhi_epi32(o1, o1));
            } else {
                widened(line, o0, k);
                widened(line + 4 * k, o1, k);
            }
        }
    }
    return x;
#else
    (void)in, (void)shown, (void)n, (void)k, (void)l, (void)out, (void)pitch, (void)rows;
    return 0;
#endif
}

// A port row at a whole scale k into the `rows` window rows it covers: each texel k times. The
// pixels past the fast run are written whether they changed or not, and noted in `shown`.
void wholeRows(const Rgba* in, Rgba* shown, int n, int k, const PixelLayout& l, uint32_t* out, size_t pitch,
               int rows) {
    const int done = swappedRun(in, shown, n, k, l, out, pitch, rows);
    if (shown) std::copy(in + done, in + n, shown + done);
    if (done == n) return;
    const int written = done > 0 ? rows : 1;  // without the fast run, one row is packed and copied
    for (int x = done; x < n; ++x) {
        uint32_t v = pack(in[x], l);
        for (int row = 0; row < written; ++row)
            for (int j = 0; j < k; ++j) out[size_t(row) * pitch + size_t(x * k + j)] = v;
    }
    for (int row = written; row < rows; ++row)
        std::memcpy(out + size_t(row) * pitch, out, size_t(n * k) * sizeof(uint32_t));
}
}  // namespace

void PortScaler::scale(const Image& frame, const PortRect& to, const PixelLayout& layout, uint32_t* pixels,
                       int pitch) {
    if (to.w <= 0 || to.h <= 0 || frame.w <= 0 || frame.h <= 0) return;
    // Whole scales (the usual window) widen each texel k times and write its k rows at once; other
    // sizes look the column up and copy a row that repeats.
    const bool whole = to.w % frame.w == 0 && to.w / frame.w * frame.h == to.h;
    if (whole) {
        const int k = to.w / frame.w;
        const bool kept = shown_.size() == frame.px.size() && shownPixels_ == pixels &&
                          shownPitch_ == pitch && shownTo_ == to && shownLayout_ == layout;
        for (int row = 0; row < frame.h; ++row)
            wholeRows(&frame.px[size_t(row) * size_t(frame.w)],
                      kept ? &shown_[size_t(row) * size_t(frame.w)] : nullptr, frame.w, k, layout,
                      pixels + size_t(to.y + row * k) * size_t(pitch) + to.x, size_t(pitch), k);
#if defined(__SSE2__)
        _mm_sfence();  // the streamed rows are out before the window is shown
#endif
        if (!kept) shown_ = frame.px;
        shownPixels_ = pixels;
        shownPitch_ = pitch;
        shownTo_ = to;
        shownLayout_ = layout;
        return;
    }
    forget();
    if (column_.size() != size_t(to.w) || columnFrameW_ != frame.w) {
        column_.resize(size_t(to.w));
        for (int x = 0; x < to.w; ++x) column_[size_t(x)] = int(int64_t(x) * frame.w / to.w);
        columnFrameW_ = frame.w;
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
        for (int x = 0; x < to.w; ++x) out[x] = pack(in[column_[size_t(x)]], layout);
        lastRow = row;
        previous = out;
    }
}

}  // namespace qv
