/*
 * Turns the state values of one check into base64 text and back, by way of zlib. Packing writes
 * the entries as lines, deflates them and encodes the bytes; unpacking decodes, inflates and
 * splits the lines into entries again. Each side owns one z_stream that lives as long as its
 * object, so a check's bytes may refer back to text from earlier checks. An unpacker must
 * therefore be given the strings of one packer from the first on, in order, with none skipped or
 * repeated.
 */
#include "app/value_pack.hpp"

#include <cctype>
#include <cstdint>

#include <zlib.h>

namespace quorvane::app {

namespace {

// One line's values unpack to some 30 KB in the densest frames; far more is no replay of ours, and
// a few KB of packed text could otherwise unpack to gigabytes.
constexpr size_t kMaxUnpacked = size_t(1) << 20;

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes make four digits, and the test i + k <= size turns the places past the data into
// '='. A single byte 65 gives n = 65 << 16, whose first two digits are both 16, so the result is
// "QQ==".
std::string toBase64(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
        for (size_t k = 0; k < 4; ++k) out += i + k <= bytes.size() ? kDigits[(n >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// Appends to bytes, so the caller passes it empty. "QQ==" reads as 16 and 16: after twelve bits n
// is 1040, and shifting off the four spare bits leaves 65.
bool fromBase64(const std::string& text, std::string& bytes) {
    uint32_t n = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        // The length 64 leaves out the closing NUL of the array, which would otherwise count as a
        // digit.
        const char* at = std::char_traits<char>::find(kDigits, 64, c);
        if (!at) return false;
        n = n << 6 | uint32_t(at - kDigits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += char((n >> bits) & 0xFF);
        }
    }
    return true;
}

std::string stateText(const StateValues& values) {
    std::string text;
    for (const StateEntry& e : values) {
        text += e.label;
        for (const std::string& t : e.values) text += ' ' + t;
        text += '\n';
    }
    return text;
}

// Splits a line at spaces; a JSON string (a text token) is one word, spaces and all.
bool splitTokens(const std::string& line, std::vector<std::string>& out) {
    for (size_t i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        size_t start = i;
        if (line[i] == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the word.
            // Running off the end means the string was never closed.
            for (++i; i < line.size() && line[i] != '"'; ++i)
                if (line[i] == '\\') ++i;
            if (i >= line.size()) return false;
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
        }
        out.push_back(line.substr(start, i - start));
    }
    return true;
}

}  // namespace

struct ValuePacker::Stream {
    z_stream z{};
};

ValuePacker::ValuePacker() : stream_(std::make_unique<Stream>()) {
    deflateInit(&stream_->z, Z_BEST_COMPRESSION);
}

ValuePacker::~ValuePacker() {
    deflateEnd(&stream_->z);
}

std::string ValuePacker::pack(const StateValues& values) {
    std::string text = stateText(values), bytes;
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(text.data());
    z.avail_in = uInt(text.size());
    char buf[16384];
    do {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        // The sync flush pushes out all input taken so far, up to a byte border, but keeps the
        // history, so this check can be read at once and the next can still refer to it.
        deflate(&z, Z_SYNC_FLUSH);
        bytes.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
    return toBase64(bytes);
}

struct ValueUnpacker::Stream {
    z_stream z{};
};

ValueUnpacker::ValueUnpacker() : stream_(std::make_unique<Stream>()) {
    inflateInit(&stream_->z);
}

ValueUnpacker::~ValueUnpacker() {
    inflateEnd(&stream_->z);
}

bool ValueUnpacker::unpack(const std::string& packed, StateValues& out, std::string& error) {
    std::string bytes, text;
    if (!fromBase64(packed, bytes)) {
        error = "the values are not base64";
        return false;
    }
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    char buf[16384];
    int result = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        // Z_BUF_ERROR only says that no further progress was possible, as when the data ended
        // exactly with a full buffer, so it is accepted below.
        result = inflate(&z, Z_SYNC_FLUSH);
        text.append(buf, sizeof buf - z.avail_out);
        if (text.size() > kMaxUnpacked) {
            error = "the values unpack to more than 1 MB";
            return false;
        }
    } while (result == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
    if (result != Z_OK && result != Z_BUF_ERROR) {
        error = "the values do not unpack (a line missing or changed?)";
        return false;
    }
    // Earlier failures leave out untouched; a bad line below leaves the entries read before it.
    out.clear();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> words;
        if (!splitTokens(text.substr(start, end - start), words) || words.empty()) {
            error = "the values hold a line that does not read";
            return false;
        }
        StateEntry& e = out.emplace_back();
        e.label = words[0];
        e.values.assign(words.begin() + 1, words.end());
        start = end + 1;
    }
    return true;
}

}  // namespace quorvane::app
