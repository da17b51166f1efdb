// Overlays, mini-map marks and state-icon tooltips. Least stand-ins until they are built: nothing
// is shown.
#include "game/game_mode.h"

void CGameMode::UpdateOverlays() {}
void CGameMode::DrawMiniMapMark(MiniMapMark) {}
void CGameMode::ShowQuestProgressBalloon(const QuestListEntry&, int) {}
void CGameMode::GetStateIconTooltip(int, int) {}

std::string CGameMode::FormatStateIconTime(int, int& iconFound) {
    iconFound = -1;
    return {};
}

bool CGameMode::GetStateIcon695Text(int, std::string&, uint32_t&) { return false; }
void CGameMode::PlayTimeAttackSprite() {}
