// The desktop icon: a sprite of ours scaled up by whole pixels, tinted, framed from 48 px up, one
// PNG per size; a bad sprite name or colour ends the build with one line.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "asset_test_util.hpp"
#include "runtime/image.hpp"

namespace {

using namespace qvtest;

constexpr qv::Rgba kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// A 2 x 2 sprite drawn white with its top-right pixel clear, so a turned or flipped icon shows.
const char* kCorner = "sprite Spr_Corner\nsize 2 2\norigin 0 0\npalette W=white\nframe\nrows\nW.\nWW\n";

qv::Image ReadIcon(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) return {};
    qv::Image img(w, h);
    std::memcpy(img.px.data(), data, img.px.size() * sizeof(qv::Rgba));
    stbi_image_free(data);
    return img;
}

TEST(IconBuilder, WritesEverySizeTheIconThemeAsksFor) {
    ScratchDir dir;
    writeFile(dir / "src" / "corner.spr", kCorner);
    RunResult r =
        runAssetc("icons " + quoted(dir / "src") + " Spr_Corner red " + quoted(dir / "out") + " game");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        const qv::Image icon = ReadIcon(dir / "out" / (n + "x" + n) / "apps" / "game.png");
        EXPECT_EQ(icon.w, size) << n;
        EXPECT_EQ(icon.h, size) << n;
    }
}

TEST(IconBuilder, SmallIconsAreTheArtAloneLargeOnesStandInTheArenaBox) {
    ScratchDir dir;
    writeFile(dir / "src" / "corner.spr", kCorner);
    RunResult r =
        runAssetc("icons " + quoted(dir / "src") + " Spr_Corner red " + quoted(dir / "out") + " game");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    struct Probe {
        int x, y;
        qv::Rgba colour;
    };
    struct Case {
        int size;
        std::vector<Probe> probes;
    };
    // 16 px: each art pixel 8 x 8, filling the icon. 64 px: a 2 px white frame, the art at 24 x 24
    // a pixel, 48 px across, centred (8 px in).
    const std::vector<Case> cases = {
        {16, {{0, 0, kRed}, {7, 7, kRed}, {8, 0, kClear}, {15, 7, kClear}, {8, 8, kRed}, {15, 15, kRed}}},
        {64,
         {{0, 0, kWhite},
          {1, 63, kWhite},
          {2, 2, kBlack},
          {8, 8, kRed},
          {31, 31, kRed},
          {32, 8, kBlack},
          {55, 55, kRed},
          {56, 56, kBlack}}},
    };
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.size);
        const qv::Image icon = ReadIcon(dir / "out" / (n + "x" + n) / "apps" / "game.png");
        ASSERT_EQ(icon.w, c.size);
        for (const Probe& p : c.probes)
            EXPECT_EQ(icon.at(p.x, p.y), p.colour) << c.size << " px at " << p.x << "," << p.y;
    }
}

TEST(IconBuilder, ABadSpriteNameOrColourIsOneLine) {
    ScratchDir dir;
    writeFile(dir / "src" / "corner.spr", kCorner);
    struct Case {
        const char *args, *named;
    };
    for (const Case& c : {Case{"Spr_Missing red", "Spr_Missing"}, Case{"Spr_Corner reddish", "reddish"}}) {
        RunResult r =
            runAssetc("icons " + quoted(dir / "src") + " " + c.args + " " + quoted(dir / "out") + " game");
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
    }
}

}  // namespace
