// The game mode's per-frame values the camera reads.
#include "world/frame_markers.h"

CStaticObject<FrameMarkers> g_frameMarkersObject;
constinit FrameMarkers& g_frameMarkers = g_frameMarkersObject.Object();
