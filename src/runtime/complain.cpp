/*
 * Writes one prefixed, newline-ended line to the standard error stream.
 */
#include "complain.hpp"

#include <cstdio>

namespace qv {

void complain(const std::string& line) {
    std::fprintf(stderr, "quorvane: %s\n", line.c_str());
}

}  // namespace qv
