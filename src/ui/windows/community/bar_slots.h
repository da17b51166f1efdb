// What the short-cut bar and the quick-slot bar share of their slots: what a slot shows, its use,
// its tooltip, its description window and the level written over a skill icon.
#pragma once
#include <string>

#include "context/shortcut_slots.h"
#include "data/inventory_item.h"
#include "data/player_skill_info.h"
#include "ui/windows/community/bar_clocks.h"

class UIWindow;

namespace bar_slots {

using ShortcutSlot = CShortcutSlots::ShortcutSlot;
constexpr uint8_t kItemSlot = 0, kSkillSlot = 1;

// The identified inventory item of the id; found is false when there is none.
InventoryItem HeldItem(int32_t itemId, bool* found);
// The dropped inventory entry when a bar takes it: identified and of a kind a bar holds.
bool DroppedItem(int32_t inventoryIndex, InventoryItem* item);
// What a stored slot shows, level aside: a skill some list knows with a level (its clock at index
// leaves the skill's delay when the player's list lacks it), or an item the inventory holds;
// else an empty slot. skill receives the skill's record.
ShortcutSlot ShownSlot(const ShortcutSlot& stored, BarClocks bar, int32_t index, PlayerSkillInfo* skill);
// Starts the drag of the slot's skill or item from the bar (source) and its slot number.
void BeginDrag(const ShortcutSlot& slot, int source, int number);
// Uses the slot's skill or item; askFirst puts the yes/no box before the item 12802.
void UseSlot(const ShortcutSlot& slot, bool askFirst);
// The tooltip: "<key> <skill> Use Lv ..." or "<key> <item> : <n> 개" (message formats 184, 183 without
// a key), the key text alone over an empty slot.
std::string Tooltip(const ShortcutSlot& slot, const std::string& keyText, bool withKey);
// The skill's description window or the item's window for the slot, at the bar's point (x, y).
void Describe(const UIWindow& bar, const ShortcutSlot& slot, int x, int y);
// The level in black over a white outline, at (x, y).
void DrawLevel(UIWindow& bar, int x, int y, int level);
// The skill's icon, its fallback picture when fallback is set and the icon is missing.
void DrawSkillIcon(UIWindow& bar, int x, int y, const PlayerSkillInfo& skill, bool fallback);

}  // namespace bar_slots
