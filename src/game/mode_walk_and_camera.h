// The game mode's walk and camera: the walk clicks and their gaps, the mouse drag that turns the camera,
// the blocked walk, and the map's view settings and bounds.
#pragma once
#include <cstdint>

struct ModeWalkAndCamera {
    uint32_t m_lastWalkClickTime = 0;
    int32_t m_prevMouseX = 0, m_prevMouseY = 0;
    int32_t m_dragStartX = 0, m_dragStartY = 0;
    int32_t m_walkRepeatAllowed = 0;
    int32_t m_walkBlocked = 0;
    uint32_t m_walkBlockTime = 0;
    int32_t m_isOutdoor = 0;
    int32_t m_hasFixedView = 0;
    // Distance minimum and range, start distance, longitude minimum, maximum and start, latitude
    // maximum, minimum and start.
    int16_t m_fixedView[9] = {};
    float m_indoorLongitude = 0;
    // The map's bounds as the world hands them over.
    int32_t m_mapBounds[4] = {};
};
