// Finding the baked assets: where an install puts them beside the program, else the build tree's,
// unless QUORVANE_ASSETS names a folder; one line naming both places when neither holds them.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/scratch.hpp"
#include "app/asset_dir.hpp"

namespace quorvane::app {
namespace {

namespace fs = std::filesystem;

TEST(AssetDir, InstalledBesideTheProgramOrInTheBuildTree) {
    const qvtest::ScratchDir root;
    const fs::path bin = root / "prefix" / "bin";
    const fs::path installed = (bin / installedAssets()).lexically_normal(), built = bin / "assets";
    EXPECT_EQ(installed, root / "prefix" / "share" / "quorvane");
    struct Case {
        const char* what;
        bool installed, built;
        std::string chosen;
        fs::path expect;  // empty: none found
    };
    const Case cases[] = {
        {"installed", true, false, "", installed},
        {"build tree", false, true, "", built},
        {"both: the install's", true, true, "", installed},
        {"neither", false, false, "", ""},
        {"chosen, though nothing is there", false, false, "/elsewhere", "/elsewhere"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "prefix");
        fs::create_directories(bin);
        for (auto [wanted, dir] : {std::pair{c.installed, installed}, std::pair{c.built, built}}) {
            if (!wanted) continue;
            fs::create_directories(dir);
            qvtest::writeFile(dir / "sprites.idx", "");
        }
        std::string error;
        const std::string found = findAssetDir(bin.string(), c.chosen, error);
        EXPECT_EQ(fs::path(found), c.expect) << c.what;
        if (!c.expect.empty()) continue;
        EXPECT_NE(error.find(installed.string()), std::string::npos) << error;
        EXPECT_NE(error.find(built.string()), std::string::npos) << error;
        EXPECT_NE(error.find("QUORVANE_ASSETS"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace quorvane::app
