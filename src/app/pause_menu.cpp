/*
 * Holds the state of the pause menu (page, cursor, note, and whether a key or button is being
 * chosen) and turns input into commands. step() moves the cursor or changes the page by itself and
 * returns a PauseCommand for what needs the caller; rows() and title() describe the current page
 * for drawing. Changes go straight into the shared Settings, and SettingsChanged tells the caller
 * to put them to work. Choosing a key or button takes two calls: confirm() starts the wait,
 * keyChosen() or buttonChosen() ends it.
 */
#include "app/pause_menu.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvane::app {

namespace {

constexpr std::array<const char*, 8> kMainRows = {"RESUME",   "RESTART",     "PRACTICE",      "OPTIONS",
                                                  "CONTROLS", "SAVE REPLAY", "QUIT TO TITLE", "QUIT"};
// The order must match kMainRows, because confirm() casts the cursor to this enum: row 5 reads
// "SAVE REPLAY" and is kSaveReplay. The values also serve as the rows to land on when going back
// to the main page.
enum MainRow { kResume, kRestart, kPractice, kOptions, kControls, kSaveReplay, kQuitToTitle, kQuit };
constexpr int kVolumeStep = 10, kMaxScale = 4;

// The menu's rows are in capitals, whatever case their labels come in.
std::string Capitals(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

void stepVolume(int& v, int step) {
    // The clamp also takes values off the grid of ten: 95 steps up to 100, and 5 steps down to 0.
    v = std::clamp(v + step * kVolumeStep, 0, 100);
}

// Each row has a label, a function that shows its value and one that changes it by a step of -1 or
// +1. A null change marks a row that opens the page named last. The switches ignore the step, so
// Left, Right and Z all flip them. The window scale leaves AUTO (0) for X1 in either direction,
// since the clamp starts at 1, and a stored scale above 4 falls to 4 at the first step.
const std::vector<OptionRow> kOptionRows = {
    {"MUSIC VOLUME", [](const Settings& s) { return std::to_string(s.musicVolume) + "%"; },
     [](Settings& s, int step) { stepVolume(s.musicVolume, step); }},
    {"EFFECTS VOLUME", [](const Settings& s) { return std::to_string(s.effectsVolume) + "%"; },
     [](Settings& s, int step) { stepVolume(s.effectsVolume, step); }},
    {"WINDOW SCALE",
     [](const Settings& s) { return s.scale == 0 ? std::string("AUTO") : "X" + std::to_string(s.scale); },
     [](Settings& s, int step) { s.scale = std::clamp(s.scale + step, 1, kMaxScale); }},
    {"FULL SCREEN", [](const Settings& s) { return onOff(s.fullscreen); },
     [](Settings& s, int) { s.fullscreen = !s.fullscreen; }},
    {"PAUSE ON FOCUS LOSS", [](const Settings& s) { return onOff(s.pauseOnFocusLoss); },
     [](Settings& s, int) { s.pauseOnFocusLoss = !s.pauseOnFocusLoss; }},
    {"REDUCED FLASHES", [](const Settings& s) { return onOff(s.aids.reducedFlashes); },
     [](Settings& s, int) { s.aids.reducedFlashes = !s.aids.reducedFlashes; }},
    {"REDUCED SHAKE", [](const Settings& s) { return onOff(s.aids.reducedShake); },
     [](Settings& s, int) { s.aids.reducedShake = !s.aids.reducedShake; }},
    {"COLOUR AID", [](const Settings& s) { return onOff(s.aids.colourAid); },
     [](Settings& s, int) { s.aids.colourAid = !s.aids.colourAid; }},
    {"SMOOTH VIEW", [](const Settings& s) { return onOff(s.aids.smoothView); },
     [](Settings& s, int) { s.aids.smoothView = !s.aids.smoothView; }},
    {"CONTROLLER", [](const Settings&) { return std::string(">"); }, nullptr, int(PauseMenu::Page::Buttons)},
    {"KEYS", [](const Settings&) { return std::string(">"); }, nullptr, int(PauseMenu::Page::Keys)},
};

// Indexed by the value of Page, so the order has to follow that enum.
const std::array<std::string, 6> kPageTitles = {"PAUSED", "PRACTICE", "OPTIONS",
                                                "KEYS",   "BUTTONS",  "CONTROLS"};

// The options row that opens a page, where going back from it lands.
int OptionRowOf(PauseMenu::Page page) {
    // Only rows with a null change are compared, so what opens holds in the others does not
    // matter. The Buttons page gives row 9 and the Keys page row 10.
    for (size_t i = 0; i < kOptionRows.size(); ++i)
        if (!kOptionRows[i].change && kOptionRows[i].opens == int(page)) return int(i);
    return 0;
}

}  // namespace

// Builds the help lines from the current bindings, so a rebound key shows under its new name. An
// index into kActions is also the index into s.keys and, for the first kPadActionCount actions,
// into s.buttons; an action past those, or a pad without a name, shows its keys alone. Names
// written out as text, such as "F2", do not follow the bindings.
std::vector<ControlLine> ControlLines(const Settings& s, const qv::PadLabels& pad) {
    // The controller's button of the action that gives `k`, after the keys.
    auto with = [&](std::string keys, qv::Key k) {
        if (pad.name.empty()) return keys;
        for (size_t i = 0; i < qv::kPadActionCount; ++i)
            if (qv::kActions[i].key == k) return keys + " / " + pad.button(s.buttons[i]);
        return keys;
    };
    auto key = [&](qv::Key k) {
        for (size_t i = 0; i < qv::kActionCount; ++i)
            if (qv::kActions[i].key == k) return qv::scancodeName(s.keys[i]);
        return std::string(qv::keyName(k));
    };
    const std::string arrows =
        key(qv::Key::Up) + " " + key(qv::Key::Down) + " " + key(qv::Key::Left) + " " + key(qv::Key::Right);
    const std::string wasd =
        key(qv::Key::W) + " " + key(qv::Key::A) + " " + key(qv::Key::S) + " " + key(qv::Key::D);
    return {
        {arrows, "steer the soul; choose in menus; walk"},
        {with(key(qv::Key::Z) + " / Return", qv::Key::Z), "confirm; turn a page; fire (yellow)"},
        {with(key(qv::Key::X), qv::Key::X), "back; finish a page; hold: slow soul"},
        {with(key(qv::Key::C), qv::Key::C), "skip an opening; overworld menu"},
        {with(key(qv::Key::H), qv::Key::H), "phase 2: heal to 32 (ten times)"},
        {wasd, "steer the extra soul"},
        {"Backspace", "leave the credits"},
        {with(key(qv::Key::Escape), qv::Key::Escape), "this menu"},
        {"F2", "start again from the title"},
        {"F4 / Alt+Return", "full screen"},
        {"F12", "screenshot into the save folder"},
        {"mouse", "aim (aimed yellow); credits slider"},
    };
}

PauseMenu::PauseMenu(Settings& settings, std::vector<PracticeChoice> practices)
    : settings_(settings), practices_(std::move(practices)), plainPad_(qv::plainPadLabels()) {}

const qv::PadLabels& PauseMenu::padLabels() const {
    // The Buttons page needs names even with no controller there. ControlLines gets pad_ itself
    // instead, so that it can leave the buttons out.
    return pad_.buttons.empty() ? plainPad_ : pad_;
}

// The row of the start chosen last time, or the first.
int PauseMenu::RememberedPractice() const {
    for (size_t i = 0; i < practices_.size(); ++i)
        if (settings_.practice == practices_[i].name) return int(i);
    return 0;
}

void PauseMenu::open() {
    go(Page::Main);
}

// Each change of page passes through here, so a wait for a key and the last note never carry over
// to another page. open() relies on this to start afresh.
void PauseMenu::go(Page p, int cursor) {
    page_ = p;
    cursor_ = cursor;
    choosing_ = false;
    note_.clear();
}

const std::string& PauseMenu::title() const {
    return kPageTitles[size_t(page_)];
}

// Has to agree with rows() on each page that has a cursor, since step() wraps by this count and
// confirm() uses the cursor as an index. Controls gives 0 although rows() fills it: its lines
// cannot be selected.
int PauseMenu::rowCount() const {
    switch (page_) {
    case Page::Main:
        return int(kMainRows.size());
    case Page::Practice:
        return int(practices_.size());
    case Page::Options:
        return int(kOptionRows.size());
    case Page::Keys:
        return int(qv::kActionCount) + 1;  // and "RESET KEYS"
    case Page::Buttons:
        return int(qv::kPadActionCount) + 1;  // and "RESET BUTTONS"
    case Page::Controls:
        return 0;
    }
    return 0;
}

std::vector<PauseMenu::Row> PauseMenu::rows() const {
    std::vector<Row> out;
    switch (page_) {
    case Page::Main:
        for (const char* r : kMainRows) out.push_back({r, ""});
        break;
    case Page::Practice:
        for (const PracticeChoice& p : practices_) out.push_back({Capitals(p.label), ""});
        break;
    case Page::Options:
        for (const OptionRow& r : kOptionRows) out.push_back({r.label, r.show(settings_)});
        break;
    case Page::Keys:
        for (size_t i = 0; i < qv::kActionCount; ++i) {
            bool waiting = choosing_ && cursor_ == int(i);
            out.push_back({qv::kActions[i].label, waiting ? "..." : qv::scancodeName(settings_.keys[i])});
        }
        out.push_back({"RESET KEYS", ""});
        break;
    case Page::Buttons:
        for (size_t i = 0; i < qv::kPadActionCount; ++i) {
            bool waiting = choosing_ && cursor_ == int(i);
            out.push_back(
                {qv::kActions[i].label, waiting ? "..." : padLabels().button(settings_.buttons[i])});
        }
        out.push_back({"RESET BUTTONS", ""});
        break;
    case Page::Controls:
        for (const ControlLine& c : ControlLines(settings_, pad_)) out.push_back({c.keys, c.what});
        break;
    }
    return out;
}

PauseCommand PauseMenu::step(const qv::Input& in) {
    // While a key or button is awaited, all menu input is ignored, Escape included. The cursor
    // therefore still stands on the action being bound when the choice arrives.
    if (choosing_) return PauseCommand::None;
    if (in.pressed(qv::Key::Escape)) return PauseCommand::Resume;
    if (in.pressed(qv::Key::F2)) return PauseCommand::Restart;  // as everywhere
    const int n = rowCount();
    // Adding n - 1 in place of subtracting 1 keeps the value from going negative: with 8 rows, 0
    // goes to 7 % 8 = 7. A page without rows is skipped, as % 0 is undefined.
    if (n > 0 && in.pressed(qv::Key::Up)) cursor_ = (cursor_ + n - 1) % n;
    if (n > 0 && in.pressed(qv::Key::Down)) cursor_ = (cursor_ + 1) % n;
    if (in.pressed(qv::Key::Z) || in.pressed(qv::Key::Enter)) return confirm();
    if (in.pressed(qv::Key::X) || in.pressed(qv::Key::Backspace)) {
        switch (page_) {
        case Page::Main:
            return PauseCommand::Resume;
        case Page::Keys:
        case Page::Buttons:
            // Goes back one page, to the row that opened this one, whereas Escape above resumes
            // the game from any page. The row is worked out before go() changes page_.
            go(Page::Options, OptionRowOf(page_));
            break;
        case Page::Practice:
            go(Page::Main, kPractice);
            break;
        case Page::Options:
            go(Page::Main, kOptions);
            break;
        case Page::Controls:
            go(Page::Main, kControls);
            break;
        }
        return PauseCommand::None;
    }
    if (in.pressed(qv::Key::Left)) return change(-1);
    if (in.pressed(qv::Key::Right)) return change(+1);
    return PauseCommand::None;
}

// The note stays through cursor moves, until another one replaces it, a new binding succeeds or
// go() clears it.
void PauseMenu::say(std::string note) {
    note_ = std::move(note);
}

PauseCommand PauseMenu::confirm() {
    switch (page_) {
    case Page::Main:
        switch (MainRow(cursor_)) {
        case kResume:
            return PauseCommand::Resume;
        case kRestart:
            return PauseCommand::Restart;
        case kPractice:
            go(Page::Practice, RememberedPractice());
            return PauseCommand::None;
        case kOptions:
            go(Page::Options);
            return PauseCommand::None;
        case kControls:
            go(Page::Controls);
            return PauseCommand::None;
        case kSaveReplay:
            return PauseCommand::SaveReplay;
        case kQuitToTitle:
            return PauseCommand::QuitToTitle;
        case kQuit:
            return PauseCommand::Quit;
        }
        return PauseCommand::None;
    case Page::Practice:
        // With no practices the cursor is still 0, which would index an empty list.
        if (practices_.empty()) return PauseCommand::None;
        settings_.practice = practices_[size_t(cursor_)].name;
        return PauseCommand::Practice;
    case Page::Options:
        if (!kOptionRows[size_t(cursor_)].change) {
            go(Page(kOptionRows[size_t(cursor_)].opens));
            return PauseCommand::None;
        }
        return change(+1);
    case Page::Keys:
        // The row after the last action is the reset row, as rows() lays it out.
        if (cursor_ == int(qv::kActionCount)) {
            settings_.keys = qv::defaultBindings();
            note_ = "keys back to the defaults";
            return PauseCommand::SettingsChanged;
        }
        choosing_ = true;
        note_ = std::string("press a key for ") + qv::kActions[cursor_].label + " (its own key keeps it)";
        return PauseCommand::ChooseKey;
    case Page::Buttons:
        if (cursor_ == int(qv::kPadActionCount)) {
            settings_.buttons = qv::defaultPadBindings();
            note_ = "buttons back to the defaults";
            return PauseCommand::SettingsChanged;
        }
        choosing_ = true;
        note_ =
            std::string("press a button for ") + qv::kActions[cursor_].label + " (its own button keeps it)";
        return PauseCommand::ChooseButton;
    case Page::Controls:
        return PauseCommand::None;
    }
    return PauseCommand::None;
}

// Left and Right reach this on every page, so pages other than Options are turned away here before
// the cursor is used as an index into kOptionRows.
PauseCommand PauseMenu::change(int step) {
    if (page_ != Page::Options) return PauseCommand::None;
    const OptionRow& row = kOptionRows[size_t(cursor_)];
    if (!row.change) return PauseCommand::None;
    row.change(settings_, step);
    return PauseCommand::SettingsChanged;
}

// Ends the wait that confirm() began; a call when none is running does nothing. When rebind
// refuses the key, its reason becomes the note and None is returned, so the caller saves nothing.
// The page stays open either way, and another Z starts a new try.
PauseCommand PauseMenu::keyChosen(int scancode) {
    if (!choosing_ || page_ != Page::Keys) return PauseCommand::None;
    choosing_ = false;
    std::string why;
    if (!qv::rebind(settings_.keys, size_t(cursor_), scancode, why)) {
        note_ = why;
        return PauseCommand::None;
    }
    note_.clear();
    return PauseCommand::SettingsChanged;
}

PauseCommand PauseMenu::buttonChosen(int button) {
    if (!choosing_ || page_ != Page::Buttons) return PauseCommand::None;
    choosing_ = false;
    std::string why;
    // A negative number stands for a choice given up, and is caught before rebindButton could take
    // it for a button.
    if (button < 0) {
        note_ = "no button chosen";
        return PauseCommand::None;
    }
    if (!qv::rebindButton(settings_.buttons, size_t(cursor_), button, padLabels(), why)) {
        note_ = why;
        return PauseCommand::None;
    }
    note_.clear();
    return PauseCommand::SettingsChanged;
}

}  // namespace quorvane::app
