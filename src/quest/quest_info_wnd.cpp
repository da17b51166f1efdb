// The quest details page, rebuilt from the catalogue (or the display table) and the player's record.
#include "quest/quest_info_wnd.h"

#include <algorithm>
#include <cstdio>

#include "context/client_context.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "quest/quest_info_npc_wnd.h"
#include "quest/quest_mgr.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/number_text.h"
#include "ui/ui_bitmaps.h"

namespace {

// Fills the quest details page from three sources: the scripts' description of the quest, the
// display table when the scripts give none, and the player's own record for hunt counts and the
// end date. Create builds the child controls and has to run first, because SetQuest writes through
// their pointers without checking them. SetQuest composes the texts with the helpers below and
// shows the NPCs. The refresh message runs SetQuest again for the same quest, and OnDraw picks its
// background by m_hasQuest.
constexpr int kNpcW = 75, kNpcH = 145;
constexpr int kLineWidth = 40;  // the views' second value of an appended text
constexpr size_t kTimeBuffer = 100;
constexpr int kNoDateYear = 1970;

UIStaticText* MakeLabel(UIWindow* page, int x, int y) {
    auto* label = new UIStaticText;
    label->Create(320, 20);
    label->SetFont(0, 12);
    label->Move(x, y);
    label->SetShow(0);
    page->AddChild(label);
    return label;
}

UIQuestInfoNpcWnd* MakeNpc(UIWindow* page, int x, int y) {
    auto* npc = new UIQuestInfoNpcWnd;
    npc->Create(kNpcW, kNpcH);
    npc->Move(x, y);
    npc->SetShow(0);
    page->AddChild(npc);
    return npc;
}

UITextViewEX* MakeView(UIWindow* page, int x, int y, int w, int h) {
    auto* view = new UITextViewEX;
    view->Setup(x, y, w, h, 1);
    page->AddChild(view);
    return view;
}

void Append(UITextViewEX* view, const std::string& text) {
    view->SendText(nullptr, kCtlAppendText, text.c_str(), kLineWidth, 0, 0);
}

std::string Heading(int msg) { return std::string(" \n[") + GetMsgStr(msg) + "] \n"; }

// With a valid catalogue description the names come from it and the list ends at the first empty
// one; a count is added if the player has the quest, as in Wolf(3). Otherwise names, counts and
// required numbers come from the player's record, as in Wolf(3/10). Without either source the text
// is empty, and SetQuest then leaves out the heading.
std::string Targets(const QuestDescription& desc, const QuestListEntry& sq) {
    std::string text;
    if (desc.valid == 1) {
        for (size_t i = 0; i < desc.targetNames.size() && !desc.targetNames[i].empty(); ++i)
            text += sq.questId != 0 ? desc.targetNames[i] + "(" + IntToStr(sq.huntCounts[i], 0) + ") \n"
                                    : desc.targetNames[i] + " \n";
    } else if (sq.questId != 0) {
        // huntCount is capped at kMaxHunts because it bounds the index into the record's hunt
        // arrays.
        const size_t count = std::min<size_t>(sq.huntCount, QuestListEntry::kMaxHunts);
        for (size_t i = 0; i < count; ++i)
            text += sq.huntNames[i] + "(" + IntToStr(sq.huntCounts[i], 0) + "/" +
                    IntToStr(sq.huntRequired[i], 0) + ") \n";
    }
    return text;
}

// The limit is divided by 1000 and split into hours, minutes and seconds: 5400000 gives 5400,
// shown as 01:30:00. A limit of 0 or less, or an end year up to 1970, leaves its part empty.
std::string TimeLine(const QuestDescription& desc, const QuestListEntry& sq) {
    char limit[kTimeBuffer] = {}, date[kTimeBuffer] = {};
    if (desc.timeLimit > 0) {
        const int s = desc.timeLimit / 1000;
        std::snprintf(limit, sizeof limit, "%s[%02d:%02d:%02d] ", GetMsgStr(msg_texts::kQuestTimeLimitText),
                      s / 3600 % 60, s / 60 % 60, s % 60);
    }
    if (sq.questId != 0 && sq.endYear > kNoDateYear)
        std::snprintf(date, sizeof date, "%s[%02d/%02d/%02d %02d:%02d]",
                      GetMsgStr(msg_texts::kQuestEndDateText), sq.endYear, sq.endMonth, sq.endDay, sq.endHour,
                      sq.endMinute);
    return std::string(limit) + date;
}

void ShowNpc(UIQuestInfoNpcWnd* npc, const std::string& name, const std::string& sprite,
             const std::string& map, int x, int y) {
    // The control is left as it was for an empty name, which is why SetQuest hides both before
    // calling this.
    if (name.empty()) return;
    npc->SetNpc(name, sprite);
    npc->SetNavTarget(map, x, y);
    npc->SetShow(1);
}

}  // namespace

QuestListEntry FindPlayerQuest(int32_t questId) {
    for (const QuestListEntry& quest : g_clientContext.SmallQueries().m_questList)
        if (quest.questId == questId) return quest;
    return {};
}

void UIQuestInfoWnd::Create(int w, int h) {
    UIWindow::Create(w, h);
    m_mainView = MakeView(this, 87, 40, 270, 180);
    m_infoView = MakeView(this, 15, 270, 270, 60);
    m_titleText = MakeLabel(this, 90, 15);
    m_timeText = MakeLabel(this, 15, 350);
    m_npcWnd1 = MakeNpc(this, 2, 70);
    // The second NPC follows the page size: at 383 by 370 it stands at 293, 225.
    m_npcWnd2 = MakeNpc(this, w - 90, h - kNpcH);
}

void UIQuestInfoWnd::SetQuest(int32_t questId, bool force) {
    // Choosing the shown quest again does nothing unless forced; a refresh needs force because its
    // id is the one already shown.
    if (questId == m_questId && !force) return;
    QuestDescription desc;
    if (CQuestMgr* mgr = CQuestMgr::GetInstance()) desc = mgr->GetQuestInfo(questId);
    // valid stays 0 on this path, so Targets takes the hunts from the player's record instead of
    // the catalogue's names.
    if (desc.valid == 0) {
        const QuestDisplayInfo& shown = LookupQuestDisplay(questId);
        if (!shown.m_title) return;
        desc.title = shown.m_title;
        desc.description = shown.m_description ? shown.m_description : "";
    }
    m_questId = questId;
    const QuestListEntry sq = FindPlayerQuest(questId);

    // Append adds to what a view holds and ShowNpc can show but not hide, so the last quest's
    // content has to go first.
    m_mainView->Clear();
    m_infoView->Clear();
    m_npcWnd1->SetShow(0);
    m_npcWnd2->SetShow(0);
    m_timeText->SetShow(0);
    m_titleText->SetText("QUEST : " + desc.title, 1);
    m_titleText->SetShow(1);

    m_mainText = desc.description;
    const std::string targets = Targets(desc, sq);
    if (!targets.empty()) m_mainText += Heading(msg_texts::kQuestTargetsText) + targets;
    if (!desc.noteText.empty()) m_mainText += Heading(msg_texts::kQuestNotesText) + desc.noteText;
    Append(m_mainView, m_mainText);
    if (!desc.infoText.empty())
        Append(m_infoView, std::string("[") + GetMsgStr(msg_texts::kQuestInfoText) + "] \n" + desc.infoText);

    ShowNpc(m_npcWnd1, desc.npcName, desc.npcSprite, desc.npcMap, desc.npcX, desc.npcY);
    ShowNpc(m_npcWnd2, desc.npcName2, desc.npcSprite2, desc.npcMap2, desc.npcX2, desc.npcY2);

    m_timeText->SetText(TimeLine(desc, sq), 0);
    m_timeText->SetTextColor(255, 0, 0);
    m_timeText->SetShow(1);
    m_hasQuest = 1;
    Invalidate();
}

int UIQuestInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    if (msg != kMsgRefresh) return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    SetQuest(m_questId, true);
    Invalidate();
    return 0;
}

void UIQuestInfoWnd::OnDraw() {
    const char* name = m_hasQuest == 1 ? "유저인터페이스\\basic_interface\\questInfoBackGround.bmp"
                                       : "유저인터페이스\\questitem\\questInfoBackGround_NO.bmp";
    if (CBitmapRes* background = LoadUIBitmap(name)) DrawBitmap(0, 0, background, 0);
}
