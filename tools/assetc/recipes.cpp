/*
 * Maps the first word of a source line to a drawing step and runs it on the frame. runRecipe looks
 * the word up in a table of lambdas; each one builds an Args, which checks the argument count,
 * then reads typed values from it and draws through paintShape or paintPixel. The exception is
 * copy, which replaces the frame. Steps draw over what earlier lines left, so their order matters.
 * Bad arguments throw BuildError with file and line.
 */
#include "recipes.hpp"

#include <cmath>
#include <functional>
#include <map>

#include "build_error.hpp"
#include "colors.hpp"
#include "paint.hpp"

namespace assetc {

qv::Rgba colorArg(const std::string& word, const std::string& file, int line) {
    auto c = parseColor(word);
    if (!c) throw BuildError(file, line, "'" + word + "' is not a colour (#RRGGBB, #RRGGBBAA or a name)");
    return *c;
}

namespace {

// The words of one recipe line with typed access; a trailing "soft" is taken off first.
struct Args {
    // References, not copies: an Args must not outlive the line and file name it was built from.
    const SourceLine& line;
    const std::string& file;
    bool soft = false;

    // Counts the words after the recipe name, so the line needs at least one word. "soft" is taken
    // off only when there is exactly one word too many; otherwise it counts as an ordinary
    // argument.
    Args(const SourceLine& l, const std::string& f, size_t count, const char* usage) : line(l), file(f) {
        size_t n = l.words.size() - 1;
        if (n == count + 1 && l.words.back() == "soft") {
            soft = true;
            --n;
        }
        if (n != count) throw BuildError(f, l.number, std::string("expected: ") + usage);
    }
    // Arguments count from 0 after the recipe name, hence the + 1.
    double num(size_t i) const { return parseNumber(line.words[i + 1], file, line.number); }
    int integer(size_t i) const { return parseInt(line.words[i + 1], file, line.number); }
    qv::Rgba color(size_t i) const { return colorArg(line.words[i + 1], file, line.number); }
};

// Projects the point onto the line and clamps t to 0..1, so beyond an end the distance is to that
// end point. A segment of no length uses its start, which avoids dividing by zero.
double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

using Recipe =
    std::function<void(const SourceLine&, const std::string&, qv::Image&, const std::vector<qv::Image>&)>;

// Built on the first call and shared from then on.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"fill",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 1, "fill COLOUR");
             paintShape(img, a.color(0), false, [](double, double) { return true; });
         }},
        {"rect",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 5, "rect X Y W H COLOUR");
             int x = a.integer(0), y = a.integer(1), w = a.integer(2), h = a.integer(3);
             qv::Rgba c = a.color(4);
             // The rectangle may reach outside the frame, since paintPixel drops those pixels. A
             // zero or negative size paints nothing.
             for (int py = y; py < y + h; ++py)
                 for (int px = x; px < x + w; ++px) paintPixel(img, px, py, c);
         }},
        {"circle",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 4, "circle CX CY R COLOUR [soft]");
             double cx = a.num(0), cy = a.num(1), r = a.num(2);
             paintShape(img, a.color(3), a.soft,
                        [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; });
         }},
        {"ring",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 5, "ring CX CY R WIDTH COLOUR [soft]");
             double cx = a.num(0), cy = a.num(1), r = a.num(2), width = a.num(3);
             paintShape(img, a.color(4), a.soft, [=](double x, double y) {
                 double d = std::hypot(x - cx, y - cy);
                 // The width is measured inwards from the radius: R 10 with WIDTH 2 paints
                 // distances 8 to 10.
                 return d <= r && d >= r - width;
             });
         }},
        {"line",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 6, "line X0 Y0 X1 Y1 WIDTH COLOUR [soft]");
             double x0 = a.num(0), y0 = a.num(1), x1 = a.num(2), y1 = a.num(3), half = a.num(4) / 2;
             // Comparing the distance to the segment with half the width gives the line round
             // ends.
             paintShape(img, a.color(5), a.soft,
                        [=](double x, double y) { return segmentDistance(x, y, x0, y0, x1, y1) <= half; });
         }},
        {"gradient",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 7, "gradient X Y W H down|up|right|left FROM TO");
             int x = a.integer(0), y = a.integer(1), w = a.integer(2), h = a.integer(3);
             // The direction is argument 4, so it is word 5 when the recipe name is counted.
             const std::string& dir = l.words[5];
             if (dir != "down" && dir != "up" && dir != "right" && dir != "left")
                 throw BuildError(f, l.number,
                                  "gradient direction '" + dir + "' is not down, up, right or left");
             qv::Rgba from = a.color(5), to = a.color(6);
             bool vertical = dir == "down" || dir == "up", reverse = dir == "up" || dir == "left";
             // One less than the number of rows or columns, so the last one reaches the end colour
             // exactly: a height of 5 gives t = 0, 0.25, 0.5, 0.75, 1. With a single row or column
             // t stays 0, and reversing then yields TO.
             int steps = (vertical ? h : w) - 1;
             for (int py = y; py < y + h; ++py)
                 for (int px = x; px < x + w; ++px) {
                     int i = vertical ? py - y : px - x;
                     double t = steps > 0 ? double(i) / steps : 0;
                     paintPixel(img, px, py, mix(from, to, reverse ? 1 - t : t));
                 }
         }},
        {"radial",
         [](auto& l, auto& f, qv::Image& img, auto&) {
             Args a(l, f, 5, "radial CX CY R CENTRE EDGE");
             double cx = a.num(0), cy = a.num(1), r = a.num(2);
             qv::Rgba centre = a.color(3), edge = a.color(4);
             for (int py = 0; py < img.h; ++py)
                 for (int px = 0; px < img.w; ++px) {
                     double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
                     // Pixels beyond the radius keep what they had. The r > 0 test covers a zero
                     // radius with a pixel centre exactly on it.
                     if (d <= r) paintPixel(img, px, py, mix(centre, edge, r > 0 ? d / r : 0));
                 }
         }},
        {"copy",
         [](auto& l, auto& f, qv::Image& img, const std::vector<qv::Image>& earlier) {
             Args a(l, f, 1, "copy FRAME (a number of an earlier frame, from 0)");
             int n = a.integer(0);
             if (n < 0 || n >= int(earlier.size()))
                 throw BuildError(f, l.number, "copy " + std::to_string(n) + ": no such earlier frame");
             // Replaces the whole frame, so anything drawn by lines before the copy is lost.
             img = earlier[size_t(n)];
         }},
    };
    return table;
}

}  // namespace

// The line must hold at least one word. False means that nothing was drawn, so the caller can try
// another reading of the line.
bool runRecipe(const SourceLine& line, const std::string& file, qv::Image& frame,
               const std::vector<qv::Image>& earlier) {
    auto it = recipes().find(line.words[0]);
    if (it == recipes().end()) return false;
    it->second(line, file, frame, earlier);
    return true;
}

}  // namespace assetc
