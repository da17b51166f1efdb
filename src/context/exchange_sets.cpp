// The two sides of a player-to-player exchange: ten slots and an amount each, the player's side
// merging stacks of one item, the partner's not.
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/item_list_family.h"
#include "context/item_lists.h"
#include "context/window_ids.h"

namespace {

// Holds what each side of an exchange offers, as ten records and an amount per side. A slot is
// free when its m_num is 0, and adding, searching, counting and clearing all rest on that mark.
// The player's items come in through MoveItemToExchange, which takes them out of the inventory
// first, while the partner's are simply added. Adding an item or setting an amount tells the
// exchange window to reload; clearing does not.
constexpr int kExchangeReloadMessage = 23;

using ExchangeSet = InventoryItem[CEquipmentSets::kEquipSlots];

void RefreshExchangeWnd(const CContextOwners& owners) {
    if (owners.sendWindowMsg) owners.sendWindowMsg(window_ids::kExchangeWnd, kExchangeReloadMessage);
}

void ClearExchangeSet(ExchangeSet& set, int& amount) {
    amount = 0;
    // Zeroing the count is enough to free a slot; the other fields keep their old values, so
    // readers must check m_num first.
    for (InventoryItem& slot : set) slot.m_num = 0;
}

// A template so that the const IsInExchange and the changing AddExchangeItem share one search.
template <typename Set>
auto* FindExchangeSlot(Set& set, int index) {
    for (auto& slot : set)
        if (slot.m_num != 0 && slot.m_itemIndex == index) return &slot;
    // The cast gives both returns the same pointer type, const or not, which the deduced return
    // type requires.
    return static_cast<decltype(&set[0])>(nullptr);
}

// The first free slot takes the record; nothing when all ten are taken.
void PutInFreeExchangeSlot(ExchangeSet& set, const InventoryItem& record) {
    for (InventoryItem& slot : set) {
        if (slot.m_num == 0) {
            slot = record;
            return;
        }
    }
}

InventoryItem CopyOfExchangeSlot(const ExchangeSet& set, int position) {
    if (position < 0 || position >= CEquipmentSets::kEquipSlots) return InventoryItem();
    return set[position];
}

}  // namespace

void CEquipmentSets::ClearExchangeItems() { ClearExchangeSet(m_exchangeItems, m_exchangeAmount); }
void CEquipmentSets::ClearPartnerExchangeItems() {
    ClearExchangeSet(m_partnerExchangeItems, m_partnerExchangeAmount);
}

InventoryItem CEquipmentSets::GetExchangeItem(int position) const {
    return CopyOfExchangeSlot(m_exchangeItems, position);
}
InventoryItem CEquipmentSets::GetPartnerExchangeItem(int position) const {
    return CopyOfExchangeSlot(m_partnerExchangeItems, position);
}

void CEquipmentSets::SetExchangeAmount(int amount) {
    m_exchangeAmount = amount;
    RefreshExchangeWnd(g_clientContext.Owners());
}

void CEquipmentSets::SetPartnerExchangeAmount(int amount) {
    m_partnerExchangeAmount = amount;
    RefreshExchangeWnd(g_clientContext.Owners());
}

void CEquipmentSets::AddExchangeItem(const InventoryItem& record) {
    // Items merge by inventory index: a second record with the same index adds its count to the
    // slot already held instead of taking another.
    if (InventoryItem* slot = FindExchangeSlot(m_exchangeItems, record.m_itemIndex))
        slot->m_num = item_list::SumCounts(slot->m_num, record.m_num);
    else
        PutInFreeExchangeSlot(m_exchangeItems, record);
    RefreshExchangeWnd(g_clientContext.Owners());
}

void CEquipmentSets::AddPartnerExchangeItem(const InventoryItem& record) {
    // Two records with the same index take two slots here.
    PutInFreeExchangeSlot(m_partnerExchangeItems, record);
    RefreshExchangeWnd(g_clientContext.Owners());
}

int CEquipmentSets::GetExchangeItemCount() const {
    int count = 0;
    for (const InventoryItem& slot : m_exchangeItems) count += slot.m_num != 0;
    return count;
}

bool CEquipmentSets::IsInExchange(int index) const {
    return FindExchangeSlot(m_exchangeItems, index) != nullptr;
}

bool CEquipmentSets::MoveItemToExchange(const InventoryItem& record) {
    // Checked before the inventory is touched, since AddExchangeItem drops a record that finds no
    // slot and the item would be gone from both places. A full set also refuses more of an item it
    // already holds.
    if (IsExchangeFull()) return false;
    g_clientContext.ItemLists().DecreaseInventoryItem(record.m_itemIndex, record.m_num);
    AddExchangeItem(record);
    return true;
}

// Empties the player's side without putting anything back into the inventory; the partner's side
// stays. The result is 0 in every case.
int CEquipmentSets::CommitPendingItems() {
    ClearExchangeSet(m_exchangeItems, m_exchangeAmount);
    return 0;
}
