// The game mode.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "actor/actor_host.h"
#include "app/mode.h"
#include "math/vector3d.h"
#include "world/world_owner.h"

class CGameActor;
class CView;
class CWorld;

// Least stand-in until the game mode is built: it loads the map into its world, steps the world and
// the camera each logic tick and draws the scene each frame; a map that fails to load sends the
// player back to the login mode.
class CGameMode : public CMode, public CWorldOwner, public CActorHost {
public:
    CGameMode();
    ~CGameMode() override;

    void OnInit(const char* mapName) override;
    int Run() override;
    void OnExit() override;
    void OnUpdate() override;
    // Message 9 answers the map's world-file name.
    intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) override;

    void SetMapBounds(int32_t b3, int32_t b4, int32_t b1, int32_t b2) override;
    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override;
    void ShowLoadProgress(int32_t percent) override;
    // The actors' view of the game (game_mode_actor_host.cpp).
    AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) override;
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override;
    float GetReplayTimeScale() const override;
    void ClearRepeatRequests() override;
    void SetFollowTimes(uint32_t first, uint32_t second) override;
    void PlaceCorpse(const Vector3d& position, const char* actName, const char* sprName, int32_t action,
                     int32_t motion, float angle) override;
    void MakeAttackArrowEffect(const Vector3d& position, uint32_t targetId, float delay,
                               int32_t job) override;
    void MakeRootmaulAttackEffect(uint32_t targetId, int32_t job, float value) override;
    bool IsEffectRegistered(int32_t effectType) const override;
    void ReleaseEffect(uint32_t ownerId, int32_t effectType) override;
    bool IsEffectRunning(uint32_t ownerId, int32_t effectType) const override;
    float GetCameraLongitude() const override;
    float GetCameraDistance() const override;
    float GetSpriteDepthScale() const override;
    float GetSpriteSizeScale() const override;
    float GetGroundHeight(float x, float z) const override;
    // Least stand-in until the ground reports its light by cell: objects keep their own colour.
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
    CGameActor* GetPlayer() const override;
    CGameActor* FindActor(uint32_t id) const override;
    // The grid over the world's attribute map around (x, z), seen through the camera.
    void DrawGroundGrid(float x, float z, int columns, int rows, uint32_t color) const;

    // Status points still to ask for, by stat: STR, AGI, LUK, INT, VIT, DEX.
    uint8_t m_pendingStatRaises[6] = {};
    std::string m_mapName;
    std::unique_ptr<CWorld> m_world;
    std::unique_ptr<CView> m_view;
    int32_t m_mapBounds[4] = {};  // as the world hands them over
    // The minimap zoom window (14) is open: the basic info window re-opens it after a map change.
    uint8_t m_isMinimapZoomOn = 0;

    // Least stand-ins until the game mode makes effect objects: no launcher or arrow, every cell 0.
    // An invisible launcher of the effect at the position for lifetime frames.
    void SpawnDummyEffectLauncher(const Vector3d* /*position*/, int /*effectId*/, int /*lifetime*/, int) {}
    // A skill projectile flying from start to end.
    void MakeSkillArrowEffect(const Vector3d* /*start*/, const Vector3d* /*end*/, float /*value*/) {}
    void WorldToCell(float /*x*/, float /*z*/, int32_t* cellX, int32_t* cellY) override {
        *cellX = *cellY = 0;
    }

private:
    // The path finder's grid and the pick tree for the loaded map.
    void ApplyMapSettings();
    // The scene, the windows and the cursor.
    void DrawFrame();
};

// The current mode while it is the game mode, else null.
CGameMode* CurrentGameMode();

// Least stand-in until the game mode launches skill effects: none is launched. True when the
// effect started, through the effect manager or attached to the owner and sent the target.
inline bool LaunchSkillEffectAt(int /*effectId*/, CGameActor* /*owner*/, CGameActor* /*target*/,
                                int /*value*/) {
    return false;
}
