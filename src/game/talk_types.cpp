// The chat-command processor and mode message 42 that runs it: the typed line's channel, the
// commands that forward to a mode message and the emotions; switches and local jobs have their
// own sources.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/mode_state_tables.h"
#include "game/talk_type_steps.h"
#include "platform/window.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Turns a talk type number and its optional texts into messages for the game mode or the window
// manager. MsgTalkType unpacks the mode message and calls ProcessTalkType, which tries the forward
// table and the emotions, then the switch, own-notice and local handlers, and last its own cases;
// the first taker ends the search. Typed lines travel in the shared g_windowMgr.m_chatText, not in
// the message arguments, so the text there must be final before a chat message goes out.
constexpr int kLastTalkType = 212;

// How a forwarding command fills the message's arguments.
enum class Fill { None, Value, Text, TextN2N3, N1N2N3, N1, MinusN1 };

// A row's value is read only with Fill::Value; under the other fills it stays 0 and has no effect.
struct Forward {
    int talkType, message;
    Fill fill = Fill::None;
    intptr_t value = 0;
};

// The first row with the talk type wins, and this table is searched before the other handlers, so
// a number added here hides any later case for it. Type 91, for example, sends kBroadcast with 3
// as its first argument.
constexpr Forward kForwards[] = {
    {1, mode_msgs::kBroadcast, Fill::Value, 0},
    {87, mode_msgs::kBroadcast, Fill::Value, 1},
    {90, mode_msgs::kBroadcast, Fill::Value, 2},
    {91, mode_msgs::kBroadcast, Fill::Value, 3},
    {102, mode_msgs::kBroadcast, Fill::Value, 4},
    {103, mode_msgs::kBroadcast, Fill::Value, 5},
    {4, mode_msgs::kAdminKickActor},
    {5, mode_msgs::kAdminKickAll},
    {6, mode_msgs::kUserCount},
    {24, mode_msgs::kLeaveChatRoom},
    {27, mode_msgs::kPartyLeave},
    {43, mode_msgs::kMemoWarpPoint},
    {26, mode_msgs::kOpenPartyForm, Fill::Text},
    {28, mode_msgs::kPartyExpel, Fill::Text},
    {48, mode_msgs::kAdminSummon, Fill::Text},
    {55, mode_msgs::kMakeGuild, Fill::Text},
    {56, mode_msgs::kBreakGuild, Fill::Text},
    {49, mode_msgs::kAdminMoveTo, Fill::TextN2N3},
    {61, mode_msgs::kAdminReset, Fill::Value, 0},
    {62, mode_msgs::kAdminReset, Fill::Value, 1},
    {63, mode_msgs::kAdminCellType, Fill::N1N2N3},
    {88, mode_msgs::kAdminHide, Fill::Value, 0x40},
    {93, mode_msgs::kUnanswered155, Fill::N1},
    {94, mode_msgs::kUnanswered155, Fill::MinusN1},
    {95, mode_msgs::kAdminRemoveByAccount, Fill::Text},
    {96, mode_msgs::kAdminGoToPlayer, Fill::Text},
    {97, mode_msgs::kAdminRecallByAccount, Fill::Text},
    {98, mode_msgs::kAdminRecallPlayer, Fill::Text},
    {101, mode_msgs::kFriendList, Fill::Text},
    {142, mode_msgs::kAdminAccountName, Fill::Text},
    {143, mode_msgs::kAdminPlayerInfo, Fill::Text},
    {145, mode_msgs::kBlacksmithRanking},
    {146, mode_msgs::kAlchemistRanking},
    {151, mode_msgs::kHaerangRanking},
    {160, mode_msgs::kPkRanking},
    {162, mode_msgs::kTellHomunculus},
    {183, mode_msgs::kPartyInvite, Fill::Text},
    {195, mode_msgs::kOpenSeekParty, Fill::Text},
    {199, mode_msgs::kOpenSeekPartyList, Fill::Text},
    {210, mode_msgs::kGuildInviteByName, Fill::Text},
};

struct EmotionRange {
    int first, last, emotion;
};

// Each range counts up from its own first emotion: type 68 lies in 66 to 78, so it gives 15 + 68 -
// 66 = 17. Type 79 has its own row because its emotion, 14, does not continue the row before it.
constexpr EmotionRange kEmotions[] = {
    {29, 41, 0},    {66, 78, 15},   {79, 79, 14},   {80, 85, 28},   {122, 133, 36},
    {153, 158, 52}, {170, 170, 65}, {174, 179, 68}, {186, 192, 74},
};
// The dice type picks one of the emotions 58 to 63 at random, so it cannot be a row of kEmotions.
constexpr int kDiceTalkType = 159, kFirstDiceEmotion = 58, kDiceFaces = 6;

// atoi's reading, held to 32 bits where atoi itself would overflow.
intptr_t Number(const std::string& text) {
    // Text that does not start with a number, or is empty, reads as 0. "3000000000" is held to
    // 2147483647.
    return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
}

// The texts are used by position, so args.text must have the three entries that the widest fills
// read.
void RunForward(CGameMode& game, const Forward& f, const TalkArgs& args) {
    const std::string* t = args.text;
    switch (f.fill) {
        case Fill::None: game.SendMsg(f.message, 0, 0, 0, 0); break;
        case Fill::Value: game.SendMsg(f.message, f.value, 0, 0, 0); break;
        case Fill::Text: game.SendText(f.message, t[0].c_str(), 0, 0, 0); break;
        case Fill::TextN2N3: game.SendText(f.message, t[0].c_str(), Number(t[1]), Number(t[2]), 0); break;
        case Fill::N1N2N3: game.SendMsg(f.message, Number(t[0]), Number(t[1]), Number(t[2]), 0); break;
        case Fill::N1: game.SendMsg(f.message, Number(t[0]), 0, 0, 0); break;
        // Types 93 and 94 share one message and differ only in sign: the text "5" arrives as 5 for
        // the first and as -5 for the second.
        case Fill::MinusN1: game.SendMsg(f.message, -Number(t[0]), 0, 0, 0); break;
    }
}

// The emotion number of a talk type; -1 for none.
int EmotionOf(int talkType) {
    if (talkType == kDiceTalkType) return kFirstDiceEmotion + std::rand() % kDiceFaces;
    for (const EmotionRange& range : kEmotions)
        if (talkType >= range.first && talkType <= range.last) return range.emotion + talkType - range.first;
    return -1;
}

bool PlayerHasGuild(CGameMode& game) {
    CGameActor* player = game.GetPlayer();
    return player && player->GetGuildId() != 0;
}

// Talk types 0 and 50: the channel of a typed line.
void SendTypedLine(CGameMode& game, int talkType) {
    // A reference, so removing the mark below changes the shared text that the chat message relies
    // on.
    std::string& input = g_windowMgr.m_chatText;
    bool party = false, guild = false;
    if (!input.empty() && (input[0] == '%' || input[0] == '$')) {
        // A mark with nothing after it sends nothing and stays in the input.
        if (input.size() < 2) return;
        party = input[0] == '%';
        guild = input[0] == '$';
        input.erase(0, 1);
    }
    // Holding CTRL or ALT does the same as typing '%' or '$', so both flags can be set at once.
    party = party || g_uiInput.IsKeyHeld(platform::VK_CONTROL);
    guild = guild || g_uiInput.IsKeyHeld(platform::VK_MENU);
    int message = mode_msgs::kPublicChat;
    const bool hasMembers = g_clientContext.PartyFriends().GetPartyMemberCount() > 0;
    const int target = g_windowMgr.m_keyContext.chatTarget;
    // The order of the tests is the priority: type 50 is public whatever else is set, then battle
    // chat overrides the target. With target 2 and a guild the mark is turned round: "hello" goes
    // to the guild and "$hello" to public chat; target 1 does the same for the party. Otherwise
    // the marks choose, party before guild, and a party mark without party members falls through
    // to guild or public chat.
    if (talkType == 50)
        message = mode_msgs::kPublicChat;
    else if (g_clientContext.GameOptionFlags().m_switches.battleChat)
        message = mode_msgs::kBattleChat;
    else if (target == 2 && PlayerHasGuild(game))
        message = guild ? mode_msgs::kPublicChat : mode_msgs::kGuildChat;
    else if (target == 1)
        message = party || !hasMembers ? mode_msgs::kPublicChat : mode_msgs::kPartyChat;
    else
        message = party && hasMembers ? mode_msgs::kPartyChat
                  : guild             ? mode_msgs::kGuildChat
                                      : mode_msgs::kPublicChat;
    game.SendMsg(message, 0, 0, 0, 0);
}

// The whole word list is sent once per round, so two words and 5 rounds make 10 messages in
// alternating order.
void RunRepeated(CGameMode& game, std::initializer_list<const char*> words, int times) {
    for (int i = 0; i < times; ++i)
        for (const char* word : words) game.SendText(mode_msgs::kAdminSummon, word, 0, 0, 0);
}

// The table's talk types; false for the others.
bool RunTableTalkType(CGameMode& game, int talkType, const TalkArgs& args) {
    const auto forward = std::find_if(std::begin(kForwards), std::end(kForwards),
                                      [talkType](const Forward& f) { return f.talkType == talkType; });
    if (forward != std::end(kForwards)) {
        RunForward(game, *forward, args);
        return true;
    }
    // Emotion 0 is valid (type 29 gives it), so the test is for 0 or more rather than for
    // non-zero.
    if (const int emotion = EmotionOf(talkType); emotion >= 0) {
        game.SendMsg(mode_msgs::kEmotion, emotion, 0, 0, 0);
        return true;
    }
    return false;
}

}  // namespace

void ProcessTalkType(CGameMode& mode, int talkType, const TalkArgs* given) {
    if (talkType < 0 || talkType > kLastTalkType) return;
    // This has to come before the table lookup: type 6 has a row there, and under these two
    // service types it must end in the wrong-command notice instead.
    if (talkType == 6 && (g_serviceSettings.serviceType == 15 || g_serviceSettings.serviceType == 4))
        talkType = 3;
    // Stands in for a null argument pointer, so the handlers below can take a reference without
    // testing it.
    const TalkArgs none;
    const TalkArgs& args = given ? *given : none;
    if (RunTableTalkType(mode, talkType, args) || RunSwitchTalkType(mode, talkType) ||
        RunOwnNoticeSwitch(mode, talkType) || RunLocalTalkType(mode, talkType, args))
        return;
    switch (talkType) {
        case 0:
        case 50: SendTypedLine(mode, talkType); break;
        // "/savechat": a chat room turns it into 52 and a whisper window saves its own log, so here
        // it saves the main chat window's tabs.
        case 51: g_windowMgr.SendMsg(window_mgr_msgs::kMgrSaveChatLogs, 0, 0, 0, 0); break;
        case 52: g_windowMgr.SendMsg(window_mgr_msgs::kMgrSaveChatRoomLog, 0, 0, 0, 0); break;
        case 3: ShowMsgNotice(msg_texts::kWrongCommandMsg, 0xFFFF); break;
        case 25:
            // An id of 0 means no actor was found by that name, and no trade is asked for.
            if (const uint32_t id = FindActorIdByName(mode, args.text[0]))
                mode.SendMsg(mode_msgs::kAskToTrade, id, 0, 0, 0);
            break;
        case 44: {
            std::string word = args.text[0];
            // Lower-casing the copy lets "ON" and "Off" work too; any other word is ignored.
            MakeLowerAscii(word);
            if (word == "off" || word == "on") mode.SendMsg(mode_msgs::kChatOnOff, word == "on", 0, 0, 0);
            break;
        }
        case 57:
            // kGuildChat is sent without a text argument, so the command's text replaces the input
            // line first.
            g_windowMgr.m_chatText = args.text[0];
            mode.SendMsg(mode_msgs::kGuildChat, 0, 0, 0, 0);
            break;
        case 148: RunRepeated(mode, {"LEVEL"}, 32); break;
        case 149: RunRepeated(mode, {"SPPOINT", "JOBLEVEL"}, 5); break;
        // Works as a toggle: 0 is sent while window 10 exists and 1 while it does not.
        case 184: mode.SendMsg(mode_msgs::kShowEquipment, g_windowMgr.GetWindow(10) ? 0 : 1, 0, 0, 0); break;
        default: break;
    }
}

// The second argument is a TalkArgs pointer carried as an integer, so the sender must keep that
// object alive until the message is handled; 0 stands for no arguments.
intptr_t MsgTalkType(CGameMode& mode, const ModeMsg& m) {
    ProcessTalkType(mode, static_cast<int>(m.a1), reinterpret_cast<const TalkArgs*>(m.a2));
    return 0;
}

ModeMsgRows TalkTypesModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {{mode_msgs::kTalkType, mode_msgs::kTalkType, &MsgTalkType}};
    return kRows;
}
