// The four job rankings: a top ten between a heading and a closing line, and the points gained.
#include <cstdio>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "net/packet_fields.h"

namespace hc = handler_chat;

namespace {

constexpr size_t kRankNameBytes = 24, kRankPointsAt = 242, kRankLineBytes = 256;
constexpr int kRankSlots = 10;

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

void ShowTopTen(CGameMode::Packet p, const Ranking& ranking) {
    hc::Line(ranking.heading, ranking.frameColour);
    for (int rank = 1; rank <= kRankSlots; ++rank) {
        const size_t slot = size_t(rank - 1);
        // The name is a bounded copy, never the packet's bytes: a full field has no zero.
        const std::string name = TextAt(p, 2 + slot * kRankNameBytes, kRankNameBytes);
        const int points = S32At(p, kRankPointsAt + slot * 4);
        char line[kRankLineBytes];
        // The tenth drops the leading blank so the two-digit rank keeps the columns.
        std::snprintf(line, sizeof line,
                      rank < kRankSlots ? " [ %d ] %16s  :  %4d POINT" : "[ %d ] %16s  :  %4d POINT", rank,
                      name.c_str(), points);
        hc::Line(line, ranking.lineColour);
    }
    hc::Line(ranking.closing, ranking.frameColour);
}

void ShowPoints(CGameMode::Packet p, const Ranking& ranking) {
    hc::Line(FormatMsgText(GetMsgStr(ranking.pointsMsg), {S32At(p, 2), S32At(p, 6)}), ranking.lineColour);
}

}  // namespace

void CGameMode::OnBlacksmithRank(Packet p) { ShowTopTen(p, kBlacksmith); }
void CGameMode::OnAlchemistRank(Packet p) { ShowTopTen(p, kAlchemist); }
void CGameMode::OnHaerangRank(Packet p) { ShowTopTen(p, kHaerang); }
void CGameMode::OnKillerRank(Packet p) { ShowTopTen(p, kKiller); }
void CGameMode::OnBlacksmithPoint(Packet p) { ShowPoints(p, kBlacksmith); }
void CGameMode::OnAlchemistPoint(Packet p) { ShowPoints(p, kAlchemist); }
void CGameMode::OnHaerangPoint(Packet p) { ShowPoints(p, kHaerang); }
void CGameMode::OnKillerPoint(Packet p) { ShowPoints(p, kKiller); }
