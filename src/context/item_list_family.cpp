// The operations shared by the client context's item lists.
#include "context/item_list_family.h"

#include <algorithm>
#include <limits>

namespace item_list {

namespace {

// Finds, merges and lowers entries in a plain vector of items, so that the separate lists follow
// the same rules. The finders walk the list from the front and hand back a pointer to the first
// match or null; the adds and removes feed that pointer to MergeOrAppendItem or Lower. Counts are
// computed in 64 bits and clamped to the int range. The pointers lead into the vector's own
// storage, so they must not be kept across an append or an erase.
template <typename List, typename Match>
auto* FindFirstItemEntry(List& list, Match match) {
    auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

// A sum of 2147483648 becomes 2147483647 instead of wrapping to a negative count.
int32_t ClampToItemCount(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

InventoryItem* FindByIndex(ItemList& list, int32_t index) {
    return FindFirstItemEntry(list, [index](const InventoryItem& e) { return e.m_itemIndex == index; });
}

const InventoryItem* FindByIndex(const ItemList& list, int32_t index) {
    return FindFirstItemEntry(list, [index](const InventoryItem& e) { return e.m_itemIndex == index; });
}

InventoryItem* FindByName(ItemList& list, const std::string& name) {
    return FindFirstItemEntry(list, [&name](const InventoryItem& e) { return e.m_itemName == name; });
}

const InventoryItem* FindByName(const ItemList& list, const std::string& name) {
    return FindFirstItemEntry(list, [&name](const InventoryItem& e) { return e.m_itemName == name; });
}

InventoryItem* FindById(ItemList& list, int32_t id) {
    return FindFirstItemEntry(list, [id](const InventoryItem& e) { return e.GetItemId() == id; });
}

const InventoryItem* FindById(const ItemList& list, int32_t id) {
    return FindFirstItemEntry(list, [id](const InventoryItem& e) { return e.GetItemId() == id; });
}

// The position is the place in the list, counted from 0, and shifts when an earlier entry is
// erased; FindByIndex goes by the m_itemIndex an entry carries.
InventoryItem At(const ItemList& list, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) return InventoryItem();
    return list[static_cast<size_t>(position)];
}

InventoryItem Copy(const InventoryItem* entry) { return entry ? *entry : InventoryItem(); }

int CountOf(const InventoryItem* entry) { return entry ? entry->m_num : 0; }

int Total(const ItemList& list) {
    int64_t total = 0;
    for (const InventoryItem& e : list) total += int64_t{e.m_num} * e.m_realPrice;
    // Clamped once, after the loop, so large partial sums stay exact: 3 at 500 and 2 at 250 give
    // 2000.
    return ClampToItemCount(total);
}

int32_t SumCounts(int32_t count, int32_t amount) { return ClampToItemCount(int64_t{count} + amount); }

namespace {

// Only the count is taken from the record on a merge; the entry keeps its own price, name and
// other fields.
bool MergeOrAppendItem(ItemList& list, InventoryItem* entry, const InventoryItem& record) {
    if (entry) {
        entry->m_num = SumCounts(entry->m_num, record.m_num);
        return false;
    }
    list.push_back(record);
    return true;
}

}  // namespace

bool Add(ItemList& list, const InventoryItem& record) {
    return MergeOrAppendItem(list, FindByIndex(list, record.m_itemIndex), record);
}

bool AddByName(ItemList& list, const InventoryItem& record) {
    InventoryItem* entry = FindByName(list, record.m_itemName);
    return MergeOrAppendItem(list, entry, record);
}

// The entry must point into this very list, because its offset from data() picks what is erased.
void Erase(ItemList& list, const InventoryItem* entry) { list.erase(list.begin() + (entry - list.data())); }

// From a count of 5, lowering by 2 leaves 3 and returns the entry; lowering by 5 erases it and
// returns null. Callers must go on with the result, since the old pointer no longer refers to that
// item.
InventoryItem* Lower(ItemList& list, InventoryItem* entry, int32_t amount) {
    if (!entry) return nullptr;
    entry->m_num = ClampToItemCount(int64_t{entry->m_num} - amount);
    if (entry->m_num >= 1) return entry;
    Erase(list, entry);
    return nullptr;
}

// True means an entry was found, even if its count was only lowered and it is still listed.
bool Remove(ItemList& list, const InventoryItem& record) {
    InventoryItem* entry = FindByIndex(list, record.m_itemIndex);
    if (!entry) return false;
    Lower(list, entry, record.m_num);
    return true;
}

bool RemoveByName(ItemList& list, const InventoryItem& record) {
    InventoryItem* entry = FindByName(list, record.m_itemName);
    if (!entry) return false;
    Lower(list, entry, record.m_num);
    return true;
}

}  // namespace item_list
