// The game mode's per-frame values the camera reads.
#include "world/frame_markers.h"

int32_t FrameTickCount = 0;
HoveredMarker HoveredCellMarker;
TargetMarker TargetCellMarker;
