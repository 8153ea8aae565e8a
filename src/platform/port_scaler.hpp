#pragma once
// Our frame, scaled onto a window's own 32-bit pixels: each port pixel becomes a block of window
// pixels (nearest neighbour), as the letterbox places it; rows that repeat are copied whole.
#include <cstdint>
#include <vector>

#include "platform/letterbox.hpp"
#include "runtime/image.hpp"

namespace qv {

// Where the channels sit in a 32-bit window pixel; `fixed` is ORed in (an alpha or padding byte).
struct PixelLayout {
    int redShift = 16, greenShift = 8, blueShift = 0;
    uint32_t fixed = 0;
    bool operator==(const PixelLayout&) const = default;
};

class PortScaler {
public:
    // Writes the frame into the rectangle `to` of a window of pixels with `pitch` pixels a row. The
    // rectangle lies inside the window. At a whole scale, when the window still holds what the last
    // call wrote (the same pixels, rectangle and layout, and no forget() since), only the port
    // pixels that changed since then are written: much of a frame stays as it was, and writing a
    // window's pixels costs several times what comparing our own does.
    void scale(const Image& frame, const PortRect& to, const PixelLayout& layout, uint32_t* pixels,
               int pitch);
    // The window's pixels were changed or replaced by someone else: the next call writes them all.
    void forget() { shown_.clear(); }

private:
    // What the window holds, as the last whole-scale call wrote it; empty when unknown.
    std::vector<Rgba> shown_;
    const uint32_t* shownPixels_ = nullptr;
    int shownPitch_ = 0;
    PortRect shownTo_;
    PixelLayout shownLayout_;

    // The port column of each window column at a size that is not a whole scale, kept from frame
    // to frame: it changes only with the widths.
    std::vector<int> column_;
    int columnFrameW_ = 0;
};

}  // namespace qv
