#include "app/png_writer.hpp"

#include <stb_image_write.h>

namespace quorvane::app {

bool writePng(const qv::Image& image, const std::string& path) {
    static_assert(sizeof(qv::Rgba) == 4, "the pixels go to the encoder as they are");
    return image.w > 0 && image.h > 0 &&
           stbi_write_png(path.c_str(), image.w, image.h, 4, image.px.data(), image.w * 4) != 0;
}

}  // namespace quorvane::app
