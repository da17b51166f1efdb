// The quest tracker: drawing the active quests, the right-click hit test and its menu.
#include "ui/windows/notify/quest_display_wnd.h"

#include <cstdio>

#include "context/client_context.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "ui/controls/control_messages.h"
#include "ui/quest_tracker_state.h"
#include "ui/rect_info.h"
#include "ui/text_markup.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

namespace {

// Draws the quest list as stacked blocks of text and lets a right click on a title open a menu for
// that quest. OnDraw and OnRBtnUp both stack blocks by QuestHeight, so what is drawn and what is
// hit stay aligned only while they share it. A click stores the quest's list position in
// m_selected, OpenMenu fills m_menuEntries, and RunMenuPick later uses both to find the quest and
// the action.
constexpr uint32_t kTrackerInk = 0x000000, kTrackerWhite = 0xFFFFFF,
                   kTrackerGold = 0x00D6E1;  // colour references
constexpr int kTrackerTitleBand = 10, kTrackerTargetTop = 28, kTrackerTargetStep = 13;
constexpr char kTrackerUnknownTitle[] = "알 수 없는 퀘스트, ID=%d";

// Returns the shared list itself, not a copy, so its contents can change between two messages.
std::vector<QuestListEntry>& TrackedQuests() { return g_clientContext.SmallQueries().m_questList; }

// A text drawn over its black shadow one pixel down and right.
void TrackerShadowedText(UIWindow& window, int x, int y, const std::string& text, uint32_t colour) {
    window.TextOut(x + 1, y + 1, text.c_str(), 0, 0, 12, kTrackerInk);
    window.TextOut(x, y, text.c_str(), 0, 0, 12, colour);
}

// A count of 3 out of 10 ends the line with "( 3 / 10 )"; once the two are equal, the done text
// replaces the numbers.
std::string TrackerTargetLine(const QuestListEntry& quest, size_t i) {
    const std::string name = StripColorCodes(quest.huntNames[i]);
    char line[128];
    if (quest.huntCounts[i] == quest.huntRequired[i])
        std::snprintf(line, sizeof line, "%s ( %s )", name.c_str(), GetMsgStr(msg_texts::kDoneText));
    else
        std::snprintf(line, sizeof line, "%s ( %d / %d )", name.c_str(), quest.huntCounts[i],
                      quest.huntRequired[i]);
    return line;
}

}  // namespace

// Three targets have lines at 28, 41 and 54 below the block's top, which the 80 covers; a count
// outside one to three gets the plain 40.
int UIQuestDisplay::QuestHeight(const QuestListEntry& quest) {
    switch (quest.huntCount) {
        case 1: return 50;
        case 2:
        case 3: return 80;
        default: return 40;
    }
}

std::string UIQuestDisplay::Summary(const char* summary) {
    if (!summary) return {};
    // Codes are removed before measuring, so they take nothing from the 30 bytes; the dots are
    // added on top of that limit.
    const std::string text = StripColorCodes(summary);
    if (text.size() <= kSummaryBytes) return text;
    return std::string(ShortenText(text, kSummaryBytes)) + "...";
}

void UIQuestDisplay::OnDraw() {
    ClearDC(kKeyColour);
    int y = 0, drawn = 0;
    for (const QuestListEntry& quest : TrackedQuests()) {
        if (quest.active != 1) continue;
        const QuestDisplayInfo& entry = LookupQuestDisplay(quest.questId);
        char unknown[64];
        std::snprintf(unknown, sizeof unknown, kTrackerUnknownTitle, quest.questId);
        // A quest whose table entry has no title is still listed, with its id in the title's
        // place.
        TrackerShadowedText(*this, 0, y, entry.m_title ? entry.m_title : unknown, kTrackerGold);
        if (const std::string summary = Summary(entry.m_summary); !summary.empty())
            TrackerShadowedText(*this, 0, y + 15, summary, kTrackerWhite);
        // The range test comes before the loop because the count indexes the hunt arrays. A target
        // requiring nothing is skipped but keeps its line, since the position follows i.
        if (quest.huntCount >= 1 && quest.huntCount <= QuestListEntry::kMaxHunts)
            for (size_t i = 0; i < quest.huntCount; ++i)
                if (quest.huntRequired[i] > 0)
                    TrackerShadowedText(*this, 10, y + kTrackerTargetTop + kTrackerTargetStep * int(i),
                                        TrackerTargetLine(quest, i), kTrackerWhite);
        y += QuestHeight(quest);
        if (++drawn == kMaxDrawn) break;
    }
}

// The hit test walks the whole list, so a quest below the fifth can be picked too.
void UIQuestDisplay::OnRBtnUp(int, int y) {
    int top = 0, found = -1, position = 0;
    for (const QuestListEntry& quest : TrackedQuests()) {
        if (quest.active != 0) {
            // With two active quests of height 40, the second title answers from 40 to 50: a click
            // at 45 selects it, while one at 20 falls between titles and clears the selection.
            if (y >= top && y <= top + kTrackerTitleBand) {
                found = position;
                break;
            }
            top += QuestHeight(quest);
        }
        // Inactive quests take no height but are still counted, because m_selected indexes the
        // full list.
        ++position;
    }
    if (found != m_selected) {
        m_selected = found;
        Invalidate();
    }
    if (m_selected != -1) SendMsg(this, kMsgOpenMenu, 0, 0, 0, 0);
}

void UIQuestDisplay::OpenMenu() {
    m_menuEntries.clear();
    // A menu left open from an earlier click is removed first, so the new one is built from the
    // new entries.
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    if (m_selected != -1) {
        m_menuEntries.push_back({GetMsgStr(msg_texts::kTrackerShowMsg), kPickShow});
        m_menuEntries.push_back({GetMsgStr(msg_texts::kDeleteText), kPickToggle});
    }
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menuEntries, window_ids::kQuestDisplayWnd, mouse.x, mouse.y);
}

void UIQuestDisplay::RunMenuPick(int index) {
    // The list may have shrunk, and the pick may name no entry, since the menu opened.
    if (m_selected < 0 || size_t(m_selected) >= TrackedQuests().size()) return;
    if (index < 0 || size_t(index) >= m_menuEntries.size()) return;
    // A copy, so the quest's data stays valid even if the list is changed while the request or the
    // other window is handled.
    const QuestListEntry quest = TrackedQuests()[size_t(m_selected)];
    // The pick arrives as an index and is turned into the entry's value here. Those values share
    // the numbers 48 and 49 with the two menu messages but are never compared with them.
    switch (m_menuEntries[size_t(index)].value) {
        case kPickToggle:
            SendQuestStateRequest(quest);
            Invalidate();
            break;
        case kPickShow:
            if (UIWindow* questWnd = g_windowMgr.MakeWindow(window_ids::kNewQuestWnd))
                questWnd->SendMsg(this, kMsgShowQuestInfo, quest.questId, 0, 0, 0);
            break;
        default: break;
    }
}

int UIQuestDisplay::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kMsgApplyLayout:
            // The pointer leads into the layout record, so it is good only as long as that record;
            // without a record or field the current visibility stays.
            m_savedShowFlag = val1 ? reinterpret_cast<WndInfo*>(val1)->Field("QUESTDISPLAY") : nullptr;
            if (m_savedShowFlag) SetShow(*m_savedShowFlag);
            return 0;
        case kMsgOpenMenu: OpenMenu(); return 0;
        case kMsgMenuPick: RunMenuPick(int(val1)); return 0;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
