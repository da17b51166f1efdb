// UIWorldPort: the actors of the current world as the windows show them and the interface keys move them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Requests of the interface keys to the world's actors.
enum UIWorldAction : int {
    kWorldHideInterface = 0,  // the player's actor hears that the interface went away
    kWorldShowInterface = 1,  // the player's actor shows the interface's return
    kWorldStopHomunculus = 2,
    kWorldStopMercenary = 3,
};

// Each hook may be empty: no actor is found then.
struct UIWorldPort {
    // The screen point and sprite scale at which an actor of the current world was last drawn, the
    // player's own actor when ownIsPlayer and the id is the player's; false without such an actor.
    std::function<bool(uint32_t id, bool ownIsPlayer, int* sx, int* sy, float* scale)> actorScreenPoint;
    // The HP and maximum HP of an actor of the current world (the pair it was last told); false
    // without such an actor.
    std::function<bool(uint32_t id, int* hp, int* maxHp)> actorHp;
    // The name the game mode knows for an actor id; empty when unknown or outside a game.
    std::function<std::string(uint32_t id)> actorName;
    // What the interface keys ask of the world's actors (UIWorldAction).
    std::function<void(int action)> worldAction;
    // The player's own character went down (the game mode's flag, cleared with the next map).
    std::function<bool()> isOwnCharacterDown;

    std::string ActorName(uint32_t id) const { return actorName ? actorName(id) : std::string(); }
    void WorldAction(int action) const {
        if (worldAction) worldAction(action);
    }
    bool IsOwnCharacterDown() const { return isOwnCharacterDown && isOwnCharacterDown(); }
};

extern UIWorldPort& g_uiWorld;
