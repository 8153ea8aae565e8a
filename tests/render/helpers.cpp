/*
 * Cuts rectangles out of images and compares images with stored PNGs, exactly and without
 * tolerance. A match returns early and writes nothing; a missing fixture, a different size and
 * differing pixels all end at the same place, which writes the image and reports the reason.
 */
#include "helpers.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>

namespace qv::test {

Image crop(const Image& img, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.at(i, j) = img.at(x + i, y + j);
    return out;
}

::testing::AssertionResult matchesGolden(const Image& img, const std::string& name) {
    std::string base = std::string(QV_FIXTURE_DIR) + "/render/" + name;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which the i * 4 step below relies
    // on; the deleter frees the pixels on each way out.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load((base + ".png").c_str(), &w, &h, &n, 4),
                                                   stbi_image_free);
    std::string problem;
    if (!data) {
        problem = "missing fixture " + base + ".png";
    } else if (w != img.w || h != img.h) {
        // The size has to match before the pixels are compared, since that loop runs over img's
        // pixel count and would read past the end of a smaller fixture.
        problem = "size " + std::to_string(img.w) + "x" + std::to_string(img.h) + ", fixture " +
                  std::to_string(w) + "x" + std::to_string(h);
    } else {
        int wrong = 0;
        for (size_t i = 0; i < img.px.size(); ++i) {
            const stbi_uc* p = data.get() + i * 4;
            if (!(img.px[i] == Rgba{p[0], p[1], p[2], p[3]})) ++wrong;
        }
        if (wrong == 0) return ::testing::AssertionSuccess();
        problem = std::to_string(wrong) + " pixels differ";
    }
    // The image to look at goes to the build tree, so a failing run leaves the sources clean.
    std::filesystem::create_directories(QV_ACTUAL_DIR);
    std::string actual = std::string(QV_ACTUAL_DIR) + "/" + name + ".actual.png";
    stbi_write_png(actual.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4);
    return ::testing::AssertionFailure() << name << ": " << problem << "; wrote " << actual;
}

}  // namespace qv::test
