// CActorHost: what the actors ask of the game that runs them, which sits floors above them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "actor/attached_effect.h"
#include "actor/pick_info.h"

class C3dModelInstance;
class CGameActor;
class CGameObject;
class CTexture;
class CPathInfo;
class CQelEffect;
struct Matrix;
class CRenderObject;
struct Vector3d;

// The mode's flags the actors read and clear: ItemUse is set while an item use waits for its answer,
// Countdown while the on-screen countdown runs.
enum class ActorModeFlag { CastRequest, StateSound, Homunculus, Mercenary, ItemUse, Countdown };
inline constexpr int kActorModeFlagCount = 6;

// The game mode implements it; the composition root tells the actors where to find the running one.
class CActorHost {
public:
    // The world position of a cell's centre, and the cell of a world position.
    virtual void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
    virtual void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) = 0;
    // A new scripted effect of the id for the owner at the offset, handed to the world's objects;
    // an empty record when none is made.
    virtual AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) = 0;
    // A numbered mode message.
    virtual intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) = 0;

    // The camera: longitude and latitude in degrees and distance in world units (0 without a view).
    virtual float GetCameraLongitude() const = 0;
    virtual float GetCameraLatitude() const = 0;
    virtual float GetCameraDistance() const = 0;
    // The sprite depth values the camera publishes: one layer step, and the factor of the screen scale.
    virtual float GetSpriteDepthScale() const = 0;
    virtual float GetSpriteSizeScale() const = 0;
    // The ground's height at x and z (0 without a map).
    virtual float GetGroundHeight(float x, float z) const = 0;
    // The ground light of a cell as red, green and blue factors; false leaves them alone.
    virtual bool GetGroundLight(int32_t cellX, int32_t cellY, float& r, float& g, float& b) const = 0;
    // The local player and the actor of an id, or null.
    virtual CGameActor* GetPlayer() const = 0;
    virtual CGameActor* FindActor(uint32_t id) const = 0;
    // The ground skill unit of an id, or null: hits may land on one.
    virtual CGameActor* FindSkillObject(uint32_t id) const = 0;

    // The map's path finder: a timed path from the start cell (sub-cell offsets in sixteenths) to the
    // goal at msPerCell a cell; false when there is none.
    virtual bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY,
                          int32_t dstX, int32_t dstY, int32_t msPerCell, CPathInfo& path) = 0;
    // The factor a replay being played back puts on walking speeds; 1 otherwise.
    virtual float GetReplayTimeScale() const = 0;
    // True while a replay being played back is held; standing actors then enter in their recorded postures.
    virtual bool IsReplayPlaybackHeld() const = 0;
    // Forgets the two requests the mode repeats while a button is held.
    virtual void ClearRepeatRequests() = 0;
    // The two times of the player's follow target.
    virtual void SetFollowTimes(uint32_t first, uint32_t second) = 0;
    // The mode's effect makers: a fading corpse showing the act and sprite files' frame, a projectile
    // from the position to the target after delay ticks, a ground attack on the target.
    virtual void PlaceCorpse(const Vector3d& position, const char* actName, const char* sprName,
                             int32_t action, int32_t motion, float angle) = 0;
    // A skeletal model's corpse at the position, turned by the yaw (degrees).
    virtual void PlaceGrannyCorpse(float x, float y, float z, float yaw, const char* modelName) = 0;
    virtual void MakeAttackArrowEffect(const Vector3d& position, uint32_t targetId, float delay,
                                       int32_t job) = 0;
    virtual void MakeRootmaulAttackEffect(uint32_t targetId, int32_t job, float value) = 0;
    // The effect manager: whether it makes effects of the type itself, ends an owner's effect of the
    // type, and whether one runs.
    virtual bool IsEffectRegistered(int32_t effectType) const = 0;
    virtual void ReleaseEffect(uint32_t ownerId, int32_t effectType) = 0;
    virtual bool IsEffectRunning(uint32_t ownerId, int32_t effectType) const = 0;
    // The manager's effect of the type started for the owner at the position, given the count when it
    // is 0 or more; false when none is made.
    virtual bool CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                                     int32_t count) = 0;
    // The manager's hit effect of the owner switched on or off with its value.
    virtual void SetHitEffect(uint32_t ownerId, bool on, int32_t value) = 0;
    // The screen darkened or back to its light.
    virtual void SetScreenDarken(bool on) = 0;
    // The direction the scene's light shines along, which lights the skeletal models.
    virtual void GetLightHeading(Vector3d& out) const = 0;
    // The logic ticks the running frame stepped (0 for a frame that ran none).
    virtual int32_t GetFrameTickCount() const = 0;

    // What the actor messages ask of the mode. The sprite, balloon and emotion makers answer the
    // object they handed the world, or null; the launcher lives life ticks at the position.
    virtual CGameObject* MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                          uint8_t shown) = 0;
    virtual CGameObject* MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) = 0;
    virtual CGameObject* MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) = 0;
    virtual void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int life, int extra) = 0;
    // The world's owned objects: one more, and one deleted now (nothing when it is not there).
    virtual void AddOwnedObject(CGameObject* object) = 0;
    virtual void DeleteOwnedObject(CGameObject* object) = 0;
    // The scripted effect's duration in ticks.
    virtual int GetEffectDuration(int effectId) const = 0;
    // The floating emblem and word windows over the actor.
    virtual void AttachEmblemWnd(CGameActor* actor, int32_t guildId, int32_t version) = 0;
    virtual void AttachWordDisplayWnd(CGameActor* actor) = 0;
    // The name the mode knows for an actor id; empty when it knows none.
    virtual std::string GetActorName(uint32_t id) const = 0;
    virtual int32_t GetModeFlag(ActorModeFlag flag) const = 0;
    virtual void SetModeFlag(ActorModeFlag flag, int32_t value) = 0;
    // Whether the player means to attack monsters rather than characters (SHIFT, or the skill's target kind).
    virtual bool GetMonsterWish() const = 0;
    // Files a drawn actor's record in the pick tree of the frame.
    virtual void AddPickInfo(const PickInfo& record) = 0;

    // What the ground skill units and markers ask of the world. A still trap model placed in the
    // scene at the position, or null when the model is missing; its play mode; taken out and deleted.
    virtual C3dModelInstance* PlaceTrapModel(const char* modelName, const Vector3d& position) = 0;
    virtual void SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) = 0;
    virtual void RemoveTrapModel(C3dModelInstance* model) = 0;
    // A texture laid on a quarter of a ground cell (attribute cell a, b); uv holds corners 0..3.
    virtual void DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                              const float uv[8]) = 0;
    // A launched scripted effect kept running at least frames more, and its colour overridden.
    virtual void KeepEffectAlive(CQelEffect* effect, int32_t frames) = 0;
    virtual void SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) = 0;
    // What NPCs, ground items and the companion scripts ask. Whether the cell is a free walk target,
    // and a free cell on the line toward it (false when there is none).
    virtual bool CanWalkTo(int32_t cellX, int32_t cellY) = 0;
    virtual bool FindWalkableOnLine(int32_t& cellX, int32_t& cellY) = 0;
    // The world position of a cell and a sub-cell offset in sixteenths.
    virtual void CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                                 float& z) const = 0;
    // The quest mark the mode keeps for an NPC; false when it keeps none.
    virtual bool FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) = 0;
    // A skill's reach in cells at the level.
    virtual int32_t QuerySkillAttackRange(int32_t skillId, int32_t level) const = 0;
    // The ids of the world's actors in list order.
    virtual std::vector<uint32_t> GetActorIds() const = 0;
    // Whether the map's battle flags let everyone fight everyone.
    virtual bool IsFreeFightMap() const = 0;
    // What the local player asks while it carries an order out. The cell to walk to so as to stand
    // within range cells of the target; the cell (x, y) moved one step toward the target cell.
    virtual void FindApproachCell(float fromX, float fromZ, float targetX, float targetZ, int32_t range,
                                  int32_t& x, int32_t& y) = 0;
    virtual void StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const = 0;
    // Notes the pick-up of the ground item as requested; false when it already was.
    virtual bool NotePickRequest(uint32_t itemId) = 0;
    // The player's attack range in cells.
    virtual int32_t GetAttackRange() const = 0;
    // Brings the camera back within its farthest distance.
    virtual void LimitCameraDistance() = 0;
    // The ground item of an id, or null.
    virtual CRenderObject* FindGroundItem(uint32_t id) const = 0;

protected:
    ~CActorHost() = default;
};

// The host of the running game; null while no game runs or before one is registered.
CActorHost* GetActorHost();
// Registered once at start: answers the host of the moment, as the game mode comes and goes.
void SetActorHostSource(CActorHost* (*source)());
