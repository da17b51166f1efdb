// What the skill-effect lookups ask of the actors, the effects and the game mode above the client
// context; the game floor registers them at start-up.
#pragma once
#include <cstdint>

#include "context/play_wave.h"
#include "math/vector3d.h"

class C3dAttr;
class CGameActor;
class CQelEffect;

// Never null: an entry left as built does nothing and answers null, false or 0, as while no game
// runs.
struct SkillEffectHooks {
    // The actor's id and position, and whether an effect of the id is attached to it.
    uint32_t (*actorId)(const CGameActor* actor) = [](const CGameActor*) { return uint32_t{0}; };
    Vector3d (*actorPosition)(const CGameActor* actor) = [](const CGameActor*) { return Vector3d{}; };
    bool (*hasAttachedEffect)(const CGameActor* actor, int effectId) = [](const CGameActor*, int) {
        return false;
    };
    // An effect launched on the object with a zero offset; null when none starts.
    CQelEffect* (*launchEffect)(CGameActor* object, int effectId) = [](CGameActor*, int) {
        return static_cast<CQelEffect*>(nullptr);
    };
    // The new effect's messages: 14 (its target point), 44 (a count).
    void (*sendEffectTarget)(CQelEffect* effect, const Vector3d& point) = [](CQelEffect*, const Vector3d&) {};
    void (*sendEffectCount)(CQelEffect* effect, int count) = [](CQelEffect*, int) {};
    // The effect manager.
    bool (*isRegistered)(int effectId) = [](int) { return false; };
    void (*createEffect)(uint32_t ownerId, int effectId, const Vector3d& position,
                         uint32_t targetId) = [](uint32_t, int, const Vector3d&, uint32_t) {};
    // The scripted effects' duration of an effect, in frames.
    int (*effectDuration)(int effectId) = [](int) { return 0; };
    // The current game mode: the player's actor, the world's altitude map and its operations.
    CGameActor* (*playerActor)() = [] { return static_cast<CGameActor*>(nullptr); };
    const C3dAttr* (*altitudeMap)() = [] { return static_cast<const C3dAttr*>(nullptr); };
    void (*spawnDummyEffectLauncher)(const Vector3d& position, int effectId,
                                     int lifetime) = [](const Vector3d&, int, int) {};
    bool (*launchSkillEffectAt)(int effectId, CGameActor* owner, CGameActor* target,
                                int value) = [](int, CGameActor*, CGameActor*, int) { return false; };
    void (*makeSkillArrowEffect)(const Vector3d& from, const Vector3d& to,
                                 float value) = [](const Vector3d&, const Vector3d&, float) {};
    void (*worldToCell)(float x, float z, int& cellX, int& cellY) = [](float, float, int& cellX, int& cellY) {
        cellX = cellY = 0;
    };
    void (*cellToWorld)(int cellX, int cellY, float& x, float& z) = [](int, int, float& x, float& z) {
        x = z = 0;
    };
    // Every sound of the skill effects.
    void (*playWave)(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
                     float factor) = &PlayWave;

    // Plays name at (0, 0, 0) with 250, 40 and 1.0, unless it is null or empty.
    void PlaySound(const char* name) const {
        if (name && *name) playWave(name, {}, 250, 40, 1.0f);
    }
};
