/*
 * Moves images between PNG files and qv::Image through the stb libraries, turning their failure
 * results into BuildError.
 */
#include "png_file.hpp"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "build_error.hpp"

namespace assetc {

qv::Image readPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the memcpy below relies on. The
    // buffer belongs to stb and must be freed once copied.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) throw BuildError(path, std::string("not a readable image (") + stbi_failure_reason() + ")");
    qv::Image img(w, h);
    std::memcpy(img.px.data(), data, img.px.size() * sizeof(qv::Rgba));
    stbi_image_free(data);
    return img;
}

void writePng(const std::string& path, const qv::Image& img) {
    if (!stbi_write_png(path.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4))
        throw BuildError(path, "cannot be written");
}

}  // namespace assetc
