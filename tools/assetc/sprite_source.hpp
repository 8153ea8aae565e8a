#pragma once
// Parser of the sprite sources (*.spr); the format is described in assets/README.md.
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/image.hpp"

namespace assetc {

struct SpriteDef {
    std::string name;
    std::string file;
    int line = 0;  // of the "sprite" line
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    std::optional<qv::BoundingBox> bbox;  // nothing: the opaque pixels' bounding box
    std::vector<qv::Image> frames;        // may be empty when a PNG strip supplies the art
};

// Throws BuildError naming the file and line on the first fault.
std::vector<SpriteDef> parseSpriteFile(const std::string& path);

}  // namespace assetc
