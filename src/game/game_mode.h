// The game mode.
#pragma once
#include <cstdint>

#include "app/mode.h"
#include "math/vector3d.h"

class CGameActor;
class CWorld;

// Least stand-in until the game mode is built: an empty frame loop.
class CGameMode : public CMode {
public:
    int Run() override;
    void OnUpdate() override;

    // Status points still to ask for, by stat: STR, AGI, LUK, INT, VIT, DEX.
    uint8_t m_pendingStatRaises[6] = {};

    // Least stand-ins until the game mode keeps its world and makes effect objects: no world, no
    // launcher or arrow, every cell 0 and every cell centre at the origin.
    CWorld* m_world = nullptr;
    // An invisible launcher of the effect at the position for lifetime frames.
    void SpawnDummyEffectLauncher(const Vector3d* /*position*/, int /*effectId*/, int /*lifetime*/, int) {}
    // A skill projectile flying from start to end.
    void MakeSkillArrowEffect(const Vector3d* /*start*/, const Vector3d* /*end*/, float /*value*/) {}
    void WorldToCell(float /*x*/, float /*z*/, int* cellX, int* cellY) { *cellX = *cellY = 0; }
    void CellToWorld(int /*cellX*/, int /*cellY*/, float* x, float* z) { *x = *z = 0.0f; }
};

// Least stand-in until the game mode launches skill effects: none is launched. True when the
// effect started, through the effect manager or attached to the owner and sent the target.
inline bool LaunchSkillEffectAt(int /*effectId*/, CGameActor* /*owner*/, CGameActor* /*target*/,
                                int /*value*/) {
    return false;
}
