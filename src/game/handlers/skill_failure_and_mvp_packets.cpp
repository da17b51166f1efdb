// Why a skill failed, the MVP rewards, special effects on the player, adoption refusals and the
// skills' own messages, each as a chat line.
#include <array>
#include <string>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "data/skill_queries.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_chat.h"
#include "net/packet_fields.h"

namespace hc = handler_chat;

namespace {

// Turns skill failures, MVP rewards, adoption refusals and skill messages into coloured chat
// lines, and a few of them into effects on an actor. Most handlers read fixed offsets of the
// packet, pick a message number and pass the text to the chat helpers. OnSkillFailed is the
// branching one: it tries the table of fixed causes first and goes to its switch only for a cause
// whose entry is 0. Some failure lines also depend on the player's skillFail option.
constexpr uint32_t kMvpColour = 0xFFFF00, kFailureColour = 255, kSkillNoticeColour = 0x9B9BFF,
                   kSkillMessageColour = 0xFFCDCD;
constexpr intptr_t kSkillLineKind = 10, kSkillEffectKind = 7;

// The causes whose line is one fixed message, by cause; 0 where the cause has a rule of its own or
// shows nothing.
constexpr std::array<int, 84> BuildFixedCauses() {
    // Starts all zero, since 0 is what tells OnSkillFailed that a cause has no fixed message.
    std::array<int, 84> m{};
    // Fills consecutive causes with consecutive messages: run(11, 1396, 6) sets causes 11 to 16 to
    // messages 1396 to 1401.
    const auto run = [&m](int cause, int first, int count) {
        for (int i = 0; i < count; ++i) m[size_t(cause + i)] = first + i;
    };
    m[1] = 202, m[2] = 203, m[3] = 808;
    m[5] = 233, m[6] = 239, m[7] = 246, m[8] = 247, m[9] = 580;
    run(11, 1396, 6);
    run(17, 1411, 7);
    m[24] = 1425, m[25] = 1864, m[26] = 1427, m[27] = 1428;
    m[28] = 1929, m[29] = 1932, m[30] = 1937;
    run(31, 1433, 3);
    m[34] = 1948, m[35] = 1952, m[36] = 1951, m[37] = 1439;
    m[40] = 1450, m[43] = 1453;
    m[50] = 1462;
    run(51, 1474, 4);
    m[57] = 1519, m[60] = 1522;
    m[79] = 1748;
    run(80, 1823, 3);
    // Cause 83 is the last index of the 84 entries. The table is built at compile time, so a
    // higher cause needs a larger array here and in kFixedCauses or it won't compile.
    m[83] = 1954;
    return m;
}
constexpr std::array<int, 84> kFixedCauses = BuildFixedCauses();

bool IsSkillFailShown(HandlerContext& ctx) { return ctx.client.GameOptionFlags().m_switches.skillFail == 1; }

// The name comes from a temporary item that has nothing but its id set.
std::string ItemName(int32_t itemId) {
    InventoryItem item;
    item.SetItemId(itemId);
    return item.GetDisplayName();
}

void FailureLine(HandlerContext& ctx, const std::string& text) {
    hc::Line(ctx, text, kFailureColour, kSkillLineKind);
}

// Cause 0: the basic skill's levels by detail, three skills of their own, others under "/sf".
void BasicFailure(HandlerContext& ctx, CGameMode& game, uint16_t skillId, int32_t detail) {
    // Messages are collected first so that the chat is brought up only when there is something to
    // say.
    std::vector<int> messages;
    if (skillId == 1) {
        // Detail 1 also releases the emotion lock, before and apart from the line it shows.
        if (detail == 1) game.Chat().m_emotionLock = 0;
        // Details 0 to 6 map straight onto messages 159 to 165, so detail 3 gives 162. Detail 7
        // shows two lines, and any detail outside 0 to 8 shows none.
        if (detail >= 0 && detail <= 6)
            messages = {159 + detail};
        else if (detail == 7)
            messages = {383, 1304};
        else if (detail == 8)
            messages = {1304};
    } else if (skillId == 27 || skillId == 50 || skillId == 52) {
        // These three skills report their failure whatever the skillFail option says.
        messages = {skillId == 27 ? 214 : skillId == 50 ? 205 : 207};
    } else if (IsSkillFailShown(ctx)) {
        messages = {204};
    }
    if (messages.empty()) return;
    hc::BringUp(ctx);
    for (int message : messages) FailureLine(ctx, GetMsgStr(message));
}

// Cause 78 by detail.
int ConditionFailure(int32_t detail) {
    // Returns 0 for a detail without a message, which the caller takes as no line.
    switch (detail) {
        case 11: return 1691;
        case 13:
        case 14: return 1692;
        case 4: return 1863;
        case 22: return 1994;
        default: return 0;
    }
}

}  // namespace

// mission_notice_packets.cpp)
void OnMvpItem(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    hc::Line(ctx,
             GetMsgStr(msg_texts::kMvpItemHeadText) + ItemName(U16At(p, 2)) +
                 GetMsgStr(msg_texts::kMvpItemTailText),
             kMvpColour);
}

void OnMvpExp(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    hc::Line(ctx,
             FormatMsgText("%s%d%s", {GetMsgStr(msg_texts::kMvpExpHeadText), S32At(p, 2),
                                      GetMsgStr(msg_texts::kMvpExpTailText)}),
             kMvpColour);
}

void OnMvpActor(HandlerContext& ctx, Packet p) {
    // An id that matches no actor is passed over silently.
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2)))
        actor->SendMsg(nullptr, actor_msgs::kMvpEffect, 0, 0, 0, 0);
}

void OnMvpItemTooHeavy(HandlerContext& ctx, Packet) {
    hc::MsgLine(ctx, msg_texts::kMvpItemTooHeavyMsg, kFailureColour);
}

void OnSkillFailed(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Only a zero in byte 8 is treated as a failure; with any other value the packet has no effect
    // here.
    if (U8At(p, 8) != 0) return;
    const uint16_t skillId = U16At(p, 2);
    const int32_t detail = S32At(p, 4);
    const uint8_t cause = U8At(p, 9);
    // The cause is a byte and can reach 255, so the size test must come before the lookup. A 0
    // entry falls through to the switch.
    if (cause < kFixedCauses.size() && kFixedCauses[cause] != 0) {
        FailureLine(ctx, GetMsgStr(kFixedCauses[cause]));
        return;
    }
    switch (cause) {
        case 0: BasicFailure(ctx, mode, skillId, detail); return;
        case 4:
            if (IsSkillFailShown(ctx))
                FailureLine(ctx,
                            FormatMsgText(GetMsgStr(msg_texts::kSkillNotHereMsg), {GetSkillName(skillId)}));
            return;
        case 10:
            // Skills 2217 to 2221 send the player four messages, for effects 735 to 738. This
            // happens even when the option hides the line below.
            if (CGameActor* player = mode.GetPlayer(); player && skillId >= 2217 && skillId <= 2221)
                for (int effect = 735; effect <= 738; ++effect)
                    player->SendMsg(nullptr, actor_msgs::kPassEffectValue, effect, 0, 0, 0);
            if (IsSkillFailShown(ctx)) FailureLine(ctx, GetMsgStr(msg_texts::kSkillFailedMsg));
            return;
        case 71:
            // The four detail bytes hold two numbers here: bytes 6 and 7 are the item id and the
            // low half of detail is the count. A detail of 0x02CA0003 means 3 of item 714.
            FailureLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kItemsNeededMsg),
                                           {ItemName(U16At(p, 6)), int32_t(uint16_t(detail))}));
            return;
        case 72:
            FailureLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kItemNeededMsg), {ItemName(U16At(p, 6))}));
            return;
        case 73:
            // Detail is a skill id here, and 0 selects the general text that names no skill.
            FailureLine(ctx, detail == 0 ? GetMsgStr(msg_texts::kAnySkillNeededMsg)
                                         : FormatMsgText(GetMsgStr(msg_texts::kSkillNeededMsg),
                                                         {GetSkillName(detail)}));
            return;
        case 74:
            // Detail is the level to print, with 0 again selecting the general text.
            FailureLine(ctx, detail == 0 ? GetMsgStr(msg_texts::kAnyLevelNeededMsg)
                                         : FormatMsgText(GetMsgStr(msg_texts::kLevelNeededMsg), {detail}));
            return;
        case 78:
            if (const int message = ConditionFailure(detail)) FailureLine(ctx, GetMsgStr(message));
            return;
        default: return;
    }
}

void OnSkillEffectNotice(HandlerContext& ctx, Packet p) {
    const uint32_t code = U32At(p, 2);
    // Two runs of five codes and one single code have a message: 23 gives 889 + 2 = 891, 30 gives
    // 894 + 2 = 896 and 40 gives 915. Other codes give 0 and show nothing.
    const int message = code >= 21 && code <= 25   ? 889 + int(code - 21)
                        : code >= 28 && code <= 32 ? 894 + int(code - 28)
                        : code == 40               ? 915
                                                   : 0;
    if (message) hc::Line(ctx, GetMsgStr(message), kSkillNoticeColour, kSkillEffectKind);
}

void OnAdoptResult(HandlerContext& ctx, Packet p) {
    constexpr int kAdoptRefusals[] = {899, 900, 916};
    // Read as unsigned, so one comparison with the table's size rejects everything but 0, 1 and 2.
    const uint32_t result = U32At(p, 2);
    if (result < std::size(kAdoptRefusals))
        hc::Line(ctx, GetMsgStr(kAdoptRefusals[result]), kSkillNoticeColour);
}

void OnSkillMessage(HandlerContext& ctx, Packet p) {
    // The message number comes straight from the packet, and the skill's name goes in brackets
    // before its text.
    const std::string line = FormatMsgText("[%s] %s", {GetSkillName(U16At(p, 2)), GetMsgStr(S32At(p, 4))});
    hc::Line(ctx, line, kSkillMessageColour, kSkillLineKind);
}

PacketRows SkillFailureAndMvpPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x10a, OnMvpItem},         {0x10b, OnMvpExp},       {0x10c, OnMvpActor},
        {0x10d, OnMvpItemTooHeavy}, {0x110, OnSkillFailed},  {0x215, OnSkillEffectNotice},
        {0x216, OnAdoptResult},     {0x7e6, OnSkillMessage},
    };
    return kRows;
}
