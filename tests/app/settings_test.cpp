// The player's settings: kept in settings.ini across runs, damaged or unwritable files handled,
// and the pause menu's options page changing them and putting them to work.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../content_fixture.hpp"
#include "../support/scratch.hpp"
#include "app/pause_layer.hpp"
#include "app/pause_menu.hpp"
#include "app/settings.hpp"

namespace quorvane::app {
namespace {

// The fixture is built anew for each test, so no settings.ini left by one test reaches another.
// Lines counts newline characters, so a message counts as one line only if it ends with one.
struct TempDir : ::testing::Test {
    qvtest::ScratchDir dir;
    size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }
};

// Turns an action's id into its index in kActions, which is also its index in the key and button
// tables. ASSERT cannot be used in a function that returns a value, so an unknown id records a
// failure and falls back to 0; the test then runs on but cannot pass.
size_t Action(const char* id) {
    for (size_t i = 0; i < qv::kActionCount; ++i)
        if (std::string(qv::kActions[i].id) == id) return i;
    ADD_FAILURE() << id;
    return 0;
}

using SettingsFileTest = TempDir;

TEST_F(SettingsFileTest, WhatIsSavedIsReadBackByTheNextRun) {
    Settings s;
    s.musicVolume = 30;
    s.effectsVolume = 0;
    s.scale = 3;
    s.fullscreen = true;
    s.pauseOnFocusLoss = false;
    s.aids.reducedFlashes = true;
    s.aids.colourAid = true;
    s.aids.smoothView = false;  // on unless turned off
    s.practice = "p2:3";
    std::string why;
    // Bindings are changed through rebind and not written into the table, because the loader turns
    // down files in which two actions share a key or a button.
    ASSERT_TRUE(qv::rebind(s.keys, Action("confirm"), qv::scancodeFromName("Space"), why)) << why;
    ASSERT_TRUE(qv::rebindButton(s.buttons, Action("heal"), qv::buttonFromId("rightshoulder"), {}, why))
        << why;
    ASSERT_TRUE(SettingsFile(dir.path().string()).save(s));
    ::testing::internal::CaptureStderr();
    // A second SettingsFile does the loading, so the values have to come from disk and not from
    // anything the first object holds. The comparison covers the whole Settings: a field that save
    // or load dropped would come back as its default and differ wherever the test set another
    // value.
    EXPECT_EQ(SettingsFile(dir.path().string()).load(), s);
    // A damaged file would be reported on stderr, so silence here means that the loader accepted
    // what save wrote.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, NoFileIsTheDefaultsInSilence) {
    ::testing::internal::CaptureStderr();
    // The scratch folder is still empty. A missing file is the normal state of a first run, not
    // damage, so it must not be reported.
    EXPECT_EQ(SettingsFile(dir.path().string()).load(), Settings{});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, ADamagedFileReadsAsTheDefaultsWithOneLine) {
    // A sound key section with the default keys, added to the cases below so that the entry under
    // test is the only thing wrong with the file.
    const std::string keys = "[Keys]\nconfirm = \"Z\"\nback = \"X\"\n";
    // The rules are checked on the bindings as they end up, not just on the lines in the file.
    // With skip = "a" the file names one button only, but confirm has "a" by default, so the two
    // clash. With confirm and back both on "X", confirm = "X" would be valid alone, yet it is not
    // kept either: confirm returns to its default.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not a settings file", "\x01\x02 garbage\n\n]]]\n"},
        {"a volume that is no number", "[Sound]\nMusic = loud\n" + keys},
        {"a key no keyboard has", "[Keys]\nconfirm = \"NoSuchKey\"\n"},
        {"two actions on one key", "[Keys]\nconfirm = \"X\"\nback = \"X\"\n"},
        {"an action on a fixed key", "[Keys]\nconfirm = \"F2\"\n"},
        {"a button no controller has", keys + "[Buttons]\nconfirm = \"trigger\"\n"},
        {"two actions on one button", keys + "[Buttons]\nskip = \"a\"\n"},
        {"an action on the D-pad", keys + "[Buttons]\nheal = \"dpup\"\n"},
    };
    for (const Case& c : cases) {
        qvtest::writeFile(dir / "settings.ini", c.text);
        ::testing::internal::CaptureStderr();
        Settings s = SettingsFile(dir.path().string()).load();
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(s, Settings{}) << c.what;
        // One line for a file, however much is wrong with it: the garbage case has several bad
        // lines and still gets a single report.
        EXPECT_EQ(Lines(said), 1u) << c.what << ": " << said;
    }
}

// An absent [Buttons] section is not damage, unlike a bad entry in one. Space is not the default
// for confirm, so finding it proves that the file was read and not replaced by the defaults.
TEST_F(SettingsFileTest, AFileFromBeforeTheButtonsKeepsTheirDefaultsInSilence) {
    qvtest::writeFile(dir / "settings.ini", "[Keys]\nconfirm = \"Space\"\n");
    ::testing::internal::CaptureStderr();
    Settings s = SettingsFile(dir.path().string()).load();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(qv::scancodeName(s.keys[Action("confirm")]), "Space");
    EXPECT_EQ(s.buttons, qv::defaultPadBindings());
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenSaysSoOnceAndKeepsNothingHalfWritten) {
    qvtest::writeFile(dir / "file", "x");
    SettingsFile file((dir / "file" / "inside").string());  // under a plain file: never a folder
    Settings s;
    s.musicVolume = 10;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(s));
    // The same object fails twice but reports once, so it has to remember that it has spoken. The
    // caller still learns of each failure from the returned false.
    EXPECT_FALSE(file.save(s));
    EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr()), 1u);
}

TEST(Rebind, RefusesAKeyAnotherActionHoldsOrAFixedOneAndTakesAFreeOne) {
    qv::Bindings keys = qv::defaultBindings();
    const qv::Bindings before = keys;
    std::string why;
    EXPECT_FALSE(qv::rebind(keys, Action("confirm"), keys[Action("back")], why));
    // The reason names the action that holds the key, as the player needs to know which one to
    // move first.
    EXPECT_NE(why.find("BACK"), std::string::npos) << why;
    EXPECT_FALSE(qv::rebind(keys, Action("menu"), qv::scancodeFromName("F4"), why));
    EXPECT_FALSE(qv::rebind(keys, Action("confirm"), qv::scancodeFromName("F12"), why))
        << "the screenshot key";
    EXPECT_FALSE(qv::rebind(keys, Action("heal"), 0, why));
    // A refusal must leave the table as it was; this one comparison covers the four refused
    // attempts above.
    EXPECT_EQ(keys, before);
    EXPECT_TRUE(qv::rebind(keys, Action("heal"), qv::scancodeFromName("J"), why));
    EXPECT_EQ(qv::scancodeName(keys[Action("heal")]), "J");
    // The search for another holder of the key has to pass over the action being rebound, or
    // choosing the same key again would be refused.
    EXPECT_TRUE(qv::rebind(keys, Action("heal"), keys[Action("heal")], why)) << "its own key keeps it";
}

// Presses keys one after another on the menu's own input, a tick each, and collects the answers.
struct MenuKeys {
    qv::Input in;
    // Step is a template parameter so that the same presses can drive PauseMenu::step or
    // PauseLayer::tick. The result has one answer for each key, in order, and is empty for an
    // empty list.
    template <class Step>
    std::vector<PauseCommand> Press(std::initializer_list<qv::Key> keys, Step step) {
        std::vector<PauseCommand> out;
        for (qv::Key k : keys) {
            in.setKey(k, true);
            in.sample();
            out.push_back(step(in));
            // The release gets a sample and a step of its own, so that the same key twice in a
            // row, as in Down, Down, counts as two presses and not one held key. The answer to the
            // release is dropped.
            in.setKey(k, false);
            in.sample();
            step(in);
        }
        return out;
    }
};

TEST(PauseMenuTest, MovesThroughItsPagesAndComesBack) {
    Settings s;
    // The menu works on this very Settings object: a chosen start is written into s.practice, and
    // what the test puts there decides where the list opens next.
    PauseMenu menu(s, {{"p05", "Phase 0.5"}, {"p1", "Phase 1"}, {"p15", "Phase 1.5"}, {"p2", "Phase 2"}});
    MenuKeys keys;
    auto step = [&](const qv::Input& in) { return menu.step(in); };
    using K = qv::Key;
    using P = PauseMenu::Page;
    // The main page has rows 0 to 7, and the cursor wraps. Three times Up goes 0, 7, 6, 5, so Z
    // there answers SaveReplay. The member last is the answer to the final key alone, while page
    // and cursor are read after all the keys.
    struct Case {
        std::initializer_list<qv::Key> keys;
        P page;
        int cursor;
        PauseCommand last;
    } cases[] = {
        {{}, P::Main, 0, PauseCommand::None},
        {{K::Up}, P::Main, 7, PauseCommand::None},  // wraps to QUIT
        {{K::Up, K::Z}, P::Main, 7, PauseCommand::Quit},
        {{K::Down, K::Enter}, P::Main, 1, PauseCommand::Restart},
        {{K::Down, K::Down, K::Z}, P::Practice, 0, PauseCommand::None},
        {{K::Down, K::Down, K::Z, K::Down, K::Down, K::Z}, P::Practice, 2, PauseCommand::Practice},
        {{K::Down, K::Down, K::Z, K::X}, P::Main, 2, PauseCommand::None},  // back where it was
        {{K::Down, K::Down, K::Down, K::Down, K::Z}, P::Controls, 0, PauseCommand::None},
        {{K::Down, K::Down, K::Down, K::Down, K::Z, K::Backspace}, P::Main, 4, PauseCommand::None},
        {{K::Up, K::Up, K::Z}, P::Main, 6, PauseCommand::QuitToTitle},
        {{K::Up, K::Up, K::Up, K::Z}, P::Main, 5, PauseCommand::SaveReplay},
        {{K::X}, P::Main, 0, PauseCommand::Resume},
        {{K::Down, K::Down, K::Z, K::F2}, P::Practice, 0, PauseCommand::Restart},  // F2 as everywhere
        {{K::Down, K::Down, K::Down, K::Z, K::Escape}, P::Options, 0, PauseCommand::Resume},
    };
    for (const Case& c : cases) {
        s.practice.clear();  // each case from a list that opens at its top
        // One menu serves all the cases, so each relies on open() going back to the main page at
        // row 0, wherever the case before left it.
        menu.open();
        std::vector<PauseCommand> said = keys.Press(c.keys, step);
        // The case number is the distance from the start of the array, which works only because c
        // is a reference into it and not a copy.
        EXPECT_EQ(menu.page(), c.page) << "case " << (&c - cases);
        EXPECT_EQ(menu.cursor(), c.cursor) << "case " << (&c - cases);
        // The first case presses nothing, and calling back() on an empty vector is undefined, so
        // it is read as None.
        EXPECT_EQ(said.empty() ? PauseCommand::None : said.back(), c.last) << "case " << (&c - cases);
    }
    s.practice.clear();
    menu.open();
    // Two rows down is the practice list; one further down in it is row 1 of the starts given
    // above, "p1".
    keys.Press({K::Down, K::Down, K::Z, K::Down, K::Z}, step);
    EXPECT_EQ(menu.practice(), "p1");
    // The list opens on the start chosen last.
    EXPECT_EQ(s.practice, "p1");
    menu.open();
    keys.Press({K::Down, K::Down, K::Z}, step);
    EXPECT_EQ(menu.page(), P::Practice);
    EXPECT_EQ(menu.cursor(), 1);
}

TEST(PauseMenuTest, TheControlsPageNamesEveryActionByItsKey) {
    Settings s;
    std::string why;
    // Skip is moved off its default so that the page has to read the bindings; a fixed text would
    // not show K.
    ASSERT_TRUE(qv::rebind(s.keys, Action("skip"), qv::scancodeFromName("K"), why));
    std::string all;
    for (const ControlLine& l : ControlLines(s)) all += l.keys + " | " + l.what + "\n";
    for (const char* expect : {"K | skip", "H | phase 2: heal", "Z / Return", "Escape | this menu", "W A S D",
                               "F2", "F12 | screenshot"})
        EXPECT_NE(all.find(expect), std::string::npos) << expect << " in\n" << all;
    EXPECT_EQ(all.find("Start"), std::string::npos) << "no controller, no buttons";
    // A controller's buttons stand beside the keys they give.
    all.clear();
    qv::PadLabels pad = qv::plainPadLabels();
    pad.name = "Test Pad";
    // Only these two labels are replaced. The others keep their plain names, which is why LB, Y
    // and X are expected below next to Cross and Options.
    pad.buttons[size_t(qv::buttonFromId("a"))] = "Cross";
    pad.buttons[size_t(qv::buttonFromId("start"))] = "Options";
    ASSERT_TRUE(qv::rebindButton(s.buttons, Action("back"), qv::buttonFromId("leftshoulder"), pad, why));
    for (const ControlLine& l : ControlLines(s, pad)) all += l.keys + " | " + l.what + "\n";
    // The key comes before the button. In "H / X" the X is the controller's button, while in "X /
    // LB" it is the key on the keyboard. Skip still shows K from the rebinding above.
    for (const char* expect : {"Z / Return / Cross | confirm", "X / LB | back",
                               "Escape / Options | this menu", "K / Y | skip", "H / X | phase 2: heal"})
        EXPECT_NE(all.find(expect), std::string::npos) << expect << " in\n" << all;
}

// The options page of a headless game: what it changes reaches the mixer, the window and the file.
struct OptionsPage : quorvane::testing::ContentFixture {
    qvtest::ScratchDir dir;
    MenuKeys keys;
};

TEST_F(OptionsPage, VolumesReachTheMixerAtOnceAndEveryChangeIsSaved) {
    SettingsFile file(dir.path().string());
    // No file exists yet, so load() gives the defaults and both volumes start at 100.
    PauseLayer layer(*game, nullptr, file, file.load());
    layer.apply(false);
    layer.open();
    EXPECT_TRUE(game->mixer().held());
    auto step = [&](const qv::Input& in) { return layer.tick(in); };
    using K = qv::Key;
    keys.Press({K::Down, K::Down, K::Down, K::Z}, step);  // OPTIONS
    ASSERT_EQ(layer.menu().page(), PauseMenu::Page::Options);
    // Each press takes off 10 points, from 100 to 70, and the bus gain is the percentage over 100.
    // The cursor stays where it is between calls of Press, so the key lists below carry on from
    // the row reached here.
    keys.Press({K::Left, K::Left, K::Left}, step);  // music 70 %
    EXPECT_DOUBLE_EQ(game->mixer().busGain(qv::Mixer::Bus::Music), 0.7);
    keys.Press({K::Down, K::Left}, step);  // effects 90 %
    EXPECT_DOUBLE_EQ(game->mixer().busGain(qv::Mixer::Bus::Effects), 0.9);
    // The first press goes from 90 to 100 and the other eleven must change nothing, so the volume
    // stops at its upper end and does not wrap.
    for (int i = 0; i < 12; ++i) keys.Press({K::Right}, step);  // held at 100 %
    EXPECT_DOUBLE_EQ(game->mixer().busGain(qv::Mixer::Bus::Effects), 1.0);
    keys.Press({K::Down, K::Down, K::Z}, step);  // FULL SCREEN on
    EXPECT_TRUE(platform.fullscreen());
    keys.Press({K::Up, K::Right, K::Right}, step);  // WINDOW SCALE 2
    EXPECT_EQ(platform.scale(), 2);
    layer.close();
    EXPECT_FALSE(game->mixer().held());

    // Read through a new SettingsFile, so these are the values on disk and not the layer's own
    // copy.
    Settings saved = SettingsFile(dir.path().string()).load();
    EXPECT_EQ(saved.musicVolume, 70);
    EXPECT_EQ(saved.effectsVolume, 100);
    EXPECT_TRUE(saved.fullscreen);
    EXPECT_EQ(saved.scale, 2);
}

TEST_F(OptionsPage, EachDrawingAidIsTurnedOnAtOnceAndSaved) {
    SettingsFile file(dir.path().string());
    PauseLayer layer(*game, nullptr, file, file.load());
    layer.apply(false);
    EXPECT_EQ(game->drawingAids(), (qv::DrawingAids{.smoothView = true}));  // a window's defaults
    layer.open();
    auto step = [&](const qv::Input& in) { return layer.tick(in); };
    using K = qv::Key;
    keys.Press({K::Down, K::Down, K::Down, K::Z}, step);  // OPTIONS
    ASSERT_EQ(layer.menu().page(), PauseMenu::Page::Options);
    // The page opens on row 0, the music volume, so five presses reach row 5. The other three aids
    // follow on rows 6 to 8.
    for (int i = 0; i < 5; ++i) keys.Press({K::Down}, step);  // REDUCED FLASHES
    keys.Press({K::Z}, step);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments. Smooth view is expected to stay on, as switching one aid must not
    // touch another.
    EXPECT_EQ(game->drawingAids(), (qv::DrawingAids{.reducedFlashes = true, .smoothView = true}));
    keys.Press({K::Down, K::Z, K::Down, K::Z}, step);  // REDUCED SHAKE, COLOUR AID
    keys.Press({K::Down, K::Z}, step);                 // SMOOTH VIEW off
    // The smoothView member is left out because it has just been switched off; it is the one aid
    // here that starts on.
    const qv::DrawingAids all{.reducedFlashes = true, .reducedShake = true, .colourAid = true};
    EXPECT_EQ(game->drawingAids(), all);
    layer.close();
    EXPECT_EQ(SettingsFile(dir.path().string()).load().aids, all);
}

TEST_F(OptionsPage, AKeyTakenByAnotherActionIsRefusedAndAFreeOneIsKept) {
    SettingsFile file(dir.path().string());
    PauseLayer layer(*game, nullptr, file, file.load());
    layer.open();
    auto step = [&](const qv::Input& in) { return layer.tick(in); };
    using K = qv::Key;
    // Up from the first row of the options wraps to the last one, KEYS.
    keys.Press({K::Down, K::Down, K::Down, K::Z, K::Up, K::Z}, step);  // OPTIONS, KEYS
    ASSERT_EQ(layer.menu().page(), PauseMenu::Page::Keys);
    keys.Press({K::Z}, step);  // CONFIRM: waiting for a key
    EXPECT_TRUE(layer.menu().choosingKey());
    // The new key is handed to the menu as a scancode and not through Input, which knows only the
    // keys the game itself uses.
    layer.menu().keyChosen(qv::scancodeFromName("X"));
    EXPECT_NE(layer.menu().note().find("taken by BACK"), std::string::npos) << layer.menu().note();
    EXPECT_EQ(qv::scancodeName(layer.settings().keys[Action("confirm")]), "Z");
    keys.Press({K::Z}, step);
    EXPECT_EQ(layer.menu().keyChosen(qv::scancodeFromName("Space")), PauseCommand::SettingsChanged);
    // Checked in the layer's settings in memory, which the menu changes directly; this test does
    // not read the file back.
    EXPECT_EQ(qv::scancodeName(layer.settings().keys[Action("confirm")]), "Space");
}

}  // namespace
}  // namespace quorvane::app
