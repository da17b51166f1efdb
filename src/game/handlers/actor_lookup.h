// Which actor a packet's id names.
#pragma once
#include <cstdint>

class CGameActor;
struct HandlerContext;

// The player for the account's id, else the world's actor of that id; null for none.
CGameActor* LookupActor(const HandlerContext& ctx, uint32_t id);
