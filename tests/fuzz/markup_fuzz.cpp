// Feeds any bytes to the page markup: cutting the tags out of a page and reading each one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/format.hpp"
#include "text/markup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::u32string page = qv::utf8ToU32(bytes);
    const size_t before = page.size();
    std::vector<std::string> tags;
    std::vector<int> positions;
    quorvane::CutTags(page, tags, positions);
    // Every tag stands somewhere in what is left of the page, in order.
    if (tags.size() != positions.size() || page.size() > before) std::abort();
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 1 || size_t(positions[i]) > page.size() + 1) std::abort();
        if (i > 0 && positions[i] < positions[i - 1]) std::abort();
        quorvane::ReadMarkup(tags[i]);
    }
    quorvane::ReadMarkup(bytes);
    return 0;
}
