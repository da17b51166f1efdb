// The skill window: its controls, messages, commands, views and resizing.
#include "ui/windows/community/skill_list_wnd.h"
#include "core/mode_msgs.h"
#include "ui/windows/community/skill_list_msgs.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tab_control.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Every control of the window reports with a command id, and OnCommand sorts them in one number
// space. The arrows take 0 to 83 and the raise buttons 198 to 207, and both ranges are tested
// before these single ids, so a new id must stay outside them.
constexpr int kSkillWndCloseId = 160, kSkillWndMiniId = 161, kSkillWndDescriptId = 172,
              kSkillWndNextTabId = 175, kSkillWndFirstRaiseId = 198, kSkillWndApplyId = 230,
              kSkillWndResetId = 322;
constexpr int kSkillWndYesNoBox = 2, kSkillWndBoxYes = 146, kSkillWndBoxWidth = 280, kSkillWndBoxHeight = 120;
constexpr int kSkillWndBottomEdge = 3, kSkillWndResizerSize = 16;
constexpr uint32_t kSkillWndKeyColour = 0xFFFF00FF;
constexpr char kSkillWndBasicFolder[] = "유저인터페이스\\basic_interface\\";

// The pictures are named before Create because the button's size is read from its own bitmap width
// and height.
UIBitmapButton* SkillWndButton(UIWindow* parent, int id, const std::string& normal, const std::string& hover,
                               const std::string& pressed) {
    auto* button = new UIBitmapButton;
    button->SetBitmapName(normal, UIBitmapButton::kNormalBitmap);
    button->SetBitmapName(hover, UIBitmapButton::kHoverBitmap);
    button->SetBitmapName(pressed, UIBitmapButton::kPressedBitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

UIBitmapButton* SkillWndArrow(UIWindow* parent, int id, const char* picture) {
    const std::string name = std::string(kSkillWndBasicFolder) + picture;
    return SkillWndButton(parent, id, name, name, name);
}

// Builds three names from one stem: "btn_apply" gives btn_apply.bmp, btn_apply_a.bmp for hover and
// btn_apply_b.bmp for pressed.
UIBitmapButton* SkillWndBarButton(UIWindow* parent, int id, const char* picture) {
    const std::string stem = std::string("유저인터페이스\\") + picture;
    return SkillWndButton(parent, id, stem + ".bmp", stem + "_a.bmp", stem + "_b.bmp");
}

COptions& SkillWndOptions() { return g_clientContext.Options(); }

}  // namespace

// Read from the option at each call, so flipping the option changes what layout, hit and drawing
// code sees at once; a resize has to follow it, as in ToggleView.
bool UINewSkillListWnd::IsListView() const { return SkillWndOptions().m_isSimpleSkillWnd != 0; }

// Builds the controls first and fills them last: the handlers reached by the closing reload use
// the tab control and scroll bar without a null check.
void UINewSkillListWnd::OnCreate(int w, int h) {
    m_tabControl = new UITabControl;
    m_tabControl->Create(1, 1);
    AddChild(m_tabControl);
    // Each tab as long as its caption, so the list view can shrink to two rows.
    m_tabControl->Setup(0, 17, 15, false, false, false, 0, 0, 0, 0, 0, 0);
    m_tabControl->Move(0, 6);
    m_baseButton = MakeBaseButton();
    m_miniButton = MakeMiniButton("", 0);
    m_closeButton = MakeCloseButton("Alt+S", 0);
    m_baseButton->Move(22, 5);
    m_miniButton->Move(w - 30, 5);
    m_closeButton->Move(w - 16, 5);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(13, h - kBottomMargin - kTopMargin);
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, kTopMargin, UIScrollBar::kVertical, h - kBottomMargin - kTopMargin);
    const std::string up = std::string(kSkillWndBasicFolder) + "skill_up_";
    // One raise button for each list row, at the same 32 pixel step as kListRowHeight. The index k
    // comes back in the command id, which OnCommand turns into a record.
    for (int k = 0; k < kRaiseButtons; ++k) {
        m_raiseButtons[k] =
            SkillWndButton(this, kSkillWndFirstRaiseId + k, up + "a.bmp", up + "b.bmp", up + "c.bmp");
        m_raiseButtons[k]->Move(78, 21 + 32 * k);
    }
    // Cell k owns left arrow k and right arrow 42 + k, so ChangeUseLevel can recover both cell and
    // direction from the id. These are only starting places: arrow 41 would stand at y 1346, far
    // below a window 400 high.
    for (int k = 0; k < kTreeCells; ++k) {
        m_leftArrows[k] = SkillWndArrow(this, k, "arw_left.bmp");
        m_leftArrows[k]->Move(106, 34 + 32 * k);
        m_rightArrows[k] = SkillWndArrow(this, kTreeCells + k, "arw_right.bmp");
        m_rightArrows[k]->Move(198, 34 + 32 * k);
    }
    m_applyButton = SkillWndBarButton(this, kSkillWndApplyId, "btn_apply");
    m_applyButton->Move(w - 100, h - 27);
    m_resetButton = SkillWndBarButton(this, kSkillWndResetId, "btn_reset");
    m_resetButton->Move(w - 50, h - 27);
    for (UIBitmapButton* button : {m_applyButton, m_resetButton}) button->SetDisabled(1);
    m_descriptCheck = new UICheckBox;
    m_descriptCheck->Create(95, 12);
    m_descriptCheck->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp",
                                          GetMsgStr(msg_texts::kSkillWndDescriptCaptionMsg));
    m_descriptCheck->m_id = kSkillWndDescriptId;
    // The box takes its first state from the option; afterwards each command flips the option
    // itself, so the two agree only while one click sends one command.
    m_descriptCheck->m_state = SkillWndOptions().m_bShowSkillDescript != 0 ? 1 : 0;
    m_descriptCheck->Move(w - 130, 5);
    AddChild(m_descriptCheck);
    m_resizer = new UIResizer;
    m_resizer->Create(kSkillWndResizerSize, kSkillWndResizerSize);
    // The same edge number comes back as val1 of kCtlResizing, and SendMsg ignores any other edge.
    m_resizer->SetDirection(kSkillWndBottomEdge);
    m_resizer->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_resizer->SetColors(kSkillWndKeyColour, kSkillWndKeyColour);
    m_resizer->Move(w - 15, h - 15);
    AddChild(m_resizer);
    BuildTabs();
    SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

// There is no record to write until kMsgApplyLayout has delivered one.
void UINewSkillListWnd::StoreInfo() {
    if (!m_info) return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->w = m_w;
    m_info->h = m_h;
}

// Returns the rows really moved, not those asked for, because UpdateScroll may correct m_firstRow.
// If a move of 5 from row 2 is held at row 4, the answer is 2; with no movement nothing is
// arranged or redrawn.
int UINewSkillListWnd::ScrollRows(int delta) {
    const int before = m_firstRow;
    m_firstRow += delta;
    UpdateScroll();
    if (m_firstRow == before) return 0;
    ArrangeButtons();
    Invalidate();
    return m_firstRow - before;
}

// Refuses a tab out of range or one whose page is empty, except the others tab. That test comes
// first also because the others page is number 3, which is past the end of m_pages.
void UINewSkillListWnd::SelectTab(int tab) {
    const bool allowed = tab >= 0 && tab < int(m_tabPages.size()) &&
                         (IsOthersTab(tab) || !m_pages[m_tabPages[size_t(tab)]].empty());
    if (!allowed) {
        // Set straight on the control: selecting through it would report the tab again.
        m_tabControl->m_curTab = m_curTab;
        m_tabControl->Invalidate();
        return;
    }
    // The hovered cell belongs to the page being left, and the tree view repaints its cells only
    // when m_fullRedraw is set.
    if (tab != m_curTab) {
        m_hoveredCell = -1;
        m_curTab = tab;
        m_fullRedraw = 1;
    }
    UpdateScroll();
    ArrangeButtons();
    Invalidate();
}

// Steps the stored use level of one skill by one. Id 45 is the right arrow of cell 3 (45 % 42);
// with 7 columns and first row 1 it means record 10.
void UINewSkillListWnd::ChangeUseLevel(int id) {
    const PlayerSkillInfo skill = GetRecordAt(id % kTreeCells + m_columns * m_firstRow);
    if (!skill.m_isValid) return;
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    const int step = id < kTreeCells ? -1 : 1;
    // The upper bound is at least 1 because clamp needs its bounds in order, and a skill at level
    // 0 would otherwise give the range 1 to 0. At level 5, a stored 5 stays 5 on a step up, and a
    // stored 0 becomes 1 either way.
    const int level = std::clamp(status.GetSkillValue(skill.m_skillId) + step, 1, std::max(skill.m_level, 1));
    status.SetSkillValue(skill.m_skillId, level);
    m_fullRedraw = 1;
    Invalidate();
}

// The place is stored before switching because FollowResizer moves the window to the stored x and
// y; without this a window dragged since the last store would jump back.
void UINewSkillListWnd::ToggleView() {
    StoreInfo();
    m_fullRedraw = 1;
    int& simple = SkillWndOptions().m_isSimpleSkillWnd;
    simple = simple == 0 ? 1 : 0;
    if (IsListView())
        SendMsg(this, kCtlResizing, kSkillWndBottomEdge, kListWidth, m_info ? m_info->h : m_h, 0);
    else
        SendMsg(this, kCtlResizing, kSkillWndBottomEdge, kWidth, kHeight, 0);
}

// Any answer but yes leaves the planned raises as they are. After applying, the reload message
// refreshes the data, scroll range and buttons together.
void UINewSkillListWnd::AskApply() {
    if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kSkillWndApplyQuestionMsg), kSkillWndYesNoBox, 1, 0, 0,
                             "메시지", kSkillWndBoxWidth, kSkillWndBoxHeight) != kSkillWndBoxYes)
        return;
    ApplyRaises();
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    g_windowMgr.FocusChatEdit();
}

void UINewSkillListWnd::OnCommand(int id) {
    if (id >= 0 && id < 2 * kTreeCells) return ChangeUseLevel(id);
    if (id >= kSkillWndFirstRaiseId && id < kSkillWndFirstRaiseId + kRaiseButtons) {
        if (m_workingPoints <= 0) return;
        // Raise buttons count rows, not cells, so no column factor is used: id 200 with first row
        // 4 is record 6.
        const PlayerSkillInfo skill = GetRecordAt(id - kSkillWndFirstRaiseId + m_firstRow);
        if (!skill.m_isValid || !skill.m_isUpgradable || !TryRaise(skill.m_skillId)) return;
        m_pending = 1;
        m_fullRedraw = 1;
        ArrangeButtons();
        Invalidate();
        return;
    }
    switch (id) {
        case kSkillWndCloseId: g_windowMgr.DeleteWindow(window_ids::kSkillListWnd); return;
        case kSkillWndMiniId: ToggleView(); return;
        case kSkillWndDescriptId: {
            int& shown = SkillWndOptions().m_bShowSkillDescript;
            shown = shown == 0 ? 1 : 0;
            return;
        }
        case kSkillWndNextTabId: {
            const int count = int(m_tabPages.size());
            // The count check also keeps the remainder from dividing by zero. With three tabs, the
            // one after tab 2 is tab 0.
            if (count > 0) m_tabControl->SelectTab((m_curTab + 1) % count);
            return;
        }
        case kSkillWndApplyId: AskApply(); return;
        case kSkillWndResetId:
            Reload();
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            return;
        default: return;
    }
}

// A new job's pages: the tabs are built again from none, so the others tab stays last.
void UINewSkillListWnd::RebuildTabs() {
    // The control's tabs and m_tabPages are parallel, so they are emptied together; a tab number
    // or hovered cell from the old set would point at the wrong page.
    m_tabControl->ClearTabs();
    m_tabPages.clear();
    m_curTab = 0;
    m_hoveredCell = -1;
    BuildTabs();
    UpdateScroll();
    ArrangeButtons();
    Invalidate();
}

// The list view's height snaps to whole rows counted down from the largest height.
void UINewSkillListWnd::FollowResizer(int w, int h) {
    if (IsListView()) {
        h = std::clamp(h, m_tabControl->m_h + 12, kHeight);
        // The whole-number division rounds the height up to the next step: 300 gives (400 - 300) /
        // 32 = 3, so 400 - 96 = 304. The result can't pass kHeight or fall below the clamped
        // height.
        h = kHeight - kListRowHeight * ((kHeight - h) / kListRowHeight);
    }
    if (w != m_w || h != m_h) {
        Resize(w, h);
        m_scrollBar->Resize(m_scrollBar->m_w, h - kBottomMargin - kTopMargin);
        UpdateScroll();
        ArrangeButtons();
        Invalidate();
    }
    // Outside the size test on purpose of placement: a layout record whose size already matches
    // must still move the window.
    if (m_info) Move(m_info->x, m_info->y);
    g_windowMgr.UpdateWindowRect(this);
}

int UINewSkillListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1)); return 0;
        case kCtlScrollV: return ScrollRows(int(val1));
        // A page step is one row short of the view, so with six rows it moves five and one row
        // stays in sight.
        case kCtlPageUpV: return ScrollRows(-(m_rows - 1));
        case kCtlPageDownV: return ScrollRows(m_rows - 1);
        case kCtlResizing:
            if (val1 == kSkillWndBottomEdge) FollowResizer(int(val2), int(val3));
            return 0;
        case kCtlTabChosen: SelectTab(int(val1)); return 0;
        // The order matters: new data first, then the scroll range, then the buttons, then the
        // repaint.
        case kMsgReloadData:
            Reload();
            UpdateScroll();
            ArrangeButtons();
            Invalidate();
            return 0;
        case kMsgApplyLayout:
            // The pointer is kept, not a copy, and StoreInfo writes through it later, so the
            // record must outlive its use here. An invalid record is reset before its height is
            // read.
            m_info = reinterpret_cast<WndInfo*>(val1);
            if (!m_info) return 0;
            if (!m_info->IsValid()) m_info->Reset();
            if (IsListView())
                SendMsg(this, kCtlResizing, kSkillWndBottomEdge, kListWidth, m_info->h, 0);
            else
                SendMsg(this, kCtlResizing, kSkillWndBottomEdge, kWidth, kHeight, 0);
            return 0;
        case MsgNo(SkillListMsg::kUseSkill): {
            const auto* skill = reinterpret_cast<const PlayerSkillInfo*>(val1);
            // An unlearned skill is not used. Otherwise a stored use level above 0 wins over the
            // skill's level: level 10 with 3 stored is used at 3, with 0 stored at 10.
            if (!skill || skill->m_level == 0) return 0;
            const int stored = g_clientContext.PlayerStatus().GetSkillValue(skill->m_skillId);
            g_uiMode.SendModeMsg(mode_msgs::kUseListedSkill, val1, stored > 0 ? stored : skill->m_level, 0,
                                 0);
            return 0;
        }
        case kMsgRefresh: RebuildTabs(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
