// Entering a map: the replay chunks read in playback and in no other mode, the per-map settings in
// their order, the camera's start within the map's limits, the ambient effects by map name, and the
// camera kept on leaving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "actor/game_actor.h"
#include "actor/mouse_pointer.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/text_tables.h"
#include "context/view_fog_tables.h"
#include "context/window_ids.h"
#include "core/service_settings.h"
#include "data/inventory_item.h"
#include "effect/weather_mgr.h"
#include "game/game_frame_state.h"
#include "game/mode_actor_names.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_raise_requests.h"
#include "game/mode_server_link.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "net/connection.h"
#include "platform/registry.h"
#include "render/screen_effect_state.h"
#include "replay/replay_mgr.h"
#include "replay/replay_start_state.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "support/kept_values.h"
#include "support/replay_memory.h"
#include "support/scripted_peer.h"
#include "support/test_env.h"
#include "ui/window_mgr.h"
#include "world/camera_settings.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"
#include "writers/chat_packet_writer.h"
#include "writers/game_packet_writer.h"

using testing_support::GameStage;

namespace {

class GameEntry : public testing_support::FreshStateTest {};

// The replay manager holds the demo's finished recording, opened for reading.
void OpenTheDemoRecording() {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    const std::string file = testing_support::ReadFile(std::string(demo) + "/Replay/pond_walk.qrp");
    CReplayMgr& replay = *GetReplayMgr();
    replay = CReplayMgr{};
    ASSERT_TRUE(replay.OpenStore(
        std::make_unique<MemoryReplayStore>(testing_support::ReplayBytes(file.begin(), file.end())),
        CReplayMgr::kOpenForReading));
}

// The effect ids that applying the stage's map settings launched on the player, in order.
std::vector<int> LaunchedOnThePlayer(GameStage& stage) {
    CGameActor* player = stage.game.GetPlayer();
    const size_t before = player ? player->m_effectList.size() : 0;
    stage.game.ApplyMapSettings();
    std::vector<int> launched;
    if (player)
        for (size_t i = before; i < player->m_effectList.size(); ++i)
            launched.push_back(player->m_effectList[i].effectId);
    return launched;
}

// Which of the windows the entry may make are open (the party-quest window, 159, needs the Lua
// layout that a stage lacks).
std::vector<int> OpenWindows() {
    std::vector<int> ids;
    for (int id : {0, 187, 190, 198, 204})
        if (g_windowMgr.GetWindow(id)) ids.push_back(id);
    return ids;
}

std::vector<int> MessagesSent(const testing_support::StageGame& game) {
    std::vector<int> messages;
    for (const auto& [message, arg] : game.m_sent) messages.push_back(message);
    return messages;
}

}  // namespace

// The chunk ids whose bytes the manager read, in order, told by where each chunk lies.
std::vector<int> ChunksRead(const CReplayMgr& replay) {
    std::vector<int> ids;
    const auto* memory = dynamic_cast<const MemoryReplayStore*>(replay.Store());
    if (!memory) return ids;
    for (uint32_t offset : memory->m_readOffsets)
        for (const ReplayChunkEntry& entry : replay.m_directory)
            if (entry.length != 0 && entry.offset == offset && entry.id != CReplayMgr::kHeaderChunk)
                ids.push_back(entry.id);
    return ids;
}

// Mode 6 holds a played-back recording at its start: its icons come first, the rest after the map
// settings, then the packets. The control window replaces the windows a live game has.
TEST_F(GameEntry, APlaybackReadsItsChunksInOrderAndNoOtherModeReadsAny) {
    const std::vector<int> playback = {17, 6, 4, 8, 9, 7, 10, 11, 12, 13, 21, 14, 15, 16, 22, 23, 19, 18, 20};
    std::vector<std::pair<int, testing_support::ReplayBytes>> chunks;
    for (int id = 3; id <= 23; ++id) chunks.push_back({id, {uint8_t(id)}});
    const testing_support::ReplayBytes file = testing_support::BuildReplayBytes({{0x95, 0}}, chunks);
    struct Case {
        int mode;
        std::vector<int> reads;
        std::vector<int> windows;
        int modeAfter;
    };
    const Case cases[] = {
        {6, playback, {0, 187, 190, 204}, 6},
        {7, {}, {0, 187, 190, 204}, 7},
        {8, {}, {0, 187, 190, 204}, 7},  // an ended playback runs on
        {1, {}, {0, 190, 204}, 1},
        {3, {}, {0, 190, 198, 204}, 2},  // a recording asked for at login starts here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CReplayMgr& replay = *GetReplayMgr();
        replay = CReplayMgr{};
        ASSERT_TRUE(replay.OpenStore(std::make_unique<MemoryReplayStore>(file), CReplayMgr::kOpenForReading));
        dynamic_cast<MemoryReplayStore*>(replay.Store())->m_readOffsets.clear();
        replay.m_mode = c.mode;
        replay.m_speedFactor = 4;
        replay.m_playClock = 5;
        replay.m_offset = 0;
        GameStage stage;
        stage.Enter();
        EXPECT_EQ(ChunksRead(replay), c.reads);
        EXPECT_EQ(replay.m_offset, c.mode == 6 ? replay.m_directory[CReplayMgr::kPacketChunk].offset : 0u)
            << "the packets are sought last";
        EXPECT_EQ(replay.m_speedFactor, c.mode == 6 ? 1.0f : 4.0f);
        EXPECT_EQ(replay.m_playClock, c.mode == 3 || c.mode == 8 ? 5u : 0u)
            << "counters reset but across a map change";
        EXPECT_EQ(OpenWindows(), c.windows);
        EXPECT_EQ(replay.m_mode, c.modeAfter);
    }
}

// The demo recording was made by the demo character beside the guide and the jelly, in a party of
// three with a full inventory: playing it back restores them all before its packets run.
TEST_F(GameEntry, PlayingTheDemoRecordingRestoresItsPlayerActorsPartyAndInventory) {
    ASSERT_NO_FATAL_FAILURE(OpenTheDemoRecording());
    CReplayMgr& replay = *GetReplayMgr();
    replay.m_mode = CReplayMgr::kPlaybackHeld;
    ApplyReplayStartState(replay, g_clientContext);
    GameStage stage(100, 100);
    stage.Enter();
    const CGameActor& player = *stage.game.GetPlayer();
    EXPECT_STREQ(g_clientContext.PlayerName().GetPlayerName(), "Demo");
    EXPECT_EQ(std::make_tuple(player.m_cellX, player.m_cellY, player.m_sex), std::make_tuple(80, 80, 1));
    EXPECT_EQ(g_clientContext.PlayerStatus().m_baseLevel, 19);
    for (const auto& [id, name] : {std::make_pair(110001u, "Guide"), std::make_pair(16800001u, "Jelly")}) {
        EXPECT_NE(stage.game.FindActor(id), nullptr) << name;
        EXPECT_EQ(stage.game.Names().m_actorNames[id], name);
    }
    const CPartyFriends& party = g_clientContext.PartyFriends();
    std::vector<std::string> members;
    for (const CPartyFriends::PartyMemberInfo& member : party.m_partyList) members.push_back(member.name);
    EXPECT_EQ(members, (std::vector<std::string>{"Demo", "Marrowby", "Quill"}));
    EXPECT_EQ(party.m_partyName, "Pillar Walkers");
    EXPECT_EQ(party.GetOnlinePartyCount(), 2);
    const std::vector<InventoryItem>& inventory = g_clientContext.ItemLists().m_inventory;
    ASSERT_EQ(inventory.size(), 100u);
    EXPECT_EQ(std::make_tuple(inventory.front().m_itemIndex, inventory.front().GetItemId(),
                              inventory.front().m_num),
              std::make_tuple(2, 501, 30));
    EXPECT_EQ(std::make_tuple(inventory.back().m_itemIndex, inventory.back().GetItemId()),
              std::make_tuple(101, 2201));
}

// Played back, a recording shows its own windows (no chat window in one recorded without its chat);
// once it is over the player's layout is as it was, in the running client and in the saved settings.
TEST_F(GameEntry, AReplayLeavesThePlayersWindowLayoutAsItFoundIt) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    UIRectInfo& layout = g_windowMgr.m_rectInfo;
    layout.SetDefaults();
    ASSERT_EQ(layout.m_chatWndShow, 1);
    g_windowMgr.MakeWindow(window_ids::kChatWnd);
    ASSERT_NO_FATAL_FAILURE(OpenTheDemoRecording());
    CReplayMgr& replay = *GetReplayMgr();
    replay.m_optionBlock[CReplayMgr::kChattingOption] = 0;
    // As the login mode starts the playback.
    replay.SetMode(CReplayMgr::kPlaybackHeld);
    g_windowMgr.ApplyReplayWindowState(replay.IsShortcutShown(), replay.IsChatShown());
    {
        GameStage stage;
        stage.Enter();
        EXPECT_EQ(layout.m_chatWndShow, 0) << "the recording's own windows show";
        replay.SetMode(CReplayMgr::kIdle);
    }
    g_windowMgr.RemoveAllWindows();  // the login mode's start after the replay
    EXPECT_EQ(layout.m_chatWndShow, 1);
    g_windowMgr.SaveRectInfo();
    EXPECT_EQ(platform::registry::QueryDword(platform::registry::Root::LocalMachine,
                                             "Software\\Test\\UIRectInfo", "M_CHATWNDSHOW"),
              1u);
    platform::registry::Reload();
}

// The loading screen hides the chat window for itself: the player's layout still shows it.
TEST_F(GameEntry, TheLoadingScreenHidesTheChatWithoutClosingItInTheLayout) {
    UIRectInfo& layout = g_windowMgr.m_rectInfo;
    layout.SetDefaults();
    ASSERT_EQ(layout.m_chatWndShow, 1);
    g_windowMgr.MakeWindow(window_ids::kChatWnd);
    GameStage stage;
    stage.Enter();
    EXPECT_EQ(layout.m_chatWndShow, 1);
}

TEST_F(GameEntry, TheMapSettingsAskTheirMessagesInOrderAndGreetOnlyTheFirstMapAfterTheLogin) {
    g_serviceSettings.serviceType = 0;
    g_clientContext.LoginValues().m_isLoginEntered = 1;
    GameStage stage;
    stage.Enter();
    // The world's loader asks for the map's name twice; then the settings ask for it, toggle the
    // player's gauge, and greet with a talk type and the friend list.
    EXPECT_EQ(MessagesSent(stage.game), (std::vector<int>{9, 9, 9, 41, 42, 162}));
    EXPECT_EQ(stage.game.m_sent[4].second, 14);
    EXPECT_EQ(g_clientContext.LoginValues().m_isLoginEntered, 0);
    EXPECT_EQ(g_pathFinderObject.Object().GetGridWidth(), 40) << "the path finder walks the new grid";

    // A map change in the running mode: names stay known, what the server resends is forgotten.
    testing_support::StageGame& game = stage.game;
    game.m_sent.clear();
    game.Names().m_actorNames[5] = "Kept";
    game.Names().m_nameRecords[5] = {"Kept", "", "", ""};
    game.InView().m_actorCells.Set(5, 1, 2);
    game.Names().m_pendingEmblemGuilds = {7};
    game.Targeting().m_targetMode = 2;
    game.Targeting().m_targetSkillId = 28;
    game.Items().m_drag.m_source = 8;
    game.Items().m_drag.m_itemType = 4;
    game.Raises().m_pendingStatRaises[2] = 3;
    game.Marks().m_illustPosition = 2;
    for (int& bonus : g_clientContext.PlayerStatus().m_statBonuses) bonus = 4;
    testing_support::StageClock::now = 50000;
    std::strcpy(game.m_mapName, "new_event.rsw");
    game.ApplyMapSettings();
    for (int bonus : g_clientContext.PlayerStatus().m_statBonuses)
        EXPECT_EQ(bonus, 0) << "the server resends them";
    EXPECT_EQ(MessagesSent(game), (std::vector<int>{9, 41}));
    EXPECT_EQ(OpenWindows(), (std::vector<int>{0, 204})) << "no cash-shop call on the event map";
    EXPECT_EQ(game.GetActorName(5), "Kept");
    EXPECT_TRUE(game.Names().m_nameRecords.empty());
    EXPECT_TRUE(game.InView().m_actorCells.Empty());
    EXPECT_TRUE(game.Names().m_pendingEmblemGuilds.empty());
    EXPECT_EQ(game.Targeting().m_targetMode, 0);
    EXPECT_EQ(game.Targeting().m_targetSkillId, 0u);
    EXPECT_EQ(game.Items().m_drag.m_source, 0);
    EXPECT_EQ(game.Items().m_drag.m_value2, -1);
    EXPECT_EQ(game.Items().m_drag.m_itemType, 4) << "the reset keeps the item type";
    EXPECT_EQ(game.Raises().m_pendingStatRaises[2], 0);
    EXPECT_EQ(game.Marks().m_illustPosition, -1);
    EXPECT_EQ(game.Items().m_lastItemActionTime, 48000u);
    EXPECT_EQ(game.Link().m_keepAliveTime, 50000u);
    EXPECT_EQ(game.Walk().m_walkRepeatAllowed, 1);
    EXPECT_EQ(game.m_loopCond, 1);
    EXPECT_EQ(game.m_isFadeInPending, 1);
}

// The saved latitude and distance held to the map's limits, or the fixed view's start; indoors the
// camera faces longitude 45.
TEST_F(GameEntry, TheCameraStartsWithinTheMapsLimits) {
    GameStage stage;
    stage.Enter();
    struct Case {
        bool indoor, fixedView;
        float latitude, distance;
        float startLatitude, startDistance, startLongitude;
    };
    const Case cases[] = {
        {false, false, -45, 300, -45, 300, 0}, {false, false, -80, 100, -65, 230, 0},
        {false, false, 10, 999, -25, 400, 0},  {true, false, -80, 100, -55, 230, 45},
        {true, false, 10, 999, -35, 300, 45},  {false, true, -45, 300, -40, 260, 10},
        {true, true, 10, 999, -40, 260, 10},
    };
    static const char* const kIndoor[] = {GameStage::kMapName};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        g_clientContext.TextTables().m_indoorMaps.assign(kIndoor, kIndoor + (c.indoor ? 1 : 0));
        auto& viewPoints = g_clientContext.ViewFogTables().m_viewPointTable;
        viewPoints.clear();
        if (c.fixedView)
            viewPoints.push_back(
                {GameStage::kMapName, {"230", "100", "260", "-30", "30", "10", "-30", "-60", "-40"}});
        CameraSettings& camera = g_cameraSettingsObject.Object();
        (c.indoor ? camera.m_indoorLatitude : camera.m_outdoorLatitude) = c.latitude;
        (c.indoor ? camera.m_indoorDistance : camera.m_outdoorDistance) = c.distance;
        CView& view = *stage.game.m_view;
        view.m_longitude = view.m_targetLongitude = 0;
        stage.game.InitViewForMap();
        EXPECT_EQ(stage.game.Walk().m_isOutdoor, !c.indoor);
        EXPECT_EQ(stage.game.Walk().m_hasFixedView, c.fixedView);
        EXPECT_EQ(view.m_latitude, c.startLatitude);
        EXPECT_EQ(view.m_targetLatitude, c.startLatitude);
        EXPECT_EQ(view.m_distance, c.startDistance);
        EXPECT_EQ(view.m_targetDistance, c.startDistance);
        EXPECT_EQ(view.m_longitude, c.startLongitude);
        EXPECT_EQ(camera.currentLatitude, c.startLatitude);
        EXPECT_EQ(camera.currentDistance, c.startDistance);
    }
}

TEST_F(GameEntry, AmbientEffectsFollowTheMapNameWhileTheSwitchIsOn) {
    GameStage stage;
    stage.Enter();
    struct Case {
        const char* map;
        bool switchOn;
        int service;
        std::vector<int> effects;
        bool fireworks;
    };
    const Case cases[] = {
        {"1@mire", true, 0, {230, 945}, false},  {"0011@mire", true, 0, {230, 945}, false},
        {"kohlgard.rsw", true, 0, {515}, false}, {"thunmar_01.rsw", true, 0, {229}, false},
        {"0011@sand", true, 0, {592}, false},    {"0015@tower", true, 0, {698}, false},
        {"5@tower", true, 0, {698}, false},      {"0016@tower", true, 0, {697}, false},
        {"6@tower", true, 0, {697}, false},      {"0011@mist", true, 0, {945}, false},
        {"0011@lava", true, 0, {1045}, false},   {"5@tower", false, 0, {}, false},
        {"1@mire", false, 0, {}, false},         {"tiruru.rsw", true, 8, {}, true},
        {"tiruru.rsw", true, 0, {}, false},      {"unlisted.rsw", true, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        g_serviceSettings.serviceType = c.service;
        g_clientContext.GameOptionFlags().m_isEffectOn = c.switchOn;
        std::strcpy(stage.game.m_mapName, c.map);
        std::vector<int> expected = c.effects;
        if (c.fireworks) {
            expected.push_back(301);
            expected.insert(expected.end(), 160, 297);
        }
        EXPECT_EQ(LaunchedOnThePlayer(stage), expected);
    }
}

// The snow loop of the winter maps starts with the switch on; a map change forgets the tracked one.
TEST_F(GameEntry, TheWinterLoopStartsOnlyOnTheWinterMapsWithTheSwitchOn) {
    GameStage stage;
    stage.Enter();
    const std::tuple<const char*, bool, std::vector<int>> cases[] = {{"wint.rsw", true, {162}},
                                                                     {"wint.rsw", false, {}},
                                                                     {"plainfield.rsw", true, {}},
                                                                     {"wint_vale01.rsw", true, {162}}};
    for (const auto& [map, switchOn, effects] : cases) {
        SCOPED_TRACE(map);
        g_clientContext.GameOptionFlags().m_isEffectOn = switchOn;
        std::strcpy(stage.game.m_mapName, map);
        EXPECT_EQ(LaunchedOnThePlayer(stage), effects);
        EXPECT_EQ(g_weatherMgr.GetLoopEffect() != nullptr, !effects.empty());
    }
}

TEST_F(GameEntry, LeavingKeepsTheCameraInThePairOfItsMap) {
    CameraSettings& camera = g_cameraSettingsObject.Object();
    for (const bool outdoor : {true, false}) {
        SCOPED_TRACE(outdoor);
        camera.m_outdoorLatitude = camera.m_indoorLatitude = -45;
        camera.m_outdoorDistance = camera.m_indoorDistance = 300;
        camera.currentLatitude = -30;
        camera.currentDistance = 350;
        CGameMode game;
        game.Walk().m_isOutdoor = outdoor;
        game.OnExit();
        EXPECT_EQ(camera.m_outdoorLatitude, outdoor ? -30 : -45);
        EXPECT_EQ(camera.m_outdoorDistance, outdoor ? 350 : 300);
        EXPECT_EQ(camera.m_indoorLatitude, outdoor ? -45 : -30);
        EXPECT_EQ(camera.m_indoorDistance, outdoor ? 300 : 350);
    }
}

TEST_F(GameEntry, EnteringNamesThePlayerAndTheMiniMapAfterTheMap) {
    g_clientContext.PlayerStatus().m_accountId = 2000001;
    g_clientContext.PlayerName().SetPlayerName("A_player_name_of_30_letters__");
    GameStage stage;
    stage.game.Names().m_actorNames[2000001] = "";
    stage.Enter();
    EXPECT_EQ(stage.game.GetActorName(2000001), "A_player_name_of_30_lett") << "at most 24 characters";
    EXPECT_STREQ(stage.game.m_mapName, "stage.rsw");
    EXPECT_STREQ(stage.game.m_miniMapPath, "유저인터페이스\\map\\stage.bmp");
    ASSERT_NE(stage.game.m_mousePointer, nullptr);
    EXPECT_EQ(stage.game.m_world->m_ownedObjects.back(), stage.game.m_mousePointer);
    EXPECT_EQ(stage.game.Marks().m_bossMarkX, -1);
}

// The mini-map switches come from the options on entering and go back on leaving, so the option
// file keeps what the player last chose.
TEST_F(GameEntry, TheMiniMapSwitchesComeFromTheOptionsAndGoBackOnLeaving) {
    COptions& options = g_clientContext.Options();
    GameFrameState& frame = g_gameFrameStateObject.Object();
    options.m_isShowMiniMap = 1;
    options.m_isShowTownMarks = 0;
    frame.townMarksShown = 1;
    GameStage stage;
    stage.Enter();
    EXPECT_EQ(frame.miniMapShown, 1);
    EXPECT_EQ(frame.townMarksShown, 0);

    frame.miniMapShown = 0;
    frame.townMarksShown = 1;
    stage.game.OnExit();
    EXPECT_EQ(options.m_isShowMiniMap, 0);
    EXPECT_EQ(options.m_isShowTownMarks, 1);
}

// Names from the server are copied into their fields bounded; the stem drops the last four
// characters, whatever they are.
TEST_F(GameEntry, MapNamesAreCutToTheirFields) {
    const std::string folder = "유저인터페이스\\map\\";
    const std::string longName(45, 'm');
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"abc", "abc", folder + ".bmp"},
        {"abcd", "abcd", folder + ".bmp"},
        {"abcde", "abcde", folder + "a.bmp"},
        {longName, longName.substr(0, 39), (folder + longName.substr(0, 35) + ".bmp").substr(0, 59)},
    };
    const testing_support::BoxRecorder boxes;  // none of these maps exists
    for (const auto& [name, kept, path] : cases) {
        GameStage stage;
        stage.game.OnInit(name.c_str());
        EXPECT_EQ(stage.game.m_mapName, kept);
        EXPECT_EQ(stage.game.m_miniMapPath, path);
    }
}

// A map that cannot be loaded sends the player back to the login screens, and the map server's
// connection goes with the map: the login opens its own.
TEST_F(GameEntry, AMapThatFailsToLoadClosesTheMapConnection) {
    testing_support::ScriptedPeer map({});
    const ServerAddress address = map.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    const testing_support::BoxRecorder boxes;
    testing_support::KeptValues kept;
    kept.Keep(g_modeHost.m_nextModeNumber) = 1;
    GameStage stage;
    stage.game.OnInit("nowhere.rsw");
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 0);
    EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket);
}

// Status 34 turns the screen over until it ends: a new map's mode gives its player the status again,
// unless a move to another map server has run the effect past its value, which then ends it.
TEST_F(GameEntry, TheTurnedScreenOutlivesAMapButNotAMoveToAnotherServer) {
    constexpr uint32_t kPlayerId = 2000001;
    g_clientContext.PlayerStatus().m_accountId = kPlayerId;
    {
        GameStage stage;
        stage.Enter();
        testing_support::HandlePacket(
            stage.game, chat_packets::Fixed(0x196, 9, {{2, 2, 34}, {4, 4, kPlayerId}, {8, 1, 1}}));
        EXPECT_EQ(g_screenEffectState.counter, 10000);
        EXPECT_EQ(g_screenEffectState.kind, 2);
    }
    {
        GameStage stage;
        stage.Enter();
        EXPECT_EQ(g_screenEffectState.counter, 10000) << "the new map keeps it";
        const std::string change = game_packets::MapServerChange("far_field.gat", 7, 8, 0x0100007f, 6121);
        testing_support::PlayBackPackets(*GetReplayMgr(),
                                         {std::vector<uint8_t>(change.begin(), change.end())});
        stage.game.ProcessPackets();
        GetReplayMgr()->SetMode(CReplayMgr::kIdle);
        EXPECT_EQ(g_screenEffectState.counter, 10001);
    }
    GameStage stage;
    stage.Enter();
    EXPECT_EQ(g_screenEffectState.counter, 0) << "the other server's map ends it";
}
