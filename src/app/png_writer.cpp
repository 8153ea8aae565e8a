/*
 * Turns a frame into PNG bytes in memory and only then writes them out whole, so a failed encode
 * creates no file.
 */
#include "app/png_writer.hpp"

#include <stb_image_write.h>

#include "app/file_out.hpp"

namespace quorvane::app {

std::string encodePng(const qv::Image& image) {
    static_assert(sizeof(qv::Rgba) == 4, "the pixels go to the encoder as they are");
    if (image.w <= 0 || image.h <= 0) return "";
    // Encoded in memory first: the encoder's own file writing ignores a failed write.
    std::string png;
    auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size_t(size));
    };
    // Rows are passed as tightly packed, w * 4 bytes apart. Zero means failure, and whatever was
    // already appended is dropped.
    if (stbi_write_png_to_func(append, &png, image.w, image.h, 4, image.px.data(), image.w * 4) == 0)
        return "";
    return png;
}

bool writePng(const qv::Image& image, const std::string& path) {
    const std::string png = encodePng(image);
    return !png.empty() && writeWholeFile(path, png);
}

}  // namespace quorvane::app
