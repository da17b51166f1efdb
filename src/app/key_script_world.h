// What a key script asks of the running game mode: where a cell or an actor shows on screen this
// frame, whether the world holds an actor, what effects an actor carries and where the player stands. The
// composition root registers the hooks; without them, or outside the game mode, every answer is no.
#pragma once
#include <cstdint>

struct KeyScriptWorldHooks {
    // The screen point of the cell's centre through the camera of the frame last drawn.
    bool (*cellOnScreen)(int32_t cellX, int32_t cellY, int& screenX, int& screenY) = nullptr;
    // The middle of the actor's drawn body in the frame last drawn.
    bool (*actorOnScreen)(uint32_t id, int& screenX, int& screenY) = nullptr;
    bool (*holdsActor)(uint32_t id) = nullptr;
    // Whether the actor, or the player, carries an effect of that number now.
    bool (*carriesEffect)(uint32_t id, int32_t effectId) = nullptr;
    bool (*playerCell)(int32_t& cellX, int32_t& cellY) = nullptr;
    // Whether the player stands and the camera drew the last frames from one place; asked once a frame.
    bool (*sceneStill)() = nullptr;
};
void SetKeyScriptWorldHooks(const KeyScriptWorldHooks& hooks);
const KeyScriptWorldHooks& GetKeyScriptWorldHooks();
