// A clipped draw: the pixels inside the clip get exactly what the whole draw gives them, the
// rest is left alone; and the bounds a draw reports hold every pixel it paints.
#include <gtest/gtest.h>

#include "helpers.hpp"
#include "runtime/render/raster.hpp"

namespace qv::render {
namespace {

TEST(Clip, InsideAsTheWholeDrawOutsideUntouched) {
    Sprite s = test::makeSprite(7, 5, test::distinctTexel);
    const Image& src = s.frames[0];
    struct Case {
        const char* name;
        Affine place;
    };
    const Case cases[] = {
        {"shifted", Affine::translate(20, 11)},
        {"scaled", Affine::translate(13, 9) * Affine::scale(3.3, 2.1)},
        {"turned", Affine::translate(30, 10) * Affine::rotate(33) * Affine::scale(2.5, 3)},
        {"turned past the edge", Affine::translate(-3, 20) * Affine::rotate(-71) * Affine::scale(4, 4)}};
    // Half-open boxes, x1 and y1 excluded: a plain one, a single row, a single column, and one
    // turned inside out (x0 40, x1 10). No pixel lies in the last, so a draw through it must leave
    // the whole image at the background colour.
    const PixelBox clips[] = {{15, 8, 31, 19}, {0, 0, 64, 1}, {24, 3, 25, 40}, {40, 30, 10, 5}};
    const Rgba back{1, 2, 3, 255};
    Paint paint;
    paint.alpha = 200;
    for (const Case& c : cases) {
        Image whole(64, 40, back);
        drawImage(whole, src, c.place, paint);
        // The bounds are checked one way: a painted pixel outside them fails, while a box larger
        // than the paint passes.
        PixelBox bounds = drawBounds(whole, src, c.place);
        for (auto [x, y] : test::paintedPixels(whole, back))
            EXPECT_TRUE(x >= bounds.x0 && x < bounds.x1 && y >= bounds.y0 && y < bounds.y1)
                << c.name << ": (" << x << ", " << y << ") outside its bounds";
        for (const PixelBox& clip : clips) {
            // A fresh image for each clip, so paint let through by one clip cannot hide or spoil
            // the next.
            Image part(64, 40, back);
            drawImage(part, src, c.place, paint, nullptr, &clip);
            // Wrong pixels are counted so that a broken clip gives one failure, not up to 64 * 40
            // = 2560.
            int wrong = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 64; ++x) {
                    bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                    wrong += !(part.at(x, y) == (in ? whole.at(x, y) : back));
                }
            EXPECT_EQ(wrong, 0) << c.name << ", clip from (" << clip.x0 << ", " << clip.y0 << ")";
        }
    }
}

}  // namespace
}  // namespace qv::render
