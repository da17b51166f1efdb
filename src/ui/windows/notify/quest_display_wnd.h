// UIQuestDisplay (204): the player's active quests over the scene at the screen's right, with their
// summaries and hunting counts, and a right-click menu per quest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/menu_entry.h"
#include "ui/window.h"

struct QuestListEntry;

class UIQuestDisplay : public UIWindow {
public:
    static constexpr int kMaxDrawn = 5;
    static constexpr size_t kSummaryBytes = 30;
    // Menu values, and the messages that build the menu and carry its pick.
    static constexpr int kPickToggle = 48, kPickShow = 49;
    static constexpr int kMsgMenuPick = 48, kMsgOpenMenu = 49;

    // The game still takes clicks over the tracker.
    bool IsClickThrough() override { return true; }
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The height a quest takes in the list.
    static int QuestHeight(const QuestListEntry& quest);
    // The display table's summary without colour codes, cut to whole characters in 30 bytes.
    static std::string Summary(const char* summary);

    int32_t m_selected = -1;
    std::vector<MenuEntry> m_menuEntries;
    int32_t* m_savedShowFlag = nullptr;

private:
    void OpenMenu();
    void RunMenuPick(int index);
};
