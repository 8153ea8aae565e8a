#pragma once
// The pause menu's pages and choices, apart from drawing and from the game: it reads the menu's
// own input, changes the settings and says what the layer around it must do.
#include <string>
#include <utility>
#include <vector>

#include "app/practice_start.hpp"
#include "app/settings.hpp"
#include "runtime/input.hpp"
#include "runtime/pad_labels.hpp"

namespace quorvane::app {

enum class PauseCommand {
    None,
    Resume,
    Restart,      // as F2
    QuitToTitle,  // as F2, then the title's opening skipped
    Quit,
    Practice,         // practice() names the start chosen
    SaveReplay,       // keep the battle's replay so far
    SettingsChanged,  // apply and save them
    ChooseKey,        // the next key pressed goes to keyChosen()
    ChooseButton,     // the next controller button pressed goes to buttonChosen()
};

// One row of the options page. A row either changes a setting (step is -1 for left, +1 for
// right or confirm) or opens a page of its own (the keys, the controller's buttons). New rows (drawing aids
// and the like) go in the table in pause_menu.cpp; nothing else needs to know of them.
struct OptionRow {
    const char* label;
    std::string (*show)(const Settings& s);
    void (*change)(Settings& s, int step);  // null: the row opens the page `opens`
    int opens = 0;                          // a PauseMenu::Page
};

// What the controls page lists: the key (as the settings have it) and what it does.
struct ControlLine {
    std::string keys, what;
};
// With a controller connected, its buttons stand beside the keys they give.
std::vector<ControlLine> ControlLines(const Settings& s, const qv::PadLabels& pad = {});

class PauseMenu {
public:
    enum class Page { Main, Practice, Options, Keys, Buttons, Controls };
    struct Row {
        std::string label, value;
    };

    PauseMenu(Settings& settings, std::vector<PracticeChoice> practices);

    // Back to the first row of the main page.
    void open();
    // One tick of the menu's keys.
    PauseCommand step(const qv::Input& in);
    // The key pressed while choosingKey(): taken, or refused with a note.
    PauseCommand keyChosen(int scancode);
    // The controller button pressed while choosingKey() on the buttons page (-1: a key instead,
    // which leaves the button as it was): taken, or refused with a note.
    PauseCommand buttonChosen(int button);

    Page page() const { return page_; }
    int cursor() const { return cursor_; }
    bool choosingKey() const { return choosing_; }
    const std::string& title() const;
    std::vector<Row> rows() const;
    const std::string& note() const { return note_; }
    // A line in place of the page's hint, until the page changes.
    void say(std::string note);
    const std::string& practice() const { return settings_.practice; }
    // The controller the controls page names (none: keys only) and the buttons page shows.
    void setPad(qv::PadLabels pad) { pad_ = std::move(pad); }
    // The labels the buttons page uses: the controller's, or plain ones without one.
    const qv::PadLabels& padLabels() const;

private:
    int rowCount() const;
    PauseCommand confirm();
    PauseCommand change(int step);
    void go(Page p, int cursor = 0);
    int RememberedPractice() const;

    Settings& settings_;
    std::vector<PracticeChoice> practices_;
    qv::PadLabels pad_, plainPad_;
    Page page_ = Page::Main;
    int cursor_ = 0;
    bool choosing_ = false;
    std::string note_;
};

}  // namespace quorvane::app
