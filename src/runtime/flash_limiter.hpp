#pragma once
// Softens flashes in the finished frame: its mean luminance (relative, linear light, 0 .. 1) may
// not move by more than kStep from the frame shown before. A change of 0.1, the least that counts
// as a flash, then takes at least ten frames, so no more than three flashes can fit in a second.
// A white-out is capped at kCap; a frame that stays brighter than that for longer than
// kWhiteOutFrames is a bright scene (the overworld), not a white-out, and is let through at the
// same pace. A frame over the limits is washed toward black (too bright) or white (too dark) as
// far as needed; what moves in it stays visible.
#include "image.hpp"

namespace qv {

class FlashLimiter {
public:
    static constexpr double kCap = 0.25;   // about the brightness of a half-grey screen
    static constexpr double kStep = 0.01;  // per frame
    static constexpr int kWhiteOutFrames = 120;

    // Brings the frame within the limits of the one shown before and returns its luminance.
    double apply(Image& frame);
    // The next frame is taken as it comes (after frames that were not drawn).
    void forget() {
        shown_ = -1;
        brightFrames_ = 0;
    }

private:
    double shown_ = -1;     // the luminance of the last frame shown, -1 for none
    int brightFrames_ = 0;  // frames in a row that came brighter than kCap
};

// The mean relative luminance of an image (sRGB channels to linear light, Rec. 709 weights).
double MeanLuminance(const Image& image);

}  // namespace qv
