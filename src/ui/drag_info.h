// The record of what the player drags (an item, a skill, a line of a shop list) and where it lands.
#pragma once
#include <cstdint>

class UIWindow;

// Least stand-in until the game mode's drag is built: the drop target the manager sets and the
// fields the slot controls read.
struct DragInfo {
    UIWindow* m_dropTarget = nullptr;
    int32_t m_index = 0;       // the dragged item's inventory index, or the dragged skill's id
    uint8_t m_sourceKind = 0;  // where the drag started
    int32_t m_isSkill = 0;     // not 0 for a skill
    int32_t m_skillLevel = 0;
};
