// The id headers the builder generates: each id is the number the loader gives that asset, an
// unchanged header is left alone, and names the code cannot spell are refused.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>

#include "asset_test_util.hpp"
#include "runtime/assets.hpp"

namespace {

using namespace qvtest;

const fs::path kFixtures = fs::path(QV_FIXTURE_DIR) / "assets";

// name -> id, as the header declares them ("inline constexpr qv::SpriteId Spr_A{3};").
std::map<std::string, int> IdsOf(const fs::path& header) {
    std::map<std::string, int> ids;
    std::istringstream in(readFile(header));
    for (std::string line; std::getline(in, line);) {
        // In "inline constexpr qv::SpriteId Spr_A{3};" the brace is at 35 and the last space
        // before it at 29, so the name is the 5 characters between them, and stoi reads 3 and
        // stops at the closing brace. open is declared first because name is searched backwards
        // from it.
        const size_t open = line.find('{'), name = line.rfind(' ', open);
        if (line.rfind("inline constexpr qv::", 0) != 0 || open == std::string::npos) continue;
        ids[line.substr(name + 1, open - name - 1)] = std::stoi(line.substr(open + 1));
    }
    return ids;
}

TEST(IdHeaders, EverySpriteAndSoundHasTheIdTheLoaderGivesIt) {
    ScratchDir dir;
    const fs::path out = dir / "out", sounds = dir / "sounds";
    for (const char* name : {"Snd_Beep", "Snd_Boom", "Snd_Chirp"})
        writeFile(sounds / (std::string(name) + ".patch"), "layer sine len=0.05\n");
    // Only Snd_Boom has a fixed number. The other two follow the highest listed one in order of
    // name: Snd_Beep gets 8 and Snd_Chirp 9.
    writeFile(sounds / "numbers.txt", "// the game's own\nSnd_Boom 7\n");
    RunResult r = runAssetc("sprites " + quoted(kFixtures / "sprites") + " " + quoted(out) + " " +
                            quoted(dir / "sprite_ids.hpp"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    r = runAssetc("sounds " + quoted(sounds) + " " + quoted(out) + " " + quoted(dir / "sound_ids.hpp"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Adds only what the two runs above did not write, so the sprites and sounds loaded are the
    // ones the headers were made with.
    completeFromBaked(out);
    qv::AssetStore store;
    std::string error;
    ASSERT_TRUE(store.load(out.string(), error)) << error;

    const auto sprites = IdsOf(dir / "sprite_ids.hpp");
    // Without this check a header from which no id could be read would give an empty map, and the
    // loop below would pass without testing anything.
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& [name, id] : sprites) EXPECT_EQ(store.sprite(id)->name, name);
    const std::map<std::string, int> soundIds{{"Snd_Beep", 8}, {"Snd_Boom", 7}, {"Snd_Chirp", 9}};
    EXPECT_EQ(IdsOf(dir / "sound_ids.hpp"), soundIds) << "listed numbers stay; the rest follow the highest";
    for (const auto& [name, id] : soundIds) EXPECT_EQ(store.sound(qv::SoundId{id})->name, name);
}

TEST(IdHeaders, AHeaderWhoseIdsDidNotChangeIsNotWrittenAgain) {
    ScratchDir dir;
    const fs::path header = dir / "sprite_ids.hpp";
    const std::string bake = "sprites " + quoted(kFixtures / "sprites") + " " + quoted(dir / "out") + " ";
    ASSERT_EQ(runAssetc(bake + quoted(header)).exitCode, 0);
    // The header is dated an hour back, so a second write would show however quickly it follows
    // the first and however coarse the file times are.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(header, old);
    ASSERT_EQ(runAssetc(bake + quoted(header)).exitCode, 0);
    EXPECT_EQ(fs::last_write_time(header), old) << "the game's code would be compiled again for nothing";
}

struct Refused {
    const char* what;
    const char* file;  // in the sound sources
    const char* text;
    const char* message;
};

// A sound is named after its .patch file, so Beep.patch alone makes the bad name. The clash of
// numbers is reported at the second line that uses 3.
const Refused kRefused[] = {
    {"a name without its prefix", "Beep.patch", "layer sine len=0.05\n",
     "'Beep' cannot be named in code: names start with Snd_"},
    {"a number for no sound", "numbers.txt", "Snd_Nothing 3\n", "numbers.txt:1: Snd_Nothing has no .patch"},
    {"one number twice", "numbers.txt", "Snd_Ok 3\nSnd_Ok2 3\n",
     "numbers.txt:2: sound number 3 is used twice"},
};

TEST(IdHeaders, NamesAndNumbersTheCodeCannotUseAreRefusedWithOneLine) {
    for (const Refused& c : kRefused) {
        ScratchDir dir;
        // Two good sounds are in every folder, which leaves the added file as the only fault. The
        // last case needs both: with either missing, its line would name a sound that has no
        // .patch.
        for (const char* ok : {"Snd_Ok.patch", "Snd_Ok2.patch"})
            writeFile(dir / "src" / ok, "layer sine len=0.05\n");
        writeFile(dir / "src" / c.file, c.text);
        RunResult r = runAssetc("sounds " + quoted(dir / "src") + " " + quoted(dir / "out") + " " +
                                quoted(dir / "sound_ids.hpp"));
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << ": " << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "exactly one line: " << r.output;
    }
}

}  // namespace
