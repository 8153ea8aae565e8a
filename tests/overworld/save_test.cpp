// The save files: every key of both tables in order, read back with the tables' defaults for
// whatever is missing or unreadable, and a save cut short leaves the previous files whole.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include <sys/wait.h>

#include "overworld/save.hpp"
#include "overworld_fixture.hpp"

namespace quorvane::testing {
namespace {

// The non-blank lines of a file.
std::vector<std::string> Lines(const qvtest::fs::path& path) {
    std::vector<std::string> out;
    std::istringstream in(qvtest::readFile(path));
    // Blank lines are dropped, so the expected lists need not say how sections are spaced.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Works on bare records and a folder of its own, with no game running. The player values differ
// from the defaults on reading (Lv 7 against 1, MaxHp 44 against 20), so a key that was lost shows
// up. Hp 9 is set apart from MaxHp because HP is not among the saved keys.
struct SaveFiles : ::testing::Test {
    qvtest::ScratchDir folder;
    GameRecords rec;
    void SetUp() override {
        rec.Player._x = 201.5;
        rec.Player._y = 274;
        rec.Player.Name = "Ilka";
        rec.Player.Lv = 7;
        rec.Player.MaxHp = 44;
        rec.Player.Hp = 9;
        rec.Player.Money = 120;
        rec.Player.Exp = 35;
        rec.Player.Weapon = "Branch";
        rec.Player.Armor = "Scarf";
    }
    // Returns the result instead of asserting, since a gtest ASSERT needs a void function; callers
    // wrap it in ASSERT_TRUE, and the reason for a failure is printed here.
    bool SaveNow() {
        std::string error;
        bool ok = Save(rec, "Basics", folder.path().string(), &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

TEST_F(SaveFiles, HoldEveryKeyOfBothTablesInOrder) {
    ASSERT_TRUE(SaveNow());
    // Texts are written in quotes and numbers bare, with a fraction only where there is one: 201.5
    // but 274. There is no Hp line.
    EXPECT_EQ(Lines(folder / "Save1.ini"),
              (std::vector<std::string>{"[Player]", "x = 201.5", "y = 274", "Name = \"Ilka\"", "Lv = 7",
                                        "MaxHp = 44", "Money = 120", "Exp = 35", "Weapon = \"Branch\"",
                                        "Armor = \"Scarf\"", "[Room]", "Room = \"Basics\""}));
    // With no items and no contacts both keys are still written, as 0.
    EXPECT_EQ(Lines(folder / "Save2.ini"),
              (std::vector<std::string>{"[Items]", "Items1 = 0", "[Phone]", "Phone1 = 0"}));
}

TEST_F(SaveFiles, ReadBackWithFullHpAndTheSpecialEntries) {
    // An item is spread over parallel vectors, so each of them needs the same three entries for an
    // index to mean one item. Two rows are named Oska, with 3 and 5 uses; the later one supplies
    // the 5 that is read back, and the 2 of Bun is not saved.
    rec.Player.Items.Name = {"Oska", "Bun", "Oska"};
    rec.Player.Items.Use = {3, 2, 5};
    rec.Player.Items.Info.resize(3);
    rec.Player.Items.Heal = {1, 1, 1};
    rec.Player.Items.Alpha = rec.Player.Items.ToAlpha = {1, 1, 1};
    rec.Player.Phone.Name = {"Mum", "Oska"};
    rec.Player.Phone.Info.resize(2);
    ASSERT_TRUE(SaveNow());

    GameRecords loaded;
    // Set to something else first, so the room seen below must have been put there by the load.
    loaded.NextRoom = "elsewhere";
    SavedExtras extras = Save_Get(loaded, folder.path().string());
    EXPECT_EQ(extras.x1, std::vector<double>{5}) << "the last Oska wins";
    EXPECT_EQ(extras.x2, std::vector<std::string>{"Oska"});
    const PlayerRecord& p = loaded.Player;
    EXPECT_EQ(p._x, 201.5);
    EXPECT_EQ(p._y, 274);
    EXPECT_EQ(p.Name, "Ilka");
    EXPECT_EQ(p.Lv, 7);
    EXPECT_EQ(p.MaxHp, 44);
    EXPECT_EQ(p.Hp, 44) << "HP comes back full, whatever it was when saved";
    EXPECT_EQ(p.Money, 120);
    EXPECT_EQ(p.Exp, 35);
    EXPECT_EQ(p.Weapon, "Branch");
    EXPECT_EQ(p.Armor, "Scarf");
    EXPECT_EQ(loaded.NextRoom, "Basics");
}

TEST_F(SaveFiles, WithoutTheSpecialContactThePhoneReadsAsTheTextOfZero) {
    ASSERT_TRUE(SaveNow());
    GameRecords loaded;
    SavedExtras extras = Save_Get(loaded, folder.path().string());
    EXPECT_EQ(extras.x1, std::vector<double>{0});
    // Phone1 was written as the number 0 but is read as text, hence a string here beside the
    // numeric 0 of the items.
    EXPECT_EQ(extras.x2, std::vector<std::string>{"0"});
}

// The tables' defaults: what a missing, junk or unreadable file reads as.
void ExpectDefaults(GameRecords& loaded, const SavedExtras& extras) {
    const PlayerRecord& p = loaded.Player;
    EXPECT_EQ(p._x, 320);
    EXPECT_EQ(p._y, 320);
    EXPECT_EQ(p.Name, "Lumo");
    EXPECT_EQ(p.Lv, 1);
    EXPECT_EQ(p.MaxHp, 20);
    // No key holds HP: it is filled from MaxHp, so the default of 20 reaches both.
    EXPECT_EQ(p.Hp, 20);
    EXPECT_EQ(p.Money, 0);
    EXPECT_EQ(p.Exp, 0);
    EXPECT_EQ(p.Weapon, "Stick");
    EXPECT_EQ(p.Armor, "Bandage");
    EXPECT_EQ(loaded.NextRoom, "Basics");
    EXPECT_EQ(extras.x1, std::vector<double>{0});
    EXPECT_EQ(extras.x2, std::vector<std::string>{""});
}

// The name becomes the ending of the test's name, so it must be unique and made of letters, digits
// or underscores. The contents are std::string because a file may hold null bytes.
struct JunkCase {
    const char* name;
    std::string save1, save2;
};

struct JunkFiles : ::testing::TestWithParam<JunkCase> {};

TEST_P(JunkFiles, ReadAsTheDefaults) {
    qvtest::ScratchDir folder;
    qvtest::writeFile(folder / "Save1.ini", GetParam().save1);
    qvtest::writeFile(folder / "Save2.ini", GetParam().save2);
    GameRecords loaded;
    // Loading must overwrite what the records held, so this name has to give way to the default.
    loaded.Player.Name = "before";
    // The load runs before the body of ExpectDefaults, and loaded goes in by reference, so the
    // checks see the filled records.
    ExpectDefaults(loaded, Save_Get(loaded, folder.path().string()));
}

// The binary contents pass their length, 18 and 8, because a plain literal would end at its first
// null byte. Among the malformed values, 3O0 has a letter O in it, 1e999 is too large for a
// double, and 12 apples has text after the number; each falls back to its default instead of being
// read in part. The unclosed [Room opens no section, so the Cave below it is not taken as the
// room.
INSTANTIATE_TEST_SUITE_P(
    Saves, JunkFiles,
    ::testing::Values(
        JunkCase{"Empty", "", ""},
        JunkCase{"Binary", std::string("\x00\xff\x13[\x00]\x89PNG\r\n\x1a\n\x00\x00=\x01", 18),
                 std::string("\x7f"
                             "ELF\x02\x01\x01\x00",
                             8)},
        // Cut off in its first line: the section never opens, so no key is read.
        JunkCase{"Truncated", "[Play", "[Ite"},
        JunkCase{"WrongSections", "[Players]\nx = 5\n[Rooms]\nRoom = \"Cave\"\n", "[Item]\nItems1 = 4\n"},
        JunkCase{"MalformedValues",
                 "[Player]\nx = 3O0\ny = nan\nLv = inf\nMaxHp = 1e999\nMoney = \nExp = 12 apples\n"
                 "Name\n[Room\nRoom = \"Cave\"\n",
                 "[Items]\nItems1 = many\n"}),
    [](const ::testing::TestParamInfo<JunkCase>& param) { return std::string(param.param.name); });

TEST(SaveFolder, NoFilesReadAsTheDefaults) {
    qvtest::ScratchDir folder;
    GameRecords loaded;
    // The folder itself does not exist, which must read like missing files and not as an error.
    ExpectDefaults(loaded, Save_Get(loaded, (folder / "never made").string()));
}

TEST_F(SaveFiles, SavingAgainReplacesEveryKeyAndDropsStrangers) {
    qvtest::writeFile(folder / "Save1.ini", "[Player]\nx = 1\nCheat = 999\n[Extra]\nk = 1\n");
    // The file is written anew and not merged with the old one: x = 1 becomes 201.5, and the key
    // and section that no table lists are gone.
    ASSERT_TRUE(SaveNow());
    const std::string text = qvtest::readFile(folder / "Save1.ini");
    EXPECT_EQ(text.find("Cheat"), std::string::npos);
    EXPECT_EQ(text.find("Extra"), std::string::npos);
    EXPECT_NE(text.find("x = 201.5"), std::string::npos);
}

// The game is killed for real between writing the temporary files and renaming them.
TEST_F(SaveFiles, KilledBeforeTheRenamesLeavesThePreviousFilesWhole) {
    ASSERT_TRUE(SaveNow());
    const std::string before1 = qvtest::readFile(folder / "Save1.ini"),
                      before2 = qvtest::readFile(folder / "Save2.ini");
    // The name goes into Save1.ini and the uses of Oska into Save2.ini, so a change that got
    // through to either file would be seen.
    rec.Player.Name = "Changed";
    rec.Player.Items.Name = {"Oska"};
    rec.Player.Items.Use = {2};
    rec.Player.Items.Info.resize(1);
    rec.Player.Items.Heal = rec.Player.Items.Alpha = rec.Player.Items.ToAlpha = {1};

    // The child gets its own copy of the records and of the interruption hook. The hook set there
    // does not exist in the parent, so the later SaveNow runs to its end.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught and runs no destructors, so the files stay exactly as they were
        // at that moment.
        SetSaveInterruption([] { std::raise(SIGKILL); });
        std::string error;
        Save(rec, "Basics", folder.path().string(), &error);
        _exit(0);  // never reached: the kill came first
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that got past the hook would leave through _exit(0), which counts as an exit and not
    // a signal, and fails here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save ran to its end";
    EXPECT_TRUE(std::filesystem::exists(folder / "Save1.ini.tmp"))
        << "the kill came after the temporary files";
    EXPECT_EQ(qvtest::readFile(folder / "Save1.ini"), before1);
    EXPECT_EQ(qvtest::readFile(folder / "Save2.ini"), before2);
    GameRecords loaded;
    // Still the 0 of the first save, not the 2 uses set before the fork.
    EXPECT_EQ(Save_Get(loaded, folder.path().string()).x1, std::vector<double>{0});
    EXPECT_EQ(loaded.Player.Name, "Ilka");

    // The next save goes over the leftovers.
    ASSERT_TRUE(SaveNow());
    EXPECT_FALSE(std::filesystem::exists(folder / "Save1.ini.tmp"));
    EXPECT_EQ(Save_Get(loaded, folder.path().string()).x1, std::vector<double>{2});
    EXPECT_EQ(loaded.Player.Name, "Changed");
}

// Works under any user, root too: the folder is a plain file, or the temporary name is taken by
// a folder.
TEST_F(SaveFiles, WhatCannotBeWrittenFailsWithAReasonAndKeepsTheOldFiles) {
    // Gives the failing saves below a good pair of files to leave alone.
    ASSERT_TRUE(SaveNow());
    const std::string before = qvtest::readFile(folder / "Save1.ini");
    rec.Player.Name = "Changed";
    std::string error;
    qvtest::writeFile(folder / "plain", "not a folder");
    // A path below a plain file cannot be created, whatever rights the user has.
    EXPECT_FALSE(Save(rec, "Basics", (folder / "plain").string(), &error));
    EXPECT_NE(error.find("Save1.ini"), std::string::npos) << error;

    // The folder inside keeps the blocking one from being empty, so a simple remove cannot clear
    // it out of the way.
    std::filesystem::create_directories(folder / "Save2.ini.tmp" / "inside");
    error.clear();
    EXPECT_FALSE(Save(rec, "Basics", folder.path().string(), &error));
    EXPECT_NE(error.find("Save2.ini.tmp"), std::string::npos) << error;
    // The failure lies with the second file, yet the first must not keep its temporary file or
    // take the new name Changed: both are replaced or neither.
    EXPECT_FALSE(std::filesystem::exists(folder / "Save1.ini.tmp"));
    EXPECT_EQ(qvtest::readFile(folder / "Save1.ini"), before)
        << "one file may not be saved without the other";
}

}  // namespace
}  // namespace quorvane::testing
