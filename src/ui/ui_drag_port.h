// UIDragPort: the game mode's drag record as the item and skill windows start, read and end drags.
#pragma once
#include <functional>
#include <string>

struct DragInfo;
struct InventoryItem;

// Each hook may be empty: no drag then, outside the game mode.
struct UIDragPort {
    // The drag record (the pending item; null outside the game mode) and the pending item's id text
    // (empty for none).
    std::function<DragInfo*()> pendingItem;
    std::function<std::string()> pendingItemIdText;
    // The start of an item drag (drag kind, entry, count, value).
    std::function<void(int kind, const InventoryItem& item, int count, int value)> beginDragItem;
    // The start of a skill drag (source, skill id, its name, level, source slot).
    std::function<void(int source, int skillId, const std::string& name, int level, int slot)> beginDragSkill;
    // The inventory's quick moves: the game mode's question about the pending item (true stops the
    // move) and its move-ready flag, which a move takes (false while it is not set).
    std::function<bool()> askConfirmPendingItem;
    std::function<bool()> takeItemMoveReady;

    DragInfo* PendingItem() const { return pendingItem ? pendingItem() : nullptr; }
    std::string PendingItemIdText() const { return pendingItemIdText ? pendingItemIdText() : std::string(); }
    void BeginDragItem(int kind, const InventoryItem& item, int count, int value) const {
        if (beginDragItem) beginDragItem(kind, item, count, value);
    }
    bool AskConfirmPendingItem() const { return askConfirmPendingItem && askConfirmPendingItem(); }
    bool TakeItemMoveReady() const { return takeItemMoveReady && takeItemMoveReady(); }
};

extern UIDragPort& g_uiDrag;
