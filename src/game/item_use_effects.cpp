// The effects and sounds of an item an actor used, by the item-use table.
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "effect/framework/effect_mgr.h"
#include "game/game_mode.h"
#include "game/item_use_effect.h"
#include "game/item_use_rows.h"
#include "math/vector3d.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "world/world.h"

namespace item_use_effects {

constexpr int32_t kSealItem = 12563, kSealJobFirst = 4054, kSealJobLast = 4112;
constexpr int kSealTextInJob = 1796, kSealText = 1795;
constexpr uint32_t kSealLineColour = 0xFFFF00;
constexpr int kSealLineKind = 7;

// The player's chat line for the seal item, by whether its job is among those that use it.
void ShowSealLine(const CGameActor& player) {
    const int32_t job = player.GetEffectiveJob();
    const int text = job >= kSealJobFirst && job <= kSealJobLast ? kSealTextInJob : kSealText;
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(text), kSealLineColour, kSealLineKind, 0);
}

// Takes off the running copies of the effect; stops when a removal takes none away.
void RemoveRunning(CGameActor& actor, int32_t effectId) {
    while (actor.HasAttachedEffect(effectId)) {
        const size_t before = actor.m_effectList.size();
        actor.SendMsg(nullptr, actor_msgs::kRemoveEffect, effectId, 0, 0, 0);
        if (actor.m_effectList.size() >= before) return;
    }
}

}  // namespace item_use_effects

int PlayItemUseEffect(CGameMode& mode, int32_t itemId, int32_t actorId) {
    using namespace item_use_effects;
    if (!mode.m_world) return 0;
    const bool own = uint32_t(actorId) == g_clientContext.PlayerStatus().m_accountId;
    CGameActor* actor = own ? mode.m_world->m_player : mode.m_world->FindActor(uint32_t(actorId));
    if (!actor) return 0;
    if (own && itemId == kSealItem) ShowSealLine(*actor);
    const ItemUseRow row = GetItemUseRow(itemId);
    if (row.sound) g_actorSeams.playWave(row.sound, {}, 250, 40, 1.0f);
    for (int32_t extra : row.extras)
        if (extra != 0) actor->LaunchEffect(extra, {}, 0);
    if (row.effectId < 1) return 0;
    RemoveRunning(*actor, row.effectId);
    CEffectMgr* effects = CEffectMgr::GetInstance();
    if (effects && effects->IsRegistered(row.effectId))
        effects->CreateEffect(actor->m_gid, row.effectId, 0, 0, 0, 0);
    else
        actor->LaunchEffect(row.effectId, {}, 0);
    return 0;
}
