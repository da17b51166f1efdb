// The steps that several actor handlers share: options (actor_options_and_vanish.cpp) and the lost map
// server (zone_entry_server_time_and_map_change.cpp).
#pragma once
#include <cstdint>

struct HandlerContext;

void ApplyActorOptions(HandlerContext& ctx, uint32_t actorId, int32_t effectState, int32_t level,
                       int32_t options);
// A connect to the new map server that failed, at once or at the next poll.
void OnMapServerConnectFailed(HandlerContext& ctx);
