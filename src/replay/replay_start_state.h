// What playing a recording back restores before its map is entered: the header's character and place
// and the player chunk.
#pragma once

class CClientContext;
class CReplayMgr;

// The name, sex, map, map type, start cell and direction of the opened recording's header, then its
// player chunk, into the context; the map name is cut to the context's field.
void ApplyReplayStartState(CReplayMgr& replay, CClientContext& context);
