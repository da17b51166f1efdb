// The guild information: the player's guild, its members, positions, alliances and emblem.
#pragma once
#include "core/static_object.h"

// Least stand-in until the guild data is built: empty texts, lists and maps.
class CGuildInfo {
public:
    void Clear() {}
};

inline CStaticObject<CGuildInfo> g_guildInfoObject;
