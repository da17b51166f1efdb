// UINewQuestWnd (205): the quest window: seven tabs down its left side over the player's quest lists,
// the catalogue lists with the information page beside them, and the introduction page; a check box
// switches the quest tracker.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ui/windows/items/item_base_wnd.h"

class UICheckBox;
class UIQuestIntroPage;
class UIQuestInfoWnd;
class UIQuestListWnd;
class UIStaticText;
class UITabControl;
struct WndInfo;

class UINewQuestWnd final : public UIItemBaseWnd {
public:
    static constexpr int kTabs = 7, kListKinds = 6, kMainTab = 6;
    static constexpr int kTrackerCheckId = 284;
    static constexpr int kMsgChooseTab = 22, kMsgRefillList = 136;
    // Only a press on the title bar drags the window.
    static constexpr int kDragBarHeight = 17;
    static constexpr uint32_t kCurrentTabColour = 14804988;

    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDestroy() override {}
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int, int) override {}
    void OnMouseHover(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    void ShowQuestInfo(int32_t questId);
    void RelayoutCurrentList();

    WndInfo* m_rectInfo = nullptr;
    UITabControl* m_tabs = nullptr;
    UIBitmapButton* m_baseButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIBitmapButton* m_closeButton2 = nullptr;
    int32_t m_curTab = 0;
    int32_t m_fullHeight = 0;
    int32_t m_contentTop = 20;
    int32_t m_bottomMargin = 32;
    int32_t m_savedTab = 1;
    std::array<UIQuestListWnd*, kListKinds> m_listWnds{};
    UIQuestInfoWnd* m_infoWnd = nullptr;
    UIQuestIntroPage* m_mainPage = nullptr;
    UICheckBox* m_trackerCheck = nullptr;
    UIStaticText* m_trackerLabel = nullptr;
    std::array<std::string, kTabs> m_tabNames;

private:
    // Redrawn with the frame's scroll range recomputed.
    void Redraw();
    void ApplyLayout(WndInfo* info);
    void SetTracker(int on);
};

// The window's maker for the factory's maker port.
void RegisterQuestWindows();
