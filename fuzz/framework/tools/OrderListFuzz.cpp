// Stored orderings: any text loads or fails cleanly; a list that loads is an ordering of its
// items, and its text form loads back to the same list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/tools/OrderList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const int numItems = data[0] % 40;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    framework::OrderList list;
    bool loaded = list.LoadFromString(numItems, text);
    std::vector<bool> seen(numItems, false);
    for (int p : list.Order()) {
        if (p < 0 || p >= numItems || seen[p])
            std::abort();
        seen[p] = true;
    }
    if (loaded) {
        if (list.Count() != numItems)
            std::abort();
        framework::OrderList again;
        if (!again.LoadFromString(numItems, list.GetAsString()))
            std::abort();
        if (again.Order() != list.Order())
            std::abort();
        if (numItems > 0) {
            int from = data[size - 1] % numItems, to = data[0] / 40 % numItems;
            list.ReorderList(from, to);
            if (!again.LoadFromString(numItems, list.GetAsString()))
                std::abort();
            if (list.GetIndexAtOrderedPosition(to) != again.GetIndexAtOrderedPosition(to))
                std::abort();
        }
    }
    return 0;
}
