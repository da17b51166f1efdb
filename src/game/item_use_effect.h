// The effects and sounds of an item an actor used.
#pragma once
#include <cstdint>

class CGameMode;

// Always 0.
int PlayItemUseEffect(CGameMode& mode, int32_t itemId, int32_t actorId);
