// The actor status changes: the actor told, the player's active-status list and its clocks, the
// line for the player's and online party members' statuses, and the options packet.
#include <algorithm>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/deadline_clock.h"
#include "game/drag_records_and_switches.h"
#include "game/game_mode.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/status_change_rows.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

using status_rows::CaseSet;
using status_rows::StatusChange;

// Unpacks the differing packet layouts into one StatusChange and sends it through RunStatusChange,
// so plain and timed packets share the same steps. Another actor is told at once, while the
// player's own actor is told last, after the list, the special cases and the chat line. The
// player's list is updated before ApplySpecialCase runs, and a status without a case of its own
// stops early. The change record is passed along by reference and collects the actor pointer and
// the text on the way. The options packet takes no part in this and goes straight to
// ApplyActorOptions.
constexpr int kPartyLineKind = 9, kOwnLineKind = 7;
constexpr uint32_t kStatusOnColour = 0x00FFFF00, kStatusOffColour = 0x000000FF;
constexpr uint32_t kNoTimeLimit = 9999;
constexpr int32_t kStackingA = 40, kStackingB = 42;
constexpr int32_t kTimerStatusA = 46, kTimerKeyA = 577, kTimerStatusB = 684, kTimerKeyB = 9999;

bool IsPlayerId(const HandlerContext& ctx, uint32_t id) {
    return id == ctx.client.PlayerStatus().m_accountId;
}

// Step 4 of the timed packets for the player switched on.
void KeepTimedStatus(CPlayerStatus& status, const StatusChange& c, int32_t total, uint32_t now) {
    // These two statuses live only in m_specialTimers, under their own keys. The return keeps them
    // out of the active list and away from the cooltimer clocks.
    if (c.statusId == kTimerStatusA || c.statusId == kTimerStatusB) {
        const int32_t key = c.statusId == kTimerStatusA ? kTimerKeyA : kTimerKeyB;
        status.m_specialTimers.push_back({key, now + c.remaining, uint32_t(total)});
        return;
    }
    // A time left of 9999 is a marker and not a duration, so the end becomes kStatusUntilRemoved.
    // Any other value is added to the clock: at now 50000 with 3000 left the record ends at 53000.
    ActiveStatus record{c.statusId, c.remaining == kNoTimeLimit ? kStatusUntilRemoved : now + c.remaining, 0,
                        total, int32_t(c.remaining)};
    // Only the low two bits of the first value are kept for these five statuses, so 6 is stored as
    // 2.
    if (c.statusId >= 363 && c.statusId <= 367) record.value = c.first & 3;
    if (c.statusId == 339) record.value = c.first;
    // The earlier record goes first, so that a status sent again replaces its entry and does not
    // add a second one.
    status.RemoveActiveStatus(c.statusId);
    // Only statuses with an end get a clock. With a total of 10000 and 4000 left it starts at 6000
    // elapsed; with 12000 left the difference is negative and is held at 0. A total of 0, which
    // two of the packets pass, also gives 0.
    if (record.endTime != kStatusUntilRemoved) {
        // A time left beyond the total would run the clock backwards: it starts full instead.
        const int64_t elapsed =
            std::clamp<int64_t>(int64_t(uint32_t(total)) - int64_t(c.remaining), 0, int64_t(uint32_t(total)));
        if (CCooltimerMgr* clocks = CCooltimerMgr::GetInstance())
            clocks->AddTimer(c.statusId, total, int32_t(now), int32_t(elapsed));
    }
    status.m_activeStatuses.push_back(record);
}

// Serves plain packets and also timed ones that switch a status off. Records added here have no
// end time and no value.
void KeepPlainStatus(CPlayerStatus& status, const StatusChange& c) {
    if (!c.on) {
        status.RemoveActiveStatus(c.statusId);
        return;
    }
    // Statuses 40 and 42 may be in the list more than once: two packets switching one on leave two
    // records, where any other status would have its first record replaced.
    if (c.statusId != kStackingA && c.statusId != kStackingB) status.RemoveActiveStatus(c.statusId);
    status.m_activeStatuses.push_back({c.statusId, kStatusUntilRemoved, 0, 0, 0});
}

}  // namespace

// The steps both handlers share; the timed packets carry the first value with message 110.
namespace {

// The caller's record is changed here: player and text are filled in before ApplySpecialCase and
// read again after it.
void RunStatusChange(HandlerContext& ctx, StatusChange& c, int32_t total) {
    CGameMode& mode = ctx.mode;
    const bool isPlayer = IsPlayerId(ctx, c.actorId);
    const intptr_t third = c.timed ? c.first : 0;
    // This comes before the party check below, because actors outside the party need the message
    // too. An actor that is not found is skipped, yet an online party member still gets the chat
    // line.
    if (!isPlayer)
        if (CGameActor* actor = mode.FindActor(c.actorId))
            actor->SendMsg(nullptr, actor_msgs::kStatusOnOff, c.statusId, c.on, third, 0);
    // A status packet for each actor in view: the party's record is looked at, not copied.
    const CPartyFriends::PartyMemberInfo* member = ctx.client.PartyFriends().FindPartyMember(c.actorId);
    const bool onlineMember = member && !member->name.empty() && !member->offline;
    if (!isPlayer && !onlineMember) return;
    const std::string prefix =
        isPlayer ? "" : FormatCheckedMsg(GetMsgStr(msg_texts::kMemberPrefixMsg), {member->name});
    if (isPlayer) {
        c.player = mode.GetPlayer();
        // Only a timed packet that switches on has a time to keep. For the rest KeepPlainStatus
        // gets a fresh record with the times and values at zero.
        if (c.timed && c.on)
            KeepTimedStatus(ctx.client.PlayerStatus(), c, total, DeadlineClockNow(mode));
        else
            KeepPlainStatus(ctx.client.PlayerStatus(),
                            {c.actorId, c.on, c.statusId, 0, 0, 0, false, nullptr, {}});
    }
    // A message number of 0 means the status has no line; the text then stays empty unless the
    // special case supplies one.
    const int32_t line = status_rows::LineMessage(c.statusId, c.on);
    if (line) c.text = GetMsgStr(line);
    const CaseSet set = c.timed ? (c.on ? CaseSet::TimedOn : CaseSet::TimedOff)
                                : (c.on ? CaseSet::PlainOn : CaseSet::PlainOff);
    // A status without a case in its set ends here, after the list was updated, with no chat line
    // and no kStatusOnOff for the player's actor.
    if (!status_rows::HasCase(set, c.statusId)) {
        NotifyPlayerStatus(ctx.mode, c.actorId);
        return;
    }
    // When this returns false the remaining steps are dropped, the notification included.
    if (!status_rows::ApplySpecialCase(ctx, c)) return;
    NotifyPlayerStatus(ctx.mode, c.actorId);
    // Texts shorter than two bytes count as no line, so the chat window is not brought up for
    // them.
    if (c.text.size() >= 2) {
        handler_chat::BringUp(ctx);
        // The prefix is empty for the player, so its length is what tells the player's line kind
        // from the party's.
        handler_chat::Line(ctx, prefix + c.text, c.on ? kStatusOnColour : kStatusOffColour,
                           prefix.size() >= 2 ? kPartyLineKind : kOwnLineKind);
    }
    // The pointer is set above only for the player. Party members were already told at the start
    // and are not told twice.
    if (c.player) c.player->SendMsg(nullptr, actor_msgs::kStatusOnOff, c.statusId, c.on, third, 0);
}

}  // namespace

// status_special_cases.cpp)
void OnActorStatus(HandlerContext& ctx, Packet p) {
    StatusChange change{U32At(p, 4), U8At(p, 8) != 0, S16At(p, 2), 0, 0, 0, false, nullptr, {}};
    RunStatusChange(ctx, change, 0);
}

void ApplyStatusChange(HandlerContext& ctx, uint32_t actorId, uint8_t on, int32_t statusId,
                       uint32_t remaining, int32_t first, int32_t second, int32_t /*third*/, uint32_t total) {
    // The total is cast to a signed value on the way through and read back as unsigned in
    // KeepTimedStatus, so large totals survive.
    StatusChange change{actorId, on != 0, statusId, remaining, first, second, true, nullptr, {}};
    RunStatusChange(ctx, change, int32_t(total));
}

// This layout has no total, so 0 is passed and the clock starts with nothing elapsed.
void OnActorStatus43F(HandlerContext& ctx, Packet p) {
    ApplyStatusChange(ctx, U32At(p, 4), U8At(p, 8), S16At(p, 2), U32At(p, 9), S32At(p, 13), S32At(p, 17),
                      S32At(p, 21), 0);
}

// There is no on/off byte in this layout: it always switches on, and the actor id comes before the
// status id.
void OnActorStatus8FF(HandlerContext& ctx, Packet p) {
    ApplyStatusChange(ctx, U32At(p, 2), 1, S16At(p, 6), U32At(p, 8), S32At(p, 12), S32At(p, 16), S32At(p, 20),
                      0);
}

// The total stands before the time left, at 8 and 12, so the two reads are out of order compared
// with the argument list.
void OnActorStatus984(HandlerContext& ctx, Packet p) {
    ApplyStatusChange(ctx, U32At(p, 2), 1, S16At(p, 6), U32At(p, 12), S32At(p, 16), S32At(p, 20),
                      S32At(p, 24), U32At(p, 8));
}

void OnActorStatus983(HandlerContext& ctx, Packet p) {
    ApplyStatusChange(ctx, U32At(p, 4), U8At(p, 8), S16At(p, 2), U32At(p, 13), S32At(p, 17), S32At(p, 21),
                      S32At(p, 25), U32At(p, 9));
}

void OnActorOptions(HandlerContext& ctx, Packet p) {
    ApplyActorOptions(ctx, U32At(p, 2), S32At(p, 6), S32At(p, 10), S32At(p, 14));
}

PacketRows ActorStatusChangePacketRows() {
    // Static storage lets the table outlive the call that hands it out.
    static constexpr PacketRow kRows[] = {
        {0x196, OnActorStatus},    {0x28a, OnActorOptions},   {0x43f, OnActorStatus43F},
        {0x8ff, OnActorStatus8FF}, {0x983, OnActorStatus983}, {0x984, OnActorStatus984},
    };
    return kRows;
}
