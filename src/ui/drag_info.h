// The record of what the player drags (an item, a skill or a line of a shop list) and where it lands.
#pragma once
#include <cstdint>
#include <string>

class UIWindow;

// DragInfo::m_kind.
constexpr int32_t kDragItem = 0, kDragSkill = 1;

// The game mode's drag record (its m_drag): the fields in their declared order, which the replay's
// drop record copies, and the drop target the manager sets.
struct DragInfo {
    int32_t m_source = 0;  // the window the drag started in; 0: no drag
    int32_t m_id = 0;      // the item's index or the skill id
    int32_t m_itemWords[2] = {};
    int32_t m_value = 0;
    int32_t m_value2 = -1;
    int32_t m_itemType = 0;
    int32_t m_refine = 0;
    uint8_t m_isIdentified = 0;
    std::string m_picture;
    std::string m_name;
    std::string m_secondName;
    int32_t m_level = 0;
    int32_t m_cards[4] = {};
    int32_t m_kind = 0;  // 0 item, 1 skill
    UIWindow* m_dropTarget = nullptr;
};
