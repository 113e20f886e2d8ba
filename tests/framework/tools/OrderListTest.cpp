/*
 * Checks a list that holds, for each item index, the position of that item in an order: "2,0,1"
 * puts item 0 at position 2, item 1 at 0 and item 2 at 1. A valid list holds each position from 0
 * to n - 1 once. The tests cover parsing, moving, lookups in both directions and storage under a
 * key in Prefs. Adding, deleting and falling back to the default order write to the store, while a
 * move alone changes only the list in memory.
 */
#include "framework/tools/OrderList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using framework::OrderList;

using OrderListTest = testsupport::EngineTest;

// A failed load keeps what was read before the failure, so a caller must look at the result:
// "0,3,1" stops at the 3 and leaves {0}.
TEST_F(OrderListTest, LoadFromStringAcceptsExactlyOnePositionPerItem) {
    struct Case {
        const char* text;
        int numItems;
        bool loads;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"2,0,1", 3, true, {2, 0, 1}},
        {"0,a,1,2", 3, true, {0, 1, 2}},   // the part a is skipped
        {" 1 ,0,,2", 3, true, {1, 0, 2}},  // blanks around numbers; empty parts skipped
        {"2,0", 3, false, {2, 0}},         // too few
        {"0,0,1", 3, false, {0}},          // a repeated position stops at once
        {"0,3,1", 3, false, {0}},          // outside the list
        {"0,-1,1", 3, false, {0}},         // never a valid position
        {"1,0,2,3", 3, false, {1, 0, 2}},
        {"", 0, true, {}},
        {"", 2, false, {}},
    };
    for (const Case& c : cases) {
        OrderList list;
        list.LoadFromString(5, "4,3,2,1,0");  // earlier contents are cleared
        EXPECT_EQ(list.LoadFromString(c.numItems, c.text), c.loads) << c.text;
        EXPECT_EQ(list.Order(), c.kept) << c.text;
    }
}

TEST_F(OrderListTest, ReorderMovesOneItemAndShiftsTheOthers) {
    struct Case {
        const char* start;
        int from, to;
        const char* expected;
    };
    // Both arguments are positions, not item indexes. Moving 0 to 2 in "0,1,2" gives item 0
    // position 2, and items 1 and 2 step down to 0 and 1, hence "2,0,1".
    const Case cases[] = {
        {"0,1,2", 0, 2, "2,0,1"},     {"0,1,2", 2, 0, "1,2,0"}, {"0,1,2,3", 1, 2, "0,2,1,3"},
        {"3,1,0,2", 3, 1, "1,2,0,3"},  // position 3 moves to 1; positions 1 and 2 move back one
        {"2,0,1", 1, 1, "2,0,1"},
    };
    for (const Case& c : cases) {
        OrderList list;
        int numItems =
            1 + static_cast<int>(std::count(c.start, c.start + std::strlen(c.start), ','));
        ASSERT_TRUE(list.LoadFromString(numItems, c.start));
        list.ReorderList(c.from, c.to);
        EXPECT_EQ(list.GetAsString(), c.expected) << c.start << " " << c.from << "->" << c.to;
    }
}

TEST_F(OrderListTest, PositionLookupsBothWays) {
    OrderList list;
    ASSERT_TRUE(list.LoadFromString(3, "2,0,1"));
    EXPECT_EQ(list.GetOrderedPosition(0), 2);
    EXPECT_EQ(list.GetIndexAtOrderedPosition(0), 1);
    EXPECT_EQ(list.GetIndexAtOrderedPosition(2), 0);
    // A position outside the list gives index 0, which is also the true answer for position 2,
    // while an unknown item gives -1 in the next check.
    EXPECT_EQ(list.GetIndexAtOrderedPosition(7), 0);
    EXPECT_EQ(list.GetOrderedPosition(3), -1);

    // The copy has its own positions; moving an item in it leaves the original alone.
    OrderList copy = list.GetCopy();
    copy.ReorderList(0, 2);
    EXPECT_EQ(list.GetAsString(), "2,0,1");
    EXPECT_EQ(copy.GetAsString(), "1,2,0");
}

TEST_F(OrderListTest, StoreKeepsEveryAddAndDelete) {
    const std::string key = "sounds/order";
    OrderList list;
    platform::Prefs::SetString(key, "1,1");  // damaged: the default order replaces it
    list.LoadFromStore(3, key);
    EXPECT_EQ(list.GetAsString(), "0,1,2");
    EXPECT_EQ(platform::Prefs::GetString(key), "0,1,2");

    list.ReorderList(2, 0);
    EXPECT_EQ(platform::Prefs::GetString(key), "0,1,2");  // reordering alone is not saved
    // The new item goes to the last position, 3. The whole order is written, so the move that was
    // not saved before reaches the store now.
    list.AddItem(key);
    EXPECT_EQ(platform::Prefs::GetString(key), "1,2,0,3");
    list.DeleteItem(1, key);  // the item at position 2: positions 3 close up
    EXPECT_EQ(platform::Prefs::GetString(key), "1,0,2");
    // There is no item 9, so the stored order stays as it was.
    list.DeleteItem(9, key);
    EXPECT_EQ(platform::Prefs::GetString(key), "1,0,2");

    OrderList reloaded;
    reloaded.LoadFromStore(3, key);
    EXPECT_EQ(reloaded.GetAsString(), "1,0,2");
    reloaded.LoadFromStore(4, key);  // one item more than stored: back to the default
    EXPECT_EQ(reloaded.GetAsString(), "0,1,2,3");

    OrderList unsaved;
    // With an empty key the default order is set in memory and nothing is stored.
    unsaved.SetDefaultOrder(2, "");
    EXPECT_EQ(unsaved.GetAsString(), "0,1");
    EXPECT_FALSE(platform::Prefs::HasKey(""));
}

}  // namespace
