#pragma once
// The named drawing steps a sprite frame may contain besides pixel rows (fill, rect, circle, ring,
// line, gradient, radial, copy); assets/README.md lists their arguments.
#include <string>
#include <vector>

#include "runtime/image.hpp"
#include "source_lines.hpp"

namespace assetc {

// Runs the step on frame. earlier holds the sprite's finished frames (for copy). Returns false when
// the line's first word names no recipe; throws BuildError on bad arguments.
bool runRecipe(const SourceLine& line, const std::string& file, qv::Image& frame,
               const std::vector<qv::Image>& earlier);

// A colour word of a source line, or BuildError naming file and line.
qv::Rgba colorArg(const std::string& word, const std::string& file, int line);

}  // namespace assetc
