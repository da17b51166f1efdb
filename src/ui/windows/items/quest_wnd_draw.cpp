// The quest list's drawing: the frame, the list area and the listed quests, the selected one marked.
#include <cstdio>
#include <string>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "ui/ui_bitmaps.h"
#include "ui/windows/items/quest_wnd.h"

namespace {

// Paints the window from back to front: title bar, left border, list area, then one row for each
// visible quest. It uses the same tab test, scroll position and row height as the mouse handling,
// so a change to the row layout must be made in both. Nothing in the quest list or the window's
// state is altered while drawing.
constexpr int kQuestMinimised = 17, kBorderStep = 8;
constexpr int kLeftBorderFrom = 120, kLeftBorderY = 99, kTextX = 100, kQuestFontHeight = 12;
constexpr uint32_t kSelectedFill = 0xFFC8C8C8;
constexpr uint32_t kActiveShadow = 0x969696, kActiveInk = 0x000000;
constexpr uint32_t kInactiveShadow = 0xC8C8C8, kInactiveInk = 0x464646;
constexpr char kQuestLeftBorder[] = "유저인터페이스\\basic_interface\\itemwin_left.bmp";

}  // namespace

void UIQuestWnd::OnDraw() {
    DrawTitleBar(1, GetMsgStr(msg_texts::kQuestTitleText), m_w);
    // A minimised window is only its title bar.
    if (m_h == kQuestMinimised) return;
    // Below the tab strip only.
    if (m_h > kLeftBorderFrom)
        if (const CBitmapRes* left = LoadUIBitmap(kQuestLeftBorder))
            for (int i = 0; i < (m_h - kLeftBorderFrom + kBorderStep - 1) / kBorderStep; ++i)
                DrawBitmap(0, kLeftBorderY + i * kBorderStep, left, 0);
    DrawGridFrame(false, m_h - kFrameHeight);
    // Width and height are rounded down to whole cells.
    FillRect(kGridLeft, kGridTop, kCell * ((m_w - kGridLeft) / kCell), kCell * ((m_h - kFrameHeight) / kCell),
             ColorChipArgb(2, 2));

    int skip = m_scrollPos, row = 0;
    for (const QuestListEntry& quest : g_clientContext.SmallQueries().m_questList) {
        if (row >= m_rowCount) break;
        // Only quests the tab shows use up the skip count. With a scroll position of 2, the third
        // shown quest is drawn first, at y = 20, and the next at y = 60.
        if (!IsShownInTab(quest) || skip-- > 0) continue;
        const int y = kFirstRowY + kRowHeight * row++;
        const QuestDisplayInfo& display = LookupQuestDisplay(quest.questId);
        std::string text;
        if (display.m_title) {
            if (display.m_listImage)
                DrawBitmap(kGridLeft, y,
                           LoadUIBitmap(CResourceNames::MakeItemBmpPath(display.m_listImage).c_str()), 0);
            text = display.m_title;
        } else {
            // A quest without a title is still listed, by its number and state; snprintf keeps the
            // line within the buffer.
            char line[48];
            std::snprintf(line, sizeof line, "ID=%d , active=%d", quest.questId, quest.active);
            text = line;
        }
        // Filled before the text, which would otherwise be covered.
        if (quest.questId == m_selectedQuest) FillRect(88, y - 2, m_w - 110, kRowHeight, kSelectedFill);
        const bool active = quest.active == 1;
        // The shadow goes first, one pixel right and down, so the ink lies over it.
        TextOut(kTextX + 1, y + 1, text.c_str(), 0, 0, kQuestFontHeight,
                active ? kActiveShadow : kInactiveShadow);
        TextOut(kTextX, y, text.c_str(), 0, 0, kQuestFontHeight, active ? kActiveInk : kInactiveInk);
    }
}
