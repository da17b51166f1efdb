// The counters and overlays the game mode draws itself, and the drag record's reset. The drawers
// are least stand-ins until they are built: nothing is drawn.
#include "game/game_mode.h"

void CGameMode::DrawNumberFont() {}
void CGameMode::DrawRankFont() {}
void CGameMode::DrawTimeFont(uint32_t, int) {}
void CGameMode::DrawTimedRank() {}
void CGameMode::DrawDragIcon() {}

// The second item word, the item type, the second name and the kind keep their values.
void CGameMode::ResetDragRecord() {
    m_drag.m_source = m_drag.m_id = m_drag.m_itemWords[0] = m_drag.m_value = m_drag.m_refine = 0;
    m_drag.m_isIdentified = 0;
    m_drag.m_level = 0;
    m_drag.m_value2 = -1;
    m_drag.m_picture.clear();
    m_drag.m_name.clear();
    for (int32_t& card : m_drag.m_cards) card = 0;
}

void CGameMode::PlaceIllustration() {}
void CGameMode::DrawMarkerTriangle(float, float, float, uint32_t) {}
