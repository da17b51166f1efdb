// The effect-tool natives of the client's Lua state: their work is done by the effects above core,
// whose floor registers it at start-up. Until then (and in tools without effects) they do nothing.
#pragma once

struct lua_State;

struct EffectToolNatives {
    int (*setEmitterInfo)(lua_State*) = nullptr;
    int (*setMagicFloorInfo)(lua_State*) = nullptr;
    int (*setMirksPawInfo)(lua_State*) = nullptr;
    int (*setOtherEffectInfo)(lua_State*) = nullptr;
};
void SetEffectToolNatives(const EffectToolNatives& natives);
