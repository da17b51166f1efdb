// The operations shared by the client context's item lists: lookups that answer copies, counts,
// totals, and the merging add and the lowering remove, keyed by index, name or item id.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/inventory_item.h"

using ItemList = std::vector<InventoryItem>;

namespace item_list {

InventoryItem* FindByIndex(ItemList& list, int32_t index);
const InventoryItem* FindByIndex(const ItemList& list, int32_t index);
InventoryItem* FindByName(ItemList& list, const std::string& name);
const InventoryItem* FindByName(const ItemList& list, const std::string& name);
// The first entry whose id text reads as the id.
InventoryItem* FindById(ItemList& list, int32_t id);
const InventoryItem* FindById(const ItemList& list, int32_t id);

// Copies; the empty record when nothing is there.
InventoryItem At(const ItemList& list, int position);
InventoryItem Copy(const InventoryItem* entry);
int CountOf(const InventoryItem* entry);
// Count times sale price over the entries, held at the int range.
int Total(const ItemList& list);

// The record's count is added to the entry with its index (false), or a copy appended (true).
bool Add(ItemList& list, const InventoryItem& record);
bool AddByName(ItemList& list, const InventoryItem& record);
// Lowers the entry by the record's count, removing it below 1; the entry left, or null.
InventoryItem* Lower(ItemList& list, InventoryItem* entry, int32_t amount);
// Lower on the entry with the record's index; false when none.
bool Remove(ItemList& list, const InventoryItem& record);
bool RemoveByName(ItemList& list, const InventoryItem& record);
void Erase(ItemList& list, const InventoryItem* entry);
// A count plus an amount, held at the int range: counts and amounts come from the server.
int32_t SumCounts(int32_t count, int32_t amount);

}  // namespace item_list

class CClientContext;
struct CContextOwners;
// The equipment line kind of the chat window.
constexpr int kEquipChatLineKind = 6;
// Copies an item into each slot of its worn location in a set of ten, with count 1.
void CopyIntoLocationSlots(InventoryItem (&set)[10], const InventoryItem& item);
// Window message 60 to the item-parameter change window when it is open.
void RefreshItemParamChangeWnd(const CContextOwners& owners);
