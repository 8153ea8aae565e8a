#pragma once
// Shorthand that both halves of phase 2's second movement repeat: base bones, swords that strike
// where the soul stands, blasters plain and aimed, quiet walls and spinning crosses.
#include "runtime/image.hpp"

namespace quorvane::p2 {

// A base bone: rooted at (x, y), it grows along angle + 90 degrees.
int BaseBone(double x, double y, double angle, qv::Color colour, double vx, double vy, double length);
// Two bones, angle 0 and 90, rolling together: a spinning cross.
void Cross(double x, double y, double vx, double spin, double length);
// A wall without its warning and rising sounds.
int SilentWall(double x, double y, double angle, double warn, double hold, double width, double length);
// sword (x, y) a, fires after F, with both sounds; `drives` swings Irel along with it.
int Sword(double x, double y, double angle, double fireAfter, bool drives = false);
// The same at the soul's position of this frame.
int SwordAtSoul(double angle, double fireAfter, bool drives = false);
// A random whole number from a to b.
double RandomWhole(long a, long b);
// blaster (x, y) a -> (tx, ty) ta, white, ease 1/ease, fires after F; `sounds` false is silent.
int Blaster(double x, double y, double angle, double tx, double ty, double ta, double ease, double fireAfter,
            bool sounds = true);
// A blaster whose firing pose at (tx, ty) points at where the soul is now.
int AimedBlaster(double x, double y, double angle, double tx, double ty, double ease, double fireAfter,
                 bool small = false);

}  // namespace quorvane::p2
