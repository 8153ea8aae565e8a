#pragma once
// Shorthand shared by phase 2's fifth movement and its finale: rows of glyphs and glyphs falling.
namespace quorvane::p2 {

constexpr double kGlyphGravity = 0.15;

// A row of `count` glyphs 24 pixels apart at height y: from the left for a positive speed,
// from the right for a negative one.
void GlyphRow(double y, double speed, int count = 10);
// One frame of falling for a glyph, if it still exists.
void Fall(int glyph);

}  // namespace quorvane::p2
