// The shortcut bar's and the quick-slot bar's slots as the server keeps them, each change told to
// the game mode, and the older named slots with their texts and levels.
#include <span>
#include <string>

#include "context/shortcut_slots.h"
#include "core/mode_bridge.h"
#include "core/mode_msgs.h"
#include "data/skill_queries.h"

namespace {

constexpr int kShortcutSlotsPerBar = 9;
constexpr char kNamedSlotEmptyText[] = "nothing";

using ShortcutSlot = CShortcutSlots::ShortcutSlot;

// Whether placing (kind, id, value) takes the slot off the bar: the same entry, or the same item
// or unlevelled skill. An id of 0 matches every empty slot whatever its kind.
bool ShortcutSlotYields(const ShortcutSlot& slot, const ShortcutSlot& placed) {
    if (slot == placed) return true;
    if (slot.id != placed.id) return false;
    if (placed.id != 0 && slot.kind != placed.kind) return false;  // item 501 is not skill 501
    return !IsLevelUseSkill(slot.id);
}

int AnnounceShortcutSlot(int number) {
    return static_cast<int>(SendMsgToCurrentMode(mode_msgs::kShortcutChange, number, 0, 0, 0));
}

// Empties the slots of the bar (the scanned part of slots) that yield and announces them, then fills
// the slot (zeros for id 0) and announces it; base is the server's number of slots[0].
int PlaceShortcut(std::span<ShortcutSlot> slots, std::span<ShortcutSlot> bar, int base,
                  const ShortcutSlot& placed, int slot) {
    for (ShortcutSlot& entry : bar) {
        if (!ShortcutSlotYields(entry, placed)) continue;
        entry = ShortcutSlot();
        AnnounceShortcutSlot(base + static_cast<int>(&entry - slots.data()));
    }
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return 0;
    slots[static_cast<size_t>(slot)] = placed.id != 0 ? placed : ShortcutSlot();
    return AnnounceShortcutSlot(base + slot);
}

ShortcutSlot MakeShortcutSlot(int kind, int id, int value) {
    return {static_cast<uint8_t>(kind), static_cast<int32_t>(id), static_cast<int16_t>(value)};
}

}  // namespace

void CShortcutSlots::ClearShortcutSlots() {
    for (ShortcutSlot& slot : m_shortcutSlots) slot = ShortcutSlot();
}

void CShortcutSlots::ClearExtraShortcutSlots() {
    for (ShortcutSlot& slot : m_extraShortcutSlots) slot = ShortcutSlot();
}

int CShortcutSlots::SetShortcutSlot(int kind, int id, int value, int slot) {
    const std::span<ShortcutSlot> slots(m_shortcutSlots);
    const auto bar = slots.subspan(
        static_cast<size_t>(m_shortcutPage % kShortcutPages * kShortcutSlotsPerBar), kShortcutSlotsPerBar);
    return PlaceShortcut(slots, bar, 0, MakeShortcutSlot(kind, id, value), slot);
}

int CShortcutSlots::SetExtraShortcutSlot(int kind, int id, int value, int slot) {
    return PlaceShortcut(m_extraShortcutSlots, m_extraShortcutSlots, kShortcutSlots,
                         MakeShortcutSlot(kind, id, value), slot);
}

void CShortcutSlots::ClearNamedSlotLevels() {
    for (int32_t& level : m_shortcutLevels) level = 0;
}

int CShortcutSlots::GetNamedSlotLevel(int slot) const {
    return slot >= 0 && slot < kShortcutSlots ? m_shortcutLevels[slot] : 0;
}

void CShortcutSlots::SetNamedSlotLevel(int level, int slot) {
    if (slot >= 0 && slot < kShortcutSlots) m_shortcutLevels[slot] = level;
}

void CShortcutSlots::SetNamedSlot(const std::string& text, int level, int slot) {
    const int first = m_shortcutPage % kShortcutPages * kShortcutSlotsPerBar;
    for (int i = first; i < first + kShortcutSlotsPerBar; ++i) {
        if (m_shortcutTexts[static_cast<size_t>(i)] != text || m_shortcutLevels[i] != level) continue;
        m_shortcutTexts[static_cast<size_t>(i)] = kNamedSlotEmptyText;
        m_shortcutLevels[i] = 0;
    }
    if (slot < 0 || slot >= kShortcutSlots) return;
    m_shortcutTexts[static_cast<size_t>(slot)] = text.empty() ? kNamedSlotEmptyText : text;
    m_shortcutLevels[slot] = text.empty() ? 0 : level;
}

void CShortcutSlots::ResetShortcutTexts() {
    for (int slot = 0; slot < kShortcutSlotsPerBar; ++slot) m_shortcutTexts[slot] = kNamedSlotEmptyText;
}

// A text stands in one slot of a page at most.
void CShortcutSlots::SetShortcutText(const std::string& text, int slot) {
    const size_t first = static_cast<size_t>(m_shortcutPage % kShortcutPages) * kShortcutSlotsPerBar;
    for (size_t i = first; i < first + kShortcutSlotsPerBar; ++i)
        if (m_shortcutTexts[i] == text) m_shortcutTexts[i] = kNamedSlotEmptyText;
    if (slot < 0 || slot >= kShortcutSlots) return;
    m_shortcutTexts[static_cast<size_t>(slot)] = text.empty() ? kNamedSlotEmptyText : text;
}

std::string CShortcutSlots::GetShortcutText(int slot) const {
    return slot >= 0 && slot < kShortcutSlots ? m_shortcutTexts[static_cast<size_t>(slot)]
                                              : kNamedSlotEmptyText;
}
