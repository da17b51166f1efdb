// The player's numbers as the server sends them: the parameter codes, stat raises, the status
// block, the stat bonuses and the stats dump, with the level-up, weight and pet side effects.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/small_queries.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/player_param_steps.h"
#include "game/mode_raise_requests.h"
#include "game/mode_trade_and_shop.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"
#include "replay/replay_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/basic_info_wnd.h"
#include "ui/windows/status/status_msgs.h"

namespace hc = handler_chat;

namespace {

// Copies the player's numbers from packets into the shared CPlayerStatus and sets off what a
// change brings with it: redraws, chat lines, effects, a sound and the pet's reactions. Store is
// the usual path for a plain field, while HP and SP go through the status object's setters.
// OnPlayerParamChange tries the stat and combat ranges first and then a switch, which hands larger
// changes to steps such as OnWeightChange. The weight steps compare old with new, so they must
// read the status before storing into it.
constexpr int kLowHpSituation = 2, kLevelUpSituation = 6;
constexpr int kBanActorValue = 34;
constexpr uint32_t kBanColour = 0xFFFF, kHeavyColour = 255, kLighterColour = 0xFFFF00, kDumpColour = 0xFFFF,
                   kDumpColour2 = 0xFF37;
constexpr int kWeightLineKind = 7;

CPlayerStatus& Status(const HandlerContext& ctx) { return ctx.client.PlayerStatus(); }

// The field set and the windows redrawn.
template <typename T, typename V>
void Store(const HandlerContext& ctx, T& field, V value) {
    // The value takes the field's own type here, so one too large for a narrow field is cut. The
    // redraw request follows the write so that windows read the new number.
    field = static_cast<T>(value);
    ctx.client.InvalidateWindows();
}

// Callers store the new points, costs or stats first, since the status window is asked to place
// its buttons by them. A closed window is left closed.
void RefreshStatusWnd(HandlerContext& ctx) {
    if (UIWindow* status = ctx.windows.GetWindow(window_ids::kStatusWnd))
        status->SendMsg(nullptr, MsgNo(StatusWndMsg::kPlaceButtons), 0, 0, 0, 0);
}

bool IsPlayingBack() { return GetReplayMgr()->IsPlayingBack(); }

// The stat of codes 13 to 18 and the combat value of codes 41 to 54; null for other codes.
int* StatOf(const HandlerContext& ctx, int code) {
    // Code 13 is the first stat and 18 the sixth, so code 15 gives m_stats[2]. The bounds here are
    // what keep the index inside the array.
    return code >= 13 && code <= 18 ? &Status(ctx).m_stats[code - 13] : nullptr;
}
int32_t* CombatValueOf(const HandlerContext& ctx, int code) {
    // Code 41 is index 0 and 54 is index 13, the same fourteen values that OnStatusInfo fills in
    // one go.
    return code >= 41 && code <= 54 ? &Status(ctx).m_combatValues[code - 41] : nullptr;
}

// Percent of the maximum carried; 64 bits keep weights of any size whole.
int64_t WeightPercent(uint32_t weight, uint32_t maxWeight) {
    // The division rounds down, so 999 of 2000 is 49 and still under the half mark. A maximum of
    // zero is taken as 1 to avoid dividing by zero; the result is then no real percentage, and the
    // callers leave such cases out.
    return int64_t{weight} * 100 / (maxWeight > 0 ? maxWeight : 1);
}

// Speaks only when a limit is crossed, not while the weight stays on one side of it. One change
// may cross both: from 40 to 95 prints the half line and the ninety line. An unchanged percentage
// prints nothing.
void WeightLines(HandlerContext& ctx, int64_t before, int64_t after) {
    if (after > before) {
        if (after >= 50 && before < 50)
            hc::MsgLine(ctx, msg_texts::kHalfWeightMsg, kHeavyColour, kWeightLineKind);
        if (after >= 90 && before < 90)
            hc::MsgLine(ctx, msg_texts::kOverweightMsg, kHeavyColour, kWeightLineKind);
    } else if (after < before) {
        // Exactly 50 still counts as heavy, so a fall from 60 to 50 is silent and one from 60 to
        // 49 is not. The limit of 90 works the same way.
        if (after < 50 && before >= 50)
            hc::MsgLine(ctx, msg_texts::kBelowHalfWeightMsg, kLighterColour, kWeightLineKind);
        if (after < 90 && before >= 90)
            hc::MsgLine(ctx, msg_texts::kBelowNinetyWeightMsg, kLighterColour, kWeightLineKind);
    }
}

void LaunchOnPlayer(CGameActor* player, int32_t effectId) {
    if (player) player->LaunchEffect(effectId, Vector3d{}, 0);
}

int32_t LevelUpEffect(int job) {
    // This test comes first and wins over the two job ranges below; jobs that match none of the
    // three get 371.
    if (CSmallQueries::IsSuperTyrelFamilyJob(job)) return 338;
    if (job >= 4046 && job <= 4049) return 582;
    if (job >= 4050 && job <= 4052) return 338;
    return 371;
}

// The experience bars appear or vanish at the level limits.
void ReapplyBasicInfoHeight(HandlerContext& ctx) {
    // The cast gives null both for a closed window and for one of another type. Passing the
    // present height back in makes ApplyHeight work again without asking for a new size.
    if (auto* basic = dynamic_cast<UIBasicInfoWnd*>(ctx.windows.GetWindow(window_ids::kBasicInfoWnd)))
        basic->ApplyHeight(basic->m_h);
}

// The sign carries the meaning: -5 announces a ban with 5 minutes left and shows the emotion,
// while zero or more announces that the ban is lifted and drops the emotion again.
void BanLine(HandlerContext& ctx, CGameActor* player, int32_t minutes) {
    if (minutes < 0) {
        // The least minute count stays positive when negated.
        const int32_t left = minutes == INT_MIN ? INT_MAX : -minutes;
        hc::Line(ctx, FormatMsgText(GetMsgStr(msg_texts::kChatBanMinutesMsg), {left}), kBanColour);
        if (player) player->SendMsg(nullptr, actor_msgs::kEmotion, kBanActorValue, 0, 0, 0);
    } else {
        hc::Line(ctx, GetMsgStr(msg_texts::kChatBanLiftedMsg), kBanColour);
        if (player) player->SendMsg(nullptr, actor_msgs::kDropEmotion34, 0, 0, 0, 0);
    }
}

}  // namespace

void PetReacts(HandlerContext& ctx, int situation) {
    CGameMode& mode = ctx.mode;
    const CCompanions& companions = ctx.client.Companions();
    // A negative id means no pet, and it has to be ruled out before the cast, which would turn it
    // into a large unsigned id. A pet whose actor cannot be found stays quiet as well.
    if (companions.m_petActorId < 0 || !mode.FindActor(static_cast<uint32_t>(companions.m_petActorId)))
        return;
    const CTalkTables& talk = ctx.client.TalkTables();
    // Uses the current hunger, whereas the feeding answer judges by the previous one.
    const int hunger = CTalkTables::GetPetHungerLevel(static_cast<unsigned>(companions.m_petHunger));
    const int intimacy = CTalkTables::GetPetIntimacyLevel(companions.m_petIntimacy);
    // Talk and emotion travel as the same message, one after the other, and differ only in the
    // number they carry.
    mode.SendMsg(mode_msgs::kPetTalk, talk.MakePetTalkId(companions.m_petJob, situation, hunger), 0, 0, 0);
    mode.SendMsg(mode_msgs::kPetTalk, talk.GetPetEmotion(hunger, intimacy, situation), 0, 0, 0);
}

void OnLevelUp(HandlerContext& ctx, int32_t level) {
    CGameMode& mode = ctx.mode;
    // The level is stored before anything else, so the window height applied further down already
    // follows the new one.
    Store(ctx, Status(ctx).m_baseLevel, level);
    CGameActor* player = mode.GetPlayer();
    // The actor has its own 16-bit copy of the level, separate from the status field.
    if (player) player->m_level = static_cast<uint16_t>(level);
    g_actorSeams.playWave("levelup.wav", Vector3d{0, 0, 0}, 250, 40, 1.0f);
    LaunchOnPlayer(player, LevelUpEffect(ctx.client.JobRules().GetEffectiveJob()));
    // A replay runs through the same handler, and the check keeps it from opening the level-up
    // window; the sound, the effect and the pet's reaction still play.
    if (!IsPlayingBack()) ctx.windows.MakeWindow(window_ids::kNotifyLevelUpWnd);
    PetReacts(ctx, kLevelUpSituation);
    if (!IsPlayingBack()) ReapplyBasicInfoHeight(ctx);
    if (player) {
        player->ClearBuffEffects();
        player->ChooseIdleAction();
    }
}

void OnWeightChange(HandlerContext& ctx, uint32_t weight) {
    // Has to be worked out before Store replaces the old weight, or both percentages would be
    // equal and no line would ever appear.
    const int64_t before = WeightPercent(Status(ctx).m_weight, Status(ctx).m_maxWeight);
    Store(ctx, Status(ctx).m_weight, weight);
    // Without a known maximum there is no percentage to compare, so the weight is only stored.
    if (Status(ctx).m_maxWeight == 0) return;
    WeightLines(ctx, before, WeightPercent(weight, Status(ctx).m_maxWeight));
}

void OnMaxWeightChange(HandlerContext& ctx, uint32_t maxWeight) {
    // The old maximum is needed twice, for the earlier percentage and to tell a raise from the
    // first value received. With 500 carried, a raise from 1000 to 1100 moves from 50 to 45
    // percent and prints the line for falling below half.
    const uint32_t previous = Status(ctx).m_maxWeight;
    const int64_t before = WeightPercent(Status(ctx).m_weight, previous);
    Store(ctx, Status(ctx).m_maxWeight, maxWeight);
    // Only a raise lightens the load; a lowered maximum says nothing.
    if (previous != 0 && previous < maxWeight)
        WeightLines(ctx, before, WeightPercent(Status(ctx).m_weight, maxWeight));
}

void OnPlayerParamChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int code = U16At(p, 2);
    const int32_t value = S32At(p, 4);
    // The two ranges, 13 to 18 and 41 to 54, share no code with the switch below, so trying them
    // first hides none of its cases.
    if (int* stat = StatOf(ctx, code)) return Store(ctx, *stat, value);
    if (int32_t* combat = CombatValueOf(ctx, code)) return Store(ctx, *combat, value);
    switch (code) {
        case 0:
            // Compared first so that a repeated speed does not redraw the windows.
            if (Status(ctx).m_walkSpeed != value) Store(ctx, Status(ctx).m_walkSpeed, value);
            return;
        case 3: return Store(ctx, Status(ctx).m_param3, value);
        case 4: BanLine(ctx, mode.GetPlayer(), value); return Store(ctx, Status(ctx).m_param4, value);
        case 5: {
            // Held in 64 bits like the product below, so that a large HP value times 100 cannot
            // overflow.
            const int64_t maxHp = Status(ctx).GetMaxHp();
            // Below a quarter of the maximum the pet reacts about half the time: 249 of 1000 gives
            // 24 and may set it off, 250 gives 25 and does not. The maximum is tested first
            // because it is the divisor.
            if (maxHp > 0 && int64_t{value} * 100 / maxHp < 25 && std::rand() % 100 < 50)
                PetReacts(ctx, kLowHpSituation);
            return Status(ctx).SetHp(static_cast<uint32_t>(value));
        }
        case 6:
            Status(ctx).SetMaxHp(static_cast<uint32_t>(value));
            // The group window is told as well, with the player's own account id, if it is open.
            if (UIWindow* group = ctx.windows.GetWindow(window_ids::kMessengerGroupWnd))
                group->SendMsg(nullptr, kMsgCommand, window_ids::kMessengerGroupWnd, Status(ctx).m_accountId,
                               0, 0);
            return;
        case 7: return Status(ctx).SetSp(value);
        case 8: return Status(ctx).SetMaxSp(value);
        // The points are stored first, so the buttons are placed by the new count.
        case 9: Store(ctx, Status(ctx).m_statusPoints, value); return RefreshStatusWnd(ctx);
        case 11: return OnLevelUp(ctx, value);
        case 12:
            Store(ctx, Status(ctx).m_skillPoints, value);
            return ctx.client.SkillLists().RefreshSkillWnds();
        // Both weight codes are divided by ten before they are stored, and the remainder is
        // dropped: 1239 becomes 123. Weight and maximum must stay in the same unit for the
        // percentages to hold.
        case 24: return OnWeightChange(ctx, static_cast<uint32_t>(value) / 10);
        case 25: return OnMaxWeightChange(ctx, static_cast<uint32_t>(value) / 10);
        case 55:
            Store(ctx, Status(ctx).m_jobLevel, value);
            // Job levels above 50 use another effect; level 50 itself still gets 158.
            LaunchOnPlayer(mode.GetPlayer(), value > 50 ? 337 : 158);
            if (!IsPlayingBack()) {
                ctx.windows.MakeWindow(window_ids::kNotifyJobLevelUpWnd);
                ReapplyBasicInfoHeight(ctx);
            }
            return;
        case 60:
            // Only values under -60 print a line; -60 itself and anything above it are silent.
            if (value < -60) hc::Line(ctx, GetMsgStr(msg_texts::kChatBanOverHourMsg), kBanColour);
            return;
        default: return;
    }
}

void OnPlayerLongParamChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Read as unsigned, so experience and money above 2147483647 do not turn negative.
    const uint32_t value = U32At(p, 4);
    switch (U16At(p, 2)) {
        case 1: return Store(ctx, Status(ctx).m_baseExp, value);
        case 2: return Store(ctx, Status(ctx).m_jobExp, value);
        case 20:
            // A money update that arrives while a trade is open also ends the trade. The flag is
            // cleared before the pending items are committed, so a second money update does not
            // commit them again.
            if (mode.Trade().m_tradeOpen) {
                mode.Trade().m_tradeOpen = 0;
                ctx.client.EquipmentSets().CommitPendingItems();
            }
            return Store(ctx, Status(ctx).m_money, value);
        case 22: return Store(ctx, Status(ctx).m_nextBaseExp, value);
        case 23: return Store(ctx, Status(ctx).m_nextJobExp, value);
        default: return;
    }
}

void OnStatRaiseResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Cleared before the result is looked at, so a refused raise also frees the way for the next
    // request.
    mode.Raises().m_statusRequestPending = 0;
    if (U8At(p, 4) == 0) return;
    const int code = U16At(p, 2);
    // The new value is a single byte in this packet, so it cannot exceed 255.
    const uint8_t value = U8At(p, 5);
    if (int* stat = StatOf(ctx, code)) {
        Store(ctx, *stat, value);
        RefreshStatusWnd(ctx);
    } else if (int32_t* combat = CombatValueOf(ctx, code)) {
        Store(ctx, *combat, value);
    } else if (code == 55) {
        // Job level arriving this way opens the notice window but launches no effect on the actor,
        // as code 55 in OnPlayerParamChange does.
        Store(ctx, Status(ctx).m_jobLevel, value);
        ctx.windows.MakeWindow(window_ids::kNotifyJobLevelUpWnd);
    }
}

void OnStatusInfo(HandlerContext& ctx, Packet p) {
    // Each stat byte is followed by the byte for its raise cost: the third stat lies at 8 and its
    // cost at 9. The six pairs end at 15, which is why the fourteen 16-bit combat values start at
    // 16.
    for (int i = 0; i < 6; ++i) {
        Store(ctx, Status(ctx).m_stats[i], U8At(p, 4 + 2 * i));
        Store(ctx, Status(ctx).m_statRaiseCosts[i], U8At(p, 5 + 2 * i));
    }
    Store(ctx, Status(ctx).m_statusPoints, S16At(p, 2));
    for (int i = 0; i < 14; ++i) Store(ctx, Status(ctx).m_combatValues[i], S16At(p, 16 + 2 * i));
    // Sent last, once stats, costs and points are all in place.
    RefreshStatusWnd(ctx);
}

void OnStatusChange(HandlerContext& ctx, Packet p) {
    const int code = U16At(p, 2);
    // These codes lie 19 above those of the stats themselves, so 34 sets the cost of the stat with
    // code 15. Other codes store nothing, but the buttons are still placed again.
    if (code >= 32 && code <= 37) Store(ctx, Status(ctx).m_statRaiseCosts[code - 32], U8At(p, 4));
    RefreshStatusWnd(ctx);
}

void OnStatWithBonus(HandlerContext& ctx, Packet p) {
    const uint32_t code = U32At(p, 2);
    // The range check guards both array writes below. Base value and bonus are kept in separate
    // arrays and not added up here.
    if (code < 13 || code > 18) return;
    Store(ctx, Status(ctx).m_stats[code - 13], S32At(p, 6));
    Store(ctx, Status(ctx).m_statBonuses[code - 13], S32At(p, 10));
}

void OnCharStatsDump(HandlerContext& ctx, Packet p) {
    int pair[12];
    // Twelve bytes form six pairs: the even entries go into the first line and the odd ones into
    // the "standard" line under it.
    for (int i = 0; i < 12; ++i) pair[i] = U8At(p, 2 + i);
    auto at = [p](size_t offset) { return static_cast<int>(S16At(p, offset)); };
    char line[256];
    std::snprintf(line, sizeof line,
                  "             STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%d",
                  pair[0], pair[2], pair[4], pair[6], pair[8], pair[10]);
    hc::Line(ctx, line, kDumpColour);
    std::snprintf(line, sizeof line,
                  "standard STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%2d",
                  pair[1], pair[3], pair[5], pair[7], pair[9], pair[11]);
    hc::Line(ctx, line, kDumpColour2);
    // The two ASPD numbers come from offsets 38 and 40, out of step with the other fields of these
    // lines, so the offsets cannot be counted up from left to right.
    std::snprintf(line, sizeof line,
                  "    attPower=%3d    refiningPow=%3d    MAXmatPow=%3d    MINmatPower=%3d       ASPD=%3d",
                  at(14), at(16), at(18), at(20), at(38));
    hc::Line(ctx, line, kDumpColour);
    std::snprintf(line, sizeof line,
                  "itemdefPow=%3d     plusdefPow=%3d    mdefPower=%3d    plusmdefPow=%3d    plusASPD=%3d",
                  at(22), at(24), at(26), at(28), at(40));
    hc::Line(ctx, line, kDumpColour2);
    std::snprintf(line, sizeof line, "hitSuccessVal=%3d    avoidSuccessVal=%3d    plusAvoidSuccessValue=%3d",
                  at(30), at(32), at(34));
    hc::Line(ctx, line, kDumpColour);
}

// Assigned without Store, so a new range does not redraw the windows.
void OnAttackRange(HandlerContext& ctx, Packet p) { ctx.client.PlayerStatus().m_attackRange = S16At(p, 2); }

PacketRows PlayerParamPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0b1, OnPlayerLongParamChange}, {0x0bc, OnStatRaiseResult}, {0x0bd, OnStatusInfo},
        {0x0be, OnStatusChange},          {0x141, OnStatWithBonus},   {0x214, OnCharStatsDump},
        {0x0b0, OnPlayerParamChange},     {0x13a, OnAttackRange},
    };
    return kRows;
}
