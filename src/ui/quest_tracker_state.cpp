// The quest tracker flag and the quest state request.
#include "ui/quest_tracker_state.h"

#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

// Reaches the tracker flag by record and field name, both of which the kinds table must keep, and
// requests quest state changes.
int32_t& QuestTrackerFlag() {
    return *g_windowMgr.m_rectInfo.Find("QUESTDISPWNDINFO")->Field("QUESTDISPLAY");
}

void SendQuestStateRequest(const QuestListEntry& quest) {
    // Active 1 sends 0; any other value sends 1.
    g_uiMode.SendModeMsg(mode_msgs::kQuestActive, quest.questId, quest.active != 1 ? 1 : 0, 0, 0);
}
