// The actors' host of the benchmarks: a fixed camera over flat ground with no game behind it; walks
// are planned by the path finder a benchmark hands it, and the objects actors hand over or ask for
// live on with it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/actor_host.h"
#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/game_object.h"
#include "actor/mode_port.h"
#include "actor/msg_effect.h"
#include "math/vector3d.h"
#include "world/actor_pick_node.h"
#include "world/path_finder.h"

// Registered as the actors' host while alive.
class BenchActorHost : public CActorHost {
public:
    // One host is registered at a time: building a second takes over s_host, and destroying either
    // one clears the registration.
    BenchActorHost() {
        s_host = this;
        // The lambda captures nothing and reads s_host at each call, so the pointer has to be
        // static and is set before the source is handed over.
        SetActorHostSource([]() -> CActorHost* { return s_host; });
    }
    ~BenchActorHost() {
        // Members are destroyed after this body, so objects still in owned die when no host is
        // registered any more.
        SetActorHostSource(nullptr);
        s_host = nullptr;
    }
    // A copy would not be the object s_host points at, and owned holds its objects by unique
    // pointers.
    BenchActorHost(const BenchActorHost&) = delete;
    BenchActorHost& operator=(const BenchActorHost&) = delete;

    // A cell is 5 world units wide and the result is its low corner, not its middle: cell 3 gives
    // 15.
    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override {
        x = float(cellX) * 5;
        z = float(cellY) * 5;
    }
    // The cast cuts the fraction off towards zero: 17.4 / 5 is 3.48 and gives cell 3, while -3
    // gives cell 0, not -1.
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override {
        *cellX = int32_t(x / 5);
        *cellY = int32_t(z / 5);
    }
    AttachedEffect MakeQelEffect(CGameObject*, int32_t, const Vector3d&) override { return {}; }
    intptr_t SendMsg(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    float GetCameraLongitude() const override { return 0; }
    float GetCameraLatitude() const override { return -45; }
    float GetCameraDistance() const override { return 400; }
    // TextbookSprites::Frame raises its depth bias by the same 9e-6f from part to part; a change
    // here alone would set the two apart.
    float GetSpriteDepthScale() const override { return 9e-6f; }
    float GetSpriteSizeScale() const override { return 3.6e-5f; }
    float GetGroundHeight(float, float) const override { return 0; }
    // The false comes with the three outputs unwritten, so a caller has to bring its own values.
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
    CGameActor* GetPlayer() const override { return nullptr; }
    CGameActor* FindActor(uint32_t) const override { return nullptr; }
    CGameActor* FindSkillObject(uint32_t) const override { return nullptr; }
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override {
        // Without a path finder this fails before path is touched; otherwise the result and the
        // path are the finder's own.
        return pathFinder &&
               pathFinder->FindPath(startTime, srcX, srcY, subX, subY, dstX, dstY, msPerCell, path);
    }
    float GetReplayTimeScale() const override { return 1; }
    float GetReplayMotionFactor() const override { return 1; }
    bool IsReplayPlaybackHeld() const override { return false; }
    void ClearRepeatRequests() override {}
    void SetFollowTimes(uint32_t, uint32_t) override {}
    void PlaceCorpse(const Vector3d&, const char*, const char*, int32_t, int32_t, float) override {}
    void PlaceGrannyCorpse(float, float, float, float, const char*) override {}
    void MakeAttackArrowEffect(const Vector3d&, uint32_t, float, int32_t) override {}
    void MakeRootmaulAttackEffect(uint32_t, int32_t, float) override {}
    bool IsEffectRegistered(int32_t) const override { return false; }
    void ReleaseEffect(uint32_t, int32_t) override {}
    bool IsEffectRunning(uint32_t, int32_t) const override { return false; }
    bool CreateManagedEffect(uint32_t, int32_t, const Vector3d&, int32_t) override { return false; }
    void SetHitEffect(uint32_t, bool, int32_t) override {}
    void SetScreenDarken(bool) override {}
    // Straight down and 1000 long, so not a unit vector.
    void GetLightHeading(Vector3d& out) const override { out = {0, -1000, 0}; }
    int32_t GetFrameTickCount() const override { return frameTicks; }

    // A sprite of the benchmark's mark files, told its owner and kind; kept until its owner drops it.
    CGameObject* MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                  uint8_t shown) override {
        // Owned by nothing until AddOwnedObject below takes it; the pointer returned is only
        // borrowed and goes stale once DeleteOwnedObject is called with it.
        auto* made = new CMsgEffect;
        made->SendMsg(nullptr, actor_msgs::kSetKind, intptr_t(ownerId), kind, 0, 0);
        // The message carries an address as an integer, so the const position is copied into a
        // local, whose address holds only until this function returns.
        Vector3d at = position;
        made->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&at),
                      reinterpret_cast<intptr_t>(&markFiles), 0, 0);
        // Written after both messages, so the caller's value stands whatever they did to the
        // field.
        made->m_shown = shown;
        AddOwnedObject(made);
        return made;
    }
    CGameObject* MakeMsgBalloon(const Vector3d&, uint32_t, uint32_t) override { return nullptr; }
    CGameObject* MakeEmotionEffect(const Vector3d&, int, uint32_t) override { return nullptr; }
    void SpawnDummyEffectLauncher(const Vector3d*, int, int, int) override {}
    // Takes ownership: the object must come from new and be added once, as a second entry for the
    // same pointer would delete it twice.
    void AddOwnedObject(CGameObject* object) override { owned.emplace_back(object); }
    void DeleteOwnedObject(CGameObject* object) override {
        // The match is by address alone, so the object is not read during the search.
        const auto it =
            std::find_if(owned.begin(), owned.end(), [object](const auto& o) { return o.get() == object; });
        // An object that is not in the list is left alone, not deleted.
        if (it == owned.end()) return;
        // Out of the list before it goes: its farewell may ask the host again.
        std::unique_ptr<CGameObject> gone = std::move(*it);
        // The slot is already empty, so erasing it destroys no object. With A, B and C held,
        // deleting B leaves A and C in the list, and B dies when gone leaves scope, after the last
        // use of the iterator; calls back into the host may then change the vector.
        owned.erase(it);
    }
    int GetEffectDuration(int) const override { return 0; }
    void AttachEmblemWnd(CGameActor*, int32_t, int32_t) override {}
    void AttachWordDisplayWnd(CGameActor*) override {}
    std::string GetActorName(uint32_t) const override { return {}; }
    int32_t GetModeFlag(ActorModeFlag) const override { return 0; }
    void SetModeFlag(ActorModeFlag, int32_t) override {}
    bool GetMonsterWish() const override { return false; }
    C3dModelInstance* PlaceTrapModel(const char*, const Vector3d&) override { return nullptr; }
    void SetTrapModelPlayMode(C3dModelInstance*, int32_t) override {}
    void RemoveTrapModel(C3dModelInstance*) override {}
    void DrawCellQuad(const Matrix&, int32_t, int32_t, uint32_t, CTexture*, const float*) override {}
    void KeepEffectAlive(CQelEffect*, int32_t) override {}
    void SetEffectColour(CQelEffect*, int32_t, int32_t, int32_t) override {}
    // Files the record in the pick tree the benchmark hands it.
    void AddPickInfo(const PickInfo& record) override {
        // With no tree set the record is dropped.
        if (pickTree) pickTree->AddObject(record);
    }
    bool CanWalkTo(int32_t, int32_t) override { return true; }
    // Both references keep the caller's values.
    bool FindWalkableOnLine(int32_t&, int32_t&) override { return false; }
    void CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                         float& z) const override {
        // A cell has 16 sub-steps a side: cell 3 with sub-step 8 gives 15 + 2.5 = 17.5, and
        // sub-step 0 agrees with CellToWorld.
        x = float(cellX * 5) + float(subX) * 5 / 16;
        z = float(cellY * 5) + float(subY) * 5 / 16;
    }
    bool FindQuestMark(uint32_t, int16_t&, int16_t&) override { return false; }
    int32_t QuerySkillAttackRange(int32_t, int32_t) const override { return 1; }
    std::vector<uint32_t> GetActorIds() const override { return {}; }
    bool IsFreeFightMap() const override { return false; }
    // The local player's questions: no player orders run in the benchmarks.
    void FindApproachCell(float, float, float, float, int32_t, int32_t& x, int32_t& y) override { x = y = 0; }
    // Unlike FindApproachCell, which zeroes its outputs, this leaves them as the caller set them.
    void StepTowardCell(int32_t, int32_t, int32_t&, int32_t&) const override {}
    bool NotePickRequest(uint32_t) override { return false; }
    int32_t GetAttackRange() const override { return 1; }
    void LimitCameraDistance() override {}
    CRenderObject* FindGroundItem(uint32_t) const override { return nullptr; }

    // Borrowed, not owned: the benchmark keeps it alive while walks are planned. Null makes every
    // FindPath fail.
    CGridPathFinder* pathFinder = nullptr;
    // Borrowed as well; null turns AddPickInfo into a no-op.
    CActorPickNode* pickTree = nullptr;
    // Declared before owned and so destroyed after it: the effects were given this pair's address,
    // which stays valid until the last of them is gone.
    SpriteFilePair markFiles{"bench_mark.spr", "bench_mark.act"};
    // Floating digits and kept sprites, alive until the benchmark's scene ends.
    std::vector<std::unique_ptr<CGameObject>> owned;
    // The ticks due in the frame the objects are run in.
    int32_t frameTicks = 1;

private:
    // Inline, so that the header can define it for every source file that includes it.
    static inline BenchActorHost* s_host = nullptr;
};
