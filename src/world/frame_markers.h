// The game mode's per-frame values the camera reads: the logic ticks of the frame and the two cell
// markers.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct HoveredMarker {
    int32_t hidden = 1;  // nonzero hides it
    int32_t cellX = 0, cellY = 0;
    uint32_t colour = 0xAA55FFFF;  // ARGB
};

struct TargetMarker {
    int32_t on = 0;
    int32_t cellX = 0, cellY = 0;
};

// The game mode's frame sets the tick count; a walk click sets the markers while the hovered one
// is shown (the cell-info display).
struct FrameMarkers {
    int32_t tickCount = 0;
    HoveredMarker hoveredCell;
    TargetMarker targetCell;
};

// Built and destroyed by the static-object list.
extern CStaticObject<FrameMarkers> g_frameMarkersObject;
extern FrameMarkers& g_frameMarkers;
