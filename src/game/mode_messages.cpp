// The mode message operation: one table of 282 rows, message n at index n - 1, joined from the
// request files' rows, each naming its operation and the guards it passes first; numbers without a
// row go to the base mode.
#include <cstring>

#include "actor/game_actor.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/player_skill_info.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_item_requests.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_file_rows.h"
#include "game/request_feedback.h"
#include "ui/window_mgr.h"

namespace {

// Routes each numbered message to its operation through one table shared by sending, asking and
// testing. SendMsg looks up the row, packs the arguments into a ModeMsg, runs the row's guards and
// calls the operation only if they pass. A message without a row goes to CMode instead.
// AdmitsModeMsg runs the same guards without the operation, so a caller can learn beforehand
// whether a message would be let through.
constexpr uint32_t kItemRequestGapMs = 2000;
constexpr size_t kMaxNameLength = 23;
constexpr int kNoMannerServer = 3;

// A row with this operation still counts as the mode's own message, so it is answered with 0 here
// and does not reach CMode.
intptr_t ModeMsgNothing(CGameMode&, const ModeMsg&) { return 0; }

// The messages the mode takes and does nothing with.
ModeMsgRows SilentModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kSilent36, mode_msgs::kSilent36, &ModeMsgNothing},
        {mode_msgs::kChatOnOff, mode_msgs::kChatOnOff, &ModeMsgNothing},
        {mode_msgs::kSkillNameChanged, mode_msgs::kSkillNameChanged, &ModeMsgNothing},
        {mode_msgs::kSilent160, mode_msgs::kSilent161, &ModeMsgNothing},
        {mode_msgs::kSilent167, mode_msgs::kSilent167, &ModeMsgNothing}};
    // The rows are returned as a span, which does not own them; they must stay static or the span
    // would point at a dead array.
    return kRows;
}

const ModeMsgTable::Entry* RowOf(int message) { return GameModeMsgTable().Find(message); }

bool IsCompanionSkill(uint32_t skill) {
    // Both ends of each range belong to it: 8044 is exempt from the outfit test, 8045 is not.
    return (skill >= 8000 && skill <= 8044) || (skill >= 8200 && skill <= 8241) ||
           (skill >= 8400 && skill <= 8442);
}

// The skill a message asks for and whether it waives the outfit test; false without a skill.
bool OutfitTestedSkill(const ModeMsg& m, uint32_t& skill, int& chatKind) {
    // The skill sits in a different place for each message: in a1 itself, or in a record that a1
    // points to. A new skill message that carries the outfit guard needs a case here, or the
    // default lets it pass untested.
    switch (m.msg) {
        case mode_msgs::kUseSkillOnActor:
            skill = static_cast<uint32_t>(m.a1), chatKind = 10;
            // A nonzero a4 waives the test; for a listed skill a3 does the same.
            return m.a4 == 0;
        case mode_msgs::kUseGroundSkill:
            if (!m.a1) return false;
            skill = reinterpret_cast<const SkillUseRecord*>(m.a1)->skillId, chatKind = 0;
            return true;
        case mode_msgs::kUseListedSkill:
            if (!m.a1) return false;
            skill = static_cast<uint32_t>(reinterpret_cast<const PlayerSkillInfo*>(m.a1)->m_skillId),
            chatKind = 0;
            return m.a3 == 0;
        default: return false;
    }
}

// Whether the message passes its row's guards; a refusal says why where the player should know.
bool PassesGuards(CGameMode& mode, const ModeMsg& m, int guards) {
    if (guards == kNoGuard) return true;
    // Guards are bits, so one row can combine several, and the first that refuses ends the test.
    // Only that one gives its reason to the player.
    if ((guards & kTradeGuard) && g_windowMgr.GetWindow(window_ids::kExchangeWnd)) {
        ChatLineInRed(msg_texts::kTradeOpenMsg, 0);
        return false;
    }
    if (guards & kItemTimeGuard) {
        // Taking off keeps a clock of its own.
        const uint32_t last = m.msg == mode_msgs::kTakeOffItem ? mode.Items().m_lastTakeOffTime
                                                               : mode.Items().m_lastItemActionTime;
        // With the last request at 10000, one at 11999 is refused and one at 12000 passes. The
        // busy flag refuses however much time has gone by. This refusal shows no text.
        if (mode.m_clock() - last < kItemRequestGapMs || mode.Menus().m_uiBusyB) return false;
    }
    uint32_t skill = 0;
    int chatKind = 0;
    if ((guards & kOutfitGuard) && OutfitTestedSkill(m, skill, chatKind) && !IsCompanionSkill(skill)) {
        const CGameActor* player = mode.GetPlayer();
        // Without a player actor there is no outfit to object to, and the message passes on to the
        // remaining guards.
        if (player && player->m_altOutfit) {
            ChatLineInRed(msg_texts::kOutfitMsg, chatKind);
            return false;
        }
    }
    // The length is counted in bytes without the terminator: 23 pass, 24 are refused. A null name
    // is not measured and passes.
    if ((guards & kNameGuard) && m.a1 && std::strlen(reinterpret_cast<const char*>(m.a1)) > kMaxNameLength) {
        ModalBoxOf(msg_texts::kLongNameMsg);
        return false;
    }
    return !((guards & kMannerGuard) && g_serviceSettings.serverType == kNoMannerServer);
}

}  // namespace

// Tells only that a row exists; guards are not asked, and messages that do nothing count too.
bool CGameMode::HasOwnModeMsg(int message) { return RowOf(message) != nullptr; }

intptr_t CGameMode::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    const ModeMsgTable::Entry* row = RowOf(message);
    if (!row) return CMode::SendMsg(message, arg1, arg2, arg3, 0);
    const ModeMsg m{message, arg1, arg2, arg3, arg4};
    // A refused message answers 0, which a caller cannot tell from an operation that answers 0;
    // AdmitsModeMsg makes the difference visible.
    return PassesGuards(*this, m, row->guards) ? row->op(*this, m) : 0;
}

bool CGameMode::AdmitsModeMsg(const ModeMsg& m) {
    const ModeMsgTable::Entry* row = RowOf(m.msg);
    // A message without a row has no guards here and is admitted. Asking is not silent: a refusing
    // guard shows its chat line or box just as it does in SendMsg.
    return PassesGuards(*this, m, row ? row->guards : kNoGuard);
}

const ModeMsgTable& GameModeMsgTable() {
    // Built on the first call and then kept, so the table does not depend on the order in which
    // the files' globals are set up. A request file's rows take effect only when its function is
    // listed here.
    static const ModeMsgTable table{ModeStateMessagesModeMsgRows(),
                                    ChatRequestsModeMsgRows(),
                                    NpcRequestsModeMsgRows(),
                                    ItemRequestsModeMsgRows(),
                                    ActorContextMenuModeMsgRows(),
                                    ShopRequestsModeMsgRows(),
                                    SilentModeMsgRows(),
                                    TalkTypesModeMsgRows(),
                                    ChatRoomRequestsModeMsgRows(),
                                    TradeRequestsModeMsgRows(),
                                    ItemMoveRequestsModeMsgRows(),
                                    PartyRequestsModeMsgRows(),
                                    CommunityRequestsModeMsgRows(),
                                    SkillRequestsModeMsgRows(),
                                    VendingRequestsModeMsgRows(),
                                    ActionRequestsModeMsgRows(),
                                    GuildRequestsModeMsgRows(),
                                    MailRequestsModeMsgRows(),
                                    ReplayControlModeMsgRows(),
                                    WindowRequestsModeMsgRows(),
                                    StoreSearchRequestsModeMsgRows(),
                                    BookingRequestsModeMsgRows()};
    return table;
}
