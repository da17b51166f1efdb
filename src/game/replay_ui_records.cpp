// The recorded window events played back. Least stand-ins until they are built: no record acts and
// no drop is allowed.
#include "game/game_mode.h"

void CGameMode::ReplayWindowCommand(std::span<const uint8_t>) {}
void CGameMode::ReplayWindowState(std::span<const uint8_t>) {}
void CGameMode::StoreServerWindowTexts(std::span<const uint8_t>) {}
void CGameMode::ReplayModeMessage(std::span<const uint8_t>) {}
void CGameMode::ReplayWhisperTexts(std::span<const uint8_t>) {}
void CGameMode::ReplayWindowText(std::span<const uint8_t>) {}
void CGameMode::ReplayNavigationCommand(std::span<const uint8_t>) {}
void CGameMode::ReplayNavigation(std::span<const uint8_t>) {}
bool CGameMode::IsReplayDropAllowed(int, int) { return false; }
void CGameMode::CopyDragRecord(const DragInfo&) {}
