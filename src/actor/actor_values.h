// The actors' program-wide values: the last head placed, which the next character's accessories
// follow, and the scripts already failed, whose boxes show once.
#pragma once
#include <array>
#include <cstdint>

#include "actor/pc_scripts.h"
#include "core/static_object.h"

struct lua_State;

struct HeadOffset {
    int32_t x = 0, y = 0;
};

struct ActorValues {
    // Shared by every character and kept between draws, as the accessories of the next character
    // drawn before its own head follow the last head placed.
    HeadOffset headOffset;
    // The script state on which each character question failed.
    std::array<const lua_State*, size_t(PcScript::Count)> pcScriptFailedOn{};
    // Set once the radius script has failed: its box shows once, not on every later frame.
    bool radiusScriptFailed = false;
};

// Built and destroyed by the static-object list.
inline CStaticObject<ActorValues> g_actorValuesObject;
