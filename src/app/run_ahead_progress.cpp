/*
 * Paints a progress bar straight to the window between unseen game frames. Updates are throttled
 * by wall time: each returns early until a deadline that the constructor sets and each presented
 * picture moves on.
 */
#include "app/run_ahead_progress.hpp"

#include <algorithm>

#include "assets/font_ids.hpp"
#include "core/catalogue.hpp"
#include "core/common.hpp"

namespace quorvane {

namespace {
// Nothing for a run shorter than this; then a picture this often.
constexpr std::chrono::milliseconds kFirstAfter{50}, kEvery{66};
constexpr double kLeft = 170, kRight = 470, kTop = 250, kBottom = 270, kBorder = 3;
}  // namespace

RunAheadProgress::RunAheadProgress(qv::Game& game, const std::string& label)
    : game_(game), label_(label.begin(), label.end()), next_(Clock::now() + kFirstAfter) {}

void RunAheadProgress::update(double done) {
    if (game_.platform().headless() || Clock::now() < next_) return;
    qv::Renderer& r = game_.renderer();
    // The run ahead keeps drawing off, so it is on for this picture only; left on, the unseen
    // frames would be drawn too.
    const bool raster = r.rasterEnabled();
    r.setRasterEnabled(true);
    r.beginFrame();
    r.setView(qv::View{});
    if (const qv::Font* font = FontById(Font_Text)) {
        const int width = qv::Renderer::textWidth(*font, label_);
        r.drawText(*font, 320 - width / 2, kTop - 40, label_, Colors::White);
    }
    r.drawRect(kLeft, kTop, kRight, kBottom, Colors::White);
    r.drawRect(kLeft + kBorder, kTop + kBorder, kRight - kBorder, kBottom - kBorder, Colors::Black);
    // The inside runs from 173 to 467, 294 wide, so a done of 0.5 fills to 320.
    const double fill = kLeft + kBorder + (kRight - kLeft - 2 * kBorder) * std::clamp(done, 0.0, 1.0);
    r.drawRect(kLeft + kBorder, kTop + kBorder, fill, kBottom - kBorder, Colors::Yellow);
    game_.platform().present(r.frame());
    r.setRasterEnabled(raster);
    next_ = Clock::now() + kEvery;
}

}  // namespace quorvane
