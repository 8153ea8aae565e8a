// The packed values of a replay: what the packer writes unpacks the same, and a line that would
// unpack to far more than any state of the game is refused before it fills memory.
#include <gtest/gtest.h>

#include <string>

#include "app/value_pack.hpp"

namespace quorvane::app {
namespace {

StateValues Entry(size_t tokens) {
    return {{"Obj_Bone", std::vector<std::string>(tokens, "1"), {}}};
}

TEST(ValuePack, UnpacksWhatWasPackedUpToTheCap) {
    // 350,000 tokens of "1" with their spaces: about 700 KB of text, under the cap.
    ValuePacker packer;
    ValueUnpacker unpacker;
    for (size_t tokens : {size_t(3), size_t(350'000)}) {
        StateValues out;
        std::string error;
        ASSERT_TRUE(unpacker.unpack(packer.pack(Entry(tokens)), out, error)) << error;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].label, "Obj_Bone");
        EXPECT_EQ(out[0].values, Entry(tokens)[0].values);
    }
}

TEST(ValuePack, ALineThatUnpacksPastAMegabyteIsRefused) {
    // 600,000 tokens: 1.2 MB of text, packed into a few KB.
    ValuePacker packer;
    const std::string packed = packer.pack(Entry(600'000));
    ASSERT_LT(packed.size(), 20'000u);
    ValueUnpacker unpacker;
    StateValues out;
    std::string error;
    EXPECT_FALSE(unpacker.unpack(packed, out, error));
    EXPECT_EQ(error, "the values unpack to more than 1 MB");
}

}  // namespace
}  // namespace quorvane::app
