// The chapter rows: their quest buttons, the masking of quests not yet reached and the toggle.
#include "quest/quest_item.h"

#include "quest/quest_list_wnd.h"
#include "quest/quest_mgr.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_button.h"

namespace {

// Manages one chapter of a catalogue list, whose quest buttons are children of the list window
// while the row keeps plain pointers to them. Create builds the box, the title and the buttons; a
// click on the box or the title reaches SetExpanded through SendMsg. SetExpanded checks the
// player's quest list again, updates captions and count, and has the list rebuild its rows from
// m_expanded and m_questButtons.
constexpr char kQitBoxFolder[] = "유저인터페이스\\basic_interface\\";

}  // namespace

void UIQuestItem::Create(int w, int h, int listIndex, int episode, int chapter, UIQuestListWnd* list) {
    UIWindow::Create(w, h);
    m_listKind = listIndex;
    m_episode = episode;
    m_chapter = chapter;
    m_list = list;
    if (const CQuestMgr* mgr = CQuestMgr::GetInstance())
        m_chapterTitle = mgr->GetChapter(listIndex, episode, chapter).title;

    m_expandBox = new UICheckBox;
    m_expandBox->SetBitmaps(std::string(kQitBoxFolder) + "txtdown_btn_a.bmp",
                            std::string(kQitBoxFolder) + "txtup_btn_a.bmp");
    m_expandBox->Create(18, 9);
    m_expandBox->Move(0, 2);
    // Before it has a parent, so no click message goes out.
    m_expandBox->SetCheck(0);
    m_expandBox->m_id = kIdCheckBox;
    AddChild(m_expandBox);

    m_titleButton = new UITextButton;
    m_titleButton->SetTextAndStyle(m_chapterTitle, 0, 0, 12, 0, 0);
    m_titleButton->Move(15, 0);
    m_titleButton->m_id = kTitleId;
    m_titleButton->SetDisabled(0);
    AddChild(m_titleButton);
    // Comes last because it ends in UpdateTitle, which needs the title button.
    BuildQuestButtons();
}

void UIQuestItem::BuildQuestButtons() {
    CQuestMgr* mgr = CQuestMgr::GetInstance();
    // GetQuestCount gives the number after the last quest, so 4 means three quests; its 0 for an
    // unknown chapter becomes -1 and the loop does not run.
    const int quests = mgr ? mgr->GetQuestCount(m_listKind, m_episode, m_chapter) - 1 : 0;
    m_ownedCount = 0;
    for (int quest = 0; quest < quests; ++quest) {
        const QuestCatalogEntry entry = mgr->GetQuest(m_listKind, m_episode, m_chapter, quest);
        // A quest the scripts do not confirm gets no button, so a button's position can differ
        // from its quest number.
        if (entry.title == kQuestNoTitle) continue;
        UITextButton* button = MakeQuestButton(*this, entry.title, entry.questId);
        button->SetEnable(0);
        if (HasPlayerQuest(entry.questId)) ++m_ownedCount;
        if (m_list) m_list->AddChild(button);
        m_questButtons.push_back(button);
    }
    UpdateTitle();
}

void UIQuestItem::UpdateTitle() {
    if (m_ownedCount < 1) {
        m_titleButton->AssignText(m_chapterTitle);
        return;
    }
    m_titleButton->AssignText(m_chapterTitle + "(" + std::to_string(m_ownedCount) + ")");
    m_titleButton->m_isOutlined = 1;
    m_titleButton->FitToText();
}

// Of the quests the player has none of, only each chapter's first can be read and clicked.
void UIQuestItem::SetExpanded(int expanded) {
    m_expanded = uint8_t(expanded);
    m_ownedCount = 0;
    for (size_t i = 0; i < m_questButtons.size(); ++i) {
        UITextButton* button = m_questButtons[i];
        button->SetEnable(expanded);
        button->SetDisabled(0);
        button->m_userValue = 1;
        // With three quests of which the player has just the third, the first stays readable, the
        // second is masked, the third is outlined and the count is 1.
        if (HasPlayerQuest(button->m_id)) {
            button->m_isOutlined = 1;
            ++m_ownedCount;
        } else {
            if (i > 0) {
                button->AssignText(kMaskedTitle);
                button->m_userValue = 0;
            }
            button->m_isOutlined = 0;
        }
        button->FitToText();
    }
    UpdateTitle();
    // m_expanded must already be set, since RelayoutRows reads it to decide whether the buttons
    // get rows.
    if (m_list) m_list->RelayoutRows();
    Invalidate();
}

void UIQuestItem::EnableTitle() { m_titleButton->SetDisabled(0); }

UITextButton* UIQuestItem::GetQuestButton(int index) const {
    return index >= 0 && size_t(index) < m_questButtons.size() ? m_questButtons[size_t(index)] : nullptr;
}

int UIQuestItem::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    if (msg == kMsgCommand && val1 == kIdCheckBox)
        return SendMsg(this, UIQuestListWnd::kMsgQuestClick, kTitleId, 0, 0, 0);
    if (msg != UIQuestListWnd::kMsgQuestClick) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    if (val1 != kTitleId) return 0;
    SetExpanded(m_expanded ? 0 : 1);
    // A click on the title has not touched the box, so its state is copied here; SetCheck could
    // send a click message and toggle the row back.
    m_expandBox->m_state = m_expanded;
    m_expandBox->Invalidate();
    return 0;
}
