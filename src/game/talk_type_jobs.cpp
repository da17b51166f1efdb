// The chat commands that do a small job of their own: ignores, stand and sit, the position line,
// volumes, help, the emotion list, the greeting, head turns, name balloons, window toggles, the
// browser, navigation and the sets of switches.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/navigation.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/lua_call_loop.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "game/chat_packets.h"
#include "game/game_mode.h"
#include "game/mode_chat.h"
#include "game/mode_name_balloons.h"
#include "game/packed_cells.h"
#include "game/request_sender.h"
#include "game/talk_type_steps.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/web_browser.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Carries out chat commands that need more than flipping a switch, from packets and notices to
// windows and navigation. RunLocalTalkType is the entry: it offers the talk type to RunIgnore
// first, then picks a helper or a short inline action, and its result tells the caller whether the
// number was handled here, not whether the action succeeded. Command sets go back through the
// current mode as separate talk-type messages, so their members are carried out by whatever
// handles those numbers. State that outlives a call sits in the game mode, the client context and
// the window manager.
constexpr size_t kIgnoreNameField = 24;
constexpr uint32_t kHelpColour = 0xFFFF64, kGreetingColour = 0x1EFFFF;
constexpr int kMaxHelpLines = 1000;
constexpr int kSitState = 6;
constexpr uint32_t kShakeSpanMinMs = 1500, kShakeSpanMaxMs = 3000;

// Sends the numbers in list order, without texts. The sets used below name switches that
// talk_type_switches.cpp flips rather than forces on, so members that differ beforehand still
// differ afterwards. The current mode is read again for each number.
void RunSet(std::initializer_list<int> talkTypes) {
    for (int talkType : talkTypes)
        if (g_modeHost.m_curMode) g_modeHost.m_curMode->SendMsg(mode_msgs::kTalkType, talkType, 0, 0, 0);
}

// Each pair of talk types shares one packet and differs only in its last byte, 0 for the lower
// number and 1 for the higher. True means the number belongs here, even when no packet went out.
bool RunIgnore(CGameMode& game, int talkType, const std::string& name) {
    switch (talkType) {
        case 15: {
            PacketBuilder packet(0x00D3, 2);
            SendRequest(packet);
            return true;
        }
        case 16:
        case 17: {
            game.Chat().m_ignoreRequested = 1;
            PacketBuilder packet(0x00D0, 3);
            packet.U8(2, talkType == 17);
            SendRequest(packet);
            // The local chat names and blocked ids are emptied as soon as the request is sent,
            // without waiting for an answer.
            if (talkType == 17) {
                g_clientContext.PartyFriends().ClearChatNames();
                g_clientContext.PartyFriends().ClearBlockedIds();
            }
            return true;
        }
        case 18:
        case 19: {
            game.Chat().m_ignoreRequested = 1;
            game.Chat().m_ignoreName = name;
            // A name of exactly 24 bytes still fits the field; a longer one sends nothing but
            // still counts as handled.
            if (name.size() > kIgnoreNameField) return true;
            // 27 bytes: the packet id in 0 and 1, the name in 2 to 25, the flag in 26.
            PacketBuilder packet(0x00CF, 27);
            packet.Text(2, name, kIgnoreNameField);
            packet.U8(26, talkType == 19);
            SendRequest(packet);
            return true;
        }
        case 181:
        case 182: {
            PacketBuilder packet(0x02C8, 3);
            packet.U8(2, talkType == 182);
            SendRequest(packet);
            return true;
        }
        default: return false;
    }
}

void ShowPosition(CGameMode& game) {
    CGameActor* player = game.GetPlayer();
    if (!player) return;
    int32_t x = 0, y = 0;
    game.WorldToCell(player->m_pos.x, player->m_pos.z, &x, &y);
    std::string name = game.m_mapName;
    // Cuts the four-character extension, so wint.rsw is shown as wint. The display name below is
    // looked up with the full name.
    if (name.size() > 4) name.resize(name.size() - 4);
    const char* shown = g_clientContext.ResourceNames().GetMapDisplayName(game.m_mapName);
    const std::string text = FormatStr("%s(%s) : %d, %d", shown ? shown : "", name.c_str(), x, y);
    ClearChatLine();
    ShowChatNotice(text.c_str());
    if (g_serviceSettings.serviceType != 10)
        g_windowMgr.SendText(window_mgr_msgs::kMgrOtherKindChatLine, text.c_str(), kNoticeColour, 0, 0);
}

// The number is read in base 10 and held to 0..127: "200" gives 127, "-5" gives 0, and text
// without a leading number also gives 0, which is silence. Digits beyond the range of long long
// saturate in strtoll and so end at a limit too.
void SetVolume(int talkType, const std::string& text) {
    const int volume =
        static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), 0, 127));
    // Talk type 12 sets the plain and the 3D effect volume together. Talk type 13 sets the music
    // and also stores its volume in the options.
    if (talkType == 12) {
        SetEffectVolume(volume);
        Set3dEffectVolume(volume);
    } else {
        g_clientContext.Options().m_bgmVolume = volume;
        SetBgmVolume(volume);
    }
    ShowChatNotice(
        FormatStr("%s %d",
                  GetMsgStr(talkType == 12 ? msg_texts::kSoundVolumeText : msg_texts::kMusicVolumeText),
                  volume)
            .c_str());
    RefreshOptionWindow();
}

void ShowHelp() {
    ClearChatLine();
    CLuaCallLoop loop(g_clientContext.LuaDataFiles().GetLuaHost());
    int count = 0;
    // A failed call leaves no help lines, but a closing tip can still follow.
    if (!loop.Call("GetTableSizeForC", "s>d", "HelpMsgStr", &count)) count = 0;
    // The script counts its lines from 1. The cap bounds the loop whatever size the script
    // reports, and a loop that has ended stops it early.
    for (int i = 1; i <= std::min(count, kMaxHelpLines) && !loop.Ended(); ++i) {
        const char* line = nullptr;
        if (loop.Call("getHelpMsg", "d>s", i, &line) && line && *line) ShowChatNotice(line, kHelpColour);
    }
    // Each test draws a new random number, so the chances chain: about 40% for the sit and zoom
    // pair, 24% for the view tip (0.6 * 0.4), 24% for the macro tip (0.36 * 2/3) and 12% for no
    // tip.
    if (std::rand() % 10 < 4) {
        ShowMsgNotice(msg_texts::kHelpSitMsg, kHelpColour);
        ShowMsgNotice(msg_texts::kHelpZoomMsg, kHelpColour);
    } else if (std::rand() % 5 <= 1) {
        ShowMsgNotice(msg_texts::kHelpTurnViewMsg, kHelpColour);
    } else if (std::rand() % 3 != 2) {
        ShowMsgNotice(msg_texts::kHelpChatMacroMsg, kHelpColour);
    }
}

void ShowEmotionList() {
    ShowMsgNotice(msg_texts::kHelpLine5Msg, kHelpColour);
    ShowMsgNotice(msg_texts::kHelpHeartMsg, kHelpColour);
    // Both ranges include their ends, 19 and then 12 messages, so the numbers in the message table
    // must stay contiguous.
    for (int n = 555; n <= 573; ++n) ShowMsgNotice(n, kHelpColour);
    for (int n = 772; n <= 783; ++n) ShowMsgNotice(n, kHelpColour);
}

// The first argument only decides between the plain greeting and one with text; what is sent is
// the whole chat line, not that argument.
void Greet(const std::string& first) {
    // Each whisper of the greeting takes the chat text in turn: the typed text is kept first.
    const std::string input = g_windowMgr.m_chatText;
    std::string line;
    if (first.empty()) {
        g_clientContext.PartyFriends().SendHiToFriends(nullptr);
        line = "[ To Friends ] : (Hi) *^_^*";
    } else {
        g_clientContext.PartyFriends().SendHiToFriends(input.c_str());
        // The charset tag is added only to the line shown locally, and only when the service type
        // is not 0.
        line = "[ To Friends ] : (Hi) " + (g_serviceSettings.serviceType == 0 ? input : CharsetTag() + input);
    }
    ShowChatNotice(line.c_str(), kGreetingColour);
}

void ShakeHead(CGameMode& game) {
    CGameActor* player = game.GetPlayer();
    if (!player) return;
    // Alternates between 2 and 1; any other value goes to 2 first.
    player->m_curMotion = player->m_curMotion == 2 ? 1 : 2;
    game.SendMsg(mode_msgs::kTurnRequest, AngleToDirection(player->m_angle), player->m_curMotion, 0, 0);
    if (player->m_state != kSitState) return;
    uint32_t* times = game.Chat().m_headShakeTimes;
    // Keeps the times of the last six turns made while seated, oldest first: the older five move
    // down one slot and the newest goes into slot 5.
    std::move(times + 1, times + 6, times);
    times[5] = game.m_clock();
    const uint32_t span = times[5] - times[0];
    // Six turns span five gaps: 400 ms apart gives 2000 and counts as a shake, 200 ms apart gives
    // 1000 and does not. The unsigned difference stays right when the clock wraps.
    if (span > kShakeSpanMinMs && span < kShakeSpanMaxMs) {
        game.SendMsg(mode_msgs::kHeadShake, 0, 0, 0, 0);
        // Clearing the times makes the next shake need six new turns, since a zero in slot 0 makes
        // the span the clock value itself, normally far above the limit.
        std::fill(times, times + 6, 0u);
    }
}

void Turn(CGameMode& game, float degrees) {
    CGameActor* player = game.GetPlayer();
    if (!player) return;
    player->m_angle += degrees;
    // One correction is enough for steps of 45 from an angle within 0 to 360: 350 + 45 becomes 35,
    // and 20 - 45 becomes 335.
    if (player->m_angle >= 360) player->m_angle -= 360;
    if (player->m_angle < 0) player->m_angle += 360;
    game.SendMsg(mode_msgs::kTurnRequest, AngleToDirection(player->m_angle), 0, 0, 0);
}

// Talk type 42 opens or closes the tip window. Talk type 23 depends on which shop window is open:
// the player's own shop refuses with an error box, a shop still being set up gets the open-shop
// message, and otherwise the chat room window is made.
void ToggleWindows(CGameMode& game, int talkType) {
    if (talkType == 42) {
        if (g_windowMgr.GetWindow(window_ids::kTipOfTheDayWnd))
            g_windowMgr.DeleteWindow(window_ids::kTipOfTheDayWnd);
        else
            g_windowMgr.MakeWindow(window_ids::kTipOfTheDayWnd);
    } else if (g_windowMgr.GetWindow(window_ids::kMerchantItemMyShopWnd)) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kShopAndChatMsg), 0, 1, 0, 0, "메시지", 280, 120);
    } else if (g_windowMgr.GetWindow(window_ids::kMerchantShopMakeWnd)) {
        game.SendMsg(mode_msgs::kOpenOwnShop, 0, 0, 0, 0);
    } else {
        g_windowMgr.MakeWindow(window_ids::kChatRoomMakeWnd);
    }
}

void Navigate(int talkType, const TalkArgs& args) {
    CNaviMgr& navi = g_naviMgrObject.Object();
    const auto [x, y] = CNaviMgr::ParseNaviPos(args.text[1]);
    bool scroll = false, zobe = false, plane = false;
    // Only 209 carries an options text; 208 counts as parsed and leaves the three flags unused.
    const bool parsed = talkType != 209 || CNaviMgr::ParseNaviOptions(args.text[2], scroll, zobe, plane);
    if (!parsed || (x == -1 && y == -1)) {
        navi.ShowNaviMessage(-100, 1);
        return;
    }
    NaviStartInfo info;
    info.m_mapName = args.text[0];
    // The options are bits: zobe 1, scroll 2, plane 4, so zobe with scroll gives 3. The fixed 5 of
    // 208 means zobe and plane without scroll.
    info.m_options = talkType == 209 ? (zobe ? 1 : 0) + (scroll ? 2 : 0) + (plane ? 4 : 0) : 5;
    info.m_noWindow = 1;
    info.m_x = x;
    info.m_y = y;
    info.m_id = 1002;
    navi.StartNavigation(std::move(info));
}

}  // namespace

bool RunLocalTalkType(CGameMode& game, int talkType, const TalkArgs& args) {
    // The ignore commands come first, as the switch below has no cases for them and would answer
    // false.
    if (RunIgnore(game, talkType, args.text[0])) return true;
    switch (talkType) {
        case 114: RunSet({112, 107, 108, 140}); break;
        case 137: RunSet({112, 107, 108, 119, 120, 140}); break;
        case 165: RunSet({112, 107, 108, 140, 164, 134, 166}); break;
        case 121: RunSet({119, 120}); break;
        case 21:
        case 22:
            if (CGameActor* player = game.GetPlayer())
                player->SendMsg(nullptr, talkType == 21 ? actor_msgs::kSitOrStand : actor_msgs::kSitOrStand2,
                                0, 0, 0, 0);
            break;
        case 9: ShowPosition(game); break;
        case 12:
        case 13: SetVolume(talkType, args.text[0]); break;
        case 14: ShowHelp(); break;
        case 86: ShowEmotionList(); break;
        case 150: Greet(args.text[0]); break;
        case 109: ShakeHead(game); break;
        case 110: Turn(game, 45); break;
        case 111: Turn(game, -45); break;
        // Steps through styles 0 to 3 and back to 0, while talk type 92 turns any non-zero style
        // into 0 and 0 into 1.
        case 89: game.Balloons().m_nameBalloonStyle = (game.Balloons().m_nameBalloonStyle + 1) % 4; break;
        case 92: game.Balloons().m_nameBalloonStyle = game.Balloons().m_nameBalloonStyle == 0 ? 1 : 0; break;
        case 42:
        case 23: ToggleWindows(game, talkType); break;
        case 204:
            // Only shows or hides a browser that already exists; talk type 207 is the one that
            // asks the window manager for one.
            if (CWebBrowser* browser = g_windowMgr.m_mainBrowser) browser->SetShow(!browser->IsShown());
            break;
        case 207:
            if (CWebBrowser* browser = g_windowMgr.GetWebBrowser(g_clientContext.m_display.width,
                                                                 g_clientContext.m_display.height))
                browser->Navigate(args.text[0]);
            break;
        case 208:
        case 209: Navigate(talkType, args); break;
        default: return false;
    }
    return true;
}
