// The game mode's item requests: the use, drop and move requests still out and their times, the pick-ups
// asked for, the card being placed and the item drag.
#pragma once
#include <cstdint>
#include <list>

#include "ui/drag_info.h"

struct ModeItemRequests {
    // The item windows start a new item move only while it is set.
    int32_t m_itemMoveReady = 1;
    uint32_t m_lastItemActionTime = 0, m_lastTakeOffTime = 0;
    std::list<uint32_t> m_pickRequests;
    int32_t m_useItemPending = 0, m_dropItemPending = 0;
    DragInfo m_drag;
    int32_t m_cardItemIndex = 0;
    uint8_t m_dropAllowed = 0;
};
