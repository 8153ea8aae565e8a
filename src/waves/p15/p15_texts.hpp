#pragma once
// The words of phase 1.5 and where their boxes stand. Every page turns itself: [noskip] keeps X
// from hurrying it, and "[w:N][next] " holds a finished page N frames before the next one.
#include "core/common.hpp"

namespace quorvane::p15 {

// The monologue box, for the three spoken texts: the view is 480 wide around x 320 then, so a line
// keeps to 120 .. 520 and to two lines above the view's bottom edge.
constexpr Point kMonologueAt{120, 260};
constexpr double kMonologueRight = 520;
constexpr int kMonologueLines = 2;
// The last line, on its panel, in the full 640 x 480 view.
constexpr Point kLastLineAt{83, 340};
constexpr double kLastLineRight = 557;

// Vosk, from 1200: the fight so far and what the group keeps.
extern const Pages kMonologue;
// Vosk fading, from 2800; the last page breaks off.
extern const Pages kBreakingOff;
// Zenk on arriving, from 4380.
extern const Pages kZenkArrives;
// Over black, from 6240.
extern const Pages kLastLine;

}  // namespace quorvane::p15
