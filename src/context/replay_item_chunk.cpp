// The item chunk of a recording (chunk 8): the exchange's amounts, the item lists and the ten-slot
// item arrays, each item one nested group.
#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/replay_state_chunks.h"
#include "context/shortcut_slots.h"
#include "core/tagged_field_table.h"
#include "data/inventory_item.h"

namespace {

using ItemList = std::vector<InventoryItem>;
using ItemSlots = InventoryItem[CEquipmentSets::kEquipSlots];

constexpr uint16_t kItemChunkBegin = 4500;
// The most items a list packet can carry: its 16-bit length over the smallest item record (11
// bytes, the shop lists') after a 4-byte head. A file claiming more is damaged.
constexpr size_t kMostListItems = (0xFFFF - 4) / 11;

void WriteReplayItemList(std::vector<uint8_t>& out, std::span<const InventoryItem> list) {
    for (const InventoryItem& item : list) {
        const std::vector<uint8_t> group = item.WriteReplayState();
        out.insert(out.end(), group.begin(), group.end());
    }
}

// Appends one cleared item per group.
void ReadReplayItemList(ItemList& list, std::span<const uint8_t> block) {
    ReadNestedGroups(block, kMostListItems - std::min(kMostListItems, list.size()),
                     [&list](std::span<const uint8_t> bytes) {
                         InventoryItem item;
                         const int32_t took = item.ReadReplayState(bytes);
                         if (took > 0) list.push_back(item);
                         return took;
                     });
}

// Fills the slots from the groups, ten at most; one record serves every slot, so a field missing
// from a later group keeps the earlier slot's value. Slots after the last group keep theirs.
void ReadReplayEquipSlots(ItemSlots& slots, std::span<const uint8_t> block) {
    InventoryItem item;
    size_t slot = 0;
    ReadNestedGroups(block, std::size(slots), [&](std::span<const uint8_t> bytes) {
        const int32_t took = item.ReadReplayState(bytes);
        if (took > 0) slots[slot++].CopyFrom(item);
        return took;
    });
}

struct ExchangeAmounts {
    int32_t mine, partner;
};

TaggedFieldTable ItemFields(CClientContext& c, ExchangeAmounts& amounts) {
    CItemLists& lists = c.ItemLists();
    CEquipmentSets& equip = c.EquipmentSets();
    TaggedFieldTable t(kItemChunkBegin);
    t.Int(4701, amounts.mine);
    t.Int(4702, amounts.partner);
    ItemList* const itemLists[] = {&lists.m_inventory,
                                   &lists.m_itemShopList,
                                   &lists.m_purchaseList,
                                   &lists.m_replayOnlyList,
                                   &lists.m_sellList,
                                   &lists.m_storeList,
                                   &lists.m_merchantItemList,
                                   &lists.m_merchantShopList,
                                   &lists.m_mirrorList,
                                   &lists.m_myShopList,
                                   &lists.m_merchantPurchaseList,
                                   &lists.ShopMakeList(),
                                   &lists.m_merchantPurchaseCopy};
    uint16_t tag = 4510;
    for (ItemList* list : itemLists)
        t.OwnBlock(
            tag++, [list](std::vector<uint8_t>& out) { WriteReplayItemList(out, *list); },
            [list](std::span<const uint8_t> block) { ReadReplayItemList(*list, block); });
    ItemSlots* const arrays[] = {
        &equip.m_equip,           &equip.ViewedEquipSlots(), &c.ShortcutSlots().m_specialEquip,
        &equip.m_replayOnlyItems, &equip.m_exchangeItems,    &equip.m_partnerExchangeItems};
    tag = 4601;
    for (ItemSlots* slots : arrays)
        t.OwnBlock(
            tag++, [slots](std::vector<uint8_t>& out) { WriteReplayItemList(out, *slots); },
            [slots](std::span<const uint8_t> block) { ReadReplayEquipSlots(*slots, block); });
    return t;
}

ExchangeAmounts AmountsOf(const CEquipmentSets& equip) {
    return {equip.GetExchangeAmount(), equip.GetPartnerExchangeAmount()};
}

}  // namespace

std::vector<uint8_t>& WriteReplayItems(CClientContext& context, std::vector<uint8_t>& out) {
    ExchangeAmounts amounts = AmountsOf(context.EquipmentSets());
    return ItemFields(context, amounts).Write(out);
}

int32_t ReadReplayItems(CClientContext& context, std::span<const uint8_t> bytes) {
    ExchangeAmounts amounts = AmountsOf(context.EquipmentSets());
    const int32_t end = ItemFields(context, amounts).Read(bytes);
    if (end < 0) return end;
    context.EquipmentSets().SetExchangeAmount(amounts.mine);
    context.EquipmentSets().SetPartnerExchangeAmount(amounts.partner);
    return end;
}
