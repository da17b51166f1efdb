// The typed chat lines: public chat with its repeat and flood guards, party, guild and
// battle-channel chat, and the whisper.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "actor/game_actor.h"
#include "app/language.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/chat_packets.h"
#include "game/drag_records_and_switches.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_chat.h"
#include "game/replay_hook_steps.h"
#include "game/request_sender.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

using window_mgr_msgs::kMgrChatLine;
constexpr uint16_t kWhisper = 0x0096, kPrayerHelp = 0x01ED;
constexpr int32_t kHistoryFull = 10;
constexpr size_t kVariantBuffer = 247, kShortText = 6, kLongHistoryLine = 20, kGuildTextLimit = 1020;
constexpr size_t kWhisperCopy = 222, kTaggedWhisperCopy = 219, kWhisperNameCopy = 24, kMaxWhisperText = 221;
constexpr uint32_t kFloodMs = 10000, kFastMs = 30000, kRepeatWindowMs = 30000, kStageSpanMs = 90000;
constexpr uint32_t kTooFastColour = 0x6E96FF, kPrayerRed = 0x0000FF;
constexpr int kPlayerBusyState = 3;

void ChatLine(const char* text, uint32_t colour) { g_windowMgr.SendText(kMgrChatLine, text, colour, 0, 0); }

// The input as it will be sent: empty when the player's state forbids chat. Listed words are
// masked, and the input line shows the masked text.
std::string TakeChatInput() {
    std::string text = g_windowMgr.m_chatText;
    if (text.empty() || g_clientContext.SmallQueries().IsChatBlockedByState()) return {};
    if (!g_wordFilter.IsClean(text)) {
        g_wordFilter.MaskWords(text);
        g_windowMgr.m_chatText = text;
    }
    return text;
}

// The exact-repeat count and its refusal; true when the line may go.
bool AcceptRepeat(CGameMode& game, const std::string& text, bool count, bool mayRefuse) {
    if (count)
        game.Chat().m_chatRepeatCount =
            text == game.Chat().m_lastChatText ? game.Chat().m_chatRepeatCount + 1 : 0;
    if (mayRefuse && IsRepeatedChat(game, game.Chat().m_chatRepeatCount)) return false;
    game.Chat().m_lastChatText = text;
    return true;
}

// Near-repeats of a text: its last two bytes twice, its last byte twice, without its last byte and
// without its last two. Each stays the text itself where the 247-byte buffer would overflow.
std::array<std::string, 4> NearRepeats(const std::string& text) {
    std::array<std::string, 4> variants;
    variants.fill(text);
    const size_t n = text.size();
    if (n + 3 < kVariantBuffer) variants[0] = text + text.substr(n - 2);
    if (n + 1 < kVariantBuffer) {
        variants[1] = text + text.substr(n - 1);
        variants[2] = text.substr(0, n - 1);
        variants[3] = text.substr(0, n - 2);
    }
    return variants;
}

void NoteChatHistory(CGameMode& game, const std::string& text) {
    int32_t& count = game.Chat().m_chatHistoryCount;
    if (count < 0 || count > kHistoryFull) count = 0;
    if (count == kHistoryFull) {
        std::move(game.Chat().m_chatHistory + 1, game.Chat().m_chatHistory + kHistoryFull + 1,
                  game.Chat().m_chatHistory);
        std::move(game.Chat().m_chatHistoryTime + 1, game.Chat().m_chatHistoryTime + kHistoryFull + 1,
                  game.Chat().m_chatHistoryTime);
    }
    game.Chat().m_chatHistory[count] = text;
    game.Chat().m_chatHistoryTime[count] = game.m_clock();
    count = std::min(count + 1, kHistoryFull);
}

bool IsSuperTyrel(int job) { return job == 23 || job == 4045 || job == 4128 || job == 4172; }
bool IsExtendedSuperTyrel(int job) { return job >= 4190 && job <= 4193; }

// A super tyrel's prayer typed out in full: high levels are told they need no help, others ask for
// it. True when the scan ends here.
bool CheckPrayerLines(CGameMode& game) {
    CGameActor* player = game.GetPlayer();
    if (!player) return false;
    const int job = player->GetEffectiveJob();
    if (!IsSuperTyrel(job) && !IsExtendedSuperTyrel(job)) return false;
    if (game.Chat().m_chatHistory[9] != GetMsgStr(msg_texts::kThirdPrayerMsg) ||
        game.Chat().m_chatHistory[7] != GetMsgStr(msg_texts::kFirstPrayerMsg) ||
        player->m_state == kPlayerBusyState)
        return false;
    const int level = g_clientContext.PlayerStatus().m_baseLevel;
    if ((IsSuperTyrel(job) && level >= 99) || (IsExtendedSuperTyrel(job) && level >= 160)) {
        ChatLine(GetMsgStr(msg_texts::kPrayerRefusedMsg), kPrayerRed);
        return true;
    }
    PacketBuilder packet(kPrayerHelp, 2);
    SendRequest(packet);
    return false;
}

// The checks of a full history; true when the scan ends here.
bool ScanFullHistory(CGameMode& game, uint32_t now) {
    const uint32_t oldest = game.Chat().m_chatHistoryTime[0];
    if (now - oldest < kFloodMs && now != oldest) {
        SendChatPenalty();
        game.Chat().m_floodStage = 0;
        return true;
    }
    const bool allLong = std::all_of(game.Chat().m_chatHistory, game.Chat().m_chatHistory + kHistoryFull,
                                     [](const std::string& line) { return line.size() >= kLongHistoryLine; });
    if (now - oldest < kFastMs && now != oldest && allLong) {
        ChatLine("TOO FAST CHATTING!", kTooFastColour);
        SendChatPenalty();
        game.Chat().m_floodStage = 0;
    }
    return CheckPrayerLines(game);
}

// A third near-repeat within the window is a burst; bursts close together draw the penalty.
void NoteRepeatBurst(CGameMode& game, uint32_t now) {
    int32_t& stage = game.Chat().m_floodStage;
    uint32_t* times = game.Chat().m_floodStageTime;
    if (stage == 3) {
        times[0] = times[1];
        times[1] = times[2];
        stage = 2;
    }
    times[std::clamp(stage, 0, 2)] = now;
    if (stage >= 2 && times[2] - times[0] < kStageSpanMs) {
        SendChatPenalty();
        stage = 0;
    } else if (stage < 3) {
        ++stage;
    }
}

// Floods and near-repeats in the history; the line itself is sent whatever is found.
void ScanChatHistory(CGameMode& game, const std::string& text) {
    const uint32_t now = game.m_clock();
    const bool longText = text.size() > kShortText;
    const std::array<std::string, 4> variants = longText ? NearRepeats(text) : std::array<std::string, 4>{};
    int tally = 0;
    for (int32_t k = 0; k <= game.Chat().m_chatHistoryCount; ++k) {
        if (k == kHistoryFull) {
            if (ScanFullHistory(game, now)) return;
            break;
        }
        const std::string& line = game.Chat().m_chatHistory[k];
        const bool repeat =
            line == text || std::find(variants.begin(), variants.end(), line) != variants.end();
        if (!longText || !repeat || now - game.Chat().m_chatHistoryTime[k] >= kRepeatWindowMs ||
            now == game.Chat().m_chatHistoryTime[0])
            continue;
        if (++tally == 3) {
            NoteRepeatBurst(game, now);
            return;
        }
    }
}

std::string PlayerName() { return g_clientContext.PlayerName().GetPlayerName(); }

}  // namespace

std::string CharsetTag() {
    const CLanguage* language = GetLanguage();
    return language ? language->GetCharsetTag(false) : std::string();
}

void ClearChatInput() { g_windowMgr.m_chatText.clear(); }

std::string MakeChatLine(std::string_view text, size_t limit) {
    std::string line = PlayerName() + " : " + CharsetTag();
    line.append(text);
    if (line.size() > limit) line.resize(limit);
    return line;
}

void SendChatTextPacket(uint16_t id, std::string_view text) {
    const size_t length = text.size() + 5;
    PacketBuilder packet(id, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.Text(4, text, text.size());
    SendRequest(packet);
}

void SendPublicChat(CGameMode& game) {
    const std::string text = TakeChatInput();
    if (text.empty() || !AcceptRepeat(game, text, true, true)) return;
    NoteChatHistory(game, text);
    ScanChatHistory(game, text);
    const std::string line = MakeChatLine(text, kMaxChatLine);
    ClearChatInput();
    SendChatTextPacket(kPublicChat, line);
}

void SendGroupChat(CGameMode& game, uint16_t packetId) {
    const bool guild = packetId == kGuildChat;
    if (guild) {
        CGameActor* player = game.GetPlayer();
        if (!player || player->GetGuildId() == 0) return;
    }
    const std::string text = TakeChatInput();
    if (text.empty() || !AcceptRepeat(game, text, true, true)) return;
    // A guild line is held by its own limit, the others by the packet's.
    const std::string line = MakeChatLine(text, guild ? std::string::npos : kMaxGroupChatLine);
    ClearChatInput();
    if (guild && line.size() >= kGuildTextLimit) return;
    SendChatTextPacket(packetId, line);
}

void SendWhisper(CGameMode& game, const char* name) {
    std::string text = TakeChatInput();
    if (text.empty()) return;
    text.resize(std::min(text.size(), kWhisperCopy));
    const bool burst = g_clientContext.PartyFriends().m_whisperBurst != 0;
    const bool autoReply = g_clientContext.GameOptionFlags().m_switches.autoReply != 0;
    if (!AcceptRepeat(game, text, !burst, !autoReply)) return;
    const std::string target(name ? name : "", name ? strnlen(name, kWhisperNameCopy) : 0);
    game.Chat().m_lastWhisperName = target;
    if (target == PlayerName()) {
        ClearChatInput();
        return;
    }
    const std::string tag = CharsetTag();
    const std::string whisper =
        tag.empty() ? text : tag + text.substr(0, std::min(text.size(), kTaggedWhisperCopy));
    game.Chat().m_lastWhisperText = whisper;
    const bool sendable = !whisper.empty() && whisper.size() <= kMaxWhisperText;
    // The recorder reads the typed line, so it goes before the line is cleared.
    if (sendable) RecordWhisper(target);
    ClearChatInput();
    if (!sendable) return;
    const size_t length = whisper.size() + 29;
    PacketBuilder packet(kWhisper, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.Text(4, target, kWhisperNameCopy);
    packet.Text(28, whisper, whisper.size());
    SendRequest(packet);
}
