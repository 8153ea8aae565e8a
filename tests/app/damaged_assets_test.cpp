// Damaged baked assets stop the game with one line naming the file and exit code 1: never a crash,
// an uncaught error or memory without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include <zlib.h>

#include "../assets/asset_test_util.hpp"
#include "runtime/asset_format.hpp"

namespace {

using namespace qvtest;

// Puts text where the mirrored file stood.
void Replace(const fs::path& file, const std::string& text) {
    // Removing the entry first makes writeFile create a new file. If the mirror holds a link
    // there, writing through it would change the baked asset itself.
    fs::remove(file);
    writeFile(file, text);
}

// The baked file with one value changed: column (from 0) of the first line starting with the words
// of key.
void Edit(const fs::path& dir, const std::string& file, const std::string& key, int column,
          const std::string& value) {
    // The text comes from the baked folder, not from the mirror, so a second Edit of the same file
    // would drop the first one's change.
    std::istringstream in(readFile(fs::path(QV_ASSET_DIR) / file));
    std::string out;
    bool edited = false;
    for (std::string line; std::getline(in, line);) {
        // The space after key keeps "glyph 65" from matching "glyph 650", and rfind from position
        // 0 accepts a match only at the start of the line.
        if (!edited && line.rfind(key + " ", 0) == 0) {
            std::istringstream words(line);
            std::vector<std::string> all{std::istream_iterator<std::string>(words), {}};
            // Columns count every word of the line, those of key included: for "glyph 65", column
            // 1 is the 65 itself. A column the line does not have throws.
            all.at(size_t(column)) = value;
            line.clear();
            for (const std::string& w : all) line += (line.empty() ? "" : " ") + w;
            edited = true;
        }
        out += line + "\n";
    }
    // A failed assertion returns from Edit before anything is written, and marks the test as
    // failed, so a renamed key cannot pass unnoticed.
    ASSERT_TRUE(edited) << key << " is not in " << file;
    Replace(dir / file, out);
}

void Append(const fs::path& dir, const std::string& file, const std::string& line) {
    // This relies on the baked file ending in a newline; without one the new entry would run into
    // the last line.
    Replace(dir / file, readFile(fs::path(QV_ASSET_DIR) / file) + line + "\n");
}

void LinkTo(const fs::path& dir, const std::string& file, const fs::path& target) {
    // The entry may be a whole folder, such as fonts or sounds, hence remove_all, which removes a
    // link without following it. A target equal to the entry's own path makes a link that loops.
    fs::remove_all(dir / file);
    fs::create_symlink(target, dir / file);
}

// An index line asking for 4,096 frames of 1600 x 1700 pixels, all inside the atlas (44 GB).
std::string HugeSprite() {
    // At four bytes a pixel the frames take 1600 x 1700 x 4 x 4096 bytes, which is 42500 MB, just
    // under the figure in the expected message.
    std::string line = "Spr_Huge 1600 1700 0 0 0 0 0 0 4096";
    // Each pair is a frame's x and y in the atlas. All 4096 frames share the corner at 0, 0, so
    // they pass the bounds check and the line stays near 16 KB.
    for (int i = 0; i < 4096; ++i) line += " 0 0";
    return line;
}

// A WAV header announcing 600 MB of samples, the file made that long without writing them.
void HugeSound(const fs::path& file) {
    const uint32_t bytes = 600u << 20;
    Replace(file, qv::baked::WavHeader(bytes));
    // The length agrees with what the header announces, so the file is not cut short and only its
    // size is left to object to.
    fs::resize_file(file, qv::baked::kWavHeaderBytes + bytes);
}

// PNG stores its numbers with the high byte first: 16000 is 0x3E80 and becomes the bytes 00 00 3E
// 80.
std::string BigEndian(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
}

// A PNG of w x h pixels whose image data, zlib-compressed, is that (none: just its size is told).
// The checksums are left zero; the decoder does not read them.
std::string Png(uint32_t w, uint32_t h, const std::string& data = "") {
    // A chunk is the length of its body, a four-letter type, the body and a checksum; the length
    // covers the body alone.
    auto chunk = [](const char* type, const std::string& body) {
        return BigEndian(uint32_t(body.size())) + type + body + BigEndian(0);
    };
    // These bytes mean 8 bits a channel, RGBA, and the standard compression, filter and no
    // interlacing. The length 5 is given because the string would otherwise end at the first zero.
    const std::string head = BigEndian(w) + BigEndian(h) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", head) +
           (data.empty() ? "" : chunk("IDAT", data) + chunk("IEND", ""));
}

// So many zero bytes, compressed: a few hundred KB that inflate to megabytes without end.
std::string CompressedZeros(size_t megabytes) {
    // Zeroed fields make zlib use its own allocator; deflateInit reads them, so they must be set
    // before it.
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::vector<unsigned char> zeros(1 << 20), out(1 << 16);
    std::string packed;
    // Each pass feeds the same megabyte of zeros again, so 400 MB of input needs only 1 MB of
    // memory. The last pass asks for Z_FINISH, which writes the end of the stream; with megabytes
    // at 0 no pass runs and the result is empty.
    for (size_t i = 0; i < megabytes; ++i) {
        z.next_in = zeros.data();
        z.avail_in = unsigned(zeros.size());
        // A completely filled output buffer may mean that more is waiting, so deflate is called
        // until it leaves some room.
        do {
            z.next_out = out.data();
            z.avail_out = unsigned(out.size());
            deflate(&z, i + 1 == megabytes ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return packed;
}

struct DamageCase {
    const char* what;
    std::function<void(const fs::path&)> damage;
    const char* file;  // the file the one line names
    const char* says;  // what that line says
};

TEST(DamagedAssets, EachStopsTheGameWithOneLineNamingTheFile) {
    // The values near 2147483647, the largest 32-bit int, are there to overflow sums: 2147483600
    // plus a width above 47 would wrap to a negative number and slip under a plain upper bound.
    // The 16000 x 16000 atlas is within 16384 a side but needs 1024 million bytes, so only the
    // memory limit can refuse it. The 64 x 64 one needs 16 KB, yet its data inflates to 400 MB.
    const DamageCase cases[] = {
        {"a frame's x wraps the atlas check",
         [](const fs::path& d) { Edit(d, "sprites.idx", "Spr_Act", 10, "2147483600"); }, "sprites.idx",
         "Spr_Act has a frame outside sprites.png"},
        {"a frame's y wraps the atlas check",
         [](const fs::path& d) { Edit(d, "sprites.idx", "Spr_Act", 11, "2147483600"); }, "sprites.idx",
         "Spr_Act has a frame outside sprites.png"},
        {"a huge origin", [](const fs::path& d) { Edit(d, "sprites.idx", "Spr_Bone", 3, "2147480000"); },
         "sprites.idx", "Spr_Bone's origin or collision box lies beyond 32768 pixels"},
        {"a huge collision box",
         [](const fs::path& d) { Edit(d, "sprites.idx", "Spr_Bone", 7, "2147483647"); }, "sprites.idx",
         "Spr_Bone's origin or collision box lies beyond 32768 pixels"},
        {"a glyph's x wraps the atlas check",
         [](const fs::path& d) { Edit(d, "fonts/Font_UI.fnt", "glyph 65", 2, "2147483645"); },
         "fonts/Font_UI.fnt", "glyph outside Font_UI.png"},
        {"a huge glyph offset",
         [](const fs::path& d) { Edit(d, "fonts/Font_UI.fnt", "glyph 65", 6, "2147483000"); },
         "fonts/Font_UI.fnt", "glyph 65's offset or advance lies beyond 32768 pixels"},
        {"a huge negative advance",
         [](const fs::path& d) { Edit(d, "fonts/Font_UI.fnt", "glyph 65", 8, "-2147483000"); },
         "fonts/Font_UI.fnt", "glyph 65's offset or advance lies beyond 32768 pixels"},
        {"a negative code point",
         [](const fs::path& d) { Edit(d, "fonts/Font_UI.fnt", "glyph 65", 1, "-1"); }, "fonts/Font_UI.fnt",
         "bad glyph entry"},
        {"a huge line height",
         [](const fs::path& d) { Edit(d, "fonts/Font_UI.fnt", "font", 3, "2147483647"); },
         "fonts/Font_UI.fnt", "the 'font NAME NUMBER LINEHEIGHT ATLAS' line is missing or bad"},
        {"4,096 frames of 1600 x 1700 pixels",
         [](const fs::path& d) { Append(d, "sprites.idx", HugeSprite()); }, "sprites.idx",
         "Spr_Huge needs 42501 MB, more than the "},
        {"600 MB of samples", [](const fs::path& d) { HugeSound(d / "sounds/Snd_Hurt.wav"); },
         "sounds/Snd_Hurt.wav", "holds 600 MB of samples, more than the "},
        {"an atlas of 16000 x 16000 pixels (1 GB)",
         [](const fs::path& d) { Replace(d / "sprites.png", Png(16000, 16000)); }, "sprites.png",
         "16000 x 16000 pixels is larger than an atlas may be (16384 a side, 256 MB)"},
        {"an atlas that inflates to 400 MB",
         [](const fs::path& d) { Replace(d / "sprites.png", Png(64, 64, CompressedZeros(400))); },
         "sprites.png", "not a readable PNG (outofmem)"},
        {"an endless index", [](const fs::path& d) { LinkTo(d, "sprites.idx", "/dev/zero"); }, "sprites.idx",
         "is larger than 16 MB"},
        {"the index is a folder",
         [](const fs::path& d) { fs::remove(d / "sprites.idx"), fs::create_directory(d / "sprites.idx"); },
         "sprites.idx", "is a folder, not a file"},
        {"the font folder is a loop of links", [](const fs::path& d) { LinkTo(d, "fonts", d / "fonts"); },
         "fonts", "cannot be listed (Too many levels of symbolic links)"},
        {"a font file is a loop of links",
         [](const fs::path& d) { LinkTo(d, "fonts/Font_UI.fnt", d / "fonts/Font_UI.fnt"); },
         "fonts/Font_UI.fnt", "cannot be read (Too many levels of symbolic links)"},
        {"the sound folder is a file", [](const fs::path& d) { LinkTo(d, "sounds", d / "sprites.idx"); },
         "sounds", "is not a folder"},
    };
    for (const DamageCase& c : cases) {
        ScratchDir dir;
        // Each case gets a fresh mirror, so one damage cannot hide behind another.
        mirrorBaked(dir.path());
        c.damage(dir.path());
        const RunResult r = runGameOn(dir.path());
        // Asset trouble ends with 1, apart from the 2 that the command-line cases expect.
        EXPECT_EQ(r.exitCode, 1) << c.what << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.what << ": " << r.output;
        const std::string line = r.output.substr(0, r.output.find('\n'));
        // The full path with its colon must appear, so naming a different file, or the bare file
        // name, fails.
        EXPECT_NE(line.find((dir / c.file).string() + ": "), std::string::npos) << c.what << ": " << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
    }
}

}  // namespace
