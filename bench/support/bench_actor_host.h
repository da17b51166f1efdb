// The actors' host of the benchmarks: a fixed camera over flat ground with no game behind it; walks
// are planned by the path finder a benchmark hands it.
#pragma once
#include <cstdint>

#include "actor/actor_host.h"
#include "actor/game_object.h"
#include "math/vector3d.h"
#include "world/actor_pick_node.h"
#include "world/path_finder.h"

// Registered as the actors' host while alive.
class BenchActorHost : public CActorHost {
public:
    BenchActorHost() {
        s_host = this;
        SetActorHostSource([]() -> CActorHost* { return s_host; });
    }
    ~BenchActorHost() {
        SetActorHostSource(nullptr);
        s_host = nullptr;
    }
    BenchActorHost(const BenchActorHost&) = delete;
    BenchActorHost& operator=(const BenchActorHost&) = delete;

    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override {
        x = float(cellX) * 5;
        z = float(cellY) * 5;
    }
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override {
        *cellX = int32_t(x / 5);
        *cellY = int32_t(z / 5);
    }
    AttachedEffect MakeQelEffect(CGameObject*, int32_t, const Vector3d&) override { return {}; }
    intptr_t SendMsg(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    float GetCameraLongitude() const override { return 0; }
    float GetCameraLatitude() const override { return -45; }
    float GetCameraDistance() const override { return 400; }
    float GetSpriteDepthScale() const override { return 9e-6f; }
    float GetSpriteSizeScale() const override { return 3.6e-5f; }
    float GetGroundHeight(float, float) const override { return 0; }
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
    CGameActor* GetPlayer() const override { return nullptr; }
    CGameActor* FindActor(uint32_t) const override { return nullptr; }
    CGameActor* FindSkillObject(uint32_t) const override { return nullptr; }
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override {
        return pathFinder &&
               pathFinder->FindPath(startTime, srcX, srcY, subX, subY, dstX, dstY, msPerCell, path);
    }
    float GetReplayTimeScale() const override { return 1; }
    bool IsReplayPlaybackHeld() const override { return false; }
    void ClearRepeatRequests() override {}
    void SetFollowTimes(uint32_t, uint32_t) override {}
    void PlaceCorpse(const Vector3d&, const char*, const char*, int32_t, int32_t, float) override {}
    void MakeAttackArrowEffect(const Vector3d&, uint32_t, float, int32_t) override {}
    void MakeRootmaulAttackEffect(uint32_t, int32_t, float) override {}
    bool IsEffectRegistered(int32_t) const override { return false; }
    void ReleaseEffect(uint32_t, int32_t) override {}
    bool IsEffectRunning(uint32_t, int32_t) const override { return false; }
    bool CreateManagedEffect(uint32_t, int32_t, const Vector3d&, int32_t) override { return false; }
    void SetHitEffect(uint32_t, bool, int32_t) override {}
    void SetScreenDarken(bool) override {}
    int32_t GetFrameTickCount() const override { return 1; }

    CGameObject* MakeSpriteEffect(int32_t, const Vector3d&, uint32_t, uint8_t) override { return nullptr; }
    CGameObject* MakeMsgBalloon(const Vector3d&, uint32_t, uint32_t) override { return nullptr; }
    CGameObject* MakeEmotionEffect(const Vector3d&, int, uint32_t) override { return nullptr; }
    void SpawnDummyEffectLauncher(const Vector3d*, int, int, int) override {}
    void AddOwnedObject(CGameObject* object) override { delete object; }
    void DeleteOwnedObject(CGameObject*) override {}
    int GetEffectDuration(int) const override { return 0; }
    void AttachEmblemWnd(CGameActor*, int32_t, int32_t) override {}
    void AttachWordDisplayWnd(CGameActor*) override {}
    std::string GetActorName(uint32_t) const override { return {}; }
    int32_t GetModeFlag(ActorModeFlag) const override { return 0; }
    void SetModeFlag(ActorModeFlag, int32_t) override {}
    bool GetMonsterWish() const override { return false; }
    // Files the record in the pick tree the benchmark hands it.
    void AddPickInfo(const PickInfo& record) override {
        if (pickTree) pickTree->AddObject(record);
    }
    // The local player's questions: no player orders run in the benchmarks.
    void FindApproachCell(float, float, float, float, int32_t, int32_t& x, int32_t& y) override { x = y = 0; }
    void StepTowardCell(int32_t, int32_t, int32_t&, int32_t&) const override {}
    bool NotePickRequest(uint32_t) override { return false; }
    int32_t GetSkillAttackRange(int32_t, int32_t) const override { return 1; }
    int32_t GetAttackRange() const override { return 1; }
    void LimitCameraDistance() override {}
    CRenderObject* FindGroundItem(uint32_t) const override { return nullptr; }

    CGridPathFinder* pathFinder = nullptr;
    CActorPickNode* pickTree = nullptr;

private:
    static inline BenchActorHost* s_host = nullptr;
};
