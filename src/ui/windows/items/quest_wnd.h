// The quest list (window 134): the player's quests by tab in rows of 40, selected, switched between
// active and inactive, opened in the detail window; and the tracker window's switch.
#pragma once
#include <cstdint>

#include "context/window_ids.h"
#include "ui/windows/items/item_base_wnd.h"

class UICheckBox;
class UIStaticText;
class UITab;
struct QuestListEntry;
struct WndInfo;

class UIQuestWnd : public UIItemBaseWnd {
public:
    static constexpr int kWndId = window_ids::kQuestWnd, kTabs = 3, kRowHeight = 40, kFirstRowY = 20;
    static constexpr int kViewId = 143, kTrackerId = 284;

    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int, int) override {}
    void OnRBtnDown(int x, int y) override;
    // 6: a control; 7, 9, 10: scroll; 14: resize; 22: a tab; 23: refresh; 34: the saved layout.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Whether the current tab lists the quest: tab 0 the active ones, 1 the others, 2 all.
    bool IsShownInTab(const QuestListEntry& quest) const;
    // The scroll range over the quests the current tab lists.
    void UpdateScrollBar() override;

    WndInfo* m_layout = nullptr;
    UITab* m_questTab = nullptr;
    UIBitmapButton* m_baseButton = nullptr;
    UIBitmapButton* m_miniButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_viewButton = nullptr;
    UIBitmapButton* m_listCloseButton = nullptr;
    UICheckBox* m_trackerCheckBox = nullptr;
    UIStaticText* m_trackerLabel = nullptr;
    int32_t m_curTab = 0;
    int32_t m_orgHeight = 0;
    int32_t m_selectedQuest = 0;

private:
    // The quest in the listed row under the point, or null.
    const QuestListEntry* QuestAtPoint(int y) const;
    int CountShown() const;
    void OnCommand(int id);
    void ResizeTo(int edge, int w, int h);
    void ApplyLayout(WndInfo* layout);
    void ToggleTracker();
    static void SendActivePacket(int32_t questId, bool makeActive);
};
