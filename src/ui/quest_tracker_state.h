// What the quest windows share about the player's quests: the tracker's shown flag and the request
// that moves a quest between in progress and not.
#pragma once
#include <cstdint>

struct QuestListEntry;

// The quest window's message that shows a quest on its information page: val1 the quest id. The
// tracker's menu reaches the window through it.
constexpr int kMsgShowQuestInfo = 135;

// The quest tracker flag, 1 while the tracker (204) is to be shown. It is the saved layout value
// "QUESTDISPWNDINFO.QUESTDISPLAY" itself, so the windows that switch it and the saved layout agree.
int32_t& QuestTrackerFlag();
// Request 0x2b6: the opposite of the quest's state; the server's answer changes the record.
void SendQuestStateRequest(const QuestListEntry& quest);
