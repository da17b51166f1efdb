// The skill requests of the mode message operation: skills on an actor or the ground, the target
// cursor, the level chosen for a level-use skill, skill raises, the skill shout and the short-cuts.
#include <algorithm>
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "context/small_queries.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/player_skill_info.h"
#include "data/skill_queries.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_chat.h"
#include "game/mode_msg_rows.h"
#include "game/mode_raise_requests.h"
#include "game/mode_targeting.h"
#include "game/plain_requests.h"
#include "game/replay_hook_steps.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"
#include "net/packet_length_table.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"

// The steps of the requests, defined below.
void UseSkillOnActor(CGameMode& mode, const ModeMsg& m);
// The flag picks the packet: 0x0366 with the player's words, 0x0438 without.
template <bool kWithText>
void UseGroundSkill(CGameMode& mode, const ModeMsg& m);
void BeginTargetChoice(CGameMode& mode, const ModeMsg& m);
template <int kSign>
void StepTargetSkillLevel(CGameMode& mode, const ModeMsg& m);
void UseListedSkill(CGameMode& mode, const ModeMsg& m);
void ShoutSkill(CGameMode& mode, const ModeMsg& m);

namespace {

using G = CGameMode;
constexpr uint32_t kShoutColour = 0x6E96FF;

// A row holds the message, the packet number, the packet length and its fields, each a message
// value, an offset and a byte count. In the last row value 2 fills bytes 2 to 5 and value 1 bytes
// 6 and 7, which makes the 8. Rows without fields send the two-byte number alone.
constexpr PlainRequest kSkillRows[] = {
    {mode_msgs::kRaiseSkill, 0x0112, 4, {{1, 2, 2}}},
    {mode_msgs::kStopAttack, 0x0118, 2},
    {mode_msgs::kMemoWarpPoint, 0x011D, 2},
    {mode_msgs::kPickUpItem, 0x0967, 6, {{1, 2, 4}}},
    {mode_msgs::kChooseSpell, 0x01CE, 6, {{1, 2, 4}}},
    {mode_msgs::kChooseSpellOfKind, 0x0443, 8, {{2, 2, 4}, {1, 6, 2}}},
};

// UseSkillOnActor lets these skills past its test of the player's state, since a companion
// performs them.
bool IsCompanionSkillId(uint32_t skill) {
    return CIdClasses::IsHomunSkill(static_cast<int>(skill)) ||
           CIdClasses::IsMercenarySkill(static_cast<int>(skill));
}

// The player's level of the skill: its list's record, else the granted one's; 0 without either.
int32_t PlayerSkillLevel(uint32_t skill) {
    PlayerSkillInfo info = g_clientContext.SkillLists().GetSkill(static_cast<int>(skill));
    if (info.m_isValid) return info.m_level;
    // The invalid record is reused for the answer, so a miss shows as a skill id of -1 and not
    // through m_isValid.
    g_clientContext.StateResets().FindGrantedSkill(info, static_cast<int>(skill));
    return info.m_skillId == -1 ? 0 : info.m_level;
}

// The bar's slots, then the quick-slot bar's; an empty record past them.
using ShortcutSlot = CShortcutSlots::ShortcutSlot;

// Slots are numbered straight through both bars: kShortcutSlots itself is entry 0 of the second
// one. A negative slot fails both range tests and gives the empty record.
ShortcutSlot ShortcutSlotAt(int slot) {
    const CShortcutSlots& slots = g_clientContext.ShortcutSlots();
    if (slot >= 0 && slot < CShortcutSlots::kShortcutSlots) return slots.m_shortcutSlots[slot];
    const int extra = slot - CShortcutSlots::kShortcutSlots;
    if (extra >= 0 && extra < CShortcutSlots::kExtraShortcutSlots) return slots.m_extraShortcutSlots[extra];
    return {};
}

// Looks at the skill list only; a granted skill does not count here, though PlayerSkillLevel would
// find its level.
bool HasPlayerSkill(uint32_t skill) {
    return g_clientContext.SkillLists().GetSkill(static_cast<int>(skill)).m_isValid != 0;
}

// Does nothing when the actor is the one already held in m_companionId4.
void OpenCompanionWindow(int window, intptr_t actorId) {
    if (actorId == g_clientContext.SmallQueries().m_companionId4) return;
    // A first value of 0 names the target; any other would stop the wheel at once.
    if (UIWindow* wnd = g_windowMgr.MakeWindow(window))
        wnd->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 0, actorId, 0, 0);
}

// Skill 154 asks its own window when the player can pay for it; false when refused.
bool MayAskSkill154() {
    // The comma writes the red line and then yields false. The tests run in order and the first
    // failure returns, so the player reads one reason at a time.
    if (g_clientContext.PlayerStatus().m_effectState & (1u << 22))
        return ChatLineInRed(msg_texts::kSkillLockedStateMsg, 10), false;
    // Exactly 40 SP is enough; 39 is refused.
    if (g_clientContext.PlayerStatus().GetSp() < 40)
        return ChatLineInRed(msg_texts::kNotEnoughSpMsg, 10), false;
    if (g_clientContext.SmallQueries().m_skill154Count < 1)
        return ChatLineInRed(msg_texts::kNoCartCountMsg, 10), false;
    return true;
}

// Into text, whose storage is kept between shouts so that a shout allocates nothing.
void WriteShoutText(const CGameMode& mode, uint32_t skill, uint32_t target, std::string& text) {
    text.clear();
    // These two name the target and add a fixed text; the skill's own name is left out.
    if (skill == 334 || skill == 335) {
        text.append(mode.GetActorName(target)).append(" !!  ").append(GetMsgStr(msg_texts::kShoutTakenText));
        return;
    }
    // The stored name may fill its array without a closing NUL, so its length is bounded by the
    // array's size. With the name "Ann" and service type 0 the line reads "Ann !!  ", the skill's
    // name and a heart; other service types get no ending.
    if (skill == 336)
        text.append(mode.Chat().m_shoutName, strnlen(mode.Chat().m_shoutName, sizeof mode.Chat().m_shoutName))
            .append(" !!  ");
    text.append(GetSkillName(static_cast<int32_t>(skill)));
    if (skill != 336)
        text.append(" !!");
    else if (g_serviceSettings.serviceType == 0)
        text.append(" ♡");
}

// Stopping the attack, the warp memo, picking up, the spells: the packet alone.
intptr_t SendSkillRow(CGameMode&, const ModeMsg& m) {
    // One handler serves five messages, as the message itself picks the row. Another such request
    // needs a row in kSkillRows and one in the table at the end.
    SendPlainRow(kSkillRows, m);
    return 0;
}

intptr_t RaiseSkill(CGameMode& mode, const ModeMsg& m) {
    // The raise is marked pending only when the row was really sent, so a request that did not go
    // out leaves the flag as it was.
    if (SendPlainRow(kSkillRows, m)) mode.Raises().m_skillUpPending = 1;
    return 0;
}

// Ends the choice by clearing the mode, the skill, its level and the special mark together.
// m_targetSkillExtra keeps its value until BeginTargetChoice receives another record.
intptr_t LeaveTargeting(CGameMode& mode, const ModeMsg&) {
    mode.Targeting().m_targetMode = 0, mode.Targeting().m_targetSkillId = 0,
    mode.Targeting().m_targetSkillLevel = 0;
    mode.Targeting().m_specialTarget = 0;
    return 0;
}

intptr_t ChooseWarp(CGameMode&, const ModeMsg& m) {
    // Two bytes of number, two of a2 and sixteen of text make the 20. The length stays the same
    // when a1 is null and no text is written.
    PacketBuilder packet(0x011B, 20);
    packet.U16(2, static_cast<uint16_t>(m.a2));
    if (m.a1) packet.Text(4, reinterpret_cast<const char*>(m.a1), 16);
    SendRequest(packet);
    return 0;
}

// In the alternative outfit actions 0 and 7 are refused with a red line, and other actions still
// go out. Without a player the test is skipped and the packet is sent.
intptr_t PlayerAction(CGameMode& mode, const ModeMsg& m) {
    if (const CGameActor* player = mode.GetPlayer();
        player && player->m_altOutfit && (m.a1 == 0 || m.a1 == 7)) {
        ChatLineInRed(msg_texts::kNotInOutfitMsg);
        return 0;
    }
    PacketBuilder packet(0x0369, 7);
    packet.U32(2, static_cast<uint32_t>(m.a2));
    packet.U8(6, static_cast<uint8_t>(m.a1));
    SendRequest(packet);
    return 0;
}

intptr_t PetTalk(CGameMode&, const ModeMsg& m) {
    // Talk values ending in 0 or 1 need a companion value of at least 900: 899 / 10 is 89 and
    // stops 120, while 123 passes at any value. A value of -1 means nothing to say.
    if (m.a1 == -1 || (m.a1 % 10 < 2 && g_clientContext.SmallQueries().m_companionValue / 10 < 90)) return 0;
    SendPlainRequest({mode_msgs::kPetTalk, 0x01A9, 6, {{1, 2, 4}}}, m);
    return 0;
}

// The message brings the slot number alone and the contents are read from the context, so the slot
// must be changed before this is sent. An emptied or out-of-range slot goes out as an empty
// record.
intptr_t ShortcutChange(CGameMode&, const ModeMsg& m) {
    const int slot = static_cast<int>(m.a1);
    const ShortcutSlot record = ShortcutSlotAt(slot);
    PacketBuilder packet(0x02BA, 11);
    packet.U16(2, static_cast<uint16_t>(slot));
    packet.U32(4, static_cast<uint32_t>(record.id));
    packet.U16(8, static_cast<uint16_t>(record.value));
    packet.U8(10, record.kind);
    SendRequest(packet);
    return 0;
}

}  // namespace

void UseSkillOnActor(CGameMode& mode, const ModeMsg& m) {
    const auto skill = static_cast<uint32_t>(m.a1);
    // While this window is open every skill on an actor is ignored, the special numbers below
    // included.
    if (g_windowMgr.GetWindow(window_ids::kCollectionSystemWnd)) return;
    // Recorded before the switch, because skill 10000 returns there and never reaches the packet
    // at the end.
    if (GetReplayMgr()->IsRecording() && skill == 10000)
        RecordSkillUse(m.msg, static_cast<int>(m.a1), static_cast<int>(m.a2), static_cast<int>(m.a3));
    // These numbers leave before the shop, state and chat room tests and before any level is
    // looked up.
    switch (skill) {
        case 10000: return OpenCompanionWindow(window_ids::kPetTamingDeceiveWnd, m.a2);
        case 40000: return OpenCompanionWindow(window_ids::kCollectionSystemWnd, m.a2);
        case 20000: return SendPlainRequest({mode_msgs::kUseSkillOnActor, 0x01E5, 6, {{2, 2, 4}}}, m);
        case 20001:
            ChatLineOfText("[ (val1 == 20001) ]", kShoutColour);
            return SendPlainRequest({mode_msgs::kUseSkillOnActor, 0x01F9, 6, {{2, 2, 4}}}, m);
        default: break;
    }
    if (g_windowMgr.GetWindow(window_ids::kMerchantItemMyShopWnd)) return;
    // A level of 0 in a3 means the highest the player has; 3 asks for level 3 as given.
    const int32_t level = m.a3 ? static_cast<int32_t>(m.a3) : PlayerSkillLevel(skill);
    const CGameActor* player = mode.GetPlayer();
    // State 6 stops the player's own skills but not those of a companion.
    if (!IsCompanionSkillId(skill) && player && player->m_state == 6) return;
    if (g_windowMgr.GetWindow(window_ids::kChatRoomWnd)) return;
    // Skill 154 sends no packet from here: the cart window opens in its place, if the player
    // passes the tests.
    if (skill == 154) {
        if (MayAskSkill154()) g_windowMgr.MakeWindow(window_ids::kSelectCartWnd);
        return;
    }
    // Keeps the target's id ahead of the request, so it is in place before an answer can arrive.
    if (skill == 93) g_clientContext.WindowStates().m_monsterInfoTarget = static_cast<uint32_t>(m.a2);
    PacketBuilder packet(0x083C, 10);
    packet.U16(2, static_cast<uint16_t>(level));
    packet.U16(4, static_cast<uint16_t>(skill));
    packet.U32(6, static_cast<uint32_t>(m.a2));
    SendRequest(packet);
}

// The outfit test of 70 ran with the message's guards.
template <bool kWithText>
void UseGroundSkill(CGameMode&, const ModeMsg& m) {
    // a1 is the address of the caller's record, which is only read here and must live until the
    // handler returns.
    if (!m.a1) return;
    const auto& record = *reinterpret_cast<const SkillUseRecord*>(m.a1);
    const int32_t level =
        record.level ? static_cast<int32_t>(record.level) : PlayerSkillLevel(record.skillId);
    // Null marks the wordless form. In the worded form a missing text becomes an empty one, so the
    // packet is still 0x0366.
    const char* text = kWithText ? (record.text ? record.text : "") : nullptr;
    // A forbidden word stops the whole skill, not just the words.
    if (text && g_wordFilter.ContainsForbiddenWord(text))
        return ClearChatAndLineInRed(msg_texts::kForbiddenWordStoppedMsg);
    const std::string_view said = text ? text : "";
    // The worded packet takes its length from the table. With a length of 90 the text gets at most
    // 90 - 11 = 79 bytes after the ten fixed ones.
    const int length = text ? GetPacketLengthTable().GetLength(0x0366).second : 10;
    // Anything shorter cannot hold the packet number and the four 16-bit fields.
    if (length < 10) return;
    PacketBuilder packet(text ? 0x0366 : 0x0438, static_cast<size_t>(length));
    packet.U16(2, static_cast<uint16_t>(level));
    packet.U16(4, static_cast<uint16_t>(record.skillId));
    packet.U16(6, static_cast<uint16_t>(record.x));
    packet.U16(8, static_cast<uint16_t>(record.y));
    // The text keeps its NUL inside the table's length.
    if (text && length > 10) packet.Text(10, said, static_cast<size_t>(length - 11));
    SendRequest(packet);
}

void BeginTargetChoice(CGameMode& mode, const ModeMsg& m) {
    if (g_windowMgr.GetWindow(window_ids::kCollectionSystemWnd) ||
        g_windowMgr.GetWindow(window_ids::kMerchantItemMyShopWnd))
        return;
    // The mode changes even without a record; the skill fields then keep what an earlier choice
    // put there.
    mode.Targeting().m_targetMode = static_cast<int32_t>(m.a1);
    if (!m.a2) return;
    const auto& record = *reinterpret_cast<const PlayerSkillInfo*>(m.a2);
    mode.Targeting().m_targetSkillId = static_cast<uint32_t>(record.m_skillId);
    mode.Targeting().m_targetSkillExtra = static_cast<uint32_t>(record.m_attackRange);
    // A level-use skill takes the level asked for in a3, which StepTargetSkillLevel may move
    // afterwards. Any other skill is aimed at the player's full level.
    mode.Targeting().m_targetSkillLevel =
        IsLevelUseSkill(record.m_skillId)
            ? static_cast<uint32_t>(m.a3)
            : static_cast<uint32_t>(PlayerSkillLevel(mode.Targeting().m_targetSkillId));
    mode.Targeting().m_specialTarget = IsSkillInSpecialSet(record.m_skillId) ? 1 : 0;
}

template <int kSign>
void StepTargetSkillLevel(CGameMode& mode, const ModeMsg& m) {
    const auto skill = static_cast<int32_t>(mode.Targeting().m_targetSkillId);
    // Only a level-use skill from the player's own list can be stepped, so the message has no
    // effect while no such skill is being aimed.
    if (!IsLevelUseSkill(skill) || !HasPlayerSkill(mode.Targeting().m_targetSkillId)) return;
    const int64_t step = kSign * static_cast<int64_t>(m.a1);
    // Summed in 64 bits so that a large step cannot wrap round before the clamp.
    const int64_t level = static_cast<int32_t>(mode.Targeting().m_targetSkillLevel) + step;
    // Held between 1 and the player's level. With level 10 known, 9 raised by 3 gives 12 and is
    // cut to 10; 2 lowered by 5 gives -3 and becomes 1.
    mode.Targeting().m_targetSkillLevel = static_cast<uint32_t>(
        std::max<int64_t>(1, std::min<int64_t>(level, PlayerSkillLevel(mode.Targeting().m_targetSkillId))));
}

// The outfit test ran with the message's guards.
void UseListedSkill(CGameMode& mode, const ModeMsg& m) {
    // During a replay the player's own choice of skill is ignored.
    if (GetReplayMgr()->IsPlayingBack() || !m.a1) return;
    const auto& record = *reinterpret_cast<const PlayerSkillInfo*>(m.a1);
    // The type decides the targeting mode: 1 gives mode 2, 2 gives 1, 8 gives 3, 16 gives 4 and 32
    // gives 5. Type 4 needs no choice of target and is used at once.
    switch (record.m_type) {
        // The one type that hands its record on, so the skill, its range and the level in a2 are
        // stored for the later click.
        case 1: mode.SendMsg(mode_msgs::kBeginTargetChoice, 2, m.a1, m.a2, 0); break;
        case 2: mode.SendMsg(mode_msgs::kBeginTargetChoice, 1, 0, 0, 0); break;
        case 4: {
            const CCompanions& companions = g_clientContext.Companions();
            // The player is the target unless the skill belongs to a companion, which then is
            // aimed at itself.
            intptr_t target = g_clientContext.PlayerStatus().m_accountId;
            if (CIdClasses::IsHomunSkill(record.m_skillId))
                target = companions.m_homunId;
            else if (CIdClasses::IsMercenarySkill(record.m_skillId))
                target = companions.m_mercId;
            // Goes through the message operation and not straight to UseSkillOnActor, so that
            // message's guards run too. The level moves from a2 to a3.
            mode.SendMsg(mode_msgs::kUseSkillOnActor, record.m_skillId, target, m.a2, m.a3);
            // Sent after the use to return the cursor to mode 0; with no record the stored skill
            // is left alone.
            mode.SendMsg(mode_msgs::kBeginTargetChoice, 0, 0, 0, 0);
            break;
        }
        case 8: mode.SendMsg(mode_msgs::kBeginTargetChoice, 3, 0, 0, 0); break;
        case 16: mode.SendMsg(mode_msgs::kBeginTargetChoice, 4, 0, 0, 0); break;
        case 32: mode.SendMsg(mode_msgs::kBeginTargetChoice, 5, 0, 0, 0); break;
        default: break;
    }
}

void ShoutSkill(CGameMode& mode, const ModeMsg& m) {
    // The time is noted before the tests, so a skill that shouts nothing still counts as the last
    // shout.
    mode.Chat().m_lastShoutTime = mode.m_clock();
    static constexpr intptr_t kSilent[] = {389, 2290, 2342, 318, 326, 492};
    // Needs an actor in a2 and non-negative ids, as both ids are turned into unsigned numbers
    // below.
    if (!m.a2 || m.a1 < 0 || m.a3 < 0 || std::ranges::find(kSilent, m.a1) != std::end(kSilent)) return;
    // One buffer serves all shouts. The pointer given to the actor is good only until the next
    // shout rewrites the text.
    static std::string text;
    WriteShoutText(*&mode, static_cast<uint32_t>(m.a1), static_cast<uint32_t>(m.a3), text);
    reinterpret_cast<CGameActor*>(m.a2)->SendMsg(nullptr, actor_msgs::kSay,
                                                 reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
}

// AnswerNothing wraps the handlers that return void to fit the table's handler type. The guard of
// a kOutfitGuard row runs before its handler, so UseSkillOnActor and UseListedSkill do not repeat
// that test.
ModeMsgRows SkillRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kRaiseSkill, &RaiseSkill),
        MsgRow(mode_msgs::kUseSkillOnActor, &AnswerNothing<&UseSkillOnActor>, kOutfitGuard),
        MsgRow(mode_msgs::kUseGroundSkill, &AnswerNothing<&UseGroundSkill<false>>, kOutfitGuard),
        MsgRow(mode_msgs::kLeaveTargeting, &LeaveTargeting),
        MsgRow(mode_msgs::kBeginTargetChoice, &AnswerNothing<&BeginTargetChoice>),
        MsgRow(mode_msgs::kChooseWarp, &ChooseWarp),
        MsgRow(mode_msgs::kStopAttack, &SendSkillRow),
        MsgRow(mode_msgs::kMemoWarpPoint, &SendSkillRow),
        MsgRow(mode_msgs::kShoutSkill, &AnswerNothing<&ShoutSkill>),
        MsgRow(mode_msgs::kRaisePendingSkillLevel, &AnswerNothing<&StepTargetSkillLevel<1>>),
        MsgRow(mode_msgs::kLowerPendingSkillLevel, &AnswerNothing<&StepTargetSkillLevel<-1>>),
        MsgRow(mode_msgs::kUseListedSkill, &AnswerNothing<&UseListedSkill>, kOutfitGuard),
        MsgRow(mode_msgs::kUseGroundSkillWithText, &AnswerNothing<&UseGroundSkill<true>>),
        MsgRow(mode_msgs::kPickUpItem, &SendSkillRow),
        MsgRow(mode_msgs::kPlayerAction, &PlayerAction),
        MsgRow(mode_msgs::kPetTalk, &PetTalk),
        MsgRow(mode_msgs::kChooseSpell, &SendSkillRow),
        MsgRow(mode_msgs::kShortcutChange, &ShortcutChange),
        MsgRow(mode_msgs::kChooseSpellOfKind, &SendSkillRow),
    };
    // The rows have static storage, so they remain valid for the caller after the return.
    return kRows;
}
