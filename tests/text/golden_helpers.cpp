// The renderer tests' golden-image helpers, shared rather than copied.
#include "../render/helpers.cpp"
