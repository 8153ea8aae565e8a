// Frame, drawing state, surfaces and the frame drawn onto itself.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "impl.hpp"

namespace qv {

using render::Affine;

// std::fill stores an Rgba byte by byte; copying a filled row goes a vector at a time.
void fillImage(Image& img, Rgba colour) {
    if (img.px.empty()) return;
    size_t row = size_t(img.w);
    std::fill_n(img.px.begin(), row, colour);
    for (size_t at = row; at < img.px.size(); at += row)
        std::memcpy(&img.px[at], img.px.data(), row * sizeof(Rgba));
}

namespace {
constexpr int kMaxSurfaceSide = 8192;

// The box must already lie inside the image, as nothing is cut here; the boxes from drawBounds do.
// The first row is filled, then copied down.
void fillBox(Image& img, const render::PixelBox& box, Rgba colour) {
    if (box.empty()) return;
    size_t n = size_t(box.x1 - box.x0);
    Rgba* first = &img.at(box.x0, box.y0);
    std::fill_n(first, n, colour);
    for (int y = box.y0 + 1; y < box.y1; ++y) std::memcpy(&img.at(box.x0, y), first, n * sizeof(Rgba));
}
}  // namespace

Renderer::Renderer(const AssetStore& assets) : impl_(std::make_unique<Impl>()), assets_(assets) {
    setView(View{});
}

Renderer::~Renderer() = default;

void Renderer::Impl::resetState() {
    mode = BlendMode::Normal;
    writeRgb = writeAlpha = true;
    alphaRef = -1;
    target = kFrameTarget;
}

// Surface ids count up from 0 while kFrameTarget and kNoTarget are negative, so neither is ever
// found here.
Renderer::Impl::Surface* Renderer::Impl::targetSurface() {
    auto it = surfaces.find(target);
    return it == surfaces.end() ? nullptr : &it->second;
}

Image* Renderer::Impl::targetImage() {
    if (target == kFrameTarget) return pass.open ? &pass.image : &frame;
    Surface* s = targetSurface();
    return s ? &s->image : nullptr;
}

render::Paint Renderer::Impl::paint(Color color, double alpha) const {
    render::Paint p;
    p.mode = mode;
    p.writeRgb = writeRgb;
    p.writeAlpha = writeAlpha;
    p.alphaRef = alphaRef;
    p.tintR = colorRed(color);
    p.tintG = colorGreen(color);
    p.tintB = colorBlue(color);
    // NaN would pass through clamp and has no defined rounding, so it counts as 0. An alpha of 0.5
    // gives 127.5, which rounds to 128.
    p.alpha = std::isnan(alpha) ? 0 : int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return p;
}

void Renderer::Impl::draw(const Image& src, const Affine& place, const render::Paint& p) {
    drawOnTarget(src, toTarget() * place, p);
}

void Renderer::Impl::drawOnTarget(const Image& src, const Affine& toPixels, const render::Paint& p,
                                  const render::HalfPlane* side) {
    // Leaving before the bookkeeping below keeps the frame uniform and a surface's drawn box small
    // when a draw has no effect.
    if (!raster || render::changesNothing(p)) return;
    Image* dst = targetImage();
    if (!dst) return;
    // Comes before the flags are touched: compositeMask runs its shapes once to measure and once
    // to paint, and only the second run changes pixels.
    if (measuring) {
        measuring->add(render::drawBounds(*dst, src, toPixels));
        return;
    }
    if (target == kFrameTarget) {
        // Off stores the source alpha as it is. The other modes keep an opaque pixel opaque: at
        // source alpha 100, Normal and Additive give 100 + 155 = 255, and DestAlpha writes the old
        // alpha back.
        if (p.mode == BlendMode::Off && p.writeAlpha) frameOpaque = false;
        frameUniform = false;
    } else {
        // The box may be too large but never too small, or the next clear to the same colour would
        // leave old pixels behind.
        targetSurface()->drawn.add(render::drawBounds(*dst, src, toPixels));
    }
    render::drawImage(*dst, src, toPixels, p, side, clip, sampling());
}

void Renderer::beginFrame() {
    impl_->resetState();
    if (!impl_->raster) return;
    impl_->pass.open = false;  // last frame's draws, already shown or never to be
    impl_->frameFill = Rgba{0, 0, 0, 255};
    impl_->frameUniform = true;
    impl_->frameOpaque = true;
    // Needs the fill and the uniform flag set above, since a pass opens only over a frame of one
    // known colour. With a pass open, draws go to its image, so filling the frame here would be
    // wasted.
    impl_->updatePass();
    if (!impl_->pass.open) fillImage(impl_->frame, impl_->frameFill);
}

// Reading the frame finishes an open pass (the const reader too: the picture is what it shows).
const Image& Renderer::frame() const {
    if (impl_->pass.open) impl_->settlePass();
    return impl_->frame;
}
Image& Renderer::frame() {
    if (impl_->pass.open) impl_->settlePass();
    impl_->frameUniform = false;  // the caller may paint on it
    return impl_->frame;
}

void Renderer::setBlend(BlendMode m) {
    impl_->mode = m;
}
BlendMode Renderer::blend() const {
    return impl_->mode;
}

void Renderer::setColorWrite(bool rgb, bool alpha) {
    impl_->writeRgb = rgb;
    impl_->writeAlpha = alpha;
}

void Renderer::setAlphaTest(bool on, int reference) {
    // A pixel is skipped when its alpha is at or below the reference, so 0 drops only fully
    // transparent pixels and -1 drops none.
    impl_->alphaRef = on ? std::clamp(reference, 0, 255) : -1;
}

// Overwrites colour and alpha whatever the blend mode, write flags, alpha test or clip.
void Renderer::clear(Color color, double alpha) {
    Image* dst = impl_->targetImage();
    if (!impl_->raster || !dst) return;
    int a = std::isnan(alpha) ? 0 : int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    Rgba fill{uint8_t(colorRed(color)), uint8_t(colorGreen(color)), uint8_t(colorBlue(color)), uint8_t(a)};
    // A missing surface has already returned above, so null here means the frame.
    Impl::Surface* s = impl_->targetSurface();
    if (!s) {
        fillImage(*dst, fill);
        impl_->frameOpaque = a == 255;
        impl_->frameFill = fill;
        impl_->frameUniform = true;
        impl_->updatePass();
        return;
    }
    // Pixels outside the drawn box still hold this colour: after one small draw covering 10 x 10
    // pixels, a 640 x 480 surface rewrites about that area instead of 307200 pixels.
    if (s->filled && s->fill == fill)
        fillBox(*dst, s->drawn, fill);
    else
        fillImage(*dst, fill);
    s->filled = true;
    s->fill = fill;
    s->drawn = {};
}

int Renderer::createSurface(int w, int h) {
    // The failure value is negative, so passing it to setTarget drops the draws that follow.
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return -4;
    int id = impl_->nextSurface++;
    // Starts as not filled, so the first clear covers the whole image.
    impl_->surfaces.emplace(id, Impl::Surface{Image(w, h), {}, false, {}});
    return id;
}

bool Renderer::surfaceExists(int id) const {
    return impl_->surfaces.count(id) != 0;
}

void Renderer::freeSurface(int id) {
    // If this was the target it stays selected, and draws are dropped until another target is set.
    impl_->surfaces.erase(id);
}

void Renderer::loseSurfaces() {
    impl_->surfaces.clear();
}

void Renderer::setTarget(int surfaceId) {
    // An unknown id still becomes the target: its draws are dropped rather than landing on the frame.
    impl_->target = surfaceId < 0 ? Impl::kNoTarget : surfaceId;
}

void Renderer::resetTarget() {
    impl_->target = Impl::kFrameTarget;
}

const Image* Renderer::surfaceImage(int id) const {
    auto it = impl_->surfaces.find(id);
    return it == impl_->surfaces.end() ? nullptr : &it->second.image;
}

void Renderer::drawSurface(int id, double x, double y, double alpha) {
    auto it = impl_->surfaces.find(id);
    if (it == impl_->surfaces.end() || !impl_->raster) return;
    const Image* src = &it->second.image;
    // Without the copy, a shifted draw would read texels it had just painted.
    if (id == impl_->target) {  // drawn onto itself: read from a copy
        impl_->snapshot = *src;
        src = &impl_->snapshot;
    }
    impl_->draw(*src, Affine::translate(x, y), impl_->paint(0xFFFFFF, alpha));
}

void Renderer::redrawFrame(double dx, double dy, double alpha) {
    redrawFrameCopies({{dx, dy}}, alpha);
}

// Works on the frame whatever the target is, with offsets in port pixels, as the view's map is not
// applied. All copies read the one snapshot taken before the first, so a later copy blends over
// earlier ones but never repeats them.
void Renderer::redrawFrameCopies(std::initializer_list<std::pair<double, double>> offsets, double alpha) {
    render::Paint p = impl_->paint(0xFFFFFF, alpha);
    p.opaqueSource = true;  // the frame's alpha holds mask scraps, not the picture
    if (!impl_->raster || render::changesNothing(p)) return;
    Image& frame = this->frame();  // in port pixels: an open pass is settled first
    impl_->snapshot = frame;
    for (auto [dx, dy] : offsets) render::drawImage(frame, impl_->snapshot, Affine::translate(dx, dy), p);
}

void Renderer::setRasterEnabled(bool on) {
    impl_->raster = on;
    // Whether a room pass is called for can change with this switch, so an open one is
    // reconsidered at once.
    impl_->updatePass();
}
bool Renderer::rasterEnabled() const {
    return impl_->raster;
}

}  // namespace qv
