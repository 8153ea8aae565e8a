// F12's pictures: named by date and time, never over a file already there, and a folder that
// cannot be written answered with one reason.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>

#include "../support/scratch.hpp"
#include "app/screenshot.hpp"

namespace quorvane::app {
namespace {

namespace fs = std::filesystem;

struct ScreenshotTest : ::testing::Test {
    qvtest::ScratchDir dir;
};

// A port-sized frame with one marked corner, so a picture on its side or flipped shows.
qv::Image Frame() {
    qv::Image f(640, 480, {10, 20, 30, 255});
    f.at(0, 0) = {255, 0, 0, 255};
    f.at(639, 479) = {0, 255, 0, 255};
    return f;
}

// A local date and time, as the clock's broken-down form.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return t;
}

// Noon on Christmas Eve, local time, as a time stamp.
std::time_t Noon() {
    std::tm t = LocalTime(2026, 12, 24, 12, 5, 9);
    return std::mktime(&t);
}

TEST(ScreenshotName, DateAndTimeToTheSecondThenACount) {
    const std::tm t = LocalTime(2026, 1, 2, 3, 4, 5);
    struct Case {
        int n;
        const char* name;
    };
    for (const Case& c : {Case{1, "2026-01-02_030405.png"}, Case{2, "2026-01-02_030405_2.png"},
                          Case{12, "2026-01-02_030405_12.png"}})
        EXPECT_EQ(datedName(kScreenshotName, t, c.n), c.name) << c.n;
}

TEST_F(ScreenshotTest, WritesTheFrameOneToOneIntoScreenshots) {
    std::string error;
    const std::string path = saveScreenshot(Frame(), dir.path().string(), Noon(), error);
    ASSERT_FALSE(path.empty()) << error;
    EXPECT_EQ(fs::path(path), dir / "screenshots" / "2026-12-24_120509.png");
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(px[0], 255) << "the red corner at the top left";
    const size_t last = (size_t(479) * 640 + 639) * 4;
    EXPECT_EQ(px[last + 1], 255) << "the green corner at the bottom right";
    stbi_image_free(px);
}

TEST_F(ScreenshotTest, NeverWritesOverAFileAlreadyThere) {
    qvtest::writeFile(dir / "screenshots" / "2026-12-24_120509.png", "kept");
    std::string error;
    const std::string second = saveScreenshot(Frame(), dir.path().string(), Noon(), error);
    const std::string third = saveScreenshot(Frame(), dir.path().string(), Noon(), error);
    EXPECT_EQ(fs::path(second).filename(), "2026-12-24_120509_2.png") << error;
    EXPECT_EQ(fs::path(third).filename(), "2026-12-24_120509_3.png") << error;
    EXPECT_EQ(qvtest::readFile(dir / "screenshots" / "2026-12-24_120509.png"), "kept");
    EXPECT_EQ(qvtest::readFile(second), qvtest::readFile(third)) << "the same frame, the same picture";
}

TEST_F(ScreenshotTest, AFolderThatCannotBeWrittenGivesOneReason) {
    qvtest::writeFile(dir / "file", "x");
    struct Case {
        std::string saveDir, named;
    };
    for (const Case& c : {Case{(dir / "file").string(), (dir / "file").string()},  // under a plain file
                          Case{"", "--save-dir"}}) {
        std::string error;
        EXPECT_EQ(saveScreenshot(Frame(), c.saveDir, Noon(), error), "") << c.saveDir;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace quorvane::app
