// CGameMode: the in-game mode's life, frame, the ports it answers and its own state; the operations
// on it are free functions taking the mode, each in the source and header of its own subject.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actor/actor_host.h"
#include "app/mode.h"
#include "game/game_mode_records.h"
#include "world/world_owner.h"

class CGameActor;
class CMousePointer;
class CView;
class CWorld;
struct PickInfo;
struct ModeChat;
struct ModeChatRooms;
struct ModeTargeting;
struct ModeNameBalloons;
struct ModeActorNames;
struct ModeTradeAndShop;
struct ModeItemRequests;
struct ModeRaiseRequests;
struct ModeMapMarks;
struct ModeWalkAndCamera;
struct ModeMusic;
struct ModeMenusAndTalk;
struct ModeServerLink;
struct ModeActorsInView;
struct ServerAddress;
struct Vector3d;

class CGameMode : public CMode, public CWorldOwner, public CActorHost {
public:
    static constexpr size_t kMapNameSize = 40, kMiniMapPathSize = 60;

    // --- life, entry and exit (game_mode.cpp, map_view.cpp)
    CGameMode();
    ~CGameMode() override;
    int Run() override;
    void OnInit(const char* mapName) override;
    void OnExit() override;
    void OnUpdate() override;
    intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) override;
    void OnChangeState(int state) override;
    // The camera's start on the map: the fixed view, the indoor or outdoor pair and their limits.
    void InitViewForMap();
    // The renderer's fog from the map's fog row when enabled; off otherwise.
    void ApplyMapFog(bool enabled);
    // The world owner: the bounds, a cell's centre and one loading frame.
    void SetMapBounds(int32_t b3, int32_t b4, int32_t b1, int32_t b2) override;
    void ShowLoadProgress(int32_t percent) override;

    // --- the frame (game_frame.cpp)
    void ProcessInput();

    // --- walking and camera control (walking_and_camera_control.cpp)
    bool CanWalkTo(int32_t x, int32_t y) override;
    bool FindWalkableOnLine(int32_t& x, int32_t& y) override;

    // --- actor names and balloons (actor_names_and_balloons.cpp)
    std::string GetActorName(uint32_t id) const override;

    // --- per-map settings (map_settings.cpp)
    void ApplyMapSettings();

    // --- overlays and mini-map marks (overlays_and_minimap_marks.cpp)
    // Virtual: every mini-map mark passes here, where a test can watch them.
    virtual void DrawMiniMapMark(MiniMapMark mark);

    // --- the mode message operation (mode_messages.cpp): the guards and the base; the operations
    // are the rows of the request files (mode_msg_rows.h)
    // Whether the table holds an operation of the mode's own for the number.
    static bool HasOwnModeMsg(int message);
    // The guards of the message's row, in order: false, after any refusal they show, when the
    // message may not run now.
    bool AdmitsModeMsg(const ModeMsg& m);
    // The way back to the login screens after a lost connection or a map that failed to load.
    void ReturnToLoginMode();

    // --- effect makers (effect_makers.cpp)
    CGameObject* MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                  uint8_t shown) override;
    CGameObject* MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) override;
    CGameObject* MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) override;
    void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int lifetime, int extra) override;
    void MakeAttackArrowEffect(const Vector3d& start, uint32_t targetId, float delay,
                               int32_t shooterJob) override;
    void MakeRootmaulAttackEffect(uint32_t targetId, int32_t attackerJob, float delay) override;
    void PlaceGrannyCorpse(float x, float y, float z, float yaw, const char* modelName) override;
    void AddOwnedObject(CGameObject* object) override;

    // --- cell and world coordinates (cell_coordinates.cpp)
    void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) override;
    void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const override;
    void CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                         float& z) const override;
    void FindApproachCell(float fromX, float fromZ, float targetX, float targetZ, int32_t range, int32_t& x,
                          int32_t& y) override;
    void StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const override;

    // --- actors by job (actors_by_job.cpp)
    void AttachEmblemWnd(CGameActor* actor, int32_t guildId, int32_t version) override;
    void AttachWordDisplayWnd(CGameActor* actor) override;

    // --- player actions (player_actions.cpp)
    // Each time not 0xFFFFFFFF replaces its follow time.
    void SetFollowTimes(uint32_t lastStep, uint32_t missedSince) override;

    // --- the packet dispatch (handlers/packet_dispatch.cpp) and what every handler shares
    using Packet = std::span<const uint8_t>;
    void ProcessPackets();

    // --- item lists (handlers/item_list_packets.cpp and the files beside it): the header before
    // a list's records
    static constexpr size_t kItemListHeader = 4;

    // --- the actors' view of the game (game_mode_actor_host.cpp)
    AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) override;
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override;
    float GetReplayTimeScale() const override;
    float GetReplayMotionFactor() const override;
    bool IsReplayPlaybackHeld() const override;
    void ClearRepeatRequests() override;
    void PlaceCorpse(const Vector3d& position, const char* actName, const char* sprName, int32_t action,
                     int32_t motion, float angle) override;
    bool IsEffectRegistered(int32_t effectType) const override;
    void ReleaseEffect(uint32_t ownerId, int32_t effectType) override;
    bool IsEffectRunning(uint32_t ownerId, int32_t effectType) const override;
    bool CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                             int32_t count) override;
    void SetHitEffect(uint32_t ownerId, bool on, int32_t value) override;
    void SetScreenDarken(bool on) override;
    void GetLightHeading(Vector3d& out) const override;
    int32_t GetFrameTickCount() const override;
    float GetCameraLongitude() const override;
    float GetCameraLatitude() const override;
    float GetCameraDistance() const override;
    float GetSpriteDepthScale() const override;
    float GetSpriteSizeScale() const override;
    float GetGroundHeight(float x, float z) const override;
    bool GetGroundLight(int32_t cellX, int32_t cellY, float& r, float& g, float& b) const override;
    CGameActor* GetPlayer() const override;
    CGameActor* FindActor(uint32_t id) const override;
    CGameActor* FindSkillObject(uint32_t id) const override;
    void DeleteOwnedObject(CGameObject* object) override;
    int GetEffectDuration(int effectId) const override;
    int32_t GetModeFlag(ActorModeFlag flag) const override;
    void SetModeFlag(ActorModeFlag flag, int32_t value) override;
    bool GetMonsterWish() const override;
    void AddPickInfo(const PickInfo& record) override;
    // The ground skill units' trap models, cell quads and effect changes (game_mode_ground_services.cpp).
    C3dModelInstance* PlaceTrapModel(const char* modelName, const Vector3d& position) override;
    void SetTrapModelPlayMode(C3dModelInstance* model, int32_t playMode) override;
    void RemoveTrapModel(C3dModelInstance* model) override;
    void DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                      const float uv[8]) override;
    void KeepEffectAlive(CQelEffect* effect, int32_t frames) override;
    void SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) override;
    bool FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) override;
    int32_t QuerySkillAttackRange(int32_t skillId, int32_t level) const override;
    std::vector<uint32_t> GetActorIds() const override;
    bool IsFreeFightMap() const override;
    bool NotePickRequest(uint32_t itemId) override;
    int32_t GetAttackRange() const override;
    void LimitCameraDistance() override;
    CRenderObject* FindGroundItem(uint32_t id) const override;

    // --- the state, by subject, each group in its own header
    ModeChat& Chat() { return *m_chat; }
    const ModeChat& Chat() const { return *m_chat; }
    ModeChatRooms& ChatRooms() { return *m_chatRooms; }
    const ModeChatRooms& ChatRooms() const { return *m_chatRooms; }
    ModeTargeting& Targeting() { return *m_targeting; }
    const ModeTargeting& Targeting() const { return *m_targeting; }
    ModeNameBalloons& Balloons() { return *m_balloons; }
    const ModeNameBalloons& Balloons() const { return *m_balloons; }
    ModeActorNames& Names() { return *m_names; }
    const ModeActorNames& Names() const { return *m_names; }
    ModeTradeAndShop& Trade() { return *m_trade; }
    const ModeTradeAndShop& Trade() const { return *m_trade; }
    ModeItemRequests& Items() { return *m_items; }
    const ModeItemRequests& Items() const { return *m_items; }
    ModeRaiseRequests& Raises() { return *m_raises; }
    const ModeRaiseRequests& Raises() const { return *m_raises; }
    ModeMapMarks& Marks() { return *m_marks; }
    const ModeMapMarks& Marks() const { return *m_marks; }
    ModeWalkAndCamera& Walk() { return *m_walk; }
    const ModeWalkAndCamera& Walk() const { return *m_walk; }
    ModeMusic& Music() { return *m_music; }
    const ModeMusic& Music() const { return *m_music; }
    ModeMenusAndTalk& Menus() { return *m_menus; }
    const ModeMenusAndTalk& Menus() const { return *m_menus; }
    ModeServerLink& Link() { return *m_link; }
    const ModeServerLink& Link() const { return *m_link; }
    ModeActorsInView& InView() { return *m_inView; }
    const ModeActorsInView& InView() const { return *m_inView; }

    // --- the mode's own members
    char m_mapName[kMapNameSize] = {};
    char m_miniMapPath[kMiniMapPathSize] = {};
    std::unique_ptr<CWorld> m_world;
    std::unique_ptr<CView> m_view;
    CMousePointer* m_mousePointer = nullptr;  // the world's

    // How the mode reaches a new map server; tests give a peer of their own, fuzzing none.
    bool (*m_connectMapServer)(const ServerAddress& address) = &ConnectMapServer;
    static bool ConnectMapServer(const ServerAddress& address);
    // The whole hours of play last warned of; outlives the mode.
    static inline uint32_t s_lastWarnedHours = 0;
    // How an appearance packet makes an actor not yet in view: a player character, or the actor of
    // its job; tests make their own.
    CGameActor* (*m_newAppearingActor)(CGameMode& mode, bool forJob, int32_t job) = &NewAppearingActor;
    static CGameActor* NewAppearingActor(CGameMode& mode, bool forJob, int32_t job);
    // The clock of the mode's throttles and time stamps; tests set their own.
    uint32_t (*m_clock)() = &DefaultClock;
    // Every packet handled counts: the frame after one is drawn.
    uint64_t m_packetsHandled = 0;

private:
    static uint32_t DefaultClock();
    // The steps of OnInit, ApplyMapSettings and OnUpdate.
    void ShowLoadingScreen();
    void StartMapMusicAndColours();
    void ApplyReplayEntryChunks();
    void MakeStandardWindows();
    void ResetMapMembers();
    void ShowTipOfTheDayOnce();
    void StartAmbientEffects();
    void ApplyReplayWindows();
    void StepLogic();
    void DrawFrame();
    // What this frame draws, given the messages removed and packets handled before it.
    CFramePacing::FrameKind TakeFrame(uint64_t messagesBefore, uint64_t packetsBefore);
    // What the scene's picture depends on beyond the animations, folded into one number.
    uint64_t SceneKey() const;
    // Something on screen moves from frame to frame.
    bool IsSceneAnimating() const;

    uint64_t m_drawnSceneKey = 0;
    std::unique_ptr<ModeChat> m_chat;
    std::unique_ptr<ModeChatRooms> m_chatRooms;
    std::unique_ptr<ModeTargeting> m_targeting;
    std::unique_ptr<ModeNameBalloons> m_balloons;
    std::unique_ptr<ModeActorNames> m_names;
    std::unique_ptr<ModeTradeAndShop> m_trade;
    std::unique_ptr<ModeItemRequests> m_items;
    std::unique_ptr<ModeRaiseRequests> m_raises;
    std::unique_ptr<ModeMapMarks> m_marks;
    std::unique_ptr<ModeWalkAndCamera> m_walk;
    std::unique_ptr<ModeMusic> m_music;
    std::unique_ptr<ModeMenusAndTalk> m_menus;
    std::unique_ptr<ModeServerLink> m_link;
    std::unique_ptr<ModeActorsInView> m_inView;
};

// The current mode while it is the game mode, else null.
CGameMode* CurrentGameMode();

// A skill's effect from the owner at the place: through the effect manager when it knows the id,
// else attached to the owner and sent the place. False without both, or when nothing started.
bool LaunchSkillEffectAt(int effectId, CGameActor* owner, CGameActor* place, int value);
