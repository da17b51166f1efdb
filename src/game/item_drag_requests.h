// The release of a dragged item (item_drag_requests.cpp), one step of the item requests.
#pragma once

class CGameMode;
struct ModeMsg;

void ReleaseDraggedItem(CGameMode& mode, const ModeMsg& m);
