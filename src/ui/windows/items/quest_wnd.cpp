// The quest list's controls, rows, saved layout, sizes and the messages it takes.
#include "ui/windows/items/quest_wnd.h"

#include <algorithm>
#include <vector>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/quest_detail_msgs.h"

namespace {

// Keeps the quest window's controls, size and selection in step with the client's shared quest
// list. Messages enter through SendMsg, which passes control ids to OnCommand, sizes to ResizeTo
// and a saved record to ApplyLayout. The tab, scroll position and row count together decide which
// quest a row stands for, so a change to the tab or the row count is followed by a new scroll
// range. OnCreate has to run before a resize or a restored layout, because both use the child
// controls without testing them.
constexpr int kQuestGrip = 7, kQuestBarInset = 46;
// ResizeTo turns these limits into whole rows: a height of 300 becomes 40 * 7 + 6 = 286, which
// holds (286 - 40) / 40 = 6 rows. The limits themselves come out as 166 with 3 rows and 366 with
// 8.
constexpr int kQuestMinH = 180, kQuestMaxH = 380, kQuestHeightPad = 6, kQuestFrameH = 40;
constexpr int kQuestTitleStrip = 16;
constexpr int kTrackerX = 20, kTrackerRise = 38, kTrackerLabelX = 37, kTrackerLabelRise = 34;
constexpr char kTrackerShown[] = "유저인터페이스\\basic_interface\\grp_online.bmp";
constexpr char kTrackerHidden[] = "유저인터페이스\\basic_interface\\grp_offline.bmp";

// A reference to the shared list, not a copy, so an entry pointer taken from it lasts only until
// the list changes.
const std::vector<QuestListEntry>& ListedQuests() { return g_clientContext.SmallQueries().m_questList; }

// The tracker window's switch, kept in the saved layout beside the tracker's own record.
int32_t* QuestTrackerOption() {
    // Null when either the record or its field is absent, so callers test the pointer before
    // writing through it.
    WndInfo* record = g_windowMgr.m_rectInfo.Find("QUESTDISPWNDINFO");
    return record ? record->Field("QUESTDISPLAY") : nullptr;
}

}  // namespace

// One test for both the rows drawn and the rows hit, so a click always lands on the quest shown;
// any byte but 1 counts as inactive, as the right click's switch takes it.
bool UIQuestWnd::IsShownInTab(const QuestListEntry& quest) const {
    switch (m_curTab) {
        case 0: return quest.active == 1;
        case 1: return quest.active != 1;
        default: return true;
    }
}

// Counts the quests that pass the tab's test rather than the whole list, so the scroll range has
// no empty rows for hidden ones.
int UIQuestWnd::CountShown() const {
    return int(std::count_if(ListedQuests().begin(), ListedQuests().end(),
                             [this](const QuestListEntry& quest) { return IsShownInTab(quest); }));
}

void UIQuestWnd::UpdateScrollBar() {
    if (m_scrollBar) m_needScroll = SetRowScroll(*m_scrollBar, CountShown(), m_rowCount, m_scrollPos) ? 1 : 0;
}

const QuestListEntry* UIQuestWnd::QuestAtPoint(int y) const {
    if (ListedQuests().empty() || m_rowCount <= 0) return nullptr;
    // Points above the first row count as row 0 and points below the last as the last row. With y
    // = 100 and a scroll position of 3, row (100 - 20) / 40 = 2 gives index 5, the sixth quest the
    // tab shows.
    const int row = std::max(0, (y - kFirstRowY) / kRowHeight);
    int index = std::min(row, m_rowCount - 1) + m_scrollPos;
    // The index drops only for quests the tab shows, since the test before it fails first for the
    // others. Running out of quests means the row is empty.
    for (const QuestListEntry& quest : ListedQuests())
        if (IsShownInTab(quest) && index-- == 0) return &quest;
    return nullptr;
}

void UIQuestWnd::OnCreate(int w, int h) {
    MakeGripAndScrollBar(w, h, h - kQuestBarInset);
    m_questTab = new UITab;
    m_questTab->Create(20, 94);
    m_questTab->Move(0, kGridTop);
    m_questTab->m_tabCount = kTabs;
    m_questTab->m_style = UITab::kQuestTabs;
    AddChild(m_questTab);
    m_questTab->SendMsg(this, kCtlSetState, 0, 0, 0, 0);
    m_baseButton = MakeBaseButton();
    m_miniButton = MakeMiniButton("Ctrl+U", w);
    m_closeButton = MakeCloseButton("Alt+U", w);
    m_viewButton = AddBitmapButton(this, "유저인터페이스\\btn_view", kViewId, w - 107, h - 24);
    m_listCloseButton = AddBitmapButton(this, "유저인터페이스\\btn_close", kIdCloseButton, w - 61, h - 24);
    m_trackerCheckBox = new UICheckBox;
    m_trackerCheckBox->Create(100, 20);
    m_trackerCheckBox->Move(kTrackerX, h - kTrackerRise);
    m_trackerCheckBox->SetBitmaps(kTrackerShown, kTrackerHidden);
    m_trackerCheckBox->m_id = kTrackerId;
    m_trackerCheckBox->m_state = 1;
    AddChild(m_trackerCheckBox);
    m_trackerLabel = new UIStaticText;
    m_trackerLabel->Create(90, 15);
    m_trackerLabel->Move(kTrackerLabelX, h - kTrackerLabelRise);
    m_trackerLabel->SetText(GetMsgStr(msg_texts::kQuestTrackerText), 0);
    AddChild(m_trackerLabel);
    m_buttonBarStyle = 1;
    m_orgHeight = h;
    // Set before the reload below, which works out the scroll range from it.
    m_rowCount = (h - kQuestFrameH) / kRowHeight;
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UIQuestWnd::StoreInfo() {
    // There is no record to write to until ApplyLayout has been given one.
    if (!m_layout) return;
    // The height goes in as it is now, minimised or not, while ORGHEIGHT keeps the full one.
    // ApplyLayout compares the two to tell which state was saved.
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
    if (int32_t* orgHeight = m_layout->Field("ORGHEIGHT")) *orgHeight = m_orgHeight;
    if (int32_t* curTab = m_layout->Field("CURTAB")) *curTab = m_curTab;
}

void UIQuestWnd::ResizeTo(int edge, int w, int h) {
    if (edge != kQuestGrip) return;
    const int width = SnapGridWidth(w);
    // Clamped first, then cut down to whole rows. A height made here gives itself again when
    // passed back, so restoring a saved layout doesn't shrink the window.
    const int height = kRowHeight * (std::clamp(h, kQuestMinH, kQuestMaxH) / kRowHeight) + kQuestHeightPad;
    // A drag too small to reach another step leaves the size alone and skips the redraw.
    if (width != m_w || height != m_h) {
        Resize(width, height);
        // Has to precede UpdateScrollBar, which would otherwise use the old row count.
        m_rowCount = (height - kQuestFrameH) / kRowHeight;
        PlaceGripAndScrollBar(height - kQuestBarInset);
        UpdateScrollBar();
        Invalidate();
        m_baseButton->Move(3, 3);
        m_miniButton->Move(width - 28, 3);
        m_closeButton->Move(width - 14, 3);
        m_viewButton->Move(width - 107, height - 24);
        m_listCloseButton->Move(width - 61, height - 24);
    }
    m_orgHeight = height;
    g_windowMgr.UpdateWindowRect(this);
    // Placed from the bottom edge, so they stay in the window at every height.
    m_trackerCheckBox->Move(kTrackerX, height - kTrackerRise);
    m_trackerLabel->Move(kTrackerLabelX, height - kTrackerLabelRise);
}

void UIQuestWnd::ApplyLayout(WndInfo* layout) {
    if (!layout) return;
    m_layout = layout;
    // An invalid record is reset before any of its values are read.
    if (!layout->IsValid()) layout->Reset();
    const int32_t orgHeight = *layout->Field("ORGHEIGHT");
    // Takes the full height, not the record's h: a minimised h would be clamped up to the smallest
    // list and the full height lost.
    ResizeTo(kQuestGrip, layout->w, orgHeight);
    m_curTab = *layout->Field("CURTAB");
    m_questTab->SendMsg(this, kCtlSetState, m_curTab, 0, 0, 0);
    Invalidate();
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    // A saved h of 17 with an ORGHEIGHT of 286 minimises the window again, while equal values
    // leave it open. It comes after the resize so that m_orgHeight already holds the full height.
    if (layout->h != orgHeight) ToggleMinimised(m_orgHeight);
    Move(layout->x, layout->y);
}

void UIQuestWnd::ToggleTracker() {
    if (int32_t* shown = QuestTrackerOption()) *shown = *shown ? 0 : 1;
    // Whether the tracker window exists decides between opening and closing it; the saved switch
    // is not consulted.
    if (!g_windowMgr.GetWindow(window_ids::kQuestDisplayWnd))
        g_windowMgr.MakeWindow(window_ids::kQuestDisplayWnd);
    else
        g_windowMgr.DeleteWindow(window_ids::kQuestDisplayWnd);
}

void UIQuestWnd::OnCommand(int id) {
    switch (id) {
        case kViewId:
            // Zero, the starting value, means no quest has been selected.
            if (m_selectedQuest <= 0) break;
            if (UIWindow* detail = g_windowMgr.MakeWindow(window_ids::kQuestDetailWnd))
                detail->SendMsg(this, MsgNo(QuestDetailMsg::kShowQuest), m_selectedQuest, 0, 0, 0);
            break;
        // No member is touched after this call, here or in SendMsg, which matters if it frees the
        // window.
        case kIdCloseButton: g_windowMgr.DeleteWindow(kWndId); break;
        case kIdMinimiseButton: ToggleMinimised(m_orgHeight); break;
        case kTrackerId: ToggleTracker(); break;
        default: break;
    }
}

void UIQuestWnd::SendActivePacket(int32_t questId, bool makeActive) {
    g_uiMode.SendModeMsg(mode_msgs::kQuestActive, questId, makeActive ? 1 : 0, 0, 0);
}

void UIQuestWnd::OnLBtnDown(int x, int y) {
    if (y <= kQuestTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
    if (const QuestListEntry* quest = QuestAtPoint(y)) {
        // The selection is kept by quest id rather than by row, so scrolling or changing tab
        // doesn't move it to another quest.
        m_selectedQuest = quest->questId;
        Invalidate();
    }
}

// Ignores the point and opens the quest already selected, doing nothing if there is none.
void UIQuestWnd::OnLBtnDblClk(int, int) { OnCommand(kViewId); }

// The server answers with the new state: until then the list stays as it is.
void UIQuestWnd::OnRBtnDown(int, int y) {
    if (const QuestListEntry* quest = QuestAtPoint(y)) {
        // Asks for the opposite state: a quest with active 1 sends 0, and one with any other value
        // sends 1.
        SendActivePacket(quest->questId, quest->active != 1);
        m_selectedQuest = quest->questId;
    }
}

int UIQuestWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1)); return 0;
        case kCtlScrollV:
        case kCtlPageUpV:
        case kCtlPageDownV: return UIItemBaseWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        case kCtlResizing: ResizeTo(int(val1), int(val2), int(val3)); return 0;
        case kCtlTabChosen:
            // Keeps the tab within 0 to 2, so a value of 5 becomes 2. The reload that follows is
            // needed because each tab can list a different number of quests.
            m_curTab = std::clamp(int(val1), 0, kTabs - 1);
            Invalidate();
            return SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        case kMsgReloadData:
            Invalidate();
            UpdateScrollBar();
            return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        // Drops end here and don't reach the base class.
        case kMsgTakeDrop: return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
