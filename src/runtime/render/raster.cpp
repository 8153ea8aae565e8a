#include "raster.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "smooth.hpp"
#include "span.hpp"

namespace qv::render {

namespace {

constexpr double kFix = 4294967296.0;   // 32.32 fixed point for the per-pixel source position
constexpr double kMaxStep = 1048576.0;  // beyond this many texels per pixel nothing can be drawn sanely
constexpr double kFar = 1e9;            // coordinates beyond this never touch a pixel

int toInt(double v) {
    return int(std::clamp(v, -kFar, kFar));
}

// std::floor is a library call on plain x86-64, and rows call it several times. Exact for
// |x| < 2^62, which the clipped row values stay far below.
inline double floorRow(double x) {
    double t = double(int64_t(x));
    return t > x ? t - 1 : t;
}
inline double ceilRow(double x) {
    return -floorRow(-x);
}

// Narrows the pixel range [lo, hi] of one row to the pixels whose centre X = x + 0.5 may give
// 0 <= k * X + c < n (invK = 1 / k). One pixel of slack: the exact test is done per pixel.
inline void narrow(double k, double invK, double c, double n, double& lo, double& hi) {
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
        if (h.positive)
            lo = std::max(lo, first);
        else
            hi = std::min(hi, first - 1);
    } else {
        int last = toInt(std::floor(cross));  // last pixel with e >= 0
        if (h.positive)
            hi = std::min(hi, last);
        else
            lo = std::max(lo, last + 1);
    }
}

// Where a row's run starts before trimming: pixels xa .. xb (none when xa > xb) and the source
// position at xa in 32.32 fixed point.
struct RowStart {
    int xa = 0, xb = -1;
    int64_t u = 0, v = 0;
};

constexpr int kRowBlock = 4;  // rows set up together

// The row set-up of one draw: the rows' spans on the source rectangle, narrowed, and the source
// position of their first pixel. The arithmetic fixes which texel every pixel gets, so each build
// of it does exactly this.
struct RowSetup {
    const Affine& inv;
    double invA, invC;
    double w, h;  // the source rectangle [0, w) x [0, h)
    double boxLo, boxHi;

    RowStart row(int y, const HalfPlane* side) const {
        RowStart out;
        double Y = y + 0.5;
        double uRow = inv.b * Y + inv.tx, vRow = inv.d * Y + inv.ty;
        double lo = boxLo, hi = boxHi;
        narrow(inv.a, invA, uRow, w, lo, hi);
        narrow(inv.c, invC, vRow, h, lo, hi);
        if (lo > hi) return out;
        int xa = int(ceilRow(lo)), xb = int(floorRow(hi));  // lo, hi lie within the target
        if (side) narrowSide(*side, Y, xa, xb);
        if (xa > xb) return out;
        double X = xa + 0.5;
        out.xa = xa;
        out.xb = xb;
        out.u = int64_t(floorRow((inv.a * X + uRow) * kFix));
        out.v = int64_t(floorRow((inv.c * X + vRow) * kFix));
        return out;
    }
};

// Where the source rectangle's corners land on the target.
struct Extent {
    double minX, minY, maxX, maxY;
};
Extent extentOf(const Affine& toTarget, const Image& src) {
    double xs[4], ys[4];
    toTarget.apply(0, 0, xs[0], ys[0]);
    toTarget.apply(src.w, 0, xs[1], ys[1]);
    toTarget.apply(src.w, src.h, xs[2], ys[2]);
    toTarget.apply(0, src.h, xs[3], ys[3]);
    return {std::min({xs[0], xs[1], xs[2], xs[3]}), std::min({ys[0], ys[1], ys[2], ys[3]}),
            std::max({xs[0], xs[1], xs[2], xs[3]}), std::max({ys[0], ys[1], ys[2], ys[3]})};
}

// True when texels a to b (either order) of a row are all alike: an edge gradient's rows are, and
// a draw that keeps to one source row along its runs then blends one colour instead of fetching.
bool alike(const Rgba* row, int a, int b) {
    if (a > b) std::swap(a, b);
    const uint32_t first = std::bit_cast<uint32_t>(row[a]);
    for (int x = a + 1; x <= b; ++x)
        if (std::bit_cast<uint32_t>(row[x]) != first) return false;
    return true;
}

// A source whose texels are all alike (the 2 x 2 square of bars and cover sheets): its runs need
// no fetching.
bool uniform(const Image& src) {
    if (src.px.size() > 64) return false;
    return src.px.empty() || alike(src.px.data(), 0, int(src.px.size()) - 1);
}

}  // namespace

#if QV_HAS_LANES
namespace sse2 {
#include "raster_rows.inc"
}  // namespace sse2

QV_AVX2_BEGIN
namespace avx2 {
#define QV_ROW_LANES 1
#include "raster_rows.inc"
#undef QV_ROW_LANES
}  // namespace avx2
QV_AVX2_END
#else
namespace scalar {
#include "raster_rows.inc"
}  // namespace scalar
#endif

void PixelBox::add(const PixelBox& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

PixelBox PixelBox::within(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox drawBounds(const Image& dst, const Image& src, const Affine& toTarget) {
    const auto [minX, minY, maxX, maxY] = extentOf(toTarget, src);
    if (!(minX <= maxX && minY <= maxY)) return {};  // not finite
    // The row loops' own reach: half a pixel to a pixel and a half either side of the corners.
    PixelBox box{toInt(std::floor(minX - 2)), toInt(std::floor(minY - 1)), toInt(std::ceil(maxX + 2)),
                 toInt(std::ceil(maxY + 2))};
    return box.within({0, 0, dst.w, dst.h});
}

void drawImage(Image& dst, const Image& src, const Affine& toTarget, const Paint& paint,
               const HalfPlane* side, const PixelBox* clip, Sampling sampling) {
    if (clip && clip->empty()) return;
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (src.px.size() >= (size_t(1) << 31)) return;  // texels are fetched by 32-bit index
    Affine inv;
    if (!toTarget.inverse(inv)) return;
    if (std::abs(inv.a) > kMaxStep || std::abs(inv.b) > kMaxStep || std::abs(inv.c) > kMaxStep ||
        std::abs(inv.d) > kMaxStep)
        return;  // smaller than a millionth of a pixel: covers no pixel centre worth the risk
#if QV_HAS_LANES
    if (hasAvx2())
        avx2::drawAll(dst, src, toTarget, inv, paint, side, clip, sampling);
    else
        sse2::drawAll(dst, src, toTarget, inv, paint, side, clip, sampling);
#else
    scalar::drawAll(dst, src, toTarget, inv, paint, side, clip, sampling);
#endif
}

}  // namespace qv::render
