// Drag records and the small members other subsystems call. Least stand-ins until they are built:
// nothing starts, nothing is refused and no recording stops.
#include "game/game_mode.h"

void CGameMode::BeginDragItem(int, const InventoryItem&, int, int) {}
void CGameMode::BeginDragSkill(int, int, const std::string&, int, int) {}
bool CGameMode::AskConfirmPendingItem() { return false; }
bool CGameMode::IsRepeatedChat(int) { return false; }
void CGameMode::SendChatPenalty() {}
bool CGameMode::IsInputFree() const { return true; }
uint32_t CGameMode::StopReplayRecording() { return 0; }
void CGameMode::NotifyPlayerStatus(uint32_t) {}
bool CGameMode::IsItemId994To997(int) { return false; }
bool CGameMode::IsItemId990To993(int) { return false; }
QuestIconMark* CGameMode::FindQuestIcon(uint32_t) { return nullptr; }
