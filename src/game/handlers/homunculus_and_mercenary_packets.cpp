// What the server tells of the player's homunculus, mercenary and summoned companion: their
// information blocks and single values, kept in the client context for their windows and gauges.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// These handlers store what the server says about the homunculus, the mercenary and the summoned
// companion in the client context's companion data. An information packet fills a whole block, and
// a parameter packet changes one value picked by a numeric code. After a store the matching status
// window is refreshed, or, for the summoned companion, its actor is sent a gauge message.
// Mercenary and companion changes are ignored until there is one to apply them to.
constexpr uint32_t kCompanionStarvingColour = 255;
// Eight 16-bit words: the homunculus block has them at 35 to 49, before the HP at 51, and the
// mercenary block at 6 to 20, before the name at 22.
constexpr int kCompanionCombatValues = 8;

void CompanionRefreshHomun(HandlerContext& ctx) { ctx.client.PlayerStatus().RefreshStatusWndA(); }
void CompanionRefreshMercenary(HandlerContext& ctx) { ctx.client.PlayerStatus().RefreshStatusWndB(); }

void CompanionInvalidateHomunWindow(HandlerContext& ctx) {
    // A closed window is left alone rather than opened.
    if (UIWindow* window = ctx.windows.GetWindow(window_ids::kHomunInfoWnd)) window->Invalidate();
}

// The hungers at which the homunculus is about to run away; each is warned of once in a row.
bool CompanionIsStarving(int hunger) { return hunger == 1 || hunger == 5 || hunger == 10; }

void CompanionSendLooks(CGameActor* actor) {
    // The actor may be out of sight and so not found; then nothing is sent.
    if (actor) actor->SendMsg(nullptr, actor_msgs::kNpcGauge, 0, 0, 0, 0);
}

}  // namespace

// Fills the whole homunculus block, then warns of hunger. The fields are not read in packet order:
// the level at 27 and the hunger at 29 come after the combat values at 35.
void OnHomunInfo(HandlerContext& ctx, Packet p) {
    CCompanions& h = ctx.client.Companions();
    h.m_homunName = TextAt(p, 2, 24);
    h.m_homunIntimacy = S16At(p, 31);
    h.m_homunLook = U16At(p, 33);
    h.m_homunNameChanged = U8At(p, 26);
    for (int i = 0; i < kCompanionCombatValues; ++i) h.m_homunCombat[i] = S16At(p, 35 + 2 * size_t(i));
    // Each of the gauge values redraws the window as it lands.
    for (auto [field, value] : {std::pair{&h.m_homunLevel, int32_t(S16At(p, 27))},
                                {&h.m_homunHp, int32_t(S16At(p, 51))},
                                {&h.m_homunSp, int32_t(S16At(p, 55))},
                                {&h.m_homunMaxHp, int32_t(S16At(p, 53))},
                                {&h.m_homunMaxSp, int32_t(S16At(p, 57))},
                                {&h.m_homunExp, S32At(p, 59)},
                                {&h.m_homunMaxExp, S32At(p, 63)},
                                {&h.m_homunHunger, int32_t(S16At(p, 29))}}) {
        *field = value;
        // The level is stored without a redraw, so a packet causes seven redraws here, one for
        // each of the other values.
        if (field != &h.m_homunLevel) CompanionRefreshHomun(ctx);
    }
    h.m_homunSkillPoints = S16At(p, 67);
    ctx.client.InvalidateWindows();
    h.m_homunFurther = S16At(p, 69);
    if (UIWindow* skills = ctx.windows.GetWindow(window_ids::kHomunSkillListWnd))
        skills->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    // Compared with the last hunger warned of, not the last one received: 10, 5, 10 warns three
    // times, but 10, 9, 10 only once, because 9 leaves the remembered value at 10.
    if (CompanionIsStarving(h.m_homunHunger) && h.m_homunHunger != h.m_homunWarnedHunger) {
        handler_chat::Line(ctx, GetMsgStr(msg_texts::kCompanionStarvingMsg), kCompanionStarvingColour, 0);
        // Remembering the value is what keeps the next packet with the same hunger quiet.
        h.m_homunWarnedHunger = h.m_homunHunger;
    }
}

// The byte at 2 says what changed, the id stands at 4 and the new value at 8.
void OnHomunStateChange(HandlerContext& ctx, Packet p) {
    CCompanions& h = ctx.client.Companions();
    const uint32_t id = U32At(p, 4);
    const int32_t value = S32At(p, 8);
    // May be null when the actor is not in view; the id, intimacy and hunger are stored even so.
    CGameActor* actor = LookupActor(ctx, id);
    switch (U8At(p, 2)) {
        case 0:
            h.m_homunId = static_cast<int>(id);
            // The id is kept at once, but the homunculus counts as present only when its actor is
            // found, which is also where its kind comes from.
            if (actor) {
                h.m_homunPresent = 1;
                h.m_homunKind = actor->GetEffectiveJob();
            }
            break;
        case 1:
            h.m_homunIntimacy = value;
            if (actor) h.m_homunKind = actor->GetEffectiveJob();
            CompanionInvalidateHomunWindow(ctx);
            break;
        case 2:
            // Stored without the starving warning, which belongs to OnHomunInfo.
            h.m_homunHunger = value;
            CompanionRefreshHomun(ctx);
            if (actor) h.m_homunKind = actor->GetEffectiveJob();
            CompanionInvalidateHomunWindow(ctx);
            break;
        case 3:
            // Unlike the other kinds, a look change is dropped entirely without an actor.
            if (!actor) break;
            h.m_homunLook = value;
            // A look of 0 means no special look, so the actor is set back to its effective job.
            if (value == 0) actor->SetJob(actor->GetEffectiveJob());
            if (ctx.client.IdClasses().IsMyHomunId(static_cast<int>(id))) CompanionInvalidateHomunWindow(ctx);
            break;
        default: break;
    }
}

void OnHomunParamChange(HandlerContext& ctx, Packet p) {
    CCompanions& h = ctx.client.Companions();
    // Stays null for a code not listed here, and then nothing is written.
    int32_t* field = nullptr;
    switch (U16At(p, 2)) {
        case 5: field = &h.m_homunHp; break;
        case 7: field = &h.m_homunSp; break;
        case 1: field = &h.m_homunExp; break;
        default: break;
    }
    if (field) {
        *field = S32At(p, 4);
        CompanionRefreshHomun(ctx);
    }
    // Runs for unlisted codes as well, so a listed one redraws twice.
    CompanionRefreshHomun(ctx);
}

// Starts a mercenary afresh: the old skills go, the presence flag is set, and from then on
// OnMercenaryParamChange takes effect.
void OnMercenaryInfo(HandlerContext& ctx, Packet p) {
    CCompanions& m = ctx.client.Companions();
    CSkillLists::ClearSkillList(ctx.client.SkillLists().m_mercSkills);
    m.m_mercId = S32At(p, 2);
    m.m_mercPresent = 1;
    // Without an actor the kind keeps its earlier value.
    if (CGameActor* actor = LookupActor(ctx, U32At(p, 2))) m.m_mercKind = actor->GetEffectiveJob();
    // Follows the combat values, and ends at 22 + 24 = 46, where the level stands.
    m.m_mercName = TextAt(p, 22, 24);
    for (int i = 0; i < kCompanionCombatValues; ++i) m.m_mercCombat[i] = S16At(p, 6 + 2 * size_t(i));
    m.m_mercLevel = S16At(p, 46);
    // The four values are 32-bit words from 48 to 60; the window is redrawn after each, so it may
    // show new HP beside an old maximum for a moment.
    for (auto [field, at] :
         {std::pair{&m.m_mercHp, 48}, {&m.m_mercMaxHp, 52}, {&m.m_mercSp, 56}, {&m.m_mercMaxSp, 60}}) {
        *field = S32At(p, size_t(at));
        CompanionRefreshMercenary(ctx);
    }
    m.m_mercDeletionTime = S32At(p, 64);
    m.m_mercFaith = S16At(p, 68);
    m.m_mercSummons = S32At(p, 70);
    m.m_mercKills = S32At(p, 74);
    m.m_mercFurther = S16At(p, 78);
}

void OnMercenaryParamChange(HandlerContext& ctx, Packet p) {
    CCompanions& m = ctx.client.Companions();
    // A change that comes before any mercenary information is dropped without a redraw.
    if (!m.m_mercPresent) return;
    const uint16_t code = U16At(p, 2);
    int* field = nullptr;
    switch (code) {
        case 5: field = &m.m_mercHp; break;
        case 6: field = &m.m_mercMaxHp; break;
        case 7: field = &m.m_mercSp; break;
        case 8: field = &m.m_mercMaxSp; break;
        // Codes 41, 49, 53 and 165 overwrite single places among the combat values: 0, 2, 7 and 6,
        // the ones OnMercenaryInfo reads at 6, 10, 20 and 18.
        case 41: field = &m.m_mercCombat[0]; break;
        case 49: field = &m.m_mercCombat[2]; break;
        case 53: field = &m.m_mercCombat[7]; break;
        case 165: field = &m.m_mercCombat[6]; break;
        case 189: field = &m.m_mercKills; break;
        case 190: field = &m.m_mercFaith; break;
        default: break;
    }
    if (field) *field = S32At(p, 4);
    CompanionRefreshMercenary(ctx);
    // HP, its maximum and codes it does not know redraw the window once more.
    if (code == 5 || code == 6 || !field) CompanionRefreshMercenary(ctx);
}

void OnCompanionInfo(HandlerContext& ctx, Packet p) {
    CCompanions& c = ctx.client.Companions();
    c.m_companionId = S32At(p, 2);
    c.m_companionHp = S32At(p, 6);
    c.m_companionMaxHp = S32At(p, 10);
    c.m_companionSp = S32At(p, 14);
    c.m_companionMaxSp = S32At(p, 18);
    // Sent after all the values are stored, so that the gauge finds them complete.
    CompanionSendLooks(LookupActor(ctx, U32At(p, 2)));
}

void OnCompanionParamChange(HandlerContext& ctx, Packet p) {
    CCompanions& c = ctx.client.Companions();
    // An id of -1 means there is no companion.
    if (c.m_companionId == -1) return;
    const int32_t value = S32At(p, 4);
    switch (U16At(p, 2)) {
        case 5: c.m_companionHp = value; break;
        case 6: c.m_companionMaxHp = value; break;
        case 7: c.m_companionSp = value; break;
        case 8: c.m_companionMaxSp = value; break;
        default: break;
    }
    // This packet's id is not read; the actor is found by the id OnCompanionInfo kept. The message
    // goes out even when the code is not listed.
    CompanionSendLooks(LookupActor(ctx, static_cast<uint32_t>(c.m_companionId)));
}

PacketRows HomunculusAndMercenaryPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x22e, OnHomunInfo},
        {0x230, OnHomunStateChange},
        {0x29b, OnMercenaryInfo},
        {0x2a2, OnMercenaryParamChange},
        {0x7db, OnHomunParamChange},
        {0x81d, OnCompanionInfo},
        {0x81e, OnCompanionParamChange},
    };
    return kRows;
}
