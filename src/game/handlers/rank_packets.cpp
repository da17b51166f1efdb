// The four job rankings: a top ten between a heading and a closing line, and the points gained.
#include <cstdio>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"

namespace hc = handler_chat;

namespace {

// Prints job rankings and point gains to the chat. The four jobs share one packet layout, and what
// differs between them, texts, colours and message number, sits in a constant Ranking, so each
// handler only picks its constant and calls ShowTopTen or ShowPoints. In the top-ten packet all
// the names come first and all the points after them, which puts the points at 2 + 10 * 24 = 242.
// Nothing is stored.
constexpr size_t kRankNameBytes = 24, kRankPointsAt = 242, kRankLineBytes = 256;
constexpr int kRankSlots = 10;

// The frame colour is for the heading and closing line; the line colour is for the ten entries and
// for the points message, whose text number is pointsMsg.
struct Ranking {
    const char* heading;
    const char* closing;
    uint32_t frameColour, lineColour;
    int pointsMsg;
};

constexpr const char* kLongClosing = "===========================================";
constexpr Ranking kBlacksmith{"========== BLACKSMITH RANK ============", kLongClosing, 0x9B9B9B, 0xCDCDCD,
                              901};
constexpr Ranking kAlchemist{"=========== ALCHEMIST RANK =============", kLongClosing, 0x9BCD9B, 0xCDFFCD,
                             902};
constexpr Ranking kHaerang{"============ HAERANG RANK =============", kLongClosing, 0xCD9B9B, 0xFFCDCD, 926};
constexpr Ranking kKiller{"=========== 학살자 RANK ==============", "======================================",
                          0x9B9B9B, 0xCDCDCD, 953};

// Ten lines are printed in every case, so an unfilled place still shows with an empty name.
void ShowTopTen(HandlerContext& ctx, CGameMode::Packet p, const Ranking& ranking) {
    hc::Line(ctx, ranking.heading, ranking.frameColour);
    for (int rank = 1; rank <= kRankSlots; ++rank) {
        const size_t slot = size_t(rank - 1);
        // The name is a bounded copy, never the packet's bytes: a full field has no zero.
        const std::string name = TextAt(p, 2 + slot * kRankNameBytes, kRankNameBytes);
        // Name and points of one place are joined by slot: the tenth has its name at 2 + 9 * 24 =
        // 218 and its points at 242 + 9 * 4 = 278.
        const int points = S32At(p, kRankPointsAt + slot * 4);
        char line[kRankLineBytes];
        // The tenth drops the leading blank so the two-digit rank keeps the columns.
        std::snprintf(line, sizeof line,
                      rank < kRankSlots ? " [ %d ] %16s  :  %4d POINT" : "[ %d ] %16s  :  %4d POINT", rank,
                      name.c_str(), points);
        hc::Line(ctx, line, ranking.lineColour);
    }
    hc::Line(ctx, ranking.closing, ranking.frameColour);
}

// The two numbers at 2 and 6 are passed in packet order, so the message text must expect them that
// way round.
void ShowPoints(HandlerContext& ctx, CGameMode::Packet p, const Ranking& ranking) {
    hc::Line(ctx, FormatMsgText(GetMsgStr(ranking.pointsMsg), {S32At(p, 2), S32At(p, 6)}),
             ranking.lineColour);
}

}  // namespace

void OnBlacksmithRank(HandlerContext& ctx, Packet p) { ShowTopTen(ctx, p, kBlacksmith); }
void OnAlchemistRank(HandlerContext& ctx, Packet p) { ShowTopTen(ctx, p, kAlchemist); }
void OnHaerangRank(HandlerContext& ctx, Packet p) { ShowTopTen(ctx, p, kHaerang); }
void OnKillerRank(HandlerContext& ctx, Packet p) { ShowTopTen(ctx, p, kKiller); }
void OnBlacksmithPoint(HandlerContext& ctx, Packet p) { ShowPoints(ctx, p, kBlacksmith); }
void OnAlchemistPoint(HandlerContext& ctx, Packet p) { ShowPoints(ctx, p, kAlchemist); }
void OnHaerangPoint(HandlerContext& ctx, Packet p) { ShowPoints(ctx, p, kHaerang); }
void OnKillerPoint(HandlerContext& ctx, Packet p) { ShowPoints(ctx, p, kKiller); }

PacketRows RankPacketRows() {
    // The ids follow no single order: for the first two jobs the top ten has the lower id, for the
    // other two the points message has.
    static constexpr PacketRow kRows[] = {
        {0x219, OnBlacksmithRank}, {0x21a, OnAlchemistRank}, {0x21b, OnBlacksmithPoint},
        {0x21c, OnAlchemistPoint}, {0x224, OnHaerangPoint},  {0x226, OnHaerangRank},
        {0x236, OnKillerPoint},    {0x238, OnKillerRank},
    };
    return kRows;
}
