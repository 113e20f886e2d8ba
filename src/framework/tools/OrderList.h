#pragma once
// A player's own ordering of a list (sounds in a gallery, for example), kept in the preference
// store as text: order[i] is the position of item i, so "2,0,1" shows item 1 first.
#include <string>
#include <vector>

namespace framework {

class OrderList {
  public:
    // The new item comes last; saved under `key`.
    void AddItem(const std::string& key);
    // Removes item `index`; the items behind it move up one position; saved under `key`.
    void DeleteItem(int index, const std::string& key);
    // Moves the item at ordered position `from` to position `to` (not saved).
    void ReorderList(int from, int to);
    int GetOrderedPosition(int index) const;
    // The first item at that position; 0 when none is.
    int GetIndexAtOrderedPosition(int position) const;
    // The positions in item order joined with ","; "" for an empty list.
    std::string GetAsString() const;
    // Parts that are not integers are skipped; a repeated position or one outside 0..numItems-1
    // fails at once (the list keeps what was read). True when exactly numItems positions were read.
    bool LoadFromString(int numItems, const std::string& orderList);
    // The stored order, or the default order (saved) when none valid is stored.
    void LoadFromStore(int numItems, const std::string& key);
    // Nothing when `key` is "".
    void SaveToStore(const std::string& key) const;
    // Positions 0..numItems-1 in item order, saved under `key`.
    void SetDefaultOrder(int numItems, const std::string& key);
    OrderList GetCopy() const { return *this; }

    const std::vector<int>& Order() const { return order; }
    int Count() const { return static_cast<int>(order.size()); }

  private:
    std::vector<int> order;
};

}  // namespace framework
