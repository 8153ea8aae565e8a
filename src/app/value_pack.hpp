#pragma once
// The values a replay keeps at each check, packed small: the state's text (one line per entry,
// its label and its tokens; see state_values.hpp) goes through one deflate stream that runs over
// the whole file, flushed at every check, and each check's bytes are written as base64. Values
// repeat from check to check, so the stream keeps them at about a tenth of their text.
#include <memory>
#include <string>

#include "app/state_values.hpp"

namespace quorvane::app {

class ValuePacker {
public:
    ValuePacker();
    ~ValuePacker();
    // The packed form of one check's values: base64, no spaces.
    std::string pack(const StateValues& values);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

// Reads the packed checks of one file, in the order they were packed.
class ValueUnpacker {
public:
    ValueUnpacker();
    ~ValueUnpacker();
    // Entries without paths. On failure (and for values past 1 MB of text) returns false with
    // the reason in error.
    bool unpack(const std::string& packed, StateValues& out, std::string& error);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace quorvane::app
