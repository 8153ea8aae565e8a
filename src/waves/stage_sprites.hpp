#pragma once
// The plain sprites every phase sets its stage with, and the swap of the enemy's puppet set.
#include "core/common.hpp"
#include "runtime/asset_ids.hpp"

namespace quorvane {

// A Spr_Pixel bar or sheet at (x, y).
int MakeBar(double x, double y, double depth, double xscale, double yscale, qv::Color colour, double alpha);
// A sprite at the puppets' scale of 2.
int MakePart(qv::SpriteId sprite, double x, double y, double depth);
// Adds to the alpha of a sprite, if it still exists; a plain sprite clamps it back into 0..1.
void AddAlpha(int sprite, double delta);
// Destroys the current enemy, if any, and summons the set of a code in its place.
void ReplaceEnemy(int code);

}  // namespace quorvane
