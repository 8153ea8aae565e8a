// The renderer tests' image helpers (crop, golden compare), built into this program too.
#include "../render/helpers.cpp"
