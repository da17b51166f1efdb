// CGameMode: the in-game mode's life, frame, the ports it answers and its own state; the operations
// on it are free functions taking the mode, each in the source and header of its own subject.
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actor/actor_host.h"
#include "app/mode.h"
#include "game/actor_cell_table.h"
#include "game/game_mode_records.h"
#include "ui/drag_info.h"
#include "world/world_owner.h"

class CGameActor;
class CMousePointer;
class CView;
class CWorld;
class UINameBalloonText;
class UIPlayerGage;
class UITransBalloonText;
struct PickInfo;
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

    // --- map state (handlers/map_state_packets.cpp)
    // The on-screen timer: its value, kind (0-3) and whether it is shown.
    uint32_t m_screenTimerValue = 0;
    int32_t m_screenTimerKind = 0;
    uint8_t m_screenTimerShown = 0;

    // --- item lists (handlers/item_list_packets.cpp and the files beside it): the header before
    // a list's records
    static constexpr size_t kItemListHeader = 4;

    // --- equip, use and drop results (handlers/item_result_packets.cpp)
    // Set while a trade is open: the next drop answer first commits its pending records.
    int32_t m_tradeOpen = 0;

    // --- ground items, skill units, trade, storage and cart (handlers/ground_item_packets.cpp,
    // skill_unit_packets.cpp, trade_packets.cpp, storage_and_cart_packets.cpp)
    // The ids of the skill units in view that count as shown; a new map empties it.
    std::vector<uint32_t> m_skillUnitIds;
    // The item windows start a new item move only while it is set.
    int32_t m_itemMoveReady = 1;

    // --- NPC talk (handlers/npc_dialog_packets.cpp)
    // The NPC whose talk is open (the NPC talk flag is m_uiBusyA).
    uint32_t m_talkingNpcId = 0;

    // --- the actors' view of the game (game_mode_actor_host.cpp)
    AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) override;
    bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY, int32_t dstX,
                  int32_t dstY, int32_t msPerCell, CPathInfo& path) override;
    float GetReplayTimeScale() const override;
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
    // Least stand-in until the ground reports its light by cell: objects keep their own colour.
    bool GetGroundLight(int32_t, int32_t, float&, float&, float&) const override { return false; }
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

    // --- members, in their order
    char m_mapName[kMapNameSize] = {};
    char m_miniMapPath[kMiniMapPathSize] = {};
    std::unique_ptr<CWorld> m_world;
    std::unique_ptr<CView> m_view;
    CMousePointer* m_mousePointer = nullptr;  // the world's
    uint32_t m_lastWalkClickTime = 0;
    int32_t m_prevMouseX = 0, m_prevMouseY = 0;
    int32_t m_dragStartX = 0, m_dragStartY = 0;
    uint32_t m_hoverActorId = 0;
    uint32_t m_targetActorId = 0;
    uint32_t m_lastClickedActorId = 0;
    int32_t m_walkRepeatAllowed = 0;
    int32_t m_ignoreRequested = 0;
    int32_t m_chatJoinPending = 0;
    int32_t m_tradeAddPending = 0;
    uint32_t m_lastItemActionTime = 0, m_lastTakeOffTime = 0;
    int32_t m_skillUpPending = 0;
    uint32_t m_lastTradeAmount = 0;
    std::string m_ignoreName;
    std::string m_bgmName;
    std::string m_tradePartnerName;
    std::map<uint32_t, std::string> m_actorNames;
    std::map<uint32_t, std::string> m_memberNames;
    std::map<uint32_t, std::array<std::string, 4>> m_nameRecords;
    std::map<uint32_t, uint32_t> m_nameRequestTimes;
    std::map<uint32_t, uint32_t> m_memberNameRequestTimes;
    std::map<uint32_t, int32_t> m_pendingOnlineNotices;
    ActorCellTable m_actorCells;
    std::list<uint32_t> m_pickRequests;
    std::map<uint32_t, MemberMark> m_partyMarks;
    std::map<uint32_t, MemberMark> m_guildMarks;
    std::map<uint8_t, TrackedMark> m_trackedMarks;
    std::vector<int32_t> m_menuCommands;
    std::list<uint32_t> m_pendingEmblemGuilds;
    uint32_t m_lastEmblemRequestTime = 0;
    uint32_t m_lastWindowRefreshTime = 0;
    std::vector<RepeatingSound> m_repeatingSounds;
    std::map<uint32_t, QuestIconMark> m_questIcons;
    int32_t m_tooltipIconId = -1;
    std::string m_menuText;
    std::string m_lastWhisperText, m_lastWhisperName;
    int32_t m_walkBlocked = 0;
    uint32_t m_walkBlockTime = 0;
    int32_t m_uiBusyA = 0, m_uiBusyB = 0;
    int32_t m_isOutdoor = 0;
    int32_t m_hasFixedView = 0;
    // Distance minimum and range, start distance, longitude minimum, maximum and start, latitude
    // maximum, minimum and start.
    int16_t m_fixedView[9] = {};
    int32_t m_keepAliveAnswered = 0;
    uint32_t m_keepAliveTime = 0;
    uint32_t m_lastEmotionTime = 0, m_lastChatJoinTime = 0, m_shopOpenTime = 0;
    int32_t m_emotionLock = 0;
    float m_indoorLongitude = 0;
    uint32_t m_proposalIds[2] = {};
    // One byte past the packet's 24, so a full name stays terminated.
    char m_shoutName[25] = {};
    UINameBalloonText* m_hoverNameBalloon = nullptr;  // windows of the window manager
    UINameBalloonText* m_targetNameBalloon = nullptr;
    UITransBalloonText* m_questProgressBalloon = nullptr;
    UIPlayerGage* m_playerGauge = nullptr;
    UITransBalloonText* m_targetModeTitle = nullptr;
    UITransBalloonText* m_targetModeHint = nullptr;
    uint32_t m_lastShoutTime = 0;
    uint32_t m_questBalloonTime = 0;
    int32_t m_hoverBalloonPlaced = 0, m_targetBalloonPlaced = 0;
    int32_t m_useItemPending = 0, m_dropItemPending = 0, m_statusRequestPending = 0;
    uint32_t m_hoverBalloonActorId = 0;
    uint32_t m_menuActorId = 0;
    int32_t m_hoverBalloonW = 0, m_hoverBalloonH = 0;
    DragInfo m_drag;
    std::string m_chatRoomTitle, m_chatRoomPassword;
    int32_t m_chatRoomValues[4] = {};
    int32_t m_targetMode = 0;
    uint32_t m_targetSkillId = 0;
    uint32_t m_targetSkillExtra = 0;
    uint32_t m_targetSkillLevel = 0;
    int32_t m_illustPosition = -1;
    std::string m_illustName;
    std::string m_lastChatText;
    int32_t m_chatRepeatCount = 0;
    int32_t m_cardItemIndex = 0;
    int32_t m_targetModeTitleId = -1;
    int32_t m_nameBalloonStyle = 0;
    int32_t m_chatHistoryCount = 0;
    std::string m_chatHistory[11];
    uint32_t m_chatHistoryTime[11] = {};
    int32_t m_floodStage = 0;
    uint32_t m_floodStageTime[3] = {};
    uint32_t m_headShakeTimes[6] = {};
    int32_t m_autoAttack = 0;
    // 1 while the pending skill is of the special set.
    int32_t m_specialTarget = 0;
    // Kept by the packet handlers.
    int32_t m_handlerWords[3] = {};
    int32_t m_bossMarkX = 0, m_bossMarkY = 0;
    uint8_t m_bossMarkShown = 0;
    uint8_t m_copyNames = 0;
    uint8_t m_bgmChangePending = 0;
    UITransBalloonText* m_stateIconTooltip = nullptr;
    UITransBalloonText* m_broadcastBalloon = nullptr;
    uint32_t m_broadcastBalloonTime = 0;
    uint32_t m_replayPauseStart = 0;  // 0: never paused
    uint8_t m_dropAllowed = 0;
    // Status points still to ask for, by stat: STR, AGI, LUK, INT, VIT, DEX.
    uint8_t m_pendingStatRaises[6] = {};
    int32_t m_wheelCount = 0, m_wheelCountMax = 0;
    // From the cursor to the centre of the target it snaps to, where the targeting level is drawn.
    int32_t m_cursorNumberOffsetX = 0, m_cursorNumberOffsetY = 0;

    // The actors already asked about, which the player's own step reads.
    std::list<int32_t> m_askedActorIds;
    // Chat lines written to the log since it was opened.
    int32_t m_chatLogLines = 0;
    // The map's bounds as the world hands them over.
    int32_t m_mapBounds[4] = {};
    // The minimap zoom window (14) is open: the basic info window re-opens it after a map change.
    uint8_t m_isMinimapZoomOn = 0;
    // The flags the actors read and clear, by ActorModeFlag.
    int32_t m_actorFlags[kActorModeFlagCount] = {};
    // The dispatch's values: the time answers counted since the mode began, the result of the last
    // connect to a map server.
    int32_t m_tickCount = 0;
    int32_t m_mapServerConnected = 0;
    // Chat rooms by room id to their owner's actor id; a lookup of an unknown room enters owner 0.
    std::map<uint32_t, uint32_t> m_chatRoomOwners;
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
};

// The current mode while it is the game mode, else null.
CGameMode* CurrentGameMode();

// A skill's effect from the owner at the place: through the effect manager when it knows the id,
// else attached to the owner and sent the place. False without both, or when nothing started.
bool LaunchSkillEffectAt(int effectId, CGameActor* owner, CGameActor* place, int value);
