// A stand-in for the game that runs the actors: a fixed camera and ground, the actors it is given, a
// path finder when a test hands it one, the stand-in effects it makes, and a record of the mode
// messages and maker calls the actors send.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor/actor_host.h"
#include "actor/game_object.h"
#include "actor/mode_port.h"
#include "math/vector3d.h"
#include "support/recording_qel_effect.h"

class C3dGround;
class CGridPathFinder;
class CMsgEffect;
class CQelEffect;

namespace testing_support {

struct ModeMessage {
    int message;
    intptr_t args[4];
};

struct PathRequest {
    uint32_t startTime;
    int32_t msPerCell;
    bool operator==(const PathRequest&) const = default;
};

// Registered as the actors' host while alive.
class RecordingActorHost : public CActorHost {
public:
    RecordingActorHost();
    ~RecordingActorHost();
    // Points the actors at this host again, as after the program state was rebuilt.
    void Register();
    RecordingActorHost(const RecordingActorHost&) = delete;
    RecordingActorHost& operator=(const RecordingActorHost&) = delete;

    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override;
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override;
    // A stand-in effect kept in effects until StepEffects ends it or the host goes.
    AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) override;
    intptr_t SendMsg(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
    float GetCameraLongitude() const override { return longitude; }
    float GetCameraLatitude() const override { return latitude; }
    float GetCameraDistance() const override { return distance; }
    float GetSpriteDepthScale() const override { return 9e-6f; }
    float GetSpriteSizeScale() const override { return 3.6e-5f; }
    float GetGroundHeight(float, float) const override { return groundHeight; }
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
    CGameActor* GetPlayer() const override { return player; }
    CGameActor* FindActor(uint32_t id) const override;
    CGameActor* FindSkillObject(uint32_t id) const override;
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override;
    float GetReplayTimeScale() const override { return replayTimeScale; }
    float GetReplayMotionFactor() const override { return replayMotionFactor; }
    bool IsReplayPlaybackHeld() const override { return replayPlaybackHeld; }
    void ClearRepeatRequests() override { ++repeatRequestClears; }
    void SetFollowTimes(uint32_t, uint32_t) override { makerCalls.emplace_back("follow times"); }
    void PlaceCorpse(const Vector3d&, const char*, const char*, int32_t, int32_t, float) override {
        makerCalls.emplace_back("corpse");
    }
    void PlaceGrannyCorpse(float, float, float, float yaw, const char* modelName) override {
        makerCalls.push_back("3d corpse " + std::string(modelName) + " " + std::to_string(int(yaw)));
    }
    void MakeAttackArrowEffect(const Vector3d&, uint32_t, float, int32_t) override {
        makerCalls.emplace_back("arrow");
    }
    void MakeRootmaulAttackEffect(uint32_t, int32_t, float) override { makerCalls.emplace_back("rootmaul"); }
    bool IsEffectRegistered(int32_t type) const override { return managedEffects.count(type) != 0; }
    void ReleaseEffect(uint32_t, int32_t type) override {
        makerCalls.push_back("release " + std::to_string(type));
    }
    bool IsEffectRunning(uint32_t, int32_t type) const override {
        return runningManagedEffects.count(type) != 0;
    }
    bool CreateManagedEffect(uint32_t, int32_t type, const Vector3d&, int32_t count) override {
        makerCalls.push_back("manager " + std::to_string(type) +
                             (count >= 0 ? " x" + std::to_string(count) : ""));
        return true;
    }
    void SetHitEffect(uint32_t, bool on, int32_t value) override {
        makerCalls.push_back("hit effect " + std::to_string(on) + " " + std::to_string(value));
    }
    void SetScreenDarken(bool on) override { makerCalls.push_back(on ? "darken" : "lighten"); }
    void GetLightHeading(Vector3d& out) const override { out = lightHeading; }
    int32_t GetFrameTickCount() const override { return frameTicks; }

    CGameObject* MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                  uint8_t shown) override;
    CGameObject* MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) override;
    CGameObject* MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) override;
    void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int life, int extra) override;
    // The host keeps what it is handed until it is deleted or the host goes.
    void AddOwnedObject(CGameObject* object) override;
    void DeleteOwnedObject(CGameObject* object) override;
    int GetEffectDuration(int) const override { return effectDuration; }
    void AttachEmblemWnd(CGameActor*, int32_t guildId, int32_t) override {
        makerCalls.push_back("emblem " + std::to_string(guildId));
    }
    void AttachWordDisplayWnd(CGameActor*) override { makerCalls.emplace_back("word"); }
    std::string GetActorName(uint32_t id) const override;
    int32_t GetModeFlag(ActorModeFlag flag) const override { return modeFlags[int(flag)]; }
    void SetModeFlag(ActorModeFlag flag, int32_t value) override { modeFlags[int(flag)] = value; }
    bool GetMonsterWish() const override { return monsterWish; }
    void AddPickInfo(const PickInfo& record) override { picks.push_back(record); }
    // A trap model is a token kept in trapModels while placed; only names in knownModels exist.
    C3dModelInstance* PlaceTrapModel(const char* modelName, const Vector3d& position) override;
    void SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) override;
    void RemoveTrapModel(C3dModelInstance* model) override;
    void DrawCellQuad(const Matrix&, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                      const float uv[8]) override;
    void KeepEffectAlive(CQelEffect* effect, int32_t frames) override;
    void SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) override;
    // Cells in blocked are no walk targets; a blocked cell has no free cell on its line.
    bool CanWalkTo(int32_t cellX, int32_t cellY) override { return !blocked.count({cellX, cellY}); }
    bool FindWalkableOnLine(int32_t&, int32_t&) override { return false; }
    // A cell is 5 units from the origin on, a sub-cell a sixteenth of it.
    void CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                         float& z) const override {
        x = float(cellX * 5) + float(subX) * 5 / 16;
        z = float(cellY * 5) + float(subY) * 5 / 16;
    }
    bool FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) override;
    int32_t QuerySkillAttackRange(int32_t skillId, int32_t) const override {
        const auto found = skillRanges.find(skillId);
        return found == skillRanges.end() ? 1 : found->second;
    }
    std::vector<uint32_t> GetActorIds() const override;
    bool IsFreeFightMap() const override { return freeFight; }
    // The approach cell is the target's own; a step moves by one on each axis toward the target.
    void FindApproachCell(float fromX, float fromZ, float targetX, float targetZ, int32_t range, int32_t& x,
                          int32_t& y) override;
    void StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const override;
    bool NotePickRequest(uint32_t itemId) override { return pickRequests.insert(itemId).second; }
    int32_t GetAttackRange() const override { return attackRange; }
    void LimitCameraDistance() override { makerCalls.emplace_back("camera limit"); }
    CRenderObject* FindGroundItem(uint32_t id) const override;

    // A stand-in attached sprite of the kind, owned by the host; the call is recorded.
    CMsgEffect* MakeAttached(const std::string& call, const Vector3d& position, uint32_t ownerId,
                             int32_t kind);
    // Steps every effect once, as the world does; those that end go.
    void StepEffects();

    float longitude = 0, latitude = -45, distance = 400, groundHeight = 0, replayTimeScale = 1,
          replayMotionFactor = 1;
    // The scene light the skeletal models are lit by: from above, as the weather manager gives it.
    Vector3d lightHeading{0, -1000, 0};
    CGameActor* player = nullptr;
    std::vector<CGameActor*> actors;
    std::vector<CGameActor*> skillObjects;
    CGridPathFinder* pathFinder = nullptr;
    std::set<int32_t> managedEffects, runningManagedEffects;
    std::vector<std::unique_ptr<RecordingQelEffect>> effects;
    // The life in frames of every effect made, whatever its id.
    int32_t madeEffectDuration = 0;
    std::vector<ModeMessage> modeMessages;
    std::vector<PathRequest> pathRequests;
    std::vector<std::string> makerCalls;
    int repeatRequestClears = 0;
    std::vector<std::unique_ptr<CGameObject>> owned;
    std::map<uint32_t, std::string> names;
    int32_t modeFlags[kActorModeFlagCount] = {};
    std::set<uint32_t> pickRequests;
    std::vector<CRenderObject*> groundItems;
    int32_t attackRange = 1;
    // Answers of mode messages by number; 0 for the others.
    std::map<int, intptr_t> modeAnswers;
    bool monsterWish = false;
    bool replayPlaybackHeld = false;
    int effectDuration = 0;
    int32_t frameTicks = 1;
    std::vector<PickInfo> picks;
    struct TrapModel {
        std::string name;
        Vector3d position;
        int32_t playMode = 0;
    };
    std::set<std::string> knownModels;
    std::vector<std::unique_ptr<TrapModel>> trapModels;
    struct CellQuad {
        int32_t a, b;
        uint32_t colour;
        CTexture* texture;
        float uv[8];
    };
    std::vector<CellQuad> cellQuads;
    // When set, cell quads are also drawn on it.
    C3dGround* ground = nullptr;
    std::vector<Vector3d> spawnPositions;
    std::set<std::pair<int32_t, int32_t>> blocked;
    // Quest marks by NPC id: mark kind and icon number.
    std::map<uint32_t, std::pair<int16_t, int16_t>> questMarks;
    std::map<int32_t, int32_t> skillRanges;
    bool freeFight = false;
};

// The seams of the scene objects pointed at clocks the test sets, a record of played sounds and
// random numbers from a sequence the test gives (0 once it runs out).
class ActorClock {
public:
    ActorClock();
    ~ActorClock();
    ActorClock(const ActorClock&) = delete;
    ActorClock& operator=(const ActorClock&) = delete;

    static inline uint32_t now = 0;
    static inline uint32_t serverNow = 0;
    static inline std::vector<std::string> sounds;
    static inline std::vector<int> randoms;
};

}  // namespace testing_support
