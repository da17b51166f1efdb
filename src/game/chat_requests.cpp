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
constexpr int kMaxEmotion = 87;
constexpr uint32_t kEmotionGapMs = 2500;
constexpr int kNoShortcutServices[] = {3, 8, 9};
constexpr int kLogoutMsg = 486, kLoginMsg = 485;
constexpr uint32_t kLoginOutColour = 0xFFFF00, kFoundNameColour = 0x6EFA9B;
constexpr size_t kNameField = 24;
constexpr int kScreamLines = 114, kJokeLines = 117;

const char* Text(intptr_t value) { return reinterpret_cast<const char*>(value); }

// The name at the address, at most 24 bytes.
std::string NameField(intptr_t value) {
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
void SendName(uint16_t id, const std::string& name) {
    PacketBuilder packet(id, 2 + kNameField);
    packet.Text(2, name, kNameField);
    SendRequest(packet);
}

// atoi's value, held to what 32 bits hold where atoi itself would overflow.
uint32_t DecimalArg(intptr_t value) {
    const char* text = Text(value);
    if (!text) return 0;
    const long long n = std::strtoll(text, nullptr, 10);
    return static_cast<uint32_t>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

void SendBroadcast(int kind) {
    const std::string input = g_windowMgr.m_chatText;
    std::string text = kind == 0 || kind == 1
                           ? std::string(g_clientContext.PlayerName().GetPlayerName()) + ": " + input
                       : kind == 4 || kind == 5 ? "blue" + input
                                                : input;
    text.resize(std::min(text.size(), kMaxChatLine));
    if (!input.empty()) SendChatTextPacket(kind % 2 == 0 ? 0x0099 : 0x019C, text);
    ClearChatInput();
}

void SendManner(uint32_t account, uint8_t type, intptr_t value) {
    PacketBuilder packet(0x0149, 9);
    packet.U32(2, account);
    packet.U8(6, type);
    packet.U16(7, static_cast<uint16_t>(std::clamp<intptr_t>(value, 0, 30000)));
    SendRequest(packet);
}

// The line after the r-th carriage return, without tabs and line breaks; empty when the file has
// fewer lines.
std::string LineAfterReturns(const uint8_t* bytes, size_t size, int r) {
    const uint8_t* end = bytes + size;
    const uint8_t* at = bytes;
    for (int seen = 0; seen < r; ++seen) {
        at = std::find(at, end, '\r');
        if (at == end) return {};
        ++at;
    }
    std::string line;
    for (; at != end && *at != '\r'; ++at)
        if (*at != '\t' && *at != '\n') line.push_back(static_cast<char>(*at));
    return line;
}

void SendRandomLine(int which) {
    if (which != 0 && which != 1) return;
    std::string name = which == 0 ? "KE_shriek.txt" : "LY_chillquip.txt";
    if (g_serviceSettings.serviceType == 10) name = "english\\" + name;
    const int r = 1 + std::rand() % (which == 0 ? kScreamLines : kJokeLines);
    CFile file;
    if (!file.Open(name)) return;
    std::string line = LineAfterReturns(file.GetBuffer(), file.GetLength(), r);
    if (line.empty()) return;
    if (g_serviceSettings.serviceType == 0) MirrorNameLetters(line.data());
    std::string text = std::string(g_clientContext.PlayerName().GetPlayerName()) + " : " + line;
    text.resize(std::min(text.size(), kMaxChatLine));
    ClearChatInput();
    SendChatTextPacket(kPublicChat, text);
}

}  // namespace

intptr_t ChatRequest(CGameMode& mode, const ModeMsg& m) {
    switch (m.msg) {
        case mode_msgs::kPublicChat: SendPublicChat(*&mode); break;
        case mode_msgs::kBroadcast: SendBroadcast(static_cast<int>(m.a1)); break;
        case mode_msgs::kWhisper: SendWhisper(*&mode, Text(m.a1)); break;
        case mode_msgs::kAdminKickActor: SendU32(0x00CC, static_cast<uint32_t>(m.a1)); break;
        case mode_msgs::kAdminKickAll: SendBare(0x00CE); break;
        case mode_msgs::kEmotion:
            if (m.a1 >= 0 && m.a1 <= kMaxEmotion && !mode.Chat().m_emotionLock &&
                mode.m_clock() - mode.Chat().m_lastEmotionTime > kEmotionGapMs) {
                mode.Chat().m_lastEmotionTime = mode.m_clock();
                mode.Chat().m_emotionLock = 1;
                PacketBuilder packet(0x00BF, 3);
                packet.U8(2, static_cast<uint8_t>(m.a1));
                SendRequest(packet);
            }
            break;
        case mode_msgs::kUserCount:
            if (std::find(std::begin(kNoShortcutServices), std::end(kNoShortcutServices),
                          g_serviceSettings.serviceType) == std::end(kNoShortcutServices))
                SendBare(0x00C1);
            break;
        case mode_msgs::kEmotionUnlock: mode.Chat().m_emotionLock = 0; break;
        case mode_msgs::kPartyChat: SendGroupChat(*&mode, kPartyChat); break;
        case mode_msgs::kAdminSummon:
            if (m.a1) SendName(0x013F, Text(m.a1));
            break;
        case mode_msgs::kAdminMoveTo: {
            PacketBuilder packet(0x0140, 22);
            packet.Text(2, m.a1 ? Text(m.a1) : "", 16);
            packet.U16(18, static_cast<uint16_t>(m.a2));
            packet.U16(20, static_cast<uint16_t>(m.a3));
            SendRequest(packet);
            break;
        }
        case mode_msgs::kEmptyPublicChat: {
            PacketBuilder packet(0x00F3, 4);
            packet.U16(2, 2);
            SendRequest(packet);
            break;
        }
        case mode_msgs::kMannerReport:
            SendManner(static_cast<uint32_t>(m.a1), static_cast<uint8_t>(m.a2), m.a3);
            break;
        case mode_msgs::kGuildChat: SendGroupChat(*&mode, kGuildChat); break;
        case mode_msgs::kOnlineNotice:
            if (g_clientContext.GameOptionFlags().m_switches.loginOut == 1 && (m.a2 == 0 || m.a2 == 1)) {
                const std::string line =
                    FormatCheckedMsg(GetMsgStr(m.a2 == 0 ? kLogoutMsg : kLoginMsg), {m.a1 ? Text(m.a1) : ""});
                g_windowMgr.SendText(kMgrChatLine, line.c_str(), kLoginOutColour, 4, 0);
            }
            break;
        case mode_msgs::kAdminReset: {
            PacketBuilder packet(0x0197, 4);
            packet.U16(2, m.a1 == 1 ? 1 : 0);
            SendRequest(packet);
            break;
        }
        case mode_msgs::kAdminCellType: {
            PacketBuilder packet(0x0198, 8);
            packet.U16(2, static_cast<uint16_t>(m.a1));
            packet.U16(4, static_cast<uint16_t>(m.a2));
            packet.U16(6, m.a3 != 0);
            SendRequest(packet);
            break;
        }
        case mode_msgs::kAdminHide: SendU32(0x019D, static_cast<uint32_t>(m.a1)); break;
        case mode_msgs::kShortenChatBan:
        case mode_msgs::kLengthenChatBan:
            mode.SendMsg(mode_msgs::kMannerReport, mode.Menus().m_menuActorId,
                         m.msg == mode_msgs::kShortenChatBan ? 0 : 1, m.a1, 0);
            g_clientContext.ProhibitionLog().SaveProhibitionLog(mode.Menus().m_menuActorId,
                                                                static_cast<uint32_t>(m.a1));
            break;
        case mode_msgs::kAdminRemoveByAccount: SendU32(0x0843, DecimalArg(m.a1)); break;
        case mode_msgs::kAdminRecallByAccount: SendU32(0x0842, DecimalArg(m.a1)); break;
        case mode_msgs::kAdminGoToPlayer: SendName(0x01BB, NameField(m.a1)); break;
        case mode_msgs::kAdminRecallPlayer: SendName(0x01BD, NameField(m.a1)); break;
        case mode_msgs::kFriendList: SendBare(0x01C0); break;
        case mode_msgs::kHeadShake: SendBare(0x01E7); break;
        case mode_msgs::kBlacksmithRanking: SendBare(0x0217); break;
        case mode_msgs::kAlchemistRanking: SendBare(0x0218); break;
        case mode_msgs::kHaerangRanking: SendBare(0x0225); break;
        case mode_msgs::kPkRanking: SendBare(0x0237); break;
        case mode_msgs::kRandomLine: SendRandomLine(static_cast<int>(m.a1)); break;
        case mode_msgs::kAdminAccountName: {
            const std::string name = NameField(m.a1);
            SendName(0x0213, name);
            const std::string line = "[ " + name + " ]";
            g_windowMgr.SendText(kMgrChatLine, line.c_str(), kFoundNameColour, 0, 0);
            break;
        }
        case mode_msgs::kAdminPlayerInfo: SendName(0x0212, NameField(m.a1)); break;
        case mode_msgs::kBattleChat: SendGroupChat(*&mode, kBattleChat); break;
        default: break;
    }
    return 0;
}

ModeMsgRows ChatRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kPublicChat, mode_msgs::kBroadcast, &ChatRequest},
        {mode_msgs::kWhisper, mode_msgs::kWhisper, &ChatRequest},
        {mode_msgs::kAdminKickActor, mode_msgs::kAdminKickAll, &ChatRequest},
        {mode_msgs::kEmotion, mode_msgs::kEmotionUnlock, &ChatRequest},
        {mode_msgs::kPartyChat, mode_msgs::kPartyChat, &ChatRequest},
        {mode_msgs::kAdminSummon, mode_msgs::kAdminMoveTo, &ChatRequest},
        {mode_msgs::kEmptyPublicChat, mode_msgs::kEmptyPublicChat, &ChatRequest},
        {mode_msgs::kMannerReport, mode_msgs::kMannerReport, &ChatRequest, kMannerGuard},
        {mode_msgs::kGuildChat, mode_msgs::kGuildChat, &ChatRequest},
        {mode_msgs::kOnlineNotice, mode_msgs::kOnlineNotice, &ChatRequest},
        {mode_msgs::kAdminReset, mode_msgs::kAdminHide, &ChatRequest},
        {mode_msgs::kShortenChatBan, mode_msgs::kLengthenChatBan, &ChatRequest},
        {mode_msgs::kAdminRemoveByAccount, mode_msgs::kAdminRecallPlayer, &ChatRequest},
        {mode_msgs::kFriendList, mode_msgs::kFriendList, &ChatRequest},
        {mode_msgs::kRandomLine, mode_msgs::kRandomLine, &ChatRequest},
        {mode_msgs::kHeadShake, mode_msgs::kHeadShake, &ChatRequest},
        {mode_msgs::kAdminAccountName, mode_msgs::kAdminPlayerInfo, &ChatRequest},
        {mode_msgs::kBlacksmithRanking, mode_msgs::kAlchemistRanking, &ChatRequest},
        {mode_msgs::kHaerangRanking, mode_msgs::kHaerangRanking, &ChatRequest},
        {mode_msgs::kPkRanking, mode_msgs::kPkRanking, &ChatRequest},
        {mode_msgs::kBattleChat, mode_msgs::kBattleChat, &ChatRequest}};
    return kRows;
}
