// The game mode's life: construction, the entry sequence with its loading screen, the run loop and
// the exit sequence.
#include "game/game_mode.h"

#include <algorithm>
#include <cstring>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "actor/mouse_pointer.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/service_settings.h"
#include "effect/framework/effect_mgr.h"
#include "game/actors_by_job.h"
#include "game/chat_log_file.h"
#include "game/drag_records_and_switches.h"
#include "game/game_frame_state.h"
#include "game/map_names.h"
#include "game/map_steps.h"
#include "game/mode_actor_names.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_chat.h"
#include "game/mode_chat_rooms.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_music.h"
#include "game/mode_name_balloons.h"
#include "game/mode_raise_requests.h"
#include "game/mode_server_link.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/mode_trade_and_shop.h"
#include "game/mode_walk_and_camera.h"
#include "game/overlays.h"
#include "game/replay_state_chunk_ids.h"
#include "game/replay_state_steps.h"
#include "game/talk_type_steps.h"
#include "net/connection.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "quest/navigation/navi_mgr.h"
#include "render/scene_renderer.h"
#include "render/screen_effect_state.h"
#include "render/texture_cache.h"
#include "replay/replay_mgr.h"
#include "res/resource_cache.h"
#include "ui/skill_use_levels.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "world/camera_settings.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

constexpr int kChatNameTalkType = 18;
constexpr int kInstallPathService = 15;
constexpr int kAdminListKind = 7;
constexpr uint32_t kChatLineColour = 0x00FFFF;
constexpr uint16_t kCashCategoriesRequest = 0x08C9;
constexpr int kClockStatus = 34, kCountdownClock = 2;
constexpr int kClockMaxValue = 10000;
constexpr size_t kPlayerNameLength = 24;
constexpr char kMiniMapFolder[] = "유저인터페이스\\map\\";
constexpr size_t kExtensionLength = 4;
// The state chunks a played-back recording holds, read in this order after the map settings:
// the client context's, then the mode's own, then the navigation's and the window manager's.
constexpr int kContextChunks[] = {6, 4, 8, 9, 7, 10, 11, 12, 13};
constexpr int kStateIconChunk = 17, kEmblemChunk = 21, kActorChunk = 14, kItemChunk = 15,
              kSkillUnitChunk = 16, kModeFlagChunk = 22, kNavigationChunk = 23, kWindowOptionChunk = 19,
              kWindowStateChunk = 18, kWindowEmptyChunk = 20;

// The text cut to fit the buffer with its terminator; the rest of the buffer zeroed.
template <size_t N>
void CopyBounded(char (&buffer)[N], std::string_view text) {
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(buffer, text.data(), n);
    std::memset(buffer + n, 0, N - n);
}

// The mini-map picture of a map: its name without the last four characters, whatever they are.
std::string MiniMapPathOf(std::string_view mapName) {
    const size_t stem = mapName.size() > kExtensionLength ? mapName.size() - kExtensionLength : 0;
    return std::string(kMiniMapFolder) + std::string(mapName.substr(0, stem)) + ".bmp";
}

}  // namespace

CGameMode* CurrentGameMode() { return static_cast<CGameMode*>(g_modeHost.GetGameMode()); }

CGameMode::CGameMode()
    : m_chat(std::make_unique<ModeChat>()),
      m_chatRooms(std::make_unique<ModeChatRooms>()),
      m_targeting(std::make_unique<ModeTargeting>()),
      m_balloons(std::make_unique<ModeNameBalloons>()),
      m_names(std::make_unique<ModeActorNames>()),
      m_trade(std::make_unique<ModeTradeAndShop>()),
      m_items(std::make_unique<ModeItemRequests>()),
      m_raises(std::make_unique<ModeRaiseRequests>()),
      m_marks(std::make_unique<ModeMapMarks>()),
      m_walk(std::make_unique<ModeWalkAndCamera>()),
      m_music(std::make_unique<ModeMusic>()),
      m_menus(std::make_unique<ModeMenusAndTalk>()),
      m_link(std::make_unique<ModeServerLink>()),
      m_inView(std::make_unique<ModeActorsInView>()) {}
CGameMode::~CGameMode() = default;

uint32_t CGameMode::DefaultClock() { return platform::NowMs(); }

void CGameMode::OnInit(const char* mapName) {
    Chat().m_chatHistoryCount = 0;
    Music().m_bgmChangePending = 0;
    std::string& ownName = Names().m_actorNames[g_clientContext.PlayerStatus().m_accountId];
    if (ownName.empty())
        ownName = std::string(g_clientContext.PlayerName().GetPlayerName()).substr(0, kPlayerNameLength);
    Marks().m_bossMarkX = Marks().m_bossMarkY = -1;
    Marks().m_bossMarkShown = 0;
    Chat().m_copyNames = 0;
    const COptions& options = g_clientContext.Options();
    GameFrameState& frame = g_gameFrameStateObject.Object();
    frame.miniMapShown = options.m_isShowMiniMap;
    frame.townMarksShown = options.m_isShowTownMarks;
    frame.shopAnswerDue = 0;
    CReplayMgr& replay = *GetReplayMgr();
    // A played-back recording's state icons are read before the world exists; its other chunks
    // after the map settings.
    if (replay.IsPlaybackHeld()) ReadReplayStateIcons(*this, replay.ReadChunk(kStateIconChunk));
    g_clientContext.IdClasses().ResetViewIds();

    m_world = std::make_unique<CWorld>();
    m_world->m_gameMode = this;
    m_view = std::make_unique<CView>();
    m_view->m_world = m_world.get();
    // A new world hides the battleground scores (they sit above the world's floor).
    for (int32_t& score : g_clientContext.PlayerStatus().m_battleScores) score = -1;
    const std::string_view name = mapName ? mapName : "";
    CopyBounded(m_mapName, name);
    CopyBounded(m_miniMapPath, MiniMapPathOf(m_mapName));
    ShowLoadingScreen();

    m_view->Reset();
    m_world->LoadWorld();
    if (!m_world->IsLoaded()) {
        // The error box has been shown; an empty world would leave the camera and the path searches
        // without a ground or grid, so the player goes back to the login screens instead.
        ReturnToLoginMode();
        return;
    }
    InitViewForMap();
    CreateTargetMarker(*this);
    StartMapMusicAndColours();
    replay.ResetCounters();
    ApplyMapSettings();
    for (const std::string& chatName : g_clientContext.PartyFriends().GetChatNameList()) {
        TalkArgs args;
        args.text[0] = chatName.c_str();
        ProcessTalkType(*this, kChatNameTalkType, &args);
    }
    ResetFrameTimer();
    Targeting().m_autoAttack = 0;
    Chat().m_floodStage = 0;
    std::fill(std::begin(Chat().m_headShakeTimes), std::end(Chat().m_headShakeTimes), 0u);
    if (g_clientContext.GameOptionFlags().m_isAutoSaveChat &&
        g_clientContext.PlayerStatus().IsListedAdministrator(kAdminListKind))
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, "Now Auto chat Save System is ENABLED.",
                             kChatLineColour, 0, 0);
    g_clientContext.ResourceNames().ScaleMapPositions();
    if (g_clientContext.ItemLists().GetCashCategoryCount(0) == 0) {
        PacketBuilder request(kCashCategoriesRequest, 2);
        std::vector<uint8_t> bytes = request.Take();
        GetConnection()->SendPacket(static_cast<int>(bytes.size()), bytes.data());
    }
    if (replay.IsPlaybackHeld()) ApplyReplayEntryChunks();
    // The guild page's making step leaves its values in place for the guild windows.
    g_windowMgr.MakeWindow(window_ids::kGuildWnd);
    g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    // The turned screen of status 34 outlives the mode: the new player takes it on again, unless a
    // move to another server has run it past its value.
    if (g_screenEffectState.kind == kCountdownClock)
        if (CGameActor* player = GetPlayer())
            player->SendMsg(nullptr, actor_msgs::kStatusOnOff, kClockStatus,
                            g_screenEffectState.counter >= 1 && g_screenEffectState.counter <= kClockMaxValue,
                            0, 0);
}

// Opaque black with the loading window on it, drawn once before the map loads.
void CGameMode::ShowLoadingScreen() {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (renderer) renderer->ClearFrame(true);
    g_windowMgr.InvalidateAllWindows();
    g_windowMgr.SetCenterPicture(nullptr);
    g_windowMgr.RemoveGameWindows();
    // Hidden for the loading only: the player's layout still shows it.
    g_windowMgr.HideChatWindow();
    g_windowMgr.MakeWindow(window_ids::kLoadingWnd);
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrLoadingText, 0, 0, 0, 0);
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    if (renderer && renderer->DrawFrame()) renderer->Flip(false);
}

int32_t CGameMode::GetAttackRange() const { return g_clientContext.PlayerStatus().m_attackRange; }

// The map's music (played when the music switch is on), the sound room, the frame's background
// colour and the fog.
void CGameMode::StartMapMusicAndColours() {
    Music().m_bgmName = g_clientContext.ResourceNames().GetMapBgm(m_mapName);
    if (g_clientContext.GameOptionFlags().m_isBgmOn) PlayBgm(Music().m_bgmName, 0);
    SetSoundRoomType(0);
    if (g_sceneRendererState.renderer)
        g_sceneRendererState.renderer->m_backColor = GetMapBackgroundColor(m_mapName);
    ApplyMapFog(g_clientContext.GameOptionFlags().m_isFogOn != 0);
}

void CGameMode::ApplyReplayEntryChunks() {
    CReplayMgr& replay = *GetReplayMgr();
    replay.m_speedFactor = 1.0f;
    for (int chunk : kContextChunks) ReadReplayStateChunk(chunk, replay.ReadChunk(chunk));
    ReadReplayEmblems(*this, replay.ReadChunk(kEmblemChunk));
    ReadReplayActors(*this, replay.ReadChunk(kActorChunk));
    ReadReplayItems(*this, replay.ReadChunk(kItemChunk));
    ReadReplaySkillUnits(*this, replay.ReadChunk(kSkillUnitChunk));
    ReadReplayModeFlags(*this, replay.ReadChunk(kModeFlagChunk));
    g_naviMgrObject.Object().ReadState(replay.ReadChunk(kNavigationChunk));
    g_windowMgr.ApplyReplayOptionBlock(replay.ReadChunk(kWindowOptionChunk));
    g_windowMgr.ApplyReplayState(replay.ReadChunk(kWindowStateChunk));
    UIWindowMgr::SkipReplayBlock(replay.ReadChunk(kWindowEmptyChunk));
    replay.SeekToPackets();
    Link().m_replayPauseStart = 0;
    if (g_windowMgr.GetWindow(window_ids::kChatWnd))
        g_windowMgr.ShowWindow(window_ids::kChatWnd, replay.IsChatShown());
}

int CGameMode::Run() { return RunLoop(AfterFrame::WaitForNextFrame); }

void CGameMode::OnChangeState(int) {}

void CGameMode::OnExit() {
    StopReplayRecording();
    StopAllSamples();
    if (m_world) m_world->Clear();
    g_pathFinderObject.Object().SetAttr(nullptr);
    g_naviMgrObject.Object().DetachWorld();
    m_mousePointer = nullptr;
    m_world.reset();
    if (m_view) m_view->OnDelete();
    m_view.reset();
    g_actorPickRootObject.Object().ClearObjects();
    CResourceCache& cache = CResourceCache::GetInstance();
    for (const char* extension : {"rsm", "rsw", "gat"}) cache.UnloadUnused(extension);
    cache.PurgeExpired();
    g_textureCache.PurgeUnused();
    if (CSceneRenderer* renderer = g_sceneRendererState.renderer) {
        renderer->ClearLists();
        renderer->ReleaseTexturePages();
    }
    {
        // One save of the settings for the three, each a write and two syncs of the file on its own.
        const platform::registry::Batch batch;
        g_windowMgr.SaveShortcutSlots();
        SaveSkillUseLevels(g_clientContext.LoginValues().m_playerSlot);
        SaveNameBalloonPos(*this);
    }
    if (g_serviceSettings.serviceType == kInstallPathService) WriteInstallPath();
    CameraSettings& camera = g_cameraSettingsObject.Object();
    (Walk().m_isOutdoor ? camera.m_outdoorLatitude : camera.m_indoorLatitude) = camera.currentLatitude;
    (Walk().m_isOutdoor ? camera.m_outdoorDistance : camera.m_indoorDistance) = camera.currentDistance;
    if (g_clientContext.GameOptionFlags().m_isAutoSaveChat) CloseChatLog();
    // The switches go back to the options, which the option file keeps at shutdown.
    COptions& options = g_clientContext.Options();
    options.m_isShowMiniMap = g_gameFrameStateObject.Object().miniMapShown != 0;
    options.m_isShowTownMarks = g_gameFrameStateObject.Object().townMarksShown != 0;
    if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->Clear();
}

void CGameMode::SetMapBounds(int32_t b3, int32_t b4, int32_t b1, int32_t b2) {
    Walk().m_mapBounds[0] = b3;
    Walk().m_mapBounds[1] = b4;
    Walk().m_mapBounds[2] = b1;
    Walk().m_mapBounds[3] = b2;
}

void CGameMode::ShowLoadProgress(int32_t percent) {
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrLoadingText, percent, 0, 0, 0);
    if (g_sceneRendererState.renderer) {
        g_windowMgr.BeginFrame();
        g_windowMgr.OnDraw();
        if (g_sceneRendererState.renderer->DrawFrame()) g_sceneRendererState.renderer->Flip(false);
    }
    ProcessMessages();
}
