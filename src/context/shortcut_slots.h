// The shortcut bar's and the quick-slot bar's slots with their texts and levels, and the special
// equipment sets of the player and of an inspected character.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "context/equipment_sets.h"
#include "context/skill_cool_down.h"

// The bar's 36 slots, nine per page, and the quick-slot bar's two, announced to the server as 36
// and 37. Each change goes to the game mode as message 253 with the slot's number; the placing
// answers its result.
class CShortcutSlots {
public:
    struct ShortcutSlot {
        uint8_t kind = 0;  // 0 an item, 1 a skill
        int32_t id = 0;
        int16_t value = 0;  // a skill's level
        bool operator==(const ShortcutSlot&) const = default;
    };
    static constexpr int kShortcutPages = 4;
    static constexpr int kShortcutSlots = 36;
    static constexpr int kExtraShortcutSlots = 2;

    void ClearShortcutSlots();
    void ClearExtraShortcutSlots();
    int SetShortcutSlot(int kind, int id, int value, int slot);
    int SetExtraShortcutSlot(int kind, int id, int value, int slot);
    void ClearNamedSlotLevels();
    int GetNamedSlotLevel(int slot) const;
    void SetNamedSlotLevel(int level, int slot);
    void SetNamedSlot(const std::string& text, int level, int slot);
    void ResetShortcutTexts();
    void SetShortcutText(const std::string& text, int slot);
    std::string GetShortcutText(int slot) const;

    void ClearSpecialEquip();
    bool SetSpecialEquipItem(const InventoryItem& item);
    bool RemoveSpecialEquipItem(uint32_t location);
    void ClearViewedSpecialEquip();
    bool SetViewedSpecialEquipItem(const InventoryItem& item);
    InventoryItem GetViewedSpecialItem(int slot) const;

    // The short-cut bar being filled.
    uint8_t m_shortcutPage = 0;
    // Public: the placings above are no plain setters, and the slots' records are read in place.
    ShortcutSlot m_shortcutSlots[kShortcutSlots] = {};
    ShortcutSlot m_extraShortcutSlots[kExtraShortcutSlots] = {};
    InventoryItem m_specialEquip[CEquipmentSets::kEquipSlots];
    // The cool-downs the bars draw, and the slots of the shortcut bar and of the quick-slot bar
    // that show a skill, in the bars' order.
    std::list<SkillDelay> m_skillCoolDowns;
    std::vector<BarSkillSlot> m_shortcutBarSkills, m_quickSlotBarSkills;

private:
    // The slot texts, four pages of nine, and the levels of the named slots.
    std::vector<std::string> m_shortcutTexts = std::vector<std::string>(kShortcutSlots, "nothing");
    int32_t m_shortcutLevels[kShortcutSlots] = {};
    InventoryItem m_viewedSpecialEquip[CEquipmentSets::kEquipSlots];
};
