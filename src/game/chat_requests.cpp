// The chat and chat-command requests of the mode message operation: the typed lines go to
// chat_lines.cpp; here the broadcast, the emotion, the manner report, the random line and the
// small fixed packets.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/player_name.h"
#include "context/prohibition_log.h"
#include "core/file.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "game/chat_packets.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_chat.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/request_sender.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

using window_mgr_msgs::kMgrChatLine;
// The highest emotion number Emotion accepts, itself included; the number travels as one byte.
constexpr int kMaxEmotion = 87;
constexpr uint32_t kEmotionGapMs = 2500;
// The service types on which UserCount sends no request.
constexpr int kNoShortcutServices[] = {3, 8, 9};
constexpr uint32_t kLoginOutColour = 0xFFFF00, kFoundNameColour = 0x6EFA9B;
constexpr size_t kNameField = 24;
// How many lines SendRandomLine may choose from in each file. A file with fewer lines than its
// count is tolerated: a pick past the end sends nothing.
constexpr int kScreamLines = 114, kJokeLines = 117;

const char* Text(intptr_t value) { return reinterpret_cast<const char*>(value); }

// The name at the address, at most 24 bytes.
std::string NameField(intptr_t value) {
    // strnlen stops at the field's width, so a name that fills all 24 bytes needs no terminating
    // zero. A null address gives an empty name.
    const char* name = Text(value);
    return name ? std::string(name, strnlen(name, kNameField)) : std::string();
}

// A request of the id alone, or with one field.
void SendBare(uint16_t id) {
    PacketBuilder packet(id, 2);
    SendRequest(packet);
}
void SendU32(uint16_t id, uint32_t value) {
    PacketBuilder packet(id, 6);
    packet.U32(2, value);
    SendRequest(packet);
}
// The packet is 26 bytes whatever the name's length: the id, then the fixed name field.
void SendName(uint16_t id, const std::string& name) {
    PacketBuilder packet(id, 2 + kNameField);
    packet.Text(2, name, kNameField);
    SendRequest(packet);
}

// atoi's value, held to what 32 bits hold where atoi itself would overflow.
uint32_t DecimalArg(intptr_t value) {
    const char* text = Text(value);
    if (!text) return 0;
    // "-1" becomes 0xFFFFFFFF through the cast, while "3000000000" is held at 2147483647. Text
    // that does not start with a number gives 0.
    const long long n = std::strtoll(text, nullptr, 10);
    return static_cast<uint32_t>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

// Kinds 0 and 1 carry the player's name in front, 4 and 5 the word "blue", the others the input
// alone. The packet id depends only on whether the kind is even, so 0 and 4 share 0x0099 while 1
// and 5 share 0x019C.
void SendBroadcast(int kind) {
    const std::string input = g_windowMgr.m_chatText;
    std::string text = kind == 0 || kind == 1
                           ? std::string(g_clientContext.PlayerName().GetPlayerName()) + ": " + input
                       : kind == 4 || kind == 5 ? "blue" + input
                                                : input;
    // The cut counts the prefix too, so a longer player name leaves less room for the input.
    text.resize(std::min(text.size(), kMaxChatLine));
    // The input is tested, not the text: with a prefix in front the text is never empty. The input
    // line is cleared either way.
    if (!input.empty()) SendChatTextPacket(kind % 2 == 0 ? 0x0099 : 0x019C, text);
    ClearChatInput();
}

void SendManner(uint32_t account, uint8_t type, intptr_t value) {
    PacketBuilder packet(0x0149, 9);
    packet.U32(2, account);
    packet.U8(6, type);
    // Held in range before narrowing to 16 bits; without that 70000 would wrap to 4464 and a
    // negative value would turn into a large one.
    packet.U16(7, static_cast<uint16_t>(std::clamp<intptr_t>(value, 0, 30000)));
    SendRequest(packet);
}

// The line after the r-th carriage return, without tabs and line breaks; empty when the file has
// fewer lines.
std::string LineAfterReturns(const uint8_t* bytes, size_t size, int r) {
    // With "a\r\nb\r\nc" and r = 1 the scan stops behind the first return, skips the line feed and
    // gives "b"; r = 0 would give "a". The buffer is bounded by its size, so it needs no
    // terminating zero.
    const uint8_t* end = bytes + size;
    const uint8_t* at = bytes;
    for (int seen = 0; seen < r; ++seen) {
        at = std::find(at, end, '\r');
        if (at == end) return {};
        // at is on a return here, not at the end, so stepping over it lands at most on the end,
        // which then yields an empty line.
        ++at;
    }
    std::string line;
    for (; at != end && *at != '\r'; ++at)
        if (*at != '\t' && *at != '\n') line.push_back(static_cast<char>(*at));
    return line;
}

// Sends a line picked from a text file as public chat. It goes straight to the packet, past the
// repeat count and history that SendPublicChat keeps, and without the charset tag MakeChatLine
// adds. Each early return leaves the typed input in place.
void SendRandomLine(int which) {
    if (which != 0 && which != 1) return;
    std::string name = which == 0 ? "KE_shriek.txt" : "LY_chillquip.txt";
    if (g_serviceSettings.serviceType == 10) name = "english\\" + name;
    // The pick starts at 1, so the first line of the file is never chosen: for which = 0 it runs
    // from 1 to 114, for 1 from 1 to 117.
    const int r = 1 + std::rand() % (which == 0 ? kScreamLines : kJokeLines);
    CFile file;
    if (!file.Open(name)) return;
    std::string line = LineAfterReturns(file.GetBuffer(), file.GetLength(), r);
    if (line.empty()) return;
    // Done before the player's name is put in front, so the call works on the file's line alone.
    if (g_serviceSettings.serviceType == 0) MirrorNameLetters(line.data());
    std::string text = std::string(g_clientContext.PlayerName().GetPlayerName()) + " : " + line;
    text.resize(std::min(text.size(), kMaxChatLine));
    ClearChatInput();
    SendChatTextPacket(kPublicChat, text);
}

intptr_t PublicChat(CGameMode& mode, const ModeMsg&) {
    SendPublicChat(mode);
    return 0;
}
intptr_t Broadcast(CGameMode&, const ModeMsg& m) {
    SendBroadcast(static_cast<int>(m.a1));
    return 0;
}
intptr_t Whisper(CGameMode& mode, const ModeMsg& m) {
    // a1 is the address of the target's name; SendWhisper takes a null one as an empty name.
    SendWhisper(mode, Text(m.a1));
    return 0;
}
// The packet id is a template argument, so each channel gets a function of its own with the plain
// handler signature the row table expects. The text is not in the message: SendGroupChat takes it
// from the input line.
template <uint16_t kPacket>
intptr_t GroupChat(CGameMode& mode, const ModeMsg&) {
    SendGroupChat(mode, kPacket);
    return 0;
}

// The requests of one packet: the id alone, a1 as a number, a1's decimal text as a number, a1's name.
template <uint16_t kPacket>
intptr_t Bare(CGameMode&, const ModeMsg&) {
    SendBare(kPacket);
    return 0;
}
template <uint16_t kPacket>
intptr_t U32Arg(CGameMode&, const ModeMsg& m) {
    SendU32(kPacket, static_cast<uint32_t>(m.a1));
    return 0;
}
template <uint16_t kPacket>
intptr_t DecimalU32Arg(CGameMode&, const ModeMsg& m) {
    SendU32(kPacket, DecimalArg(m.a1));
    return 0;
}
template <uint16_t kPacket>
intptr_t NameArg(CGameMode&, const ModeMsg& m) {
    // A null a1 still sends the request, with an empty name.
    SendName(kPacket, NameField(m.a1));
    return 0;
}

// An emotion goes out only when its number is in range, the lock is open and more than 2500 ms
// have passed since the last one sent; exactly 2500 is still too early. A refused one changes
// neither the time nor the lock.
intptr_t Emotion(CGameMode& mode, const ModeMsg& m) {
    if (m.a1 >= 0 && m.a1 <= kMaxEmotion && !mode.Chat().m_emotionLock &&
        mode.m_clock() - mode.Chat().m_lastEmotionTime > kEmotionGapMs) {
        mode.Chat().m_lastEmotionTime = mode.m_clock();
        // Stays set until the kEmotionUnlock message clears it, so the time gap alone does not
        // allow the next emotion.
        mode.Chat().m_emotionLock = 1;
        PacketBuilder packet(0x00BF, 3);
        packet.U8(2, static_cast<uint8_t>(m.a1));
        SendRequest(packet);
    }
    return 0;
}

intptr_t UserCount(CGameMode&, const ModeMsg&) {
    if (std::find(std::begin(kNoShortcutServices), std::end(kNoShortcutServices),
                  g_serviceSettings.serviceType) == std::end(kNoShortcutServices))
        SendBare(0x00C1);
    return 0;
}

// Opens the lock Emotion closed. The time of the last emotion is kept, so the gap still has to run
// out.
intptr_t EmotionUnlock(CGameMode& mode, const ModeMsg&) {
    mode.Chat().m_emotionLock = 0;
    return 0;
}

intptr_t AdminSummon(CGameMode&, const ModeMsg& m) {
    // Without a name nothing is sent, unlike the NameArg requests, which send an empty one.
    if (m.a1) SendName(0x013F, Text(m.a1));
    return 0;
}

// 22 bytes: the id, a 16-byte text field at 2, then a2 and a3 as 16-bit numbers at 18 and 20. A
// null a1 leaves the text empty but the request is still sent.
intptr_t AdminMoveTo(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0140, 22);
    packet.Text(2, m.a1 ? Text(m.a1) : "", 16);
    packet.U16(18, static_cast<uint16_t>(m.a2));
    packet.U16(20, static_cast<uint16_t>(m.a3));
    SendRequest(packet);
    return 0;
}

intptr_t EmptyPublicChat(CGameMode&, const ModeMsg&) {
    PacketBuilder packet(0x00F3, 4);
    packet.U16(2, 2);
    SendRequest(packet);
    return 0;
}

intptr_t MannerReport(CGameMode&, const ModeMsg& m) {
    // a1 is the account, a2 the direction and a3 the amount, the order in which ChangeChatBan
    // fills the message.
    SendManner(static_cast<uint32_t>(m.a1), static_cast<uint8_t>(m.a2), m.a3);
    return 0;
}

intptr_t OnlineNotice(CGameMode&, const ModeMsg& m) {
    // a2 tells logout (0) from login (1); another value shows nothing, as does the switch at
    // anything but 1.
    if (g_clientContext.GameOptionFlags().m_switches.loginOut == 1 && (m.a2 == 0 || m.a2 == 1)) {
        const std::string line = FormatCheckedMsg(
            GetMsgStr(m.a2 == 0 ? msg_texts::kLogoutMsg : msg_texts::kLoginMsg), {m.a1 ? Text(m.a1) : ""});
        g_windowMgr.SendText(kMgrChatLine, line.c_str(), kLoginOutColour, 4, 0);
    }
    return 0;
}

intptr_t AdminReset(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0197, 4);
    // Only an a1 of exactly 1 sends 1; every other value sends 0.
    packet.U16(2, m.a1 == 1 ? 1 : 0);
    SendRequest(packet);
    return 0;
}

intptr_t AdminCellType(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0198, 8);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    packet.U16(4, static_cast<uint16_t>(m.a2));
    // Any nonzero a3 is sent as 1.
    packet.U16(6, m.a3 != 0);
    SendRequest(packet);
    return 0;
}

// A manner report on the menu's actor, 0 to shorten and 1 to lengthen: a ban given is recorded in
// the log, minutes taken off drop the ban they cover from it.
template <int kDirection>
intptr_t ChangeChatBan(CGameMode& mode, const ModeMsg& m) {
    const uint32_t target = mode.Menus().m_menuActorId, minutes = static_cast<uint32_t>(m.a1);
    // Goes through the mode message instead of calling SendManner, because the kMannerReport row
    // carries kMannerGuard and the two ban rows do not. The log below is updated whatever the
    // message returns.
    mode.SendMsg(mode_msgs::kMannerReport, target, kDirection, m.a1, 0);
    CProhibitionLog& log = g_clientContext.ProhibitionLog();
    if constexpr (kDirection == 0)
        log.ShowProhibitionLogResult(target, minutes);
    else
        log.SaveProhibitionLog(target, minutes);
    return 0;
}

intptr_t RandomLine(CGameMode&, const ModeMsg& m) {
    SendRandomLine(static_cast<int>(m.a1));
    return 0;
}

intptr_t AdminAccountName(CGameMode&, const ModeMsg& m) {
    // Cut to 24 bytes once, so the request and the chat line use the same name.
    const std::string name = NameField(m.a1);
    SendName(0x0213, name);
    // Shown as soon as the request is sent, without waiting for an answer.
    const std::string line = "[ " + name + " ]";
    g_windowMgr.SendText(kMgrChatLine, line.c_str(), kFoundNameColour, 0, 0);
    return 0;
}

}  // namespace

// Ties each mode message to its handler; a new request needs a handler above and a row here. In
// the GroupChat rows the leading :: picks the packet ids of chat_packets.h, which share their
// names with the message ids in mode_msgs.
ModeMsgRows ChatRequestsModeMsgRows() {
    // Static, so the rows outlive the call that returns them.
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kPublicChat, &PublicChat),
        MsgRow(mode_msgs::kBroadcast, &Broadcast),
        MsgRow(mode_msgs::kWhisper, &Whisper),
        MsgRow(mode_msgs::kAdminKickActor, &U32Arg<0x00CC>),
        MsgRow(mode_msgs::kAdminKickAll, &Bare<0x00CE>),
        MsgRow(mode_msgs::kEmotion, &Emotion),
        MsgRow(mode_msgs::kUserCount, &UserCount),
        MsgRow(mode_msgs::kEmotionUnlock, &EmotionUnlock),
        MsgRow(mode_msgs::kPartyChat, &GroupChat<::kPartyChat>),
        MsgRow(mode_msgs::kAdminSummon, &AdminSummon),
        MsgRow(mode_msgs::kAdminMoveTo, &AdminMoveTo),
        MsgRow(mode_msgs::kEmptyPublicChat, &EmptyPublicChat),
        MsgRow(mode_msgs::kMannerReport, &MannerReport, kMannerGuard),
        MsgRow(mode_msgs::kGuildChat, &GroupChat<::kGuildChat>),
        MsgRow(mode_msgs::kOnlineNotice, &OnlineNotice),
        MsgRow(mode_msgs::kAdminReset, &AdminReset),
        MsgRow(mode_msgs::kAdminCellType, &AdminCellType),
        MsgRow(mode_msgs::kAdminHide, &U32Arg<0x019D>),
        MsgRow(mode_msgs::kShortenChatBan, &ChangeChatBan<0>),
        MsgRow(mode_msgs::kLengthenChatBan, &ChangeChatBan<1>),
        MsgRow(mode_msgs::kAdminRemoveByAccount, &DecimalU32Arg<0x0843>),
        MsgRow(mode_msgs::kAdminRecallByAccount, &DecimalU32Arg<0x0842>),
        MsgRow(mode_msgs::kAdminGoToPlayer, &NameArg<0x01BB>),
        MsgRow(mode_msgs::kAdminRecallPlayer, &NameArg<0x01BD>),
        MsgRow(mode_msgs::kFriendList, &Bare<0x01C0>),
        MsgRow(mode_msgs::kRandomLine, &RandomLine),
        MsgRow(mode_msgs::kHeadShake, &Bare<0x01E7>),
        MsgRow(mode_msgs::kAdminAccountName, &AdminAccountName),
        MsgRow(mode_msgs::kAdminPlayerInfo, &NameArg<0x0212>),
        MsgRow(mode_msgs::kBlacksmithRanking, &Bare<0x0217>),
        MsgRow(mode_msgs::kAlchemistRanking, &Bare<0x0218>),
        MsgRow(mode_msgs::kHaerangRanking, &Bare<0x0225>),
        MsgRow(mode_msgs::kPkRanking, &Bare<0x0237>),
        MsgRow(mode_msgs::kBattleChat, &GroupChat<::kBattleChat>),
    };
    return kRows;
}
