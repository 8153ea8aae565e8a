#include "raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "span.hpp"

namespace qv::render {

namespace {

constexpr double kFix = 4294967296.0;      // 32.32 fixed point for the per-pixel source position
constexpr double kMaxStep = 1048576.0;     // beyond this many texels per pixel nothing can be drawn sanely
constexpr double kFar = 1e9;               // coordinates beyond this never touch a pixel

int toInt(double v) { return int(std::clamp(v, -kFar, kFar)); }

// std::floor is a library call on plain x86-64, and rows call it several times. Exact for
// |x| < 2^62, which the clipped row values stay far below.
inline double floorRow(double x) {
    double t = double(int64_t(x));
    return t > x ? t - 1 : t;
}
inline double ceilRow(double x) { return -floorRow(-x); }

// Narrows the pixel range [lo, hi] of one row to the pixels whose centre X = x + 0.5 may give
// 0 <= k * X + c < n (invK = 1 / k). One pixel of slack: the exact test is done per pixel.
inline void narrow(double k, double invK, double c, int n, double& lo, double& hi) {
    if (k == 0) {
        if (!(c >= 0 && c < n)) hi = lo - 1;
        return;
    }
    double x0 = -c * invK, x1 = (n - c) * invK;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, x0 - 1.5);
    hi = std::min(hi, x1 + 0.5);
}

// Pixels of row centre Y on the kept side of a half-plane, narrowing [lo, hi] (inclusive ints).
void narrowSide(const HalfPlane& h, double Y, int& lo, int& hi) {
    double rest = h.ey * Y + h.e0;
    if (h.ex == 0) {
        if ((rest >= 0) != h.positive) hi = lo - 1;
        return;
    }
    double cross = -rest / h.ex - 0.5;  // pixel x at which the centre lies on the line
    if (h.ex > 0) {
        int first = toInt(std::ceil(cross));  // first pixel with e >= 0
        if (h.positive) lo = std::max(lo, first);
        else hi = std::min(hi, first - 1);
    } else {
        int last = toInt(std::floor(cross));  // last pixel with e >= 0
        if (h.positive) hi = std::min(hi, last);
        else lo = std::max(lo, last + 1);
    }
}

// A source whose texels are all alike (the 2 x 2 square of bars and cover sheets): its runs need
// no fetching.
bool uniform(const Image& src) {
    if (src.px.size() > 64) return false;
    return std::all_of(src.px.begin(), src.px.end(), [&](const Rgba& t) { return t == src.px.front(); });
}

template <BlendMode M>
void drawGeneral(Image& dst, const Image& src, const Affine& toTarget, const Affine& inv, const Paint& paint,
                 const HalfPlane* side) {
    double ys[4];
    double xs[4];
    toTarget.apply(0, 0, xs[0], ys[0]);
    toTarget.apply(src.w, 0, xs[1], ys[1]);
    toTarget.apply(src.w, src.h, xs[2], ys[2]);
    toTarget.apply(0, src.h, xs[3], ys[3]);
    double minY = std::min({ys[0], ys[1], ys[2], ys[3]}), maxY = std::max({ys[0], ys[1], ys[2], ys[3]});
    double minX = std::min({xs[0], xs[1], xs[2], xs[3]}), maxX = std::max({xs[0], xs[1], xs[2], xs[3]});
    int y0 = std::max(0, toInt(std::floor(minY - 0.5))), y1 = std::min(dst.h - 1, toInt(std::ceil(maxY)));
    double boxLo = std::max(0.0, minX - 1.5), boxHi = std::min(dst.w - 1.0, maxX + 0.5);
    const int64_t du = std::llround(inv.a * kFix), dv = std::llround(inv.c * kFix);
    const uint64_t limU = uint64_t(src.w) << 32, limV = uint64_t(src.h) << 32;
    const double invA = inv.a != 0 ? 1 / inv.a : 0, invC = inv.c != 0 ? 1 / inv.c : 0;
    auto inside = [&](int64_t u, int64_t v) { return uint64_t(u) < limU && uint64_t(v) < limV; };

    const bool same = uniform(src);
    const RunBlender<M> blend(paint);
    const Rgba* texels = src.px.data();
    const size_t texelsPerRow = size_t(src.w);

    for (int y = y0; y <= y1; ++y) {
        double Y = y + 0.5;
        double uRow = inv.b * Y + inv.tx, vRow = inv.d * Y + inv.ty;
        double lo = boxLo, hi = boxHi;
        narrow(inv.a, invA, uRow, src.w, lo, hi);
        narrow(inv.c, invC, vRow, src.h, lo, hi);
        if (lo > hi) continue;
        int xa = int(ceilRow(lo)), xb = int(floorRow(hi));  // lo, hi lie within the target
        if (side) narrowSide(*side, Y, xa, xb);
        if (xa > xb) continue;
        double X = xa + 0.5;
        int64_t u = int64_t(floorRow((inv.a * X + uRow) * kFix));
        int64_t v = int64_t(floorRow((inv.c * X + vRow) * kFix));
        // Along a row the source position moves in a straight line, so the covered pixels are one
        // run: trim the slack off both ends, then every pixel between is inside.
        while (xa <= xb && !inside(u, v)) ++xa, u += du, v += dv;
        if (xa > xb) continue;
        int64_t uEnd = u + du * (xb - xa), vEnd = v + dv * (xb - xa);
        while (!inside(uEnd, vEnd)) --xb, uEnd -= du, vEnd -= dv;

        Rgba* run = dst.px.data() + size_t(y) * dst.w + xa;
        size_t n = size_t(xb - xa + 1);
        if (same) {
            blend.uniform(run, texels[0], n);
        } else {
            blend.fetched(run, n, [&] {
                Rgba t = texels[size_t(v >> 32) * texelsPerRow + size_t(u >> 32)];
                u += du, v += dv;
                return t;
            });
        }
    }
}

// Unrotated, unscaled: the source is only shifted, so every row is one run of the source.
template <BlendMode M>
void drawShifted(Image& dst, const Image& src, double tx, double ty, const Paint& paint) {
    int ox = toInt(std::floor(tx + 0.5)), oy = toInt(std::floor(ty + 0.5));  // texel = pixel + offset
    int xa = std::max(0, -ox), xb = std::min(dst.w, src.w - ox);
    int ya = std::max(0, -oy), yb = std::min(dst.h, src.h - oy);
    if (xa >= xb) return;
    const RunBlender<M> blend(paint);
    for (int y = ya; y < yb; ++y)
        blend.span(dst.px.data() + size_t(y) * dst.w + xa, src.px.data() + size_t(y + oy) * src.w + (ox + xa),
                   size_t(xb - xa));
}

template <BlendMode M>
void drawWith(Image& dst, const Image& src, const Affine& toTarget, const Affine& inv, const Paint& paint,
              const HalfPlane* side) {
    bool shifted = inv.a == 1 && inv.b == 0 && inv.c == 0 && inv.d == 1 && !side;
    if (shifted) drawShifted<M>(dst, src, inv.tx, inv.ty, paint);
    else drawGeneral<M>(dst, src, toTarget, inv, paint, side);
}

}  // namespace

void drawImage(Image& dst, const Image& src, const Affine& toTarget, const Paint& paint, const HalfPlane* side) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    Affine inv;
    if (!toTarget.inverse(inv)) return;
    if (std::abs(inv.a) > kMaxStep || std::abs(inv.b) > kMaxStep || std::abs(inv.c) > kMaxStep ||
        std::abs(inv.d) > kMaxStep)
        return;  // smaller than a millionth of a pixel: covers no pixel centre worth the risk
    // One pixel loop compiled per blend mode.
    switch (paint.mode) {
        case BlendMode::Off: drawWith<BlendMode::Off>(dst, src, toTarget, inv, paint, side); break;
        case BlendMode::Normal: drawWith<BlendMode::Normal>(dst, src, toTarget, inv, paint, side); break;
        case BlendMode::Additive: drawWith<BlendMode::Additive>(dst, src, toTarget, inv, paint, side); break;
        case BlendMode::DestAlpha: drawWith<BlendMode::DestAlpha>(dst, src, toTarget, inv, paint, side); break;
    }
}

}  // namespace qv::render
