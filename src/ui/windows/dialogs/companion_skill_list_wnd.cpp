// The companion skill list's controls, refill, row buttons, messages, scrolling and resizing.
#include "ui/windows/dialogs/companion_skill_list_wnd.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "data/skill_queries.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/resizer.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/skill_list_msgs.h"
#include "ui/windows/items/item_grid_parts.h"

namespace {

// Runs one list window for two kinds of companion, with m_listKind choosing the skills, use
// levels, points and window id. A reload message makes Refill copy the skills worth showing, and
// the scroll bar and row buttons are then set from that copy. Buttons, wheel and resizer all
// report through SendMsg, which first ends a blink that has run out. The row buttons belong to row
// slots and not to skills, so they must be placed again after each scroll, resize or refill.
constexpr int kSlBottomEdge = 3, kSlGripInset = 15, kSlBarTop = 14;
constexpr int kSlMinH = 120, kSlMaxH = 288, kSlListLeft = 40, kSlIconRight = 72;
constexpr int kSlLevelUpX = 78, kSlLevelUpY = 21, kSlAwayLevelUpY = 17;
constexpr int kSlLowerX = 112, kSlRaiseX = 192, kSlArrowY = 34;
constexpr int kSlUseFromRight = 107, kSlCloseFromRight = 61, kSlBarButtonFromBottom = 24;
constexpr char kSlUiFolder[] = "유저인터페이스\\";
constexpr char kSlBasicFolder[] = "유저인터페이스\\basic_interface\\";

bool IsPresent(const PlayerSkillInfo& skill) { return skill.m_isValid != 0; }

}  // namespace

// OnCommand closes the window by this id and OpenMenu hands it to the menu, so it has to match the
// kind under which the window was opened.
int UISkillListWnd::WindowId() const {
    return m_listKind == kMercenary ? window_ids::kMerSkillListWnd : window_ids::kHomunSkillListWnd;
}

PlayerSkillInfo UISkillListWnd::GetListSkillAt(int position) const {
    const CSkillLists& lists = g_clientContext.SkillLists();
    return m_listKind == kMercenary ? lists.GetMercenarySkillAt(position) : lists.GetHomunSkillAt(position);
}

int UISkillListWnd::GetUseLevel(int skillId) const {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    return m_listKind == kMercenary ? status.GetMercenarySkillValue(skillId)
                                    : status.GetHomunSkillValue(skillId);
}

// Const because it changes the player status and nothing in the window itself.
void UISkillListWnd::SetUseLevel(int skillId, int level) const {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    if (m_listKind == kMercenary)
        status.SetMercenarySkillValue(skillId, level);
    else
        status.SetHomunSkillValue(skillId, level);
}

int UISkillListWnd::SkillPoints() const {
    const CCompanions& companions = g_clientContext.Companions();
    return m_listKind == kMercenary ? companions.m_mercSkillPoints : companions.m_homunSkillPoints;
}

// The kind must be settled before this runs, as the reload at its end already reads that
// companion's skills.
void UISkillListWnd::OnCreate(int w, int h) {
    m_resizer = AddItemGridResizer(this, w, h, kSlBottomEdge);
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - kSlGripInset, kSlBarTop, UIScrollBar::kVertical, h - kItemGridFrameHeight);
    const std::string ui = kSlUiFolder, basic = kSlBasicFolder;
    m_useButton =
        AddBitmapButton(this, ui + "btn_use", kIdOk, w - kSlUseFromRight, h - kSlBarButtonFromBottom);
    m_listCloseButton = AddBitmapButton(this, ui + "btn_close", kIdCloseButton, w - kSlCloseFromRight,
                                        h - kSlBarButtonFromBottom);
    MakeBaseButton();
    MakeCloseButton("Alt+S", 0);
    // Makes a fixed set of buttons, one of each sort for a row slot, with ids that run on from a
    // first id. OnCommand subtracts that first id to get the row back.
    for (int k = 0; k < kRowButtons; ++k) {
        m_levelUpButtons[k] = AddButtonWithLooks(
            this, {basic + "skill_up_a.bmp", basic + "skill_up_b.bmp", basic + "skill_up_c.bmp", ""},
            kFirstLevelUpId + k, kSlLevelUpX, kSlLevelUpY + kRowHeight * k);
        m_levelDownButtons[k] = AddOnePictureButton(this, basic + "arw_left.bmp", kFirstLowerId + k,
                                                    kSlLowerX, kSlArrowY + kRowHeight * k);
        m_levelUpUseButtons[k] = AddOnePictureButton(this, basic + "arw_right.bmp", kFirstRaiseId + k,
                                                     kSlRaiseX, kSlArrowY + kRowHeight * k);
    }
    m_columnCount = 1;
    // Needed before the reload message below, because the scroll bar and the row buttons work from
    // the row count.
    m_rowCount = (h - kItemGridFrameHeight) / kRowHeight;
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
}

void UISkillListWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x;
    m_layout->y = m_y;
    m_layout->w = m_w;
    m_layout->h = m_h;
}

// The clock going back ends it too.
void UISkillListWnd::EndBlink() {
    CompanionSkillListState& shared = s_shared;
    if (!shared.blinking) return;
    const uint32_t now = g_uiInput.Now();
    if (now >= shared.blinkStart && now - shared.blinkStart <= kBlinkMs) return;
    shared.blinking = false;
    Invalidate();
}

// A use level outside 1 to the level, as a new or lowered skill leaves it, becomes the level.
void UISkillListWnd::Refill() {
    m_skillList.clear();
    const CSkillLists& lists = g_clientContext.SkillLists();
    const size_t count = m_listKind == kMercenary ? lists.m_mercSkills.size() : lists.m_homunSkills.size();
    for (size_t position = 0; position < count; ++position) {
        const PlayerSkillInfo skill = GetListSkillAt(int(position));
        // An unlearned skill shows if it can be raised now; one that is neither learned nor
        // upgradable is left out.
        if (IsPresent(skill) && (skill.m_level != 0 || skill.m_isUpgradable != 0))
            m_skillList.push_back(skill);
        if (!IsLevelUseSkill(skill.m_skillId) || skill.m_level == 0) continue;
        const int use = GetUseLevel(skill.m_skillId);
        // For a skill at level 5, a stored use level of 0 or 7 becomes 5, while 3 stays as the
        // player set it.
        if (use < 1 || use > skill.m_level) SetUseLevel(skill.m_skillId, skill.m_level);
    }
    CompanionSkillListState& shared = s_shared;
    if (int32_t(m_skillList.size()) != shared.lastCount) {
        // A blink marks a change in the number of skills shown. The first recorded fill has
        // nothing to compare with, so it sets the count and the time without blinking.
        if (shared.blinkStartRecorded) shared.blinking = true;
        shared.lastCount = int32_t(m_skillList.size());
        shared.blinkStart = g_uiInput.Now();
        shared.blinkStartRecorded = true;
    }
    Invalidate();
    UpdateScrollBar();
    // Comes last because the buttons read both the new list and the scroll position that the bar
    // update worked with.
    UpdateRowButtons();
}

void UISkillListWnd::UpdateScrollBar() {
    if (!m_scrollBar) return;
    const int totalRows = int(m_skillList.size());
    // The flag is what OnWheel tests, so the wheel does nothing while all rows fit.
    m_needScroll = SetRowScroll(*m_scrollBar, totalRows, m_rowCount, m_scrollPos) ? 1 : 0;
}

void UISkillListWnd::UpdateRowButtons() {
    const bool hasPoints = SkillPoints() != 0;
    for (int k = 0; k < kRowButtons; ++k) {
        // A slot is in use when it lies within the visible rows and a skill stands at its
        // position. With scroll position 2 and 4 skills, slots 0 and 1 are used and the rest are
        // not.
        const bool inRange = k < m_rowCount && size_t(m_scrollPos + k) < m_skillList.size();
        const PlayerSkillInfo skill = inRange ? GetSkillInRow(k) : PlayerSkillInfo();
        // The level-up button needs points to spend as well as a skill that can be raised, so
        // spending the last point clears it from all rows at the next update.
        const bool levelUp = inRange && hasPoints && IsPresent(skill) && skill.m_isUpgradable != 0;
        // The arrows change the use level, which has a meaning only for a learned skill that can
        // be used below its level.
        const bool arrows =
            inRange && IsPresent(skill) && skill.m_level != 0 && IsLevelUseSkill(skill.m_skillId);
        // Buttons not needed are moved to kAway and not destroyed, so a later update can bring
        // them back.
        if (m_levelUpButtons[k])
            m_levelUpButtons[k]->Move(levelUp ? kSlLevelUpX : kAway,
                                      (levelUp ? kSlLevelUpY : kSlAwayLevelUpY) + kRowHeight * k);
        const int arrowY = kSlArrowY + kRowHeight * k;
        if (m_levelDownButtons[k]) m_levelDownButtons[k]->Move(arrows ? kSlLowerX : kAway, arrowY);
        if (m_levelUpUseButtons[k]) m_levelUpUseButtons[k]->Move(arrows ? kSlRaiseX : kAway, arrowY);
    }
}

PlayerSkillInfo UISkillListWnd::GetSkillAt(int position) const {
    // A position outside the list, such as the -1 of no selection, gives an empty record, so
    // callers check that the skill is valid before using it.
    if (position < 0 || size_t(position) >= m_skillList.size()) return {};
    return m_skillList[size_t(position)];
}

PlayerSkillInfo UISkillListWnd::GetSkillInRow(int row) const { return GetSkillAt(m_scrollPos + row); }

int UISkillListWnd::GetIndexAtPoint(int x, int y) const {
    if (x < kSlListLeft || y < kListTop || y >= kRowHeight * m_rowCount + kListTop) return -1;
    // The position counts from the top of the list: at scroll position 2 a point in the third
    // visible row gives 2 + 2 = 4. Free rows below the last skill give -1.
    const int position = m_scrollPos + (y - kListTop) / kRowHeight;
    return size_t(position) < m_skillList.size() ? position : -1;
}

int UISkillListWnd::GetSkillAtIcon(int x, int y) const {
    // The icon column ends at x = 72, and points to the right of it count for selection but not
    // for a drag.
    return x < kSlIconRight ? GetIndexAtPoint(x, y) : -1;
}

// Only while the kind has points; during the blink only the skill whose level-up started it, so a
// second click on a row that moved under the cursor raises nothing else.
void UISkillListWnd::LevelUp(int row) {
    if (SkillPoints() == 0) return;
    const PlayerSkillInfo skill = GetSkillInRow(row);
    CompanionSkillListState& shared = s_shared;
    if (!shared.blinking)
        shared.lastLevelUpId = skill.m_skillId;
    else if (skill.m_skillId != shared.lastLevelUpId)
        return;
    // Sends the request and leaves the list as it is; the new level shows once a reload fills the
    // list again.
    if (IsPresent(skill)) g_uiMode.SendModeMsg(mode_msgs::kRaiseSkill, skill.m_skillId, 0, 0, 0);
}

void UISkillListWnd::StepUseLevel(int row, int step) {
    const PlayerSkillInfo skill = GetSkillInRow(row);
    if (!IsPresent(skill)) return;
    // Keeps the use level between 1 and the learned level: at level 5, one step up from 5 stays 5,
    // and one down from 1 stays 1. The inner maximum holds the upper bound at 1 for an unlearned
    // skill, as std::clamp needs a range that isn't reversed.
    SetUseLevel(skill.m_skillId,
                std::clamp(GetUseLevel(skill.m_skillId) + step, 1, std::max(skill.m_level, 1)));
    Invalidate();
}

void UISkillListWnd::UseSelected() {
    const PlayerSkillInfo skill = GetSkillAt(m_selectedIndex);
    // A skill without an SP cost is not used from here, nor is an unlearned one; an empty
    // selection fails the first test.
    if (IsPresent(skill) && skill.m_level != 0 && skill.m_spCost != 0) SendUseSkill(*this, skill);
}

void UISkillListWnd::OnCommand(int id) {
    if (id == kIdOk) return UseSelected();
    if (id == kIdCloseButton) {
        g_windowMgr.DeleteWindow(WindowId());
        return;
    }
    // The id's distance from the first of its range is the row slot, so kFirstLevelUpId + 2 raises
    // the skill in the third visible row. The ranges must not overlap, since the first match wins.
    if (id >= kFirstLevelUpId && id < kFirstLevelUpId + kRowButtons) return LevelUp(id - kFirstLevelUpId);
    if (id >= kFirstLowerId && id < kFirstLowerId + kRowButtons) return StepUseLevel(id - kFirstLowerId, -1);
    if (id >= kFirstRaiseId && id < kFirstRaiseId + kRowButtons) return StepUseLevel(id - kFirstRaiseId, 1);
}

int UISkillListWnd::ScrollTo(int position) {
    const int old = m_scrollPos;
    m_scrollPos = position;
    if (m_scrollPos == old) return 0;
    // The bar update comes before the buttons so that they are placed for the position it leaves.
    UpdateScrollBar();
    UpdateRowButtons();
    Invalidate();
    // Returns the distance from the old position as it stands after the update, not the distance
    // asked for.
    return m_scrollPos - old;
}

void UISkillListWnd::OnWheel(int delta) {
    // Sent as a scroll message, so the wheel follows the same path as the bar.
    if (m_needScroll) SendMsg(m_scrollBar, kCtlScrollV, ItemGridWheelRows(m_rowCount, delta), 0, 0, 0);
}

// The bottom edge alone: the height in whole rows from 120 to 280, the width as the item grids'.
void UISkillListWnd::ResizeTo(int edge, int w, int h) {
    if (edge != kSlBottomEdge) return;
    const int width = SnapItemGridWidth(w);
    // Clamps first, then rounds down to whole rows above the minimum: a height of 100 gives 120,
    // and one of 500 is cut to 288 and then to the last whole row.
    const int height = kSlMinH + kRowHeight * ((std::clamp(h, kSlMinH, kSlMaxH) - kSlMinH) / kRowHeight);
    if (width != m_w || height != m_h) {
        Resize(width, height);
        // Must be set before the scroll bar and row buttons are updated below, or they would work
        // with the old number of rows.
        m_rowCount = (height - kItemGridFrameHeight) / kRowHeight;
        m_columnCount = 1;
        if (m_resizer) m_resizer->Move(width - kSlGripInset, height - kSlGripInset);
        if (m_useButton) m_useButton->Move(width - kSlUseFromRight, height - kSlBarButtonFromBottom);
        if (m_listCloseButton)
            m_listCloseButton->Move(width - kSlCloseFromRight, height - kSlBarButtonFromBottom);
        if (m_scrollBar) {
            m_scrollBar->Move(width - kSlGripInset, kSlBarTop);
            m_scrollBar->Resize(m_scrollBar->m_w, height - kItemGridFrameHeight);
        }
        UpdateScrollBar();
        UpdateRowButtons();
    }
    // Runs even when the snapped size is unchanged, so the window manager is told after each
    // bottom-edge resize.
    g_windowMgr.UpdateWindowRect(this);
}

void UISkillListWnd::ApplyLayout(WndInfo* layout) {
    // A null layout is stored too, and StoreInfo then writes nothing.
    m_layout = layout;
    if (!m_layout) return;
    if (!m_layout->IsValid()) m_layout->Reset();
    Move(m_layout->x, m_layout->y);
    // The saved size goes through the resize message, so it is clamped and snapped just like a
    // drag and the controls move with it.
    SendMsg(this, kCtlResizing, kSlBottomEdge, m_layout->w, m_layout->h, 0);
}

int UISkillListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    // Done before the message is handled, so that a level-up click arriving after the time is up
    // is not held back by an old blink.
    EndBlink();
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1)); return 0;
        case kCtlScrollV: return ScrollTo(m_scrollPos + int(val1));
        // One row less than a page keeps a row of the old view in sight.
        case kCtlPageUpV: return ScrollTo(m_scrollPos - (m_rowCount - 1));
        case kCtlPageDownV: return ScrollTo(m_scrollPos + (m_rowCount - 1));
        case kCtlResizing: ResizeTo(int(val1), int(val2), int(val3)); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kCtlImageMenuPick: PickMenu(int(val1)); return 0;
        case kCtlMemberListRight: OpenMenu(); return 0;
        case MsgNo(SkillListMsg::kUseSkill): {
            const auto* skill = reinterpret_cast<const PlayerSkillInfo*>(val1);
            // The value is a pointer to the sender's skill record, passed on as it came, so the
            // record must live until the call returns. Null or an unlearned skill sends nothing.
            if (skill && skill->m_level != 0)
                g_uiMode.SendModeMsg(mode_msgs::kUseListedSkill, val1, GetUseLevel(skill->m_skillId), 0, 0);
            return 0;
        }
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
