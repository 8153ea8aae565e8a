// The game refuses baked assets that are not the ones its ids were generated from: one line on
// stderr naming the asset, and exit code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "../assets/asset_test_util.hpp"

namespace {

using namespace qvtest;

// The file without the lines that hold the word.
std::string WithoutLine(const fs::path& file, const std::string& word) {
    std::istringstream in(readFile(file));
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> all{std::istream_iterator<std::string>(words), {}};
        if (std::find(all.begin(), all.end(), word) == all.end()) kept += line + "\n";
    }
    return kept;
}

struct StaleCase {
    const char* file;     // under the baked folder
    const char* dropped;  // the asset whose line that file loses; nothing: the whole file goes
    const char* message;
};

TEST(StartUp, BakedAssetsOfAnotherBuildStopTheGameWithOneLine) {
    const StaleCase cases[] = {
        {"sprites.idx", "Spr_Logo", "where this build expects Spr_Logo"},  // the next sprite moves up
        {"sprites.idx", "Spr_Act", "where this build expects Spr_Act (sprite"},
        {"sprites.idx", "Spr_Bone", "where this build expects Spr_Bone (sprite"},
        {"sprites.idx", "Spr_BeamBody", "where this build expects Spr_BeamBody (sprite"},
        {"sounds/sounds.idx", "Snd_Hurt", "sounds/sounds.idx lacks Snd_Hurt"},
        {"fonts/Font_UI.fnt", nullptr, "fonts/ lacks Font_UI (font 10)"},
    };
    for (const StaleCase& c : cases) {
        ScratchDir dir;
        mirrorBaked(dir.path());
        const fs::path file = dir / c.file;
        const std::string kept = c.dropped ? WithoutLine(fs::path(QV_ASSET_DIR) / c.file, c.dropped) : "";
        fs::remove(file);
        if (c.dropped) writeFile(file, kept);
        RunResult r = runGameOn(dir.path());
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

}  // namespace
