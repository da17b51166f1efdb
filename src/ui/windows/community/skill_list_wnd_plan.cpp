// The skill window's pages and tabs, its scrolling and buttons, and the raise plan with its highlight.
#include <algorithm>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/skill_queries.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/tab_control.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/skill_list_wnd.h"

namespace {

// Plans skill raises on copies before anything is requested. Reload copies the context's tree
// pages and skill points into m_pages and m_workingPoints, TryRaise spends points on those copies,
// and ApplyRaises compares them with the context and sends the difference. Tabs reach their skills
// through m_tabPages and GetPageList, where page kPages stands for the context's extra skills,
// which are shown but not planned. UpdateScroll sets m_rows and m_firstRow, which ArrangeButtons
// needs to be current. In the tree view a raise follows m_highlight, so BuildPrerequisiteHighlight
// has to run before it.
constexpr int kSkillWndPageCaptionMsgs[UINewSkillListWnd::kPages] = {1378, 1379, 1395};
constexpr int32_t kSkillWndOtherPageTint = 0xE1E7FC;
constexpr int kSkillWndParked = -200;

CSkillLists& SkillWndLists() { return g_clientContext.SkillLists(); }

// The tree page whose skills an id names: the first jobs' ranges, the third jobs', else the second.
int SkillWndPageOfSkill(int id) {
    const auto in = [id](int first, int last) { return id >= first && id <= last; };
    if (in(1, 54) || in(142, 157) || in(411, 444) || in(500, 544)) return 0;
    return in(2000, 2532) ? 2 : 1;
}

const PlayerSkillInfo* SkillWndFindIn(const UINewSkillListWnd::SkillList (&pages)[UINewSkillListWnd::kPages],
                                      int id) {
    for (const auto& page : pages)
        for (const PlayerSkillInfo& skill : page)
            if (skill.m_skillId == id) return &skill;
    return nullptr;
}

}  // namespace

bool UINewSkillListWnd::IsOthersTab(int tab) const { return PageOfTab(tab) == kPages; }

int UINewSkillListWnd::PageOfTab(int tab) const {
    return tab >= 0 && tab < int(m_tabPages.size()) ? m_tabPages[size_t(tab)] : -1;
}

// Without a tab the caller still gets a valid reference, to a static empty list. The others page
// comes straight from the context, so it needs no copy in Reload.
const UINewSkillListWnd::SkillList& UINewSkillListWnd::GetPageList(int tab) const {
    static const SkillList kNone;
    const int page = PageOfTab(tab);
    if (page < 0) return kNone;
    return page == kPages ? SkillWndLists().m_extraSkills : m_pages[page];
}

void UINewSkillListWnd::BuildTabs() {
    const bool hadNoTab = m_tabControl->GetTabCount() == 0;
    for (int page = m_tabControl->GetTabCount(); page < kPages; ++page) {
        if (SkillWndLists().m_skillTreePages[page].empty()) continue;
        m_tabControl->AddTab(GetMsgStr(kSkillWndPageCaptionMsgs[page]));
        m_tabPages.push_back(page);
        // Adding the tab and its page together keeps both indexes equal. Starting with no tab and
        // with pages 0 and 2 filled, m_tabPages becomes {0, 2, kPages} and m_curTab 1, the last
        // tree page.
        m_curTab = int(m_tabPages.size()) - 1;
    }
    if (hadNoTab) {
        m_tabControl->AddTab(GetMsgStr(msg_texts::kSkillWndOthersCaptionMsg));
        m_tabPages.push_back(kPages);
    }
    m_tabControl->SelectTab(m_curTab);
}

// Throws the plan away: levels, points and m_raises start again from the context. Buttons are not
// touched, so ArrangeButtons must run afterwards before they show the cleared m_pending.
void UINewSkillListWnd::Reload() {
    m_pending = 0;
    m_workingPoints = g_clientContext.PlayerStatus().m_skillPoints;
    for (int page = 0; page < kPages; ++page) m_pages[page] = SkillWndLists().m_skillTreePages[page];
    m_raises.clear();
    g_clientContext.PlayerStatus().ArmSkillLevelChanges();
}

void UINewSkillListWnd::UpdateScroll() {
    m_columns = IsListView() ? 1 : kTreeColumns;
    m_rows = IsListView() ? (m_h - kBottomMargin - 30) / kListRowHeight : kTreeRows;
    m_scrollBar->Move(m_w - 15, kTopMargin);
    const SkillList& list = GetPageList(m_curTab);
    int total = 0;
    if (IsListView()) {
        total = (int(list.size()) + m_columns - 1) / m_columns;
    } else {
        int largest = 0;
        for (const PlayerSkillInfo& skill : list) largest = std::max(largest, skill.m_treeX);
        // m_treeX numbers cells row by row, so a largest value of 2 * kTreeColumns + 1 means 3
        // rows. An empty page still counts as one.
        total = largest / kTreeColumns + 1;
    }
    if (total > m_rows) {
        m_scrollable = 1;
        m_scrollBar->SetRange(total - m_rows, m_rows, total);
        // A page with fewer rows must not leave the view past its end: with 20 rows in total and 8
        // visible, a first row of 15 becomes 12.
        m_firstRow = std::clamp(m_firstRow, 0, total - m_rows);
    } else {
        m_scrollable = 0;
        m_scrollBar->SetRange(0, m_rows, total);
        m_firstRow = 0;
    }
    m_scrollBar->SetPos(m_firstRow);
    m_scrollBar->Invalidate();
    m_fullRedraw = 1;
}

void UINewSkillListWnd::ArrangeButtons() {
    const bool list = IsListView();
    if (list) {
        m_resizer->Move(m_w - 15, m_h - 15);
        m_hoveredCell = -1;
    } else {
        m_resizer->Move(-100, -100);
    }
    m_miniButton->Move(m_w - 30, 5);
    m_closeButton->Move(m_w - 16, 5);
    m_descriptCheck->Move(m_w - 130, 5);
    const int shift = list ? 15 : 0;
    m_applyButton->Move(m_w - shift - 100, m_h - 27);
    m_resetButton->Move(m_w - shift - 50, m_h - 27);
    for (UIBitmapButton* button : {m_applyButton, m_resetButton}) {
        button->SetDisabled(m_pending ? 0 : 1);
        if (!m_pending) button->SetState(UIButton::kNormal);
    }
    // Which cells need a button changes with the page, the scrolling and the plan, so all are
    // parked first and the steps below bring back those in use.
    for (UIBitmapButton* button : m_raiseButtons) button->Move(kSkillWndParked, kSkillWndParked);
    for (int k = 0; k < kTreeCells; ++k) {
        m_leftArrows[k]->Move(kSkillWndParked, kSkillWndParked);
        m_rightArrows[k]->Move(kSkillWndParked, kSkillWndParked);
    }
    const SkillList& skills = GetPageList(m_curTab);
    if (list) {
        for (int i = 0; i < kRaiseButtons; ++i) {
            const int y = 48 + kListRowHeight * i;
            const bool shown = i < m_rows && m_firstRow + i < int(skills.size());
            const PlayerSkillInfo skill = GetRecordAt(m_firstRow + i);
            if (shown && skill.m_isValid && skill.m_level < skill.m_treeY && m_workingPoints != 0 &&
                skill.m_isUpgradable)
                m_raiseButtons[i]->Move(78, y - 14);
            if (shown && !m_pending && skill.m_isValid && skill.m_level != 0 &&
                IsLevelUseSkill(skill.m_skillId)) {
                m_leftArrows[i]->Move(112, y);
                m_rightArrows[i]->Move(192, y);
            }
        }
        return;
    }
    if (m_pending) return;
    for (const PlayerSkillInfo& skill : skills) {
        // v is the cell within the visible rows. With m_firstRow 2, m_treeX 2 * kTreeColumns + 3
        // gives v 3, so the arrows go to x 315 and 260 at y 70. The range check below also keeps v
        // a valid index into the arrow arrays.
        const int v = skill.m_treeX - kTreeColumns * m_firstRow;
        if (skill.m_treeX == -1 || v < 0 || v >= kTreeCells || !skill.m_isValid || skill.m_level == 0 ||
            !IsLevelUseSkill(skill.m_skillId))
            continue;
        const int y = v / kTreeColumns * 56 + 70;
        m_rightArrows[v]->Move(v % kTreeColumns * 68 + 111, y);
        m_leftArrows[v]->Move(v % kTreeColumns * 68 + 56, y);
    }
}

// A cell is a position in the page for the list view and an m_treeX for the tree view. The caller
// gets a copy, so changing it leaves the plan alone; no match gives a default record, which
// callers test through m_isValid.
PlayerSkillInfo UINewSkillListWnd::GetRecordAt(int cell) const {
    const SkillList& skills = GetPageList(m_curTab);
    int index = 0;
    for (const PlayerSkillInfo& skill : skills) {
        if (IsListView() ? index == cell : skill.m_treeX == cell) return skill;
        ++index;
    }
    return {};
}

PlayerSkillInfo UINewSkillListWnd::FindSkillRecord(int skillId, bool fromContext) const {
    const PlayerSkillInfo* found =
        SkillWndFindIn(fromContext ? SkillWndLists().m_skillTreePages : m_pages, skillId);
    return found ? *found : PlayerSkillInfo();
}

void UINewSkillListWnd::SetWorkingLevel(int skillId, int level) {
    for (SkillList& page : m_pages)
        for (PlayerSkillInfo& skill : page)
            if (skill.m_skillId == skillId) {
                skill.m_level = level;
                return;
            }
}

// The list view raises the one skill by one level. The tree view walks m_highlight, where the
// prerequisites stand before the skill itself, so points go to missing prerequisites first and may
// run out before the skill's turn. A pinned highlight may belong to another cell than the one
// clicked, so raising is refused then.
bool UINewSkillListWnd::TryRaise(int skillId) {
    if (m_workingPoints < 1 || m_pinned) return false;
    if (IsListView()) {
        // The others page is the context's own list: nothing there is planned.
        const int page = PageOfTab(m_curTab);
        if (page < 0 || page >= kPages) return false;
        for (PlayerSkillInfo& skill : m_pages[page]) {
            if (skill.m_skillId != skillId) continue;
            if (skill.m_level >= skill.m_treeY) return false;
            ++skill.m_level;
            --m_workingPoints;
            return true;
        }
        return false;
    }
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    for (const auto& [id, need] : m_highlight) {
        const PlayerSkillInfo skill = FindSkillRecord(id, false);
        if (!skill.m_isValid) continue;
        int level = skill.m_level;
        status.TakeSkillOldLevel(level, skillId, id);
        if (id != skillId) {
            if (level >= need) {
                if (m_workingPoints == 0) break;
                continue;
            }
            // Need 5 at level 2 with 10 points raises 3 and leaves 7; with 2 points it raises 2,
            // and the loop ends before the skill itself.
            const int raise = std::min(std::max(need, 1) - level, m_workingPoints);
            if (raise > 0) {
                m_workingPoints -= raise;
                level += raise;
            }
        } else if (level < skill.m_treeY) {
            --m_workingPoints;
            ++level;
        }
        SetWorkingLevel(id, level);
        const auto planned =
            std::find_if(m_raises.begin(), m_raises.end(),
                         [skillId = id](const SkillPrerequisite& p) { return p.first == skillId; });
        if (planned != m_raises.end())
            planned->second = std::max(planned->second, level);
        else
            m_raises.emplace_back(id, level);
        if (m_workingPoints == 0) break;
    }
    return true;
}

// One message is sent per level: 3 in the context and 5 in the plan makes two requests. m_pages
// keeps the planned levels until Reload.
void UINewSkillListWnd::ApplyRaises() {
    const auto request = [](int id, int times) {
        for (int i = 0; i < times; ++i) g_uiMode.SendModeMsg(mode_msgs::kRaiseSkill, id, 0, 0, 0);
    };
    if (IsListView()) {
        const int page = PageOfTab(m_curTab);
        if (page >= 0 && page < kPages) {
            // Reload copied the pages in this order, so both lists can be walked in step; the id
            // check skips pairs that no longer match if the context's page has changed since.
            auto context = SkillWndLists().m_skillTreePages[page].begin();
            const auto contextEnd = SkillWndLists().m_skillTreePages[page].end();
            for (auto working = m_pages[page].begin();
                 working != m_pages[page].end() && context != contextEnd; ++working, ++context)
                if (context->m_isValid && context->m_skillId == working->m_skillId &&
                    context->m_level < working->m_level)
                    request(working->m_skillId, working->m_level - context->m_level);
        }
    } else {
        for (const auto& [id, level] : m_raises) {
            const PlayerSkillInfo working = FindSkillRecord(id, false);
            PlayerSkillInfo shown = FindSkillRecord(id, true);
            g_clientContext.StateResets().CheckSkillLevelRise(working, shown);
            if (shown.m_isValid && shown.m_skillId == working.m_skillId && shown.m_level < working.m_level)
                request(id, working.m_level - shown.m_level);
        }
        m_raises.clear();
    }
    m_pending = 0;
    ArrangeButtons();
}

void UINewSkillListWnd::ClearTabTints() {
    std::fill(m_tabControl->m_tabColors.begin(), m_tabControl->m_tabColors.end(), -1);
    m_tabControl->Invalidate();
}

void UINewSkillListWnd::BuildPrerequisiteHighlight() {
    m_highlight.clear();
    ClearTabTints();
    const SkillList& skills = GetPageList(m_curTab);
    const auto hovered = std::find_if(skills.begin(), skills.end(), [this](const PlayerSkillInfo& s) {
        // The -1 test matters because m_hoveredCell is -1 over no cell and would otherwise match a
        // skill without a place in the tree.
        return s.m_treeX != -1 && s.m_treeX >= kTreeColumns * m_firstRow && s.m_treeX == m_hoveredCell;
    });
    if (hovered == skills.end()) return;
    // Each prerequisite is put in front of the skill, so needs A, B end up as B, A, skill, the
    // order in which TryRaise spends.
    m_highlight.insert(m_highlight.begin(), {hovered->m_skillId, 0});
    for (const auto& [id, level] : hovered->m_needSkills) {
        const int page = SkillWndPageOfSkill(id);
        const auto tab = std::find(m_tabPages.begin(), m_tabPages.end(), page);
        if (page != PageOfTab(m_curTab) && tab != m_tabPages.end()) {
            m_tabControl->m_tabColors[size_t(tab - m_tabPages.begin())] = kSkillWndOtherPageTint;
            m_tabControl->Invalidate();
        }
        int needed = level;
        const auto held =
            std::find_if(m_highlight.begin(), m_highlight.end(),
                         [skillId = id](const SkillPrerequisite& p) { return p.first == skillId; });
        // A prerequisite named twice keeps one entry with the higher level: A 3, then A 5 leaves A
        // 5 and moves it to the front.
        if (held != m_highlight.end()) {
            needed = std::max(needed, held->second);
            m_highlight.erase(held);
        }
        m_highlight.insert(m_highlight.begin(), {id, needed});
    }
}
