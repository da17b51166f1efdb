// Picking, cursor and click actions. Least stand-ins until they are built: no pick acts and the
// input result passes through.
#include "game/game_mode.h"

int CGameMode::ProcessMouseTargets(int r, const PickInfo*) { return r; }
int CGameMode::ProcessMouseOver(const PickInfo*, int r) { return r; }
void CGameMode::ProcessHoverTarget(int&, const PickInfo*, CGameActor*) {}
void CGameMode::ProcessLockedTarget(int&, const PickInfo*, CGameActor*) {}
