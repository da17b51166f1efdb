// How the current map behaves: its property bits and kind with the combat flags they raise, single
// cell types, the players' ranks on ranked maps and a piece of music in place of the map's own.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/player.h"
#include "actor/qel_effect_msgs.h"
#include "actor/status_restore.h"
#include "app/client_info.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/job_rules.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/play_wave.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_music.h"
#include "game/overlays.h"
#include "game/request_sender.h"
#include "net/packet_fields.h"
#include "net/packet_length_table.h"
#include "res/altitude_res.h"
#include "world/world.h"

namespace {

namespace hc = handler_chat;

// Applies what the server says about the current map to the world, the option flags and the
// player's state. The two map kind handlers follow one order: the effect style goes back to the
// user's choice, the kind raises its flags and the map's property has the last word on the style.
// Combat flags are only raised here, never cleared, and the rank handler later reads the battle
// flag to decide whether ranks count on this map.
constexpr uint16_t kMapPropertyAnswer = 0x447;
constexpr uint32_t kMapNoticeColour = 0xFFFF64, kFreeFightColour = 0x9B9BFF, kRankLineColour = 0xFFFF;
// Ranks 1 to 10 get a number over the actor; the same bound decides when the player's own rise or
// fall is announced.
constexpr int kRankShownTop = 10;
constexpr int32_t kBlessedJob = 4047;
constexpr uint8_t kMaxStateRefreshes = 2;

// A map kind with no world loaded has no flag to raise.
void RaiseCombatFlag(CWorld* world, MapFlag flag) {
    if (world) world->m_mapFlags[flag] = 1;
}

CGameOptionFlags& Flags(HandlerContext& ctx) { return ctx.client.GameOptionFlags(); }
CMapProperties& Properties(HandlerContext& ctx) { return ctx.client.MapProperties(); }
// Drops a minimal style forced by an earlier map. It must run before anything that forces the
// style again, or that choice would be lost.
void DefaultEffectStyle(HandlerContext& ctx) { Flags(ctx).m_isMinEffect = Flags(ctx).m_isMinEffectUser; }
// Can only turn the minimal style on, so without the property the value set before it stands.
void EffectStyleFromProperty(HandlerContext& ctx) {
    if (Properties(ctx).GetMinEffectProperty()) Flags(ctx).m_isMinEffect = 1;
}

// The blessing's job line: the job and its mounted form share it.
bool IsBlessedJob(int32_t job) { return CJobRules::GetUnmountedJob(job) == kBlessedJob; }

// A music name stays a plain file name inside the music folder.
bool IsPlainName(const std::string& name) {
    // Separators, a drive colon and a double dot are refused, so "01" passes while "..\01" and
    // "c:01" do not.
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

void OnMapProperty(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int mapKey = U16At(p, 2);
    // The flags must be applied first, because the property queries below read what this call
    // stores.
    Properties(ctx).ApplyMapPropertyFlags(mapKey, U32At(p, 4));
    if (Properties(ctx).GetWorldFlagAProperty()) RaiseCombatFlag(mode.m_world.get(), kSiegeFlag);
    if (Properties(ctx).GetWorldFlagBProperty()) RaiseCombatFlag(mode.m_world.get(), kCampFlag);
    // The effective job is reduced to its unmounted form before the comparison, so mounted players
    // get the notice too.
    if (IsBlessedJob(ctx.client.JobRules().GetEffectiveJob()) &&
        Properties(ctx).GetCurrentMapProperty(41) == 0)
        hc::Line(ctx, GetMsgStr(msg_texts::kNoBlessingMsg), kMapNoticeColour);
    if (Properties(ctx).GetCurrentMapProperty(20))
        hc::Line(ctx, GetMsgStr(msg_texts::kNoCostumeMsg), kMapNoticeColour);
    const int length = GetPacketLengthTable().GetLength(kMapPropertyAnswer).second;
    // The table's length may be below the two bytes that the id itself takes, so 2 is the least
    // size used.
    PacketBuilder answer(kMapPropertyAnswer, size_t(std::max(length, 2)));
    SendRequest(answer);
}

// Kinds 1 and 5 raise the same flag, kind 3 also forces the minimal effect style, and kind 4 only
// prints a line. Unknown kinds raise nothing but still pass through the style steps.
void OnMapKind(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    DefaultEffectStyle(ctx);
    switch (U16At(p, 2)) {
        case 1:
        case 5: RaiseCombatFlag(mode.m_world.get(), kBattleFlag); break;
        case 2: RaiseCombatFlag(mode.m_world.get(), kSecondBattleFlag); break;
        case 3:
            RaiseCombatFlag(mode.m_world.get(), kSiegeFlag);
            Flags(ctx).m_isMinEffect = 1;
            break;
        case 4: hc::Line(ctx, GetMsgStr(msg_texts::kFreeFightMsg), kFreeFightColour); break;
        default: break;
    }
    EffectStyleFromProperty(ctx);
    // Only a service type other than 0 clears the map property manager, and only if one exists.
    if (g_serviceSettings.serviceType != 0)
        if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) properties->Clear();
}

void OnMapKind1D6(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int kind = U16At(p, 2);
    DefaultEffectStyle(ctx);
    Properties(ctx).m_mapType = kind;
    // The kind is tested before the property: kinds 5 and 6 raise the battle flag even where world
    // flag A is set, and 11 and 12 raise nothing. Kind 19 raises the camp and battle flags only
    // when world flag A is not set, since that property leads to the siege branch first.
    if (kind == 5 || kind == 6) {
        RaiseCombatFlag(mode.m_world.get(), kBattleFlag);
    } else if (kind != 11 && kind != 12) {
        if (Properties(ctx).GetWorldFlagAProperty() || kind == 8 || kind == 18) {
            RaiseCombatFlag(mode.m_world.get(), kSiegeFlag);
            Flags(ctx).m_isMinEffect = 1;
        } else if (kind == 19) {
            RaiseCombatFlag(mode.m_world.get(), kCampFlag);
            RaiseCombatFlag(mode.m_world.get(), kBattleFlag);
        }
    }
    EffectStyleFromProperty(ctx);
    // The test comes before the count rises, so counts of 0, 1 and 2 still restore the state
    // effects and 3 stops it.
    if (g_statusRestoreCount > kMaxStateRefreshes) return;
    RestoreStateEffects(mode.GetPlayer());
    ++g_statusRestoreCount;
}

void OnCellTypeChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    C3dAttr* grid = mode.m_world ? mode.m_world->m_attr : nullptr;
    const int32_t x = U16At(p, 2), y = U16At(p, 4);
    // Both coordinates come from unsigned 16-bit fields and cannot be negative, so only the upper
    // bounds need a check.
    if (!grid || x >= grid->m_width || y >= grid->m_height) return;
    if (CAttrCell* cell = grid->GetCell(x, y)) cell->type = U16At(p, 6);
}

void OnPlayerRank(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Ranks count only where rule flag 1 or the battle flag is set; elsewhere the packet is
    // dropped before it changes anything.
    if (!Properties(ctx).m_mapRuleFlags[1] && !MapFlagOf(mode.m_world.get(), kBattleFlag)) return;
    const uint32_t id = U32At(p, 2);
    const int32_t rank = S32At(p, 6), points = S32At(p, 10);
    CGameActor* actor = nullptr;
    CPlayerStatus& status = ctx.client.PlayerStatus();
    if (id == status.m_accountId) {
        CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
        if (!player) return;
        // The old rank is taken before it is overwritten below, as the time, the chat line and the
        // sound all depend on the change.
        const int32_t stored = player->m_counterValue;
        // The time is stamped when the player first reaches rank 1, kept while rank 1 lasts and
        // reset to 0 by any other rank.
        if (rank != 1)
            status.m_firstRankTime = 0;
        else if (stored != 1)
            status.m_firstRankTime = mode.m_clock();
        if (rank != stored) {
            // From 12 to 8 the player rose, from 8 to 12 he fell. From 8 to 5 neither holds, so
            // only the sound plays.
            const bool rose = stored > kRankShownTop && rank <= kRankShownTop;
            const bool fell = stored <= kRankShownTop && rank > kRankShownTop;
            if (rose || fell) {
                const char* name = ctx.client.PlayerName().GetPlayerName();
                hc::Line(ctx,
                         FormatMsgText(GetMsgStr(rose ? msg_texts::kRankRoseMsg : msg_texts::kRankFellMsg),
                                       {name, rank}),
                         kRankLineColour);
            }
            PlayWave("effect\\number_change.wav", player->m_pos);
        }
        // m_counterKind holds the points and m_counterValue the rank, the value that the next
        // packet is compared with.
        player->m_counterKind = points;
        player->m_counterValue = rank;
        actor = player;
    } else {
        actor = mode.FindActor(id);
        // The state is read as 0 for a missing actor, so the pointer is not followed before the
        // null test on the next line.
        const auto state = actor ? uint32_t(actor->m_effectState) : 0u;
        if (!actor || CJobRules::IsStateBit1(state) || CJobRules::IsStateBit2(state) ||
            CJobRules::IsStateBit6(state))
            return;
    }
    // This comes after the player's own values are stored, so it holds back only the display, not
    // the bookkeeping.
    if (IsAdminAid(actor->m_gid) && !IsListedSelfForType7(7)) return;
    actor->SendMsg(nullptr, actor_msgs::kRankValues, points, rank, 0, 0);
    // The old number goes first, so that a new one does not pile up on it and a rank that dropped
    // below the top 10 leaves none behind.
    actor->SendMsg(nullptr, actor_msgs::kRemoveEffect, effect_ids::kRankNumber, 0, 0, 0);
    if (rank > kRankShownTop) return;
    if (CGameObject* effect = actor->LaunchEffectObject(effect_ids::kRankNumber))
        effect->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), rank, 0, 0, 0);
}

void OnChangeBgm(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const std::string name = TextAt(p, 2, 24);
    // With music switched off or an unfit name, the current music and the pending flag stay as
    // they are.
    if (!Flags(ctx).m_isBgmOn || !IsPlainName(name)) return;
    PlayBgm("bgm\\" + name + ".mp3", 1);
    mode.Music().m_bgmChangePending = 1;
}

void OnBattleScores(HandlerContext& ctx, Packet p) {
    ctx.client.PlayerStatus().m_battleScores[0] = S16At(p, 2);
    ctx.client.PlayerStatus().m_battleScores[1] = S16At(p, 4);
}

PacketRows MapStatePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x192, OnCellTypeChange}, {0x199, OnMapKind},     {0x19a, OnPlayerRank},   {0x1d6, OnMapKind1D6},
        {0x7fe, OnChangeBgm},      {0x99b, OnMapProperty}, {0x2de, OnBattleScores},
    };
    // The array is static, so the rows outlive this call.
    return kRows;
}
