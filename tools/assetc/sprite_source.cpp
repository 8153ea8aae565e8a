/*
 * Parses a sprite source line by line into SpriteDef values. The first word of a line selects the
 * handler, and what is allowed depends on which sprite and frame are open. A frame is drawn in
 * frame_, moves into its sprite when the next frame or sprite begins, and the finished sprite
 * moves into the result list. The first fault throws BuildError, so no partial result is returned.
 */
#include "sprite_source.hpp"

#include <map>

#include "build_error.hpp"
#include "recipes.hpp"
#include "source_lines.hpp"

namespace assetc {

namespace {

constexpr int kMaxSide = 4096;
using Palette = std::map<char, qv::Rgba>;

// Good for one run, since run() moves the collected sprites out. lines_ is not changed after
// construction, so the SourceLine references handed to the handlers stay valid while next_
// advances.
class SpriteParser {
public:
    explicit SpriteParser(const std::string& path) : file_(path), lines_(readSourceLines(path)) {
        // '.' is defined from the start, so sources can use it without a palette line, and an
        // entry for '.' replaces it.
        palette_['.'] = {};
    }

    std::vector<SpriteDef> run() {
        for (next_ = 0; next_ < lines_.size();) {
            // next_ moves on before the command runs, so readRows finds the first pixel row there
            // and leaves next_ after the last one.
            const SourceLine& line = lines_[next_++];
            if (!line.words.empty()) command(line);
        }
        // Sprites are otherwise closed by the next "sprite" line, and the last one has none.
        finishSprite();
        return std::move(sprites_);
    }

private:
    [[noreturn]] void fail(const SourceLine& line, const std::string& what) const {
        throw BuildError(file_, line.number, what);
    }
    void expectWords(const SourceLine& line, size_t n, const char* usage) const {
        if (line.words.size() != n) fail(line, std::string("expected: ") + usage);
    }
    int integer(const SourceLine& line, size_t i) const {
        return parseInt(line.words[i], file_, line.number);
    }

    // The order of the tests is the grammar: palette works anywhere, settings need an open sprite,
    // and drawing steps need an open frame as well.
    void command(const SourceLine& line) {
        const std::string& word = line.words[0];
        if (word == "sprite") return startSprite(line);
        if (word == "palette") return addPalette(line);
        if (!sprite_) fail(line, "'" + word + "' before the first 'sprite NAME' line");
        if (word == "size") return setSize(line);
        if (word == "origin") return setOrigin(line);
        if (word == "bbox") return setBbox(line);
        if (word == "frame") return startFrame(line);
        if (!frame_)
            fail(line, "'" + word + "' is not a sprite setting (size, origin, bbox, palette, frame)");
        if (word == "rows") return readRows(line);
        // The recipe gets the frames already finished; the one being drawn is not among them until
        // finishFrame adds it.
        if (!runRecipe(line, file_, *frame_, sprite_->frames))
            fail(line, "'" + word +
                           "' is no drawing step (rows, fill, rect, circle, ring, line, gradient, "
                           "radial, copy)");
    }

    void startSprite(const SourceLine& line) {
        expectWords(line, 2, "sprite NAME");
        finishSprite();
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        for (char c : line.words[1])
            if (!std::isalnum(uint8_t(c)) && c != '_')
                fail(line, "sprite name '" + line.words[1] + "' has '" + std::string(1, c) +
                               "'; use letters, digits, _");
        sprite_ = SpriteDef{line.words[1], file_, line.number};
        // Each sprite starts from a copy of the file palette, so colours it adds or redefines
        // don't reach the next sprite.
        spritePalette_ = palette_;
    }

    void addPalette(const SourceLine& line) {
        if (line.words.size() < 2) fail(line, "expected: palette C=COLOUR ...");
        // After the first "sprite" line some sprite is open until the end of the file, so shared
        // colours can only be defined above it.
        Palette& target = sprite_ ? spritePalette_ : palette_;
        for (size_t i = 1; i < line.words.size(); ++i) {
            const std::string& entry = line.words[i];
            if (entry.size() < 3 || entry[1] != '=')
                fail(line, "palette entry '" + entry + "' is not CHARACTER=COLOUR");
            target[entry[0]] = colorArg(entry.substr(2), file_, line.number);
        }
    }

    void setSize(const SourceLine& line) {
        expectWords(line, 3, "size WIDTH HEIGHT");
        // The open frame is not yet in frames, so both have to be checked. Frames are allocated
        // from this size and must all match it.
        if (!sprite_->frames.empty() || frame_) fail(line, "size must come before the first frame");
        int w = integer(line, 1), h = integer(line, 2);
        if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
            fail(line, "size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1..4096");
        sprite_->width = w;
        sprite_->height = h;
    }

    void setOrigin(const SourceLine& line) {
        if (line.words.size() == 2 && line.words[1] == "center") {
            // setSize refuses anything below 1, so a width of 0 means that no size was given yet.
            if (sprite_->width == 0) fail(line, "'origin center' needs the size first");
            // Rounds down: a sprite 15 wide gets originX 7. It is computed once, so a later size
            // line doesn't move it.
            sprite_->originX = sprite_->width / 2;
            sprite_->originY = sprite_->height / 2;
            return;
        }
        expectWords(line, 3, "origin X Y  or  origin center");
        sprite_->originX = integer(line, 1);
        sprite_->originY = integer(line, 2);
    }

    void setBbox(const SourceLine& line) {
        expectWords(line, 5, "bbox LEFT TOP RIGHT BOTTOM");
        qv::BoundingBox b{integer(line, 1), integer(line, 2), integer(line, 3), integer(line, 4)};
        if (b.left > b.right || b.top > b.bottom) fail(line, "bbox needs LEFT <= RIGHT and TOP <= BOTTOM");
        sprite_->bbox = b;
    }

    void startFrame(const SourceLine& line) {
        expectWords(line, 1, "frame");
        if (sprite_->width == 0) fail(line, "frame before 'size WIDTH HEIGHT'");
        // Stores the previous frame first, because the assignment below would replace it.
        finishFrame();
        frame_ = qv::Image(sprite_->width, sprite_->height);
    }

    // The rows of a pixel grid: exactly one line per pixel row, one character per pixel.
    void readRows(const SourceLine& line) {
        expectWords(line, 1, "rows  (then one line per pixel row)");
        for (int y = 0; y < frame_->h; ++y) {
            // Blank lines and rows containing spaces fail here, as does a row starting with "//",
            // which the line reader takes for a comment. If the file ends early there is no row to
            // point at, so the "rows" line is reported.
            if (next_ >= lines_.size() || lines_[next_].words.size() != 1)
                fail(next_ < lines_.size() ? lines_[next_] : line,
                     "expected pixel row " + std::to_string(y + 1) + " of " + std::to_string(frame_->h));
            const SourceLine& row = lines_[next_++];
            const std::string& pixels = row.words[0];
            if (int(pixels.size()) != frame_->w)
                fail(row, "row has " + std::to_string(pixels.size()) + " pixels, the sprite is " +
                              std::to_string(frame_->w) + " wide");
            for (int x = 0; x < frame_->w; ++x) {
                auto it = spritePalette_.find(pixels[size_t(x)]);
                if (it == spritePalette_.end())
                    fail(row, std::string("'") + pixels[size_t(x)] + "' is not in the palette");
                // Fully transparent pixels are skipped, so rows laid over earlier drawing steps
                // let them show through.
                if (it->second.a > 0) frame_->at(x, y) = it->second;
            }
        }
    }

    void finishFrame() {
        if (frame_) sprite_->frames.push_back(std::move(*frame_));
        // Moving the image out leaves the optional engaged, so without the reset the frame would
        // still count as open and be added again.
        frame_.reset();
    }

    void finishSprite() {
        if (!sprite_) return;
        finishFrame();
        // Reports the "sprite" line, since the gap is noticed only at the next sprite or at the
        // end of the file.
        if (sprite_->width == 0) throw BuildError(file_, sprite_->line, sprite_->name + " has no size");
        sprites_.push_back(std::move(*sprite_));
        sprite_.reset();
    }

    std::string file_;
    std::vector<SourceLine> lines_;
    size_t next_ = 0;
    Palette palette_, spritePalette_;
    std::optional<SpriteDef> sprite_;
    std::optional<qv::Image> frame_;
    std::vector<SpriteDef> sprites_;
};

}  // namespace

std::vector<SpriteDef> parseSpriteFile(const std::string& path) {
    return SpriteParser(path).run();
}

}  // namespace assetc
