// The experience, drop and death-penalty rates by bonus source, the server's navigation target and
// link option, and the newer quest list with end dates and hunt entries.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/navigation.h"
#include "context/player_name.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "net/packet_fields.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

// Turns three kinds of server packet into shown or stored state. The bonus rates are gathered into
// one slot per source, made into three lines and shown both in the notice balloon and in the chat.
// The navigation packets fill a start record for the navigation manager or reset its transport
// kind. The quest list is walked record by record, each one is handed to the small queries, and
// the quest windows are refreshed once at the end. Counts and sizes from the packet are checked
// against its length before records are read.
constexpr size_t kRatesHeader = 16, kSourceSize = 13;
constexpr uint32_t kBalloonColour = 0xFFFF, kChatColour = 0x62B0FF;
constexpr int kBalloonY = 51;
constexpr size_t kQuestHeader = 8, kQuestFixed = 15, kHuntSize = 32, kHuntNameBytes = 24;

// Experience, death penalty and drop, in thousandths of a per cent.
struct Rates {
    // The fields stand in packet order, since RatesAt fills them by position; moving one would
    // swap the rates.
    int32_t exp = 0, death = 0, drop = 0;
};
// The values are the source byte of the packet and also the index into the array, so their order
// is fixed by the protocol.
enum Source { kCafe, kPremium, kServer, kPartner, kSourceCount };

Rates RatesAt(std::span<const uint8_t> p, size_t at) {
    return {S32At(p, at), S32At(p, at + 4), S32At(p, at + 8)};
}

// The label, then the total and its four parts, the server's part under its name.
std::string RateLine(HandlerContext& ctx, int label, int32_t Rates::*rate, const Rates& total,
                     const std::array<Rates, kSourceCount>& s) {
    // Scales to per cent: 12500 is shown as 12.5. The member pointer picks which of the three
    // rates the line is about.
    const auto shown = [&](const Rates& r) { return MsgArg::Real(r.*rate * 0.001); };
    const std::string& server = ctx.client.LoginValues().m_serverName;
    // The arguments follow the message's placeholders and not the order of Source: total, cafe,
    // partner, premium, server name, server.
    return std::string(GetMsgStr(label)) +
           FormatCheckedMsg(GetMsgStr(msg_texts::kBonusRatesMsg),
                            {shown(total), shown(s[kCafe]), shown(s[kPartner]), shown(s[kPremium]), server,
                             shown(s[kServer])});
}

// A quest record of the list from the packet's record at `at`, of `hunts` hunt entries.
QuestListEntry ReadQuest(std::span<const uint8_t> p, size_t at, size_t hunts) {
    QuestListEntry quest;
    quest.questId = static_cast<int32_t>(U32At(p, at));
    quest.active = U8At(p, at + 4);
    quest.SetEndDate(S32At(p, at + 9));
    // Hunts beyond kMaxHunts are dropped here so the arrays are not overrun. The caller still
    // steps over all of them.
    quest.huntCount = static_cast<uint8_t>(std::min(hunts, QuestListEntry::kMaxHunts));
    for (size_t i = 0; i < quest.huntCount; ++i) {
        // Entries follow the 15 fixed bytes: for a record at 8, entry 1 starts at 8 + 15 + 32 =
        // 55.
        const size_t entry = at + kQuestFixed + i * kHuntSize;
        quest.huntMonsterIds[i] = U32At(p, entry);
        quest.huntCounts[i] = S16At(p, entry + 4);
        quest.huntRequired[i] = S16At(p, entry + 6);
        quest.huntNames[i] = TextAt(p, entry + 8, kHuntNameBytes);
    }
    return quest;
}

}  // namespace

void OnBonusRates(HandlerContext& ctx, Packet p) {
    const size_t count = RecordCount(p, kRatesHeader, kSourceSize);
    // Without a source record nothing is shown, not even the total.
    if (count == 0) return;
    std::array<Rates, kSourceCount> sources{};
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kRatesHeader + i * kSourceSize;
        // An unknown source is skipped, since its byte would index past the array. A source sent
        // twice keeps the later values, and one not sent stays at zero.
        if (const uint8_t kind = U8At(p, at); kind < kSourceCount) sources[kind] = RatesAt(p, at + 1);
    }
    // The total is taken from the packet header and not added up from the sources.
    const Rates total = RatesAt(p, 4);
    const std::string lines[] = {RateLine(ctx, msg_texts::kExpRateText, &Rates::exp, total, sources),
                                 RateLine(ctx, msg_texts::kDropRateText, &Rates::drop, total, sources),
                                 RateLine(ctx, msg_texts::kDeathPenaltyText, &Rates::death, total, sources)};
    UITransBalloonText* balloon = FillNoticeBalloon(ctx);
    balloon->SetColoredText(lines[0], kBalloonColour);
    balloon->AddColoredText(lines[1], kBalloonColour);
    balloon->AddColoredText(lines[2], kBalloonColour);
    // This centres the balloon: at a screen width of 1024 and a balloon width of 200, 192 - 100 +
    // 320 = 412, the same as 512 - 100.
    balloon->Move((ctx.windows.GetScreenWidth() - 640) / 2 - balloon->m_w / 2 + 320, kBalloonY);
    const std::string separator(66, '=');
    for (const std::string& line : {separator, lines[0], lines[1], lines[2], separator})
        hc::Line(ctx, line, kChatColour);
}

void OnNavigationTarget(HandlerContext&, Packet p) {
    // The byte is read as three decimal digits, each a flag: 101 gives bits 1 and 4, so 5, and 111
    // gives 7. Each step subtracts only once, so a digit above 1 spills into the lower flags.
    int digits = U8At(p, 3), bits = 0;
    if (digits >= 100) {
        bits |= 1;
        digits -= 100;
    }
    if (digits >= 10) {
        bits |= 2;
        digits -= 10;
    }
    if (digits >= 1) bits |= 4;
    NaviStartInfo info;
    info.m_mapName = TextAt(p, 5, game_ids::kPacketMapNameBytes);
    info.m_kind = U8At(p, 2);
    info.m_options = bits;
    info.m_noWindow = U8At(p, 4);
    info.m_x = S16At(p, 21);
    info.m_y = S16At(p, 23);
    info.m_id = S16At(p, 25);
    g_naviMgrObject.Object().StartNavigation(std::move(info));
}

void OnNaviLinkOption(HandlerContext&, Packet p) {
    const uint8_t value = U8At(p, 2);
    // Values 1 and 2 leave the transport kind as it is; any other value resets it.
    if (value != 1 && value != 2) g_naviMgrObject.Object().m_transportKind = 0;
}

void OnQuestList97A(HandlerContext& ctx, Packet p) {
    const int32_t count = S32At(p, 4);
    size_t at = kQuestHeader;
    // Each record must fit whole; the first that does not, or that counts fewer than no hunts, ends
    // the list.
    for (int32_t i = 0; i < count && at + kQuestFixed <= p.size(); ++i) {
        const int16_t hunts = S16At(p, at + 13);
        // This must come before the cast to size_t below, where a negative count would turn into a
        // huge size.
        if (hunts < 0) break;
        // The size depends on the hunts sent: two of them make 15 + 2 * 32 = 79 bytes.
        const size_t size = kQuestFixed + kHuntSize * size_t(hunts);
        if (at + size > p.size()) break;
        ctx.client.SmallQueries().AddQuest(ReadQuest(p, at, size_t(hunts)));
        // The step uses the full size, even when ReadQuest kept fewer hunts, so the next record is
        // read from its true start.
        at += size;
    }
    // One refresh after the loop covers the whole list, and also runs when the list was empty or
    // cut short.
    ctx.client.PlayerName().RefreshQuestWnds();
}

PacketRows BonusRatesNavigationAndQuestPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x8e2, OnNavigationTarget}, {0x96b, OnNaviLinkOption}, {0x97a, OnQuestList97A},
        {0x8cb, OnBonusRates},       {0x97b, OnBonusRates},
    };
    return kRows;
}
