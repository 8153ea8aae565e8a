// Text, one glyph bitmap per character, left-aligned from the top-left corner.
#include <algorithm>

#include "impl.hpp"

namespace qv {

using render::Affine;

namespace {

// Malformed bytes become U+FFFD, one per bad byte, so a broken string still shows its good parts.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        // The lead byte's high bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one.
        // A stray continuation byte such as 0x80 matches no case and gets -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        // A sequence cut off by the end of the string fails here, which keeps s[i + k] below in
        // range.
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cont = s[i + k];
            ok = (cont & 0xC0) == 0x80;
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 3 << 6 |
            // 0x29 = 0xE9.
            c = c << 6 | (cont & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Only the bad lead is skipped, so a good character right behind it is still decoded.
            ++i;
            continue;
        }
        out += c;
        i += size_t(extra) + 1;
    }
    return out;
}

// Zero for a character without a glyph, so measured widths agree with drawText, which skips it.
int advanceOf(const Font& f, char32_t c) {
    const Glyph* g = f.glyph(c);
    return g ? g->advance : 0;
}

}  // namespace

void Renderer::drawText(const Font& f, double x, double y, const std::u32string& text, Color color,
                        double alpha, double xscale, double yscale, double rotation) {
    // The pen moves in unscaled font pixels inside this transform, so all lines scale and turn
    // together about (x, y).
    Affine base = Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xscale, yscale);
    render::Paint p = impl_->paint(color, alpha);
    int penX = 0, lineTop = 0;
    for (char32_t c : text) {
        if (c == U'\n') {
            penX = 0;
            lineTop += f.lineHeight;
            continue;
        }
        const Glyph* g = f.glyph(c);
        if (!g) continue;  // a character the font lacks takes no room
        impl_->draw(g->bitmap, base * Affine::translate(penX + g->offsetX, lineTop + g->offsetY), p);
        penX += g->advance;
    }
}

void Renderer::drawText(const Font& f, double x, double y, const std::string& utf8, Color color, double alpha,
                        double xscale, double yscale, double rotation) {
    drawText(f, x, y, decodeUtf8(utf8), color, alpha, xscale, yscale, rotation);
}

int Renderer::textWidth(const Font& f, const std::u32string& text) {
    int widest = 0, line = 0;
    for (char32_t c : text) {
        // The widest line counts, before any scaling: lines of 30 and 50 give 50.
        line = c == U'\n' ? 0 : line + advanceOf(f, c);
        widest = std::max(widest, line);
    }
    return widest;
}

// An empty text still is one (empty) line.
int Renderer::textHeight(const Font& f, const std::u32string& text) {
    return f.lineHeight * int(1 + std::count(text.begin(), text.end(), U'\n'));
}

}  // namespace qv
