// The quest list pages: filling, layout, scrolling and the quest buttons' clicks.
#include "quest/quest_list_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "quest/new_quest_wnd.h"
#include "quest/quest_episode_section.h"
#include "quest/quest_item.h"
#include "quest/quest_mgr.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/text_button.h"
#include "ui/quest_tracker_state.h"
#include "ui/window_mgr.h"

namespace {

// Shows one list page as a column of rows. Fill empties the page and creates the row windows:
// quest buttons straight from the player's list for kinds 0 and 1, episode sections for the other
// kinds. RelayoutRows flattens the open parts of that tree into m_rows, and OnDraw places those
// windows from m_firstRow down. Scroll messages change m_firstRow, while a quest click opens the
// details page or becomes a state request. Create sets the kind and the bar, so it comes before
// Fill.
constexpr int kQlwTitleCut = 150;
constexpr int kQlwIndentStep = 10;
constexpr uint32_t kQlwListBack = 0xFFEEEEEE;

const std::vector<QuestListEntry>& QlwPlayerQuests() { return g_clientContext.SmallQueries().m_questList; }

// The catalogue's title, else the display table's; empty for a quest neither knows.
std::string QlwPlayerQuestTitle(int32_t questId) {
    // A title is known here once GetQuest has read that quest; before that GetQuestTitle answers
    // Error and the display table is asked.
    if (const CQuestMgr* mgr = CQuestMgr::GetInstance())
        if (std::string title = mgr->GetQuestTitle(questId); title != kQuestNoTitle) return title;
    const char* shown = LookupQuestDisplay(questId).m_title;
    return shown ? shown : "";
}

}  // namespace

UITextButton* MakeQuestButton(UIWindow& measurer, const std::string& title, int32_t questId) {
    auto* button = new UITextButton;
    // Cut before the button is sized: it sizes itself by the caption's length, which a title from the
    // scripts or the server does not bound.
    if (measurer.GetTextWidth(title.c_str(), 0, 0, 12, 0) > kQlwTitleCut) {
        button->SetTextAndStyle(measurer.CutTextToWidth(title.c_str(), kQlwTitleCut, 0, 12, 0), 0, 0, 12, 0,
                                0);
        button->SetToolTip(title.c_str());
    } else {
        button->SetTextAndStyle(title, 0, 0, 12, 0, 0);
    }
    button->m_id = questId;
    return button;
}

bool HasPlayerQuest(int32_t questId) {
    return std::any_of(QlwPlayerQuests().begin(), QlwPlayerQuests().end(),
                       [questId](const QuestListEntry& quest) { return quest.questId == questId; });
}

void UIQuestListWnd::Create(int w, int h, int kind) {
    UIWindow::Create(w, h);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Setup(w - 12, 0, UIScrollBar::kVertical, h);
    m_scrollBar->SetPos(0);
    AddChild(m_scrollBar);
    m_listKind = kind;
    UpdateScrollRange();
}

void UIQuestListWnd::DropContent() {
    // The iterator moves on before RemoveChild takes its child out of the container being walked.
    for (auto it = m_children.begin(); it != m_children.end();) {
        UIWindow* child = *it++;
        if (child != m_scrollBar) RemoveChild(child);
    }
    m_rows.clear();
    m_episodes.clear();
}

// Every fill starts from an empty page: a catalogue list filled twice would otherwise hold each
// episode twice.
void UIQuestListWnd::Fill() {
    DropContent();
    if (m_listKind == 0 || m_listKind == 1) {
        for (const QuestListEntry& quest : QlwPlayerQuests()) {
            const std::string title = QlwPlayerQuestTitle(quest.questId);
            if (title.empty()) continue;
            if ((m_listKind == 0 && quest.active == 1) || (m_listKind == 1 && quest.active == 0))
                AddQuestRow(title, quest.questId);
        }
        // RelayoutRows must not run here: it rebuilds m_rows from m_episodes, which is empty for
        // these kinds, and would drop the rows just added.
        Invalidate();
        return;
    }
    const CQuestMgr* mgr = CQuestMgr::GetInstance();
    const int episodes = mgr ? mgr->GetEpisodeCount(m_listKind) : 0;
    for (int episode = 0; episode < episodes; ++episode) {
        auto* section = new UIQuestEpisodeSection;
        section->Create(UIQuestEpisodeSection::kWidth, m_rowHeight, m_listKind, episode, this);
        AddChild(section);
        m_episodes.push_back(section);
    }
    RelayoutRows();
}

// A depth-first walk in which a closed section or chapter gives just its own row. One open section
// with two chapters, the first open with three quests, gives 1 + 2 + 3 = 6 rows.
void UIQuestListWnd::RelayoutRows() {
    m_rows.clear();
    for (UIQuestEpisodeSection* section : m_episodes) {
        m_rows.push_back({section, kSectionIndent});
        if (!section->m_expanded) continue;
        for (UIQuestItem* chapter : section->m_chapterRows) {
            m_rows.push_back({chapter, kChapterIndent});
            if (!chapter->m_expanded) continue;
            for (UITextButton* button : chapter->m_questButtons) m_rows.push_back({button, kQuestIndent});
        }
    }
    Invalidate();
}

void UIQuestListWnd::AddQuestRow(const std::string& title, int32_t questId) {
    UITextButton* button = MakeQuestButton(*this, title, questId);
    button->SetEnable(1);
    button->m_userValue = 1;
    AddChild(button);
    m_rows.push_back({button, kQuestIndent});
}

// The first row is kept within the range too: rows that collapse under it would otherwise leave it
// past the rows that fit, with no scroll range to come back by.
void UIQuestListWnd::UpdateScrollRange() {
    if (!m_scrollBar) return;
    m_scrollable = SetRowScroll(*m_scrollBar, int(m_rows.size()), VisibleRows(), m_firstRow) ? 1 : 0;
}

void UIQuestListWnd::OnDraw() {
    FillRect(0, 0, m_w, m_h, kQlwListBack);
    // Comes before the rows are placed because it can change m_firstRow.
    UpdateScrollRange();
    if (size_t(m_firstRow) >= m_rows.size()) return;
    // Hiding the rows first takes away those scrolled off the top, which the loop below does not
    // reach.
    for (const Row& row : m_rows) row.window->SetShow(0);
    int y = 0;
    // With m_firstRow 2, row 4 lands at y 40, and a quest button's indent of 3 puts it at x 30.
    // Rows past the bottom edge are placed too, outside the window's height.
    for (size_t i = size_t(m_firstRow); i < m_rows.size(); ++i) {
        m_rows[i].window->Move(m_rows[i].indent * kQlwIndentStep, y);
        m_rows[i].window->SetShow(1);
        y += m_rowHeight;
    }
}

void UIQuestListWnd::OnWheel(int delta) {
    // A negative delta moves three rows down; the wheel does nothing while the rows fit.
    if (m_scrollable) SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? kWheelRows : -kWheelRows, 0, 0, 0);
}

int UIQuestListWnd::ScrollTo(int target) {
    // The limit passed on is the last first row that still fills the page: 30 rows with 18 visible
    // give 12.
    return ScrollViewRows(*this, m_scrollBar, m_firstRow, target, int(m_rows.size()) - VisibleRows(), false);
}

int UIQuestListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // Paging keeps one row in common: with 18 visible rows a page moves 17.
        case kCtlPageUpV: return ScrollTo(m_firstRow - VisibleRows() + 1);
        case kCtlPageDownV: return ScrollTo(m_firstRow + VisibleRows() - 1);
        case kCtlDownArrowUp:
            if (m_scrollable) SendMsg(m_scrollBar, kCtlScrollV, -1, 0, 0, 0);
            return 0;
        case kCtlDownArrowDown:
            if (m_scrollable) SendMsg(m_scrollBar, kCtlScrollV, 1, 0, 0, 0);
            return 0;
        case kMsgQuestClick:
            if (val2 == 1) {
                // The cast gives null when there is no such window or it is of another type, and
                // the click then just redraws the list.
                if (auto* questWnd =
                        dynamic_cast<UINewQuestWnd*>(g_windowMgr.GetWindow(window_ids::kNewQuestWnd)))
                    questWnd->ShowQuestInfo(int32_t(val1));
                Invalidate();
            }
            return 0;
        case kMsgQuestRight: {
            const auto& quests = QlwPlayerQuests();
            // The record is looked up at click time; a quest the player does not hold sends
            // nothing.
            const auto it = std::find_if(quests.begin(), quests.end(), [&](const QuestListEntry& quest) {
                return quest.questId == int32_t(val1);
            });
            if (it != quests.end()) SendQuestStateRequest(*it);
            return 0;
        }
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
