// The counters and overlays the game mode draws itself: the targeting level, the rank numbers, the
// timer, the drag icon, the illustration window's place and the mini-map's triangle marker.
#pragma once
#include <cstdint>

class CGameMode;

// The rank numbers and the timed rank show on a battle map and on a map whose rules count ranks.
bool RankCountersShown(const CGameMode& mode);
void DrawNumberFont(const CGameMode& mode);
void DrawRankFont(const CGameMode& mode);
void DrawTimeFont(const CGameMode& mode, uint32_t value, int kind);
void DrawTimedRank(CGameMode& mode);
void DrawDragIcon(CGameMode& mode);
// The second item word, the item type, the second name and the kind keep their values.
void ResetDragRecord(CGameMode& mode);
void PlaceIllustration(const CGameMode& game);
void DrawMarkerTriangle(float x, float y, float size, uint32_t colour);
