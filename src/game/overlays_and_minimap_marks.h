// Overlays: the name balloons' lifetime, the target-mode titles, the quest progress balloon, the
// state icons' remaining times and tooltip, the equipped arrow's line, and the time-attack sprite.
#pragma once
#include <cstdint>
#include <string>

class CGameMode;
struct QuestListEntry;

void UpdateOverlays(CGameMode& mode);
void ShowQuestProgressBalloon(CGameMode& mode, const QuestListEntry& quest, int entry);
// The same in the notice balloon, with no shadow.
void ShowQuestHuntProgress(CGameMode& mode, const QuestListEntry& quest, int slot);
// The tooltip of the state icon under the point (state_icon_tooltip.cpp).
void GetStateIconTooltip(CGameMode& mode, int x, int y);
// The remaining time's text; iconFound gets the icon whose time it is.
std::string FormatStateIconTime(const CGameMode& mode, int iconId, int& iconFound);
bool GetStateIcon695Text(int iconId, std::string& text, uint32_t& colour);
void PlayTimeAttackSprite();
