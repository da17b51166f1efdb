// What a player parameter's change sets off beyond its field (player_param_packets.cpp).
#pragma once
#include <cstdint>

struct HandlerContext;

// The pet in the world says and shows what it feels in the situation.
void PetReacts(HandlerContext& ctx, int situation);
void OnLevelUp(HandlerContext& ctx, int32_t level);
void OnWeightChange(HandlerContext& ctx, uint32_t weight);
void OnMaxWeightChange(HandlerContext& ctx, uint32_t maxWeight);
