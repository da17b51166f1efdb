// The episode sections: header, title with the owned count, and the chapter rows they open.
#include "quest/quest_episode_section.h"

#include <string>

#include "quest/quest_item.h"
#include "quest/quest_list_wnd.h"
#include "quest/quest_mgr.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/window_messages.h"

namespace {

// Builds one collapsible episode: a picture header with a title, and a row for each chapter,
// hidden at first. The rows are added to the list window and not to the section, which only keeps
// pointers to them, so their visibility must be switched one by one. A click on the header reaches
// SendMsg, which flips m_expanded and calls SetExpanded; that updates the rows and then asks the
// list to lay itself out again.
constexpr char kQfdHeaderFolder[] = "유저인터페이스\\questitem\\";
constexpr int kQfdRowWidth = 178, kQfdRowHeight = 15;
constexpr int kQfdTitleW = 320, kQfdTitleH = 20, kQfdTitleY = 5;

}  // namespace

void UIQuestEpisodeSection::Create(int w, int h, int listIndex, int episode, UIQuestListWnd* list) {
    UIWindow::Create(w, h);
    m_listKind = listIndex;
    m_episode = episode;
    m_list = list;
    const CQuestMgr* mgr = CQuestMgr::GetInstance();
    // Without a quest manager the entry is empty and the chapter count below is 0, so only the
    // header is built.
    const QuestCatalogEntry entry = mgr ? mgr->GetEpisode(listIndex, episode) : QuestCatalogEntry{};

    m_headerButton = AddOnePictureButton(this, kQfdHeaderFolder + entry.detail, kHeaderId, 0, 0);
    m_titleText = new UIStaticText;
    m_titleText->Create(kQfdTitleW, kQfdTitleH);
    m_headerButton->AddChild(m_titleText);
    // The rows are placed below the header, so its picture height must be known before the loop.
    m_headerHeight = m_headerButton->m_bitmapHeight;

    int owned = 0;
    const int chapters = mgr ? mgr->GetChapterCount(listIndex, episode) : 0;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        auto* row = new UIQuestItem;
        row->Create(kQfdRowWidth, kQfdRowHeight, listIndex, episode, chapter, list);
        // With a header 40 high, chapter 2 starts at 40 + 15 * 2 = 70.
        row->Move(0, m_headerHeight + kQfdRowHeight * chapter);
        row->SetShow(0);
        if (list) list->AddChild(row);
        m_chapterRows.push_back(row);
        owned += row->m_ownedCount;
    }

    std::string title = entry.title;
    // An owned total of 3 adds "(3)" to the title; a total of 0 adds nothing.
    if (owned > 0) title += "(" + std::to_string(owned) + ")";
    // Measured at size 12, which must match the SetFont call below for the fit and the centring to
    // hold.
    const int width = GetTextWidth(title.c_str(), 0, 0, 12, 0);
    if (width <= w) {
        m_titleText->SetText(title, 0);
    } else {
        m_titleText->SetText(CutTextToWidth(title.c_str(), w, 0, 12, 0), 0);
        m_headerButton->SetToolTip(title.c_str());
    }
    m_titleText->SetFont(0, 12);
    // A title 100 wide in a section 180 wide starts at 40; one that fills or exceeds the width
    // starts at 0.
    m_titleText->Move(width < w ? (w - width) / 2 : 0, kQfdTitleY);
}

int UIQuestEpisodeSection::SetExpanded(int expanded) {
    m_expanded = uint8_t(expanded);
    m_headerHeight = m_headerButton->m_bitmapHeight;
    for (UIQuestItem* row : m_chapterRows) {
        // Only the value 1 opens the rows; any other value hides and collapses them.
        row->SetShow(expanded == 1);
        if (expanded == 1)
            row->EnableTitle();
        else
            row->SetExpanded(0);
    }
    // The layout runs after the loop so that it sees the new state of every row.
    if (m_list) m_list->RelayoutRows();
    return expanded;
}

UIQuestItem* UIQuestEpisodeSection::GetChapterRow(int index) const {
    return index >= 0 && size_t(index) < m_chapterRows.size() ? m_chapterRows[size_t(index)] : nullptr;
}

int UIQuestEpisodeSection::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    if (msg == kMsgCommand && val1 == kHeaderId) {
        m_expanded = m_expanded ? 0 : 1;
        SetExpanded(m_expanded);
        if (m_parent) m_parent->Invalidate();
    }
    return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
}
