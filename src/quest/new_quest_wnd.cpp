// The quest window: its panes, tabs, saved layout, tracker switch and drawing.
#include "quest/new_quest_wnd.h"

#include <algorithm>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "quest/quest_info_wnd.h"
#include "quest/quest_intro_page.h"
#include "quest/quest_list_wnd.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/tab_control.h"
#include "ui/quest_tracker_state.h"
#include "ui/rect_info.h"
#include "ui/tabbed_frame.h"
#include "ui/window_factory_rows.h"
#include "ui/window_mgr.h"

namespace {

// Builds the quest window out of child controls and steers them through messages. The current tab,
// m_curTab, decides what is visible: 0 to 5 index the list windows, which share one information
// page, and 6 is the introduction page. Choosing a tab only stores the number and invalidates the
// window; OnDraw then shows and hides the pages. OnCreate has to run first, because the drawing
// and message code uses the child pointers it sets. The tracker switch lives outside the window,
// behind QuestTrackerFlag.
constexpr char kNqwUIFolder[] = "유저인터페이스\\";
constexpr char kNqwBasicFolder[] = "유저인터페이스\\basic_interface\\";
// The catalogue lists first: they make the catalogue record the titles the player's lists look up.
constexpr int kNqwListOrder[] = {2, 3, 4, 5, 0, 1};

UIWindow* NewQuestWindow(const UIWindowRow&) { return new UINewQuestWnd; }

}  // namespace

void UINewQuestWnd::OnCreate(int w, int h) {
    m_tabs = new UITabControl;
    m_tabs->Create(1, 1);
    m_tabs->Setup(0, 17, 10, true, false, false, 0, 0, 0, 0, 0, 0);
    m_tabs->Move(0, 6);
    AddChild(m_tabs);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Setup(w - 15, 17, UIScrollBar::kVertical, h - 46);
    AddChild(m_scrollBar);
    // Rows are 40 high and a partial row is dropped: a height of 420 gives 380 / 40, which is 9
    // rows.
    m_rowCount = (h - 40) / 40;

    m_baseButton = MakeBaseButton();
    m_baseButton->Move(22, 5);
    m_closeButton = MakeCloseButton("Alt+U", 0);
    m_closeButton2 =
        AddBitmapButton(this, std::string(kNqwUIFolder) + "btn_close", kIdCloseButton, w - 61, h - 24);
    m_fullHeight = h;

    for (int tab = 0; tab < kTabs; ++tab) {
        // The titles come from consecutive message ids, so the order of those ids must match the
        // order of the tabs.
        m_tabNames[size_t(tab)] = GetMsgStr(msg_texts::kNqwFirstTabMsg + tab);
        m_tabs->AddTab(m_tabNames[size_t(tab)]);
    }
    m_tabs->SelectTab(0);

    for (int kind : kNqwListOrder) {
        auto* list = new UIQuestListWnd;
        // Stored by kind and not by creation order, so that a tab number can index the array
        // directly.
        m_listWnds[size_t(kind)] = list;
        list->Create(UIQuestListWnd::kWidth, UIQuestListWnd::kHeight, kind);
        // The tab strip's width positions the pages, so the strip must be set up before this loop.
        list->Move(m_tabs->m_w + 3, m_contentTop);
        list->SetShow(0);
        list->Fill();
        AddChild(list);
    }
    m_infoWnd = new UIQuestInfoWnd;
    m_infoWnd->Create(UIQuestInfoWnd::kWidth, UIQuestInfoWnd::kHeight);
    m_infoWnd->Move(213, m_contentTop);
    m_infoWnd->SetShow(0);
    AddChild(m_infoWnd);
    m_mainPage = new UIQuestIntroPage;
    m_mainPage->Create(574, 367);
    m_mainPage->Move(m_tabs->m_w + 4, 22);
    m_mainPage->SetShow(0);
    AddChild(m_mainPage);

    m_trackerCheck = new UICheckBox;
    m_trackerCheck->SetBitmaps(std::string(kNqwBasicFolder) + "grp_leader.bmp",
                               std::string(kNqwBasicFolder) + "grp_stun.bmp");
    m_trackerCheck->Create(100, 20);
    m_trackerCheck->Move(40, h - 28);
    m_trackerCheck->m_id = kTrackerCheckId;
    AddChild(m_trackerCheck);
    m_trackerLabel = new UIStaticText;
    m_trackerLabel->Create(90, 15);
    m_trackerLabel->SetText(GetMsgStr(msg_texts::kQuestTrackerText), 0);
    m_trackerLabel->Move(57, h - 24);
    AddChild(m_trackerLabel);

    // Brings the tracker window in line with the flag as soon as the quest window opens.
    if (QuestTrackerFlag())
        g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    else
        g_windowMgr.DeleteWindow(window_ids::kQuestDisplayWnd);
}

void UINewQuestWnd::StoreInfo() {
    // There is no record to write to until ApplyLayout has supplied one.
    if (!m_rectInfo) return;
    m_rectInfo->x = m_x;
    m_rectInfo->y = m_y;
    m_rectInfo->w = m_w;
    m_rectInfo->h = m_h;
    if (int32_t* full = m_rectInfo->Field("ORGHEIGHT")) *full = m_fullHeight;
    if (int32_t* tab = m_rectInfo->Field("CURTAB")) *tab = m_savedTab;
}

void UINewQuestWnd::ApplyLayout(WndInfo* info) {
    // The pointer is kept for StoreInfo to write through later, so the record must stay alive
    // while this window holds it. A null detaches the window from its record.
    m_rectInfo = info;
    if (!info) return;
    // An invalid record is reset before its fields are read, so the tab and position below come
    // from the reset values.
    if (!info->IsValid()) info->Reset();
    if (const int32_t* tab = info->Field("CURTAB")) m_savedTab = *tab;
    // The check box takes on the stored flag here; OnCreate uses that flag only for the tracker
    // window.
    m_trackerCheck->m_state = QuestTrackerFlag();
    m_trackerCheck->Invalidate();
    Invalidate();
    Redraw();
    // The saved size is not applied.
    Move(info->x, info->y);
}

void UINewQuestWnd::SetTracker(int on) {
    // The flag changes first, so code that reads it while the tracker window is made or deleted
    // sees the new value.
    QuestTrackerFlag() = on;
    if (on)
        g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    else
        g_windowMgr.DeleteWindow(window_ids::kQuestDisplayWnd);
}

void UINewQuestWnd::Redraw() {
    Invalidate();
    UpdateScrollBar();
}

void UINewQuestWnd::ShowQuestInfo(int32_t questId) { m_infoWnd->SetQuest(questId, false); }

void UINewQuestWnd::RelayoutCurrentList() {
    // The introduction tab, 6, has no list, and using it as an index would run past the six
    // entries.
    if (m_curTab >= 0 && m_curTab < kListKinds) m_listWnds[size_t(m_curTab)]->RelayoutRows();
}

void UINewQuestWnd::OnDraw() {
    const int left = m_tabs->m_w;
    DrawTabbedFrame(*this, left, m_tabNames[size_t(m_curTab)].c_str());
    // All colours are cleared first, so the tab chosen before loses its highlight.
    std::fill(m_tabs->m_tabColors.begin(), m_tabs->m_tabColors.end(), -1);
    if (size_t(m_curTab) < m_tabs->m_tabColors.size())
        m_tabs->m_tabColors[size_t(m_curTab)] = int32_t(kCurrentTabColour);
    m_tabs->Invalidate();
    // Every list is hidden before one is shown, so no record of the previously visible list is
    // needed.
    for (UIQuestListWnd* list : m_listWnds) list->SetShow(0);
    const bool main = m_curTab == kMainTab;
    m_infoWnd->SetShow(!main);
    m_mainPage->SetShow(main);
    // Tab 6 is ruled out here and SendMsg clamps its choices to 0 to 6, which keeps the index
    // within the lists.
    if (!main) m_listWnds[size_t(m_curTab)]->SetShow(1);
}

void UINewQuestWnd::OnLBtnDown(int x, int y) {
    // A press at y 17 or lower down is dropped without reaching the frame's handler.
    if (y < kDragBarHeight) UIFrameWnd::OnLBtnDown(x, y);
}

void UINewQuestWnd::OnProcess() {
    // The introduction page gets its processing call only while it is visible.
    if (m_mainPage && m_mainPage->IsShow()) m_mainPage->OnProcess();
}

int UINewQuestWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(window_ids::kNewQuestWnd);
            // For the check box, val2 carries the new state, which becomes the tracker flag.
            if (val1 == kTrackerCheckId) SetTracker(int(val2));
            return 0;
        case kMsgChooseTab:
            // OnDraw indexes arrays with this value, so it is forced into range: -1 becomes 0 and
            // 9 becomes 6.
            m_curTab = std::clamp(int(val1), 0, kTabs - 1);
            Redraw();
            return 0;
        // The client context's refresh after a quest packet: the pages that show the player's quests
        // follow, since the context cannot reach them.
        case kMsgReloadData:
            Redraw();
            // Only list 0 is refilled here; another list is refilled when kMsgRefillList names its
            // kind.
            m_listWnds[0]->Fill();
            m_infoWnd->SendMsg(this, UIQuestInfoWnd::kMsgRefresh, 0, 0, 0, 0);
            return 0;
        // val1 carries a pointer to the layout record, so the sender must pass a WndInfo or null.
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgRefillList:
            if (val1 >= 0 && val1 < kListKinds) {
                m_listWnds[size_t(val1)]->Fill();
                m_listWnds[size_t(val1)]->Invalidate();
            }
            return 0;
        case kMsgShowQuestInfo: ShowQuestInfo(int32_t(val1)); return 0;
        default: return UIItemBaseWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void RegisterQuestWindows() { SetWindowMaker(window_ids::kNewQuestWnd, &NewQuestWindow); }
