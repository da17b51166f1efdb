// The quest detail window (135): a quest's texts and picture, its end date and its hunting targets
// with a pop-up list to pick one.
#include <algorithm>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/text_utils.h"
#include "data/item_tables.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/combo_box_wnd.h"
#include "ui/windows/items/describe_wnds.h"
#include "ui/windows/items/quest_detail_msgs.h"

namespace {

// kTargetListId is the id of the target button and so the command value that SendMsg answers by
// opening the list.
constexpr int kTargetListId = 188, kQuestLineBytes = 50;
constexpr int kComboWidth = 140, kComboRow = 16, kComboMax = 48;
constexpr uint32_t kQuestShadow = 0x969696, kQuestInk = 0;
constexpr char kQuestBasic[] = "유저인터페이스\\basic_interface\\";

// The pointer reaches into the context's own list, so callers use it at once and the window keeps
// only m_questId. Null means the quest is not in the list.
const QuestListEntry* FindQuest(int questId) {
    for (const QuestListEntry& quest : g_clientContext.SmallQueries().m_questList)
        if (quest.questId == questId) return &quest;
    return nullptr;
}

UITextViewer* QuestView(UIWindow* parent, int y, int h) {
    auto* view = new UITextViewer;
    view->Create(21, y, 307, h, 0);
    view->m_bgRed = view->m_bgGreen = view->m_bgBlue = 250;
    parent->AddChild(view);
    return view;
}

UIBitmapButton* QuestButton(UIWindow* parent, int id, int x, int y, const std::string& normal,
                            const std::string& hover, const std::string& pressed) {
    auto* button = new UIBitmapButton;
    button->SetBitmapName(normal, 0);
    button->SetBitmapName(hover, 1);
    button->SetBitmapName(pressed, 2);
    // The size comes from the button's bitmap, so the names have to be set before Create.
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

void SetViewText(UITextViewer* view, const char* text) {
    // The message below appends, so without this the last quest's text would stay above the new
    // one.
    view->Clear();
    view->SendText(nullptr, kCtlAppendText, text ? text : "", kQuestLineBytes, 0, 0);
}

}  // namespace

void UIQuestDetailWnd::OnCreate(int w, int) {
    m_descriptionView = QuestView(this, 131, 122);
    m_summaryView = QuestView(this, 281, 42);
    const std::string close = std::string(kQuestBasic) + "que_close";
    m_closeButton = QuestButton(this, kIdCloseButton, w - 16, 3, close + "_off.bmp", close + "_on.bmp",
                                close + "_on.bmp");
    m_closeButton->SetToolTip("ESC");
    const std::string target = std::string(kQuestBasic) + "que_btn_";
    m_targetButton =
        QuestButton(this, kTargetListId, 164, 340, target + "a.bmp", target + "b.bmp", target + "c.bmp");
    m_targetName = new UIStaticText;
    m_targetName->Create(100, 14);
    m_targetName->Move(40, 343);
    m_targetName->m_isOpaque = 1;
    m_targetName->m_backRed = m_targetName->m_backGreen = m_targetName->m_backBlue = 242;
    m_targetName->SetText(" ", 0);
    AddChild(m_targetName);
}

// Only the shown quest's numbers change: the names stay as the last quest shown left them.
bool UIQuestDetailWnd::RefreshHunting() {
    const QuestListEntry* quest = FindQuest(m_questId);
    // A quest no longer in the list leaves the date and the counts as they were.
    if (!quest) return false;
    const uint16_t date[] = {quest->endYear, quest->endMonth, quest->endDay, quest->endHour,
                             quest->endMinute};
    // The whole array is cleared, then slots 0 to 4 take year, month, day, hour and minute, the
    // order EndDateText reads them in.
    std::fill(std::begin(m_endDate), std::end(m_endDate), int16_t(0));
    std::copy(std::begin(date), std::end(date), m_endDate);
    // The cap is applied before the narrowing to uint8_t, so a large count cannot wrap, and it
    // keeps the index loops here and in ShowQuest within kMaxTargets.
    m_targetCount = uint8_t(std::min<size_t>(quest->huntCount, kMaxTargets));
    for (int i = 0; i < m_targetCount; ++i) {
        m_monsterIds[i] = quest->huntMonsterIds[i];
        m_counts[i] = quest->huntCounts[i];
    }
    return true;
}

void UIQuestDetailWnd::ShowQuest(int questId) {
    m_questId = questId;
    const QuestDisplayInfo& display = LookupQuestDisplay(questId);
    SetViewText(m_descriptionView, display.m_description);
    SetViewText(m_summaryView, display.m_summary);
    // Emptied before the lookup, so that no name of the previous quest can be picked if this one
    // is not in the list.
    m_names.clear();
    if (RefreshHunting()) {
        // Without targets no name is set below, and the label would go on showing the previous
        // quest's.
        if (m_targetCount == 0) m_targetName->SetText("", 0);
        // RefreshHunting has just found the same id, so this cannot be null.
        const QuestListEntry* quest = FindQuest(questId);
        for (int i = 0; i < m_targetCount; ++i) m_names.push_back(quest->huntNames[size_t(i)]);
        if (!m_names.empty()) m_targetName->SetText(m_names.front(), 0);
        // Matches the label, which shows the first name; OnDraw takes the count from this index.
        m_selected = 0;
    }
    Invalidate();
}

// The index is held to the names there are: a quest that lost its targets keeps its count a while.
void UIQuestDetailWnd::SelectTarget(int index) {
    if (index < 0 || size_t(index) >= m_names.size() || index >= kMaxTargets) return;
    // The index and the label change together, since OnDraw draws the count for m_selected beside
    // the name in the label.
    m_selected = uint8_t(index);
    m_targetName->SetText(m_names[size_t(index)], 0);
    Invalidate();
}

void UIQuestDetailWnd::OpenTargetList() {
    // An open combo box may hold another owner's rows, so it is replaced rather than filled
    // further.
    if (g_windowMgr.GetWindow(window_ids::kComboBoxWnd)) g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    auto* combo = dynamic_cast<UIComboBoxWnd*>(g_windowMgr.MakeWindow(window_ids::kComboBoxWnd));
    if (!combo) return;
    // The rows go in the order of m_names, which is why SelectTarget can use the picked row as its
    // index.
    for (const std::string& name : m_names) combo->SendText(this, kCtlAddRow, name.c_str(), 0, 0, 0);
    combo->SendMsg(this, kCtlSelectRow, 0, 0, 0, 0);
    const int n = int(m_names.size());
    // One name gives a height of 16 and two give 32; from three on it stays at 48, however long
    // the list is.
    combo->Resize(kComboWidth, n <= 2 ? kComboRow * n : kComboMax);
    // The pick comes back to this window as kCtlComboPick.
    combo->SetOwner(this);
    int x = 21, y = 340;
    // 21, 340 is a point in this window, while the list is a window of its own and is moved in
    // screen coordinates.
    ClientToScreen(&x, &y);
    combo->Move(x, y);
}

std::string UIQuestDetailWnd::EndDateText() const {
    // With hour and minute both at 0, as in a cleared array, the text is empty and OnDraw leaves
    // the date out.
    if (m_endDate[3] <= 0 && m_endDate[4] <= 0) return {};
    // The year in slot 0 is not shown. Hours and minutes are padded with a blank, not a zero: 9
    // March, 18:05 reads "3/9 18: 5".
    return FormatStr("%d/%d %2d:%2d", m_endDate[1], m_endDate[2], m_endDate[3], m_endDate[4]);
}

void UIQuestDetailWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kQuestBasic) + "quest_window.bmp").c_str()), 0);
    const QuestDisplayInfo& display = LookupQuestDisplay(m_questId);
    if (display.m_detailImage)
        DrawBitmap(20, 20, LoadUIBitmap(CResourceNames::MakeItemBmpPath(display.m_detailImage).c_str()), 0);
    if (display.m_title) {
        // The shadow goes first, one pixel right and down, so that the ink covers it; the count
        // and the date below are drawn the same way.
        TextOut(121, 61, display.m_title, 0, 0, 12, kQuestShadow);
        TextOut(120, 60, display.m_title, 0, 0, 12, kQuestInk);
    }
    // The second test keeps the index inside m_counts.
    if (m_targetCount > 0 && m_selected < kMaxTargets) {
        const std::string count = std::to_string(m_counts[m_selected]);
        TextOut(231, 345, count.c_str(), 0, 0, 12, kQuestShadow);
        TextOut(230, 344, count.c_str(), 0, 0, 12, kQuestInk);
    }
    if (const std::string date = EndDateText(); !date.empty()) {
        TextOut(265, 345, date.c_str(), 0, 0, 12, kQuestShadow);
        TextOut(264, 344, date.c_str(), 0, 0, 12, kQuestInk);
    }
}

int UIQuestDetailWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) g_windowMgr.DeleteWindow(kWndId);
            if (val1 == kTargetListId) OpenTargetList();
            return 0;
        case kMsgReloadData:
            // A reload renews the date and the counts only; the texts, the names and the selected
            // target stay until the next kShowQuest.
            RefreshHunting();
            Invalidate();
            return 0;
        case kCtlComboPick: SelectTarget(int(val1)); return 0;
        case MsgNo(QuestDetailMsg::kShowQuest): ShowQuest(int(val1)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
