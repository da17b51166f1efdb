// CEffectPrim::Render: the skip test and the draw of the id's family.
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/prim/families/spark_ring_draw.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

constexpr int32_t kSparkRingId = 35, kPlayerCharacterKind = 1;

// Effects on another player's hidden character stay hidden; those on the player's own stay seen.
bool OnHiddenOtherPlayer(const CQelEffect* owner) {
    const auto* actor = owner ? dynamic_cast<const CGameActor*>(owner->m_owner) : nullptr;
    return actor && actor->m_showBody == 0 && actor->m_gid != g_clientContext.PlayerStatus().m_accountId &&
           actor->m_objectType == kPlayerCharacterKind;
}

}  // namespace

void CEffectPrim::Render(const Matrix& view) {
    if (!m_isVisible || OnHiddenOtherPlayer(m_owner)) return;
    if (m_primId == kSparkRingId) {
        DrawSparkRing(*this, view, 1.0f, 100, 100, 255);
        return;
    }
    const PrimRow* row = FindPrimRow(m_primId);
    if (row && row->draw) row->draw(*this, view);
}
