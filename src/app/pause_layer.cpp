/*
 * Runs the pause menu over a frozen game and puts the player's settings into effect. open() keeps
 * the last frame and holds the mixer; each tick() then feeds the input to the menu, carries out
 * what the layer can do itself and redraws. The remaining commands go back to the caller, and the
 * layer stays active until close() is called. The menu edits the same Settings that apply() reads,
 * so a change reaches mixer, window and bindings within the tick.
 */
#include "app/pause_layer.hpp"

#include <algorithm>
#include <filesystem>

#include "app/practice_start.hpp"
#include "assets/font_ids.hpp"
#include "assets/sprite_ids.hpp"
#include "core/common.hpp"
#include "platform/sdl_platform.hpp"
#include "runtime/format.hpp"

namespace quorvane::app {

namespace {

// The panel: the arena's look, a white frame around black.
constexpr double kLeft = 40, kTop = 24, kRight = 600, kBottom = 456, kBorder = 4;
constexpr double kRowsTop = 96, kRowsBottom = 400, kMaxRowHeight = 30;
constexpr double kLabelX = 96, kValueRight = 560, kControlsKeyX = 64, kControlsWhatX = 240;
constexpr double kDim = 0.6;
const qv::Color kNoteColor = qv::makeColor(192, 192, 192);

}  // namespace

namespace {
// The file's name alone: the folder is long and the same every time.
std::string ReplayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}
}  // namespace

PauseLayer::PauseLayer(qv::Game& game, qv::SdlPlatform* sdl, SettingsFile& file, const Settings& settings)
    : game_(&game),
      sdl_(sdl),
      file_(file),
      settings_(settings),
      askedScale_(settings.scale),
      menu_(settings_, PracticeChoices()),
      overlay_(game.assets()) {}

void PauseLayer::apply(bool save) {
    qv::Mixer& mixer = game_->mixer();
    mixer.setBusGain(qv::Mixer::Bus::Music, settings_.musicVolume / 100.0);
    mixer.setBusGain(qv::Mixer::Bus::Effects, settings_.effectsVolume / 100.0);
    qv::Platform& platform = game_->platform();
    // The window opened at the scale asked for (or the largest that fits): asked again only on a change.
    if (settings_.scale > 0 && settings_.scale != askedScale_) platform.setScale(settings_.scale);
    // Remembering the scale keeps a later change of volume, say, from resizing the window again. A
    // scale of 0 leaves the size to the platform and is not asked for.
    askedScale_ = settings_.scale;
    if (settings_.fullscreen != platform.fullscreen()) platform.setFullscreen(settings_.fullscreen);
    // The platform may not have followed the request, so its actual state is read back, in time
    // for the save below.
    settings_.fullscreen = platform.fullscreen();
    if (sdl_) {
        sdl_->setBindings(settings_.keys);
        sdl_->setPadBindings(settings_.buttons);
    }
    game_->drawingAids() = settings_.aids;
    if (save) file_.save(settings_);
}

// Gains and drawing aids are set on the game object, so a new game has to be given them again. The
// settings themselves have not changed, so nothing is saved.
void PauseLayer::follow(qv::Game& game) {
    game_ = &game;
    apply(false);
}

void PauseLayer::keepWindowState() {
    if (settings_.fullscreen == game_->platform().fullscreen()) return;
    settings_.fullscreen = game_->platform().fullscreen();
    file_.save(settings_);
}

void PauseLayer::open() {
    active_ = true;
    // F4 and Alt+Enter switch full screen outside the menu; the option shows what is so.
    settings_.fullscreen = game_->platform().fullscreen();
    // draw() starts from this copy each time, so the dimming is laid over the frame once and does
    // not build up tick after tick.
    still_ = game_->renderer().frame();
    menu_.setPad(game_->platform().gamepad());
    game_->mixer().hold(true);
    menu_.open();
    draw();
}

void PauseLayer::close() {
    active_ = false;
    // The capture handlers call back into this layer, so none may be left waiting once the menu is
    // closed.
    stopCapture();
    game_->mixer().hold(false);
}

PauseCommand PauseLayer::tick(const qv::Input& in) {
    // Flips the window's actual state, not the stored setting; apply() then switches it and saves.
    if (in.pressed(qv::Key::F4)) {  // as everywhere
        settings_.fullscreen = !game_->platform().fullscreen();
        apply(true);
    }
    PauseCommand c = handle(menu_.step(in));
    draw();
    return c;
}

// Returns None for what is settled here and the command itself for what the caller must do. The
// capture handlers below can drop the result, since keyChosen and buttonChosen answer only None or
// SettingsChanged.
PauseCommand PauseLayer::handle(PauseCommand c) {
    switch (c) {
    case PauseCommand::SettingsChanged:
        apply(true);
        return PauseCommand::None;
    case PauseCommand::Practice:  // remembered for the next time the list opens
        file_.save(settings_);
        return c;
    case PauseCommand::SaveReplay: {
        const std::string path = game_->saveReplayNow ? game_->saveReplayNow() : std::string();
        menu_.say(path.empty() ? "no battle to keep yet" : "replay kept: " + ReplayName(path));
        return PauseCommand::None;
    }
    case PauseCommand::ChooseKey:
        // Without a window no key can come; the page simply waits.
        if (sdl_) sdl_->onKeyCapture = [this](int scancode) { handle(menu_.keyChosen(scancode)); };
        return PauseCommand::None;
    case PauseCommand::ChooseButton:
        if (sdl_) {
            auto chosen = [this](int button) {
                stopCapture();
                handle(menu_.buttonChosen(button));
            };
            sdl_->onButtonCapture = chosen;
            // A key instead (no controller at hand) leaves the button as it was.
            sdl_->onKeyCapture = [chosen](int) { chosen(-1); };
        }
        return PauseCommand::None;
    default:
        return c;
    }
}

void PauseLayer::stopCapture() {
    if (!sdl_) return;
    sdl_->onKeyCapture = nullptr;
    sdl_->onButtonCapture = nullptr;
}

void PauseLayer::draw() {
    qv::Renderer& r = overlay_;
    r.beginFrame();
    if (still_.w) r.frame() = still_;
    r.drawRect(0, 0, qv::kPortWidth - 1, qv::kPortHeight - 1, Colors::Black, kDim);
    r.drawRect(kLeft, kTop, kRight, kBottom, Colors::White);
    r.drawRect(kLeft + kBorder, kTop + kBorder, kRight - kBorder, kBottom - kBorder, Colors::Black);

    const qv::Font* big = game_->assets().font(Font_Dialogue);
    const qv::Font* small = game_->assets().font(Font_Text);
    // Without both fonts the picture is just the dimmed frame and the empty panel.
    if (!big || !small) return;
    auto width = [](const qv::Font& f, const std::string& s) {
        return qv::Renderer::textWidth(f, qv::utf8ToU32(s));
    };
    const std::string& title = menu_.title();
    // At twice its size the title is 2 * width wide, so half of that is width: a text of width 50
    // starts at 320 - 50 = 270 and ends at 370. The note at the bottom has normal size and moves
    // left by width / 2.
    r.drawText(*big, (kLeft + kRight) / 2 - width(*big, title), kTop + 20, title, Colors::White, 1, 2, 2);

    const std::vector<PauseMenu::Row> rows = menu_.rows();
    const bool controls = menu_.page() == PauseMenu::Page::Controls;
    // The rows share the 304 units from kRowsTop to kRowsBottom: 8 rows get the full 30 each, 12
    // rows get 304 / 12, about 25.3. The max with 1 avoids a division by zero on an empty page.
    const double h = std::min(kMaxRowHeight, (kRowsBottom - kRowsTop) / std::max<size_t>(1, rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const double y = kRowsTop + h * double(i);
        const PauseMenu::Row& row = rows[i];
        if (controls) {
            r.drawText(*small, kControlsKeyX, y, row.label, Colors::Yellow);
            r.drawText(*small, kControlsWhatX, y, row.value, Colors::White);
            continue;
        }
        const bool lit = int(i) == menu_.cursor();
        const qv::Color c = lit ? Colors::Yellow : Colors::White;
        if (lit) r.drawSprite(Spr_Soul, 0, kLabelX - 20, y + 8, 1, 1, 0, Colors::Red);
        r.drawText(*big, kLabelX, y, row.label, c);
        if (!row.value.empty()) r.drawText(*big, kValueRight - width(*big, row.value), y, row.value, c);
    }
    const std::string hint = menu_.page() == PauseMenu::Page::Main ? "Z: choose   X / Esc: resume"
                             : menu_.page() == PauseMenu::Page::Options
                                 ? "Left / Right: change   Z: choose   X: back"
                             : controls ? "X: back"
                                        : "Z: choose   X: back";
    const std::string& note = menu_.note().empty() ? hint : menu_.note();
    r.drawText(*small, (kLeft + kRight) / 2 - width(*small, note) / 2.0, kBottom - 36, note, kNoteColor);
}

}  // namespace quorvane::app
