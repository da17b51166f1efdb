// What a player parameter's change sets off beyond its field (player_param_packets.cpp).
#pragma once
#include <cstdint>

class CGameMode;

// The pet in the world says and shows what it feels in the situation.
void PetReacts(CGameMode& mode, int situation);
void OnLevelUp(CGameMode& mode, int32_t level);
void OnWeightChange(uint32_t weight);
void OnMaxWeightChange(uint32_t maxWeight);
