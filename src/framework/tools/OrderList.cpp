/*
 * Maintains a permutation of 0..Count()-1, with items as indices and their places as values.
 * Adding and deleting keep it gapless and write it to the preference store at once, while
 * ReorderList changes memory only and needs a SaveToStore afterwards to last. Loading accepts
 * stored text only if it forms a full permutation for the expected number of items, and otherwise
 * falls back to the default order.
 */
#include "framework/tools/OrderList.h"

#include <algorithm>

#include "framework/tools/Conversions.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace framework {

void OrderList::AddItem(const std::string& key) {
    // Count() is read before the append, so with three items the new one gets position 3, the next
    // free one.
    order.push_back(Count());
    SaveToStore(key);
}

void OrderList::DeleteItem(int index, const std::string& key) {
    if (index < 0 || index >= Count()) {
        platform::Log::Warning("OrderList: no item " + Conversions::IntToString(index) +
                               " to delete under '" + key + "'");
        return;
    }
    int removed = order[index];
    order.erase(order.begin() + index);
    // Closes the gap left by the removed position: deleting item 1 from {2,0,1} removes position 0
    // and leaves {2,1}, which becomes {1,0}.
    for (int& position : order) {
        if (position > removed)
            --position;
    }
    SaveToStore(key);
}

void OrderList::ReorderList(int from, int to) {
    if (from == to)
        return;
    for (int& p : order) {
        // One branch at most applies to each entry, so a value just changed is not shifted again.
        // Moving 0 to 2 turns {2,0,1} into {1,2,0}. Both arguments must be existing positions for
        // the result to stay a permutation.
        if (p == from) {
            p = to;
        } else if (from < to && from < p && p <= to) {
            --p;
        } else if (to < from && to <= p && p < from) {
            ++p;
        }
    }
}

int OrderList::GetOrderedPosition(int index) const {
    return index >= 0 && index < Count() ? order[index] : -1;
}

int OrderList::GetIndexAtOrderedPosition(int position) const {
    auto it = std::find(order.begin(), order.end(), position);
    return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

std::string OrderList::GetAsString() const {
    std::string out;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            out += ',';
        out += Conversions::IntToString(order[i]);
    }
    return out;
}

bool OrderList::LoadFromString(int numItems, const std::string& orderList) {
    order.clear();
    size_t start = 0;
    while (start <= orderList.size()) {
        size_t comma = orderList.find(',', start);
        size_t end = comma == std::string::npos ? orderList.size() : comma;
        auto value = Conversions::ParseInt(std::string_view(orderList).substr(start, end - start));
        if (value) {
            // A negative position can never be shown, so it fails like one past the end.
            if (*value < 0 || *value >= numItems ||
                std::find(order.begin(), order.end(), *value) != order.end()) {
                return false;
            }
            order.push_back(*value);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The values are already known to be distinct and in range, so reaching exactly numItems of
    // them proves that no position is missing.
    return Count() == numItems;
}

void OrderList::LoadFromStore(int numItems, const std::string& key) {
    // A key that was never stored reads as "" and takes the same path as damaged text.
    // SetDefaultOrder clears whatever a failed load left in the list.
    if (!LoadFromString(numItems, platform::Prefs::GetString(key, ""))) {
        SetDefaultOrder(numItems, key);
    }
}

void OrderList::SaveToStore(const std::string& key) const {
    if (!key.empty())
        platform::Prefs::SetString(key, GetAsString());
}

void OrderList::SetDefaultOrder(int numItems, const std::string& key) {
    order.clear();
    for (int i = 0; i < numItems; ++i)
        order.push_back(i);
    SaveToStore(key);
}

}  // namespace framework
