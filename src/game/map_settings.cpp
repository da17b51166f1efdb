// The state of a freshly entered map: the per-map tables emptied, the standard windows remade, the
// click bookkeeping reset, the map-ready request and the map's ambient effects.
#include <cstring>
#include <string_view>

#include "actor/darkness_flag.h"
#include "app/mouse_input.h"
#include "app/setup_options.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "data/tip_list.h"
#include "effect/weather_mgr.h"
#include "game/actors_by_job.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/map_names.h"
#include "game/mode_actor_names.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_chat.h"
#include "game/mode_chat_rooms.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_name_balloons.h"
#include "game/mode_raise_requests.h"
#include "game/mode_server_link.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/mode_trade_and_shop.h"
#include "game/mode_walk_and_camera.h"
#include "game/request_sender.h"
#include "game/screen_counters.h"
#include "quest/navigation/navi_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/replay_window_msgs.h"
#include "ui/snap_mgr.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

// Brings the game mode into its starting state on a map. ApplyMapSettings drives the work: it
// empties the per-map tables, rebuilds the windows, ties the path finder and navigator to the
// loaded world, resets the click and request state, and only then tells the server that the map is
// ready. Ambient effects and replay windows follow. The world, its attributes and the view must
// exist before it is called, as they are used without a test.
constexpr int kGreetingTalkType = 14;
using window_mgr_msgs::kMgrChatLine, window_mgr_msgs::kMgrShowChat;
constexpr uint32_t kWelcomeColour = 0xFFE6E6;
constexpr uint16_t kMapReadyRequest = 0x007D;
// Subtracted from the current time in ResetMapMembers to backdate the item action stamps.
constexpr uint32_t kItemActionDelayMs = 2000;
constexpr int32_t kPickTreeDepth = 1;

// The ambient kinds by map; an instance row compares the name without its instance number.
struct AmbientRow {
    // Compared with the map name exactly as given, while the instances list is compared with the
    // stripped name.
    std::initializer_list<std::string_view> maps;
    std::initializer_list<std::string_view> instances;
    // One row may launch several kinds: "1@mire" starts 1 and then 9.
    std::initializer_list<int> kinds;
};
const AmbientRow kAmbientRows[] = {
    {{"mav_vale07.rsw", "thunmar_01.rsw"}, {}, {0}},
    {{"kelt.rsw", "baekdal.rsw", "bae_dun02.rsw", "ve_shrsky.rsw", "que_shrsky.rsw", "dor_gld.rsw",
      "brw_vale02.rsw", "brw_b01.rsw", "brw_b02.rsw", "gld2_vrn.rsw", "2009qcc_03.rsw", "2009qcc_07.rsw",
      "aer1.rsw"},
     {"1@cloud", "2@cloud"},
     {1}},
    {{"thyrvane.rsw", "qcc01.rsw", "kalvar.rsw", "que_qdor01.rsw", "que_qdor02.rsw", "que_qdor03.rsw",
      "que_qdor04.rsw", "que_qdor05.rsw", "que_qmel01.rsw", "que_qmel02.rsw", "que_qmel03.rsw",
      "que_qmel04.rsw", "que_qmel05.rsw"},
     {},
     {2}},
    {{"kohlgard.rsw"}, {}, {3}},
    {{"morv_boss.rsw", "sar_vale22.rsw", "sar_vale22b.rsw"}, {"1@sand"}, {5}},
    {{"skyferry.rsw", "skyferry_01.rsw"}, {}, {4}},
    {{"1@ruin", "arc_vale01.rsw", "arc_vale02.rsw", "arc_dun01.rsw", "lum_vale01.rsw", "tesk.rsw",
      "tesk02.rsw"},
     {},
     {9}},
    {{}, {"1@mire", "2@mire"}, {1, 9}},
};
constexpr int kLavaKind = 10, kTowerSixKind = 7, kTowerFiveKind = 8, kMistKind = 9;

// The two bytes hold the request id alone, with no payload.
void SendBareRequest(uint16_t id) {
    PacketBuilder packet(id, 2);
    SendRequest(packet);
}

// The kinds of the map while the ambient-effect switch is on: the table's first match, then the
// lava and tower instances and the mist.
void LaunchMapAmbientEffects(const std::string& name) {
    CWeatherMgr& weather = g_weatherMgrObject.Object();
    const std::string stripped = StripInstancePrefix(name);
    // Only the first matching row counts. The special cases below are tested whatever the table
    // gave, so their kinds are launched in addition to the row's.
    for (const AmbientRow& row : kAmbientRows)
        if (IsNameInList(row.maps, name) || IsNameInList(row.instances, stripped)) {
            for (int kind : row.kinds) weather.LaunchByIndex(kind);
            break;
        }
    if (stripped == "1@lava") weather.LaunchByIndex(kLavaKind);
    // At most one branch of this chain runs. The bare names need their own comparisons because the
    // position test wants at least 10 characters and "5@tower" has 7.
    if (IsInstanceNameAt(name, "6@tower"))
        weather.LaunchByIndex(kTowerSixKind);
    else if (IsInstanceNameAt(name, "5@tower"))
        weather.LaunchByIndex(kTowerFiveKind);
    else if (name == "5@tower")
        weather.LaunchByIndex(kTowerFiveKind);
    else if (name == "6@tower")
        weather.LaunchByIndex(kTowerSixKind);
    else if (IsInstanceNameAt(name, "1@mist"))
        weather.LaunchByIndex(kMistKind);
    const int service = g_serviceSettings.serviceType;
    if ((service == 8 || service == 9) && name == "tiruru.rsw") weather.LaunchPalgok();
}

}  // namespace

// The order matters here: old state goes first, then windows and members are set up, and the
// server hears of it last.
void CGameMode::ApplyMapSettings() {
    RemoveBalloonText();
    Names().m_nameRecords.clear();
    InView().m_actorCells.Clear();
    Items().m_pickRequests.clear();
    Names().m_nameRequestTimes.clear();
    Menus().m_menuCommands.clear();
    Marks().m_partyMarks.clear();
    Marks().m_trackedMarks.clear();
    Names().m_pendingEmblemGuilds.clear();
    Marks().m_questIcons.clear();
    InView().m_skillUnitIds.clear();

    g_snapMgr.Clear();
    // The old windows go before MakeStandardWindows, so that the new set is not removed along with
    // them.
    g_windowMgr.RemoveGameWindows();
    g_windowMgr.SetCenterPicture(nullptr);
    MakeStandardWindows();

    m_loopCond = 1;
    m_isFadeInPending = 1;
    // The pick tree spans the whole display, from 0,0 to its current width and height.
    g_actorPickRootObject.Object().Build(kPickTreeDepth, 0, 0, g_clientContext.m_display.width,
                                         g_clientContext.m_display.height);
    // The path finder and the navigator outlive a single map, so both are pointed at the new world
    // here; otherwise they would go on working from the previous one.
    g_pathFinderObject.Object().SetAttr(m_world->m_attr);
    g_naviMgrObject.Object().AttachWorld(m_world.get());

    ResetMapMembers();
    SetListenerOrientation(m_view->m_longitude);
    SendMsg(mode_msgs::kTogglePlayerGauge, 0, 0, 0, 0);
    CLoginValues& login = g_clientContext.LoginValues();
    // The flag is cleared as soon as it is seen, so the guild reset, the friend list and the
    // welcome line happen once per login and not on each later map change.
    if (login.m_isLoginEntered) {
        login.m_isLoginEntered = 0;
        g_guildInfoObject.Object().Clear();
        if (g_serviceSettings.serviceType == 0) {
            SendMsg(mode_msgs::kTalkType, kGreetingTalkType, 0, 0, 0);
            SendMsg(mode_msgs::kFriendList, 0, 0, 0, 0);
        }
        g_windowMgr.SendMsg(kMgrShowChat, 0, 0, 0, 0);
        g_windowMgr.SendText(kMgrChatLine, GetMsgStr(msg_texts::kWelcomeMsg), kWelcomeColour, 0, 0);
    }
    g_clientContext.PlayerStatus().ClearStatBonuses();
    g_clientContext.StateResets().ClearMapLists();
    ShowTipOfTheDayOnce();
    // Sent after the tables are emptied and the members reset, so that nothing arriving in answer
    // is wiped by the steps above.
    SendBareRequest(kMapReadyRequest);
    SendKeepAlive(*this, 1);
    StartAmbientEffects();
    // The player's actor is new, but its last states stay known: a blind player's new map is dark.
    SetDarknessFromHealth(g_clientContext.PlayerStatus().m_healthState);
    g_clientContext.PlayerStatus().ClearHomunInfo();
    g_clientContext.PlayerStatus().ClearMercenaryInfo();
    g_windowMgr.FocusChatEdit();
    ApplyReplayWindows();
    g_naviMgrObject.Object().ResumeNavigation();
    Balloons().m_broadcastBalloon = nullptr;
    Balloons().m_broadcastBalloonTime = 0;
}

void CGameMode::MakeStandardWindows() {
    g_windowMgr.MakeWindow(window_ids::kBasicInfoWnd);
    g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    // The message returns the name's address as an integer, and it may be null. The null test
    // stands before strcmp, and a null name still gets the cash shop button window; only
    // "new_event.rsw" goes without it.
    const auto* mapName = reinterpret_cast<const char*>(SendMsg(mode_msgs::kMapName, 0, 0, 0, 0));
    if (!mapName || std::strcmp(mapName, "new_event.rsw") != 0)
        g_windowMgr.MakeWindow(window_ids::kCashShopCallWnd);
    const CWindowStates& windows = g_clientContext.WindowStates();
    // The open flags live in the client context, not in the windows, so a window that was open
    // before the map change is made again.
    if (windows.m_memorialDunOpen) g_windowMgr.MakeWindow(window_ids::kMemorialDunWnd);
    if (!GetReplayMgr()->IsPlayingBack()) g_windowMgr.MakeWindow(window_ids::kQuickSlotWnd);
    if (windows.m_bookingWndOpen) g_windowMgr.MakeWindow(window_ids::kSeekPartyWnd);
}

// No target, no drag, no balloon, every pending request forgotten and every time stamp now.
void CGameMode::ResetMapMembers() {
    // The clock is read once, so all the time stamps set below are equal.
    const uint32_t now = m_clock();
    m_cursorOffsetX = m_cursorOffsetY = 0;
    Walk().m_lastWalkClickTime = 0;
    // Previous position and drag start both take the current mouse position, so the first movement
    // on the new map is measured from here and not from a point on the old one.
    Walk().m_prevMouseX = Walk().m_dragStartX = g_mouse.m_x;
    Walk().m_prevMouseY = Walk().m_dragStartY = g_mouse.m_y;
    Walk().m_walkBlocked = Menus().m_uiBusyA = Menus().m_uiBusyB = 0;
    Balloons().m_hoverNameBalloon = Balloons().m_targetNameBalloon = nullptr;
    Balloons().m_questProgressBalloon = Targeting().m_targetModeTitle = Targeting().m_targetModeHint =
        Balloons().m_stateIconTooltip = nullptr;
    Balloons().m_playerGauge = nullptr;
    Balloons().m_tooltipIconId = -1;
    Balloons().m_hoverBalloonActorId = 0;
    Balloons().m_hoverBalloonW = Balloons().m_hoverBalloonH = 0;
    Balloons().m_hoverBalloonPlaced = Balloons().m_targetBalloonPlaced = 1;
    ResetDragRecord(*this);
    Menus().m_menuActorId = Targeting().m_hoverActorId = Targeting().m_targetActorId =
        Targeting().m_lastClickedActorId = 0;
    Walk().m_walkRepeatAllowed = 1;
    Chat().m_ignoreRequested = ChatRooms().m_chatJoinPending = Trade().m_tradeAddPending =
        Raises().m_skillUpPending = 0;
    Trade().m_lastTradeAmount = 0;
    // Backdating makes the 2000 ms already elapsed on arrival. The unsigned arithmetic holds near
    // zero too: with now at 500 the stamp wraps to 4294965796, and now minus the stamp is still
    // 2000.
    Items().m_lastItemActionTime = Items().m_lastTakeOffTime = now - kItemActionDelayMs;
    Items().m_useItemPending = Items().m_dropItemPending = Raises().m_statusRequestPending = 0;
    Chat().m_chatRepeatCount = 0;
    Chat().m_lastChatText.clear();
    Items().m_cardItemIndex = 0;
    Marks().m_illustPosition = -1;
    Targeting().m_targetMode = 0;
    Targeting().m_targetSkillId = 0;
    Targeting().m_targetModeTitleId = -1;
    Balloons().m_nameBalloonStyle = 0;
    LoadNameBalloonPos(*this);
    g_mouse.ClearButtons();
    // ApplyMapSettings sends a keep-alive after this reset, so the link starts with no answer
    // outstanding from the old map.
    Link().m_keepAliveAnswered = 1;
    Chat().m_emotionLock = 0;
    Link().m_keepAliveTime = Chat().m_lastEmotionTime = Walk().m_walkBlockTime =
        Names().m_lastEmblemRequestTime = Link().m_lastWindowRefreshTime = Balloons().m_questBalloonTime =
            Chat().m_lastShoutTime = ChatRooms().m_lastChatJoinTime = Trade().m_shopOpenTime = now;
    // The sizeof covers the whole array, so every pending stat raise is zeroed at once.
    std::memset(Raises().m_pendingStatRaises, 0, sizeof Raises().m_pendingStatRaises);
    Targeting().m_wheelCount = Targeting().m_wheelCountMax = 0;
}

// Once per process and never in a played-back recording.
void CGameMode::ShowTipOfTheDayOnce() {
    // A function-level static, shared by all CGameMode objects and kept across map changes.
    static bool shown = false;
    if (shown || GetReplayMgr()->IsPlayingBack()) return;
    // Set before the option is read: if tips are off on the first map, switching them on later
    // shows none until the next start. Playback returns earlier and leaves the flag alone, so a
    // later live map can still show the tip.
    shown = true;
    if (!g_setupOptions.showTipsAtStartup) return;
    g_tipList.LoadTipsOfTheDay();
    if (g_tipList.GetTipCount() > 0) g_windowMgr.MakeWindow(window_ids::kTipOfTheDayWnd);
}

void CGameMode::StartAmbientEffects() {
    CWeatherMgr& weather = g_weatherMgrObject.Object();
    // The loop left from the previous map is cleared before the new map's weather starts.
    weather.ClearLoop();
    weather.StartMapWeather(m_mapName);
    const bool on = g_clientContext.GameOptionFlags().m_isEffectOn != 0;
    const std::string_view name(m_mapName);
    // Only these two maps start or stop the loop by the effect switch. On others it stays as the
    // two calls above left it.
    if (name == "wint_vale01.rsw" || name == "wint.rsw") {
        if (on)
            weather.LaunchLoop();
        else
            weather.StopLoop();
    }
    if (on) LaunchMapAmbientEffects(m_mapName);
}

void CGameMode::ApplyReplayWindows() {
    CReplayMgr& replay = *GetReplayMgr();
    if (replay.IsPlayingBack()) {
        UIWindow* control = g_windowMgr.MakeWindow(window_ids::kReplayControlWnd);
        // The mode is read after the control window is made. The button swap needs that window,
        // but the switch to running playback happens even if it could not be made.
        if (replay.m_mode == 8) {
            if (control) control->SendMsg(nullptr, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
            replay.SetMode(CReplayMgr::kPlaybackRunning);
        }
        return;
    }
    // Mode 3 turns into active recording here, and the recording window goes back to the position
    // kept in the replay manager, as the old window was removed with the others.
    if (replay.m_mode == 3) {
        replay.SetMode(CReplayMgr::kRecording);
        if (UIWindow* record = g_windowMgr.MakeWindow(window_ids::kReplayRecControlWnd)) {
            record->Move(replay.m_recordWindowX, replay.m_recordWindowY);
            // An empty replay state, which the recording window ignores.
            record->SendMsg(nullptr, kMsgApplyReplayState, 0, 0, 0, 0);
        }
    } else if (replay.m_mode == 8) {
        replay.SetMode(CReplayMgr::kPlaybackRunning);
    }
}
