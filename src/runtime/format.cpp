/*
 * Formats numbers for display and converts text between UTF-8 and code points.
 */
#include "format.hpp"

#include <cmath>
#include <cstdio>

namespace qv {

std::string formatNumber(double v) {
    char buf[64];
    double r = std::round(v);
    // 2.999995 is within kEpsilon of 3 and prints "3", while 2.5 prints "2.50". Rounding a tiny
    // negative gives -0, which is swapped for 0.0 so that no "-0" appears.
    if (std::fabs(v - r) < kEpsilon)
        std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::u32string utf8ToU32(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The lead byte's high bits give the length: 0xE2 >> 4 is 14, so three bytes. A stray
        // continuation byte such as 0x82 gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // broken byte: show it as a replacement mark
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Strips the length bits: for three bytes the mask is 0x0F, leaving 2 of 0xE2.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string u32ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | c >> 6));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // 0x20AC becomes E2 82 AC.
            out.push_back(char(0xE0 | c >> 12));
            out.push_back(char(0x80 | (c >> 6 & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | c >> 18));
            out.push_back(char(0x80 | (c >> 12 & 0x3F)));
            out.push_back(char(0x80 | (c >> 6 & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace qv
