// The designations of job missions, shown in the lower notice balloon at the top of the screen, some
// with an effect on the player and a chime.
#include <string>

#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/play_wave.h"
#include "context/player_name.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/inventory_item.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/top_balloons.h"
#include "net/packet_fields.h"
#include "ui/controls/trans_balloon_text.h"

namespace {

// Turns one mission packet into a text, an optional effect and an optional chime, then shows the
// result in the progress balloon. ChooseNotice makes the choice from the packet's fields and
// touches nothing on screen, while OnMissionNotice does all the drawing, the effect and the sound.
// The row table at the end ties the handler to its packet id.
constexpr size_t kMissionNameBytes = 24;
constexpr int kMissionWrap = 72, kMissionFontHeight = 14;
constexpr uint32_t kMissionColour = 0xFFC8C8;

// A case that names only the text leaves effect at 0 and chime off, so both stay silent unless
// asked for.
struct MissionNotice {
    std::string text;  // empty keeps the balloon's text
    int effect = 0;
    bool chime = false;
};

MissionNotice ChooseNotice(HandlerContext& ctx, std::string name, int32_t value, uint8_t rank, uint8_t kind) {
    const std::string player = ctx.client.PlayerName().GetPlayerName();
    // Sun, moon and star have a message each; another rank has none.
    const auto ranked = [&](int first) {
        // The messages lie in blocks of three: with first 837, rank 2 gives 839 and the next block
        // starts at 840.
        return rank <= 2 ? FormatMsgText(GetMsgStr(first + rank), {player, name}) : std::string();
    };
    // This must run before the switch, because ranked holds name by reference and reads it when
    // called.
    if ((kind == 10 || kind == 11) && name.empty())
        name = ctx.client.JobNameTables().GetTextTableEntry(value);
    switch (kind) {
        case 0: return {ranked(837)};
        case 1: return {ranked(840), effect_ids::kDesignation, true};
        case 10: return {ranked(843)};
        case 11: return {ranked(846), effect_ids::kDesignation, true};
        case 20:
            // Here rank is a number printed in the text, so the limit of 2 does not apply.
            return {FormatMsgText(GetMsgStr(msg_texts::kTargetMonsterMissionMsg), {name, int32_t(rank)}),
                    effect_ids::kDesignation};
        case 21:
            return {FormatMsgText(GetMsgStr(msg_texts::kTamingMissionMsg), {name}), effect_ids::kDesignation};
        case 22: {
            InventoryItem item;
            item.SetItemId(value);
            return {FormatMsgText(GetMsgStr(msg_texts::kCollectorMissionMsg), {item.GetDisplayName()}),
                    effect_ids::kDesignation};
        }
        case 30: return {GetMsgStr(msg_texts::kTargetHpShownText), effect_ids::kHpTarget};
        case 40: return {FormatMsgText("Target HP : %d", {value})};
        // An unknown kind gives an empty text, yet the handler still fills and places the balloon.
        default: return {};
    }
}

}  // namespace

void OnMissionNotice(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The name fills bytes 2 to 25, the value 26 to 29, and rank and kind take one byte each.
    const MissionNotice notice =
        ChooseNotice(ctx, TextAt(p, 2, kMissionNameBytes), S32At(p, 26), U8At(p, 30), U8At(p, 31));
    UITransBalloonText* balloon = FillProgressBalloon(ctx);
    if (!notice.text.empty()) balloon->SetText(notice.text, kMissionWrap);
    balloon->SetFontHeight(kMissionFontHeight);
    PlaceProgressBalloon(ctx);
    balloon->m_fontColor = kMissionColour;
    CGameActor* player = mode.GetPlayer();
    // The effect needs the player's actor, which may be absent; the chime plays without it.
    if (notice.effect && player) player->LaunchEffect(notice.effect, Vector3d{}, 0);
    if (notice.chime) PlayWave("effect\\T_감응결.wav", Vector3d{0, -250, 0}, 250, 40, 1.0f);
}

PacketRows MissionNoticePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x20e, OnMissionNotice},
    };
    return kRows;
}
