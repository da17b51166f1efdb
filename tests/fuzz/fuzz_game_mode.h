// The game mode the packet targets feed: on a small written map, with the player, a character, a
// monster and an NPC standing on it as the client's own actors. No map server is ever reached.
#pragma once
#include <cstdint>

class CGameMode;

namespace fuzz {

inline constexpr uint32_t kPlayerAccountId = 2000001;

// The mode on the map, entered as the client enters it once (a map's load costs far more than an
// input's packets); each call finds the player new
// and the actors placed beside it, the mode current and the player's account id set. Null when the
// map could not be had.
CGameMode* GameModeOnMap();
// The packets of one frame, then a step of every object in the world.
void PumpFrame(CGameMode& mode);
// What an input left behind goes: the replay manager's state, the world's objects, the windows it
// opened, the current mode and the connection's queues; a mode switch it asked for is declined, and a
// mode whose map it took away is entered on the map again.
void ClearAfterInput(CGameMode* mode);

}  // namespace fuzz
