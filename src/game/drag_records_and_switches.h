// Drag records and the small routines other subsystems call: the drag of an item or a skill, the
// repeated-chat guard, the chat penalty, the input test, the recording's stop, the player-status
// notice, the item-id ranges and the quest icon of an NPC.
#pragma once
#include <cstdint>
#include <string>

class CGameMode;
struct InventoryItem;
struct QuestIconMark;

void BeginDragItem(CGameMode& mode, int source, const InventoryItem& item, int value, int value2);
void BeginDragSkill(CGameMode& mode, int source, int skillId, const std::string& name, int level, int value2);
// True when the drag was of the equipped ammunition, which stays: the drag ends and a box says so.
bool AskConfirmPendingItem(CGameMode& mode);
bool IsRepeatedChat(CGameMode& mode, int count);
void SendChatPenalty();
bool IsInputFree(const CGameMode& mode);
// The recording's play time, or 0 when not recording.
uint32_t StopReplayRecording();
// The player's marker effect told that the player's statuses changed.
void NotifyPlayerStatus(CGameMode& mode, uint32_t id);
bool IsItemId994To997(int itemId);
bool IsItemId990To993(int itemId);
// Null when the NPC has none.
QuestIconMark* FindQuestIcon(CGameMode& mode, uint32_t npcId);
