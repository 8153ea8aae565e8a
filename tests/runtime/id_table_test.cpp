// Instances found by id through their pages.
#include <gtest/gtest.h>

#include "runtime/id_table.hpp"

namespace qv {
namespace {

TEST(IdTable, FindsWhatIsPutUntilItIsErasedAcrossPages) {
    int things[4] = {};
    IdTable<int> table;
    // Two on one page (ids 1024 apart are on the next), one far on.
    const int ids[4] = {100000, 100001, 101024, 5000000};
    for (int i = 0; i < 4; ++i) table.put(ids[i], &things[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table.get(ids[i]), &things[i]) << ids[i];
    for (int id : {-4, -1, 0, 99999, 100002, 101023, 5000001, 2147483647})
        EXPECT_EQ(table.get(id), nullptr) << id;

    // Erasing one of a page leaves the other; erasing the last lets the page go, and it comes back.
    table.erase(100000);
    EXPECT_EQ(table.get(100000), nullptr);
    EXPECT_EQ(table.get(100001), &things[1]);
    table.erase(100001);
    table.erase(100001);  // twice, or never put: nothing happens
    table.erase(-4);
    EXPECT_EQ(table.get(100001), nullptr);
    table.put(100002, &things[0]);
    EXPECT_EQ(table.get(100002), &things[0]);
    EXPECT_EQ(table.get(101024), &things[2]);
    EXPECT_EQ(table.get(5000000), &things[3]);
}

}  // namespace
}  // namespace qv
