// The command list: its tabs, rows, lamps, scrolling, clicks and help balloons.
#include "ui/windows/dialogs/command_list_wnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/lua_data_files.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/lua_host.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/item_win_sides.h"

namespace {

// Shows three kinds of entries as a scrolling grid, with the tab control's state deciding which
// list the rows, clicks and help texts read. An entry is an index into the shown list, counted row
// by row from the top left; HitTestEntry turns a point into one, and OnDraw goes the other way.
// Scrolling passes through ScrollTo and UpdateScrollRange, which keep the first row within the
// list. A click selects the entry and runs it, and hovering selects it and shows its help.
constexpr int kCommandTabs = 3, kCommandTabW = 20, kCommandTabH = 89;
constexpr int kCommandWheelRows = 3, kCommandServiceType12 = 12, kCommandValueTalkType = 107;
constexpr int kCommandPressed = 10000;
constexpr int kCommandHandCursor = 2;
constexpr uint32_t kCommandWhite = 0xFFFFFFFF, kCommandBalloonColour = 0xFFFFFF;
constexpr char kCommandBasicFolder[] = "유저인터페이스\\basic_interface\\";

std::string CommandBasic(const char* name) { return std::string(kCommandBasicFolder) + name; }

// Rounds up so that a part-filled last row counts: 7 entries in 2 columns give (7 + 1) / 2 = 4
// rows.
int CommandRowCount(int value, int step) { return value <= 0 ? 0 : (value + step - 1) / step; }

// The switch's whole value: the lamp is lit for any value but 0.
int SwitchValue(const OnOffSwitch& setting) {
    // The wide pointer wins when both are set, and a switch with neither reads as 0.
    return setting.wide ? *setting.wide : setting.narrow ? *setting.narrow : 0;
}

const CSlashCommands& Commands() { return g_clientContext.SlashCommands(); }

const std::vector<OnOffEntry>& OnOffList() { return g_clientContext.GameOptionFlags().m_onOffList; }

}  // namespace

void UICommandListWnd::OnCreate(int w, int h) {
    m_tab = new UITab;
    m_tab->Create(kCommandTabW, kCommandTabH);
    m_tab->Move(0, kTop);
    m_tab->m_tabCount = kCommandTabs;
    m_tab->m_style = UITab::kCommandTabs;
    AddChild(m_tab);
    m_tab->SendMsg(this, kCtlSetState, 0, 0, 0, 0);
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Setup(w - 15, 14, UIScrollBar::kVertical, h - 38);
    AddChild(m_scrollBar);
    MakeBaseButton();
    MakeCloseButton("Alt+Y", w);
    m_visibleRows = (h - 38) / kRowHeight;
    // Needs both m_scrollBar and m_visibleRows set above, as it compares the rows with the visible
    // ones and then sets the bar. A height of 338 gives 300 / 20 = 15 visible rows.
    UpdateScrollRange();
}

int UICommandListWnd::ShownTab() const {
    // Clamped to 0 to 2, and 0 before the tab control exists, so the switches on this value can
    // treat their default branch as the third tab.
    return m_tab ? std::clamp(int(m_tab->m_state), 0, kCommandTabs - 1) : 0;
}

int UICommandListWnd::EntryCount() const {
    switch (ShownTab()) {
        case 0: return int(OnOffList().size());
        case 1: return int(Commands().m_commandList.size());
        default: return int(Commands().m_windowShortcuts.size());
    }
}

void UICommandListWnd::UpdateScrollRange() {
    const int rows = CommandRowCount(EntryCount(), m_columns);
    m_isScrolling = rows > m_visibleRows;
    if (m_isScrolling) {
        // With 31 entries in 2 columns there are 16 rows; if 10 are visible, the first row may run
        // from 0 to 6. That keeps the last page full.
        m_firstRow = std::clamp(int(m_firstRow), 0, rows - m_visibleRows);
        if (m_scrollBar) m_scrollBar->SetRange(rows - m_visibleRows, m_visibleRows, rows);
    } else {
        // When all rows fit, an old scroll position would hide the top rows, so it goes back to 0.
        m_firstRow = 0;
        if (m_scrollBar) m_scrollBar->SetRange(0, m_visibleRows, rows);
    }
    if (m_scrollBar) m_scrollBar->SetPos(m_firstRow);
}

int UICommandListWnd::ScrollTo(int first) {
    const int old = m_firstRow;
    // Stored unchecked on purpose, as UpdateScrollRange pulls it back into range. The comparison
    // with the old row comes after that, so a scroll past either end repaints nothing and returns
    // 0.
    m_firstRow = first;
    UpdateScrollRange();
    if (m_firstRow != old) Invalidate();
    return m_firstRow != old;
}

int UICommandListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kCommandListWnd);
                return 0;
            }
            return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        case kCtlScrollV: return ScrollTo(m_firstRow + int(val1));
        // A page is one row less than the visible rows, so one row of the old view stays in sight:
        // with 10 visible it moves by 9.
        case kCtlPageUpV: return ScrollTo(m_firstRow - (m_visibleRows - 1));
        case kCtlPageDownV: return ScrollTo(m_firstRow + (m_visibleRows - 1));
        case kCtlTabChosen: Invalidate(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UICommandListWnd::OnWheel(int delta) {
    if (!m_isScrolling) return;
    // The wheel moves by 3 rows, or by fewer in a short window, so that one row stays in view. A
    // negative delta scrolls down.
    const int rows = std::min(m_visibleRows - 1, kCommandWheelRows);
    SendMsg(this, kCtlScrollV, delta < 0 ? rows : -rows, 0, 0, 0);
}

// The whole cell is the hit area, the lamp's column included.
int UICommandListWnd::HitTestEntry(int x, int y) const {
    if (x < 0 || y <= kTop - 1 || y >= m_visibleRows * kRowHeight + kTop) return -1;
    const int cellWidth = m_w / m_columns;
    // A zero cell width would divide by zero; the column count stands in for it and is rejected on
    // the next line. That line also drops the pixels a division leaves over: at width 281 the
    // cells are 140 wide, so x = 280 falls in column 2.
    const int column = cellWidth > 0 ? x / cellWidth : m_columns;
    if (column >= m_columns) return -1;
    // With first row 3, a point at y = 60 in column 1 is row 3 + (60 - 17) / 20 = 5, so entry 5 *
    // 2 + 1 = 11.
    const int entry = (m_firstRow + (y - kTop) / kRowHeight) * m_columns + column;
    // The grid can have empty cells after the last entry, such as the second cell of an odd row,
    // and these give -1.
    return entry < EntryCount() ? entry : -1;
}

void UICommandListWnd::Select(int entry) {
    if (entry == m_selected) return;
    m_selected = entry;
    Invalidate();
}

void UICommandListWnd::OnLBtnDown(int x, int y) {
    if (y < kTop) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int entry = HitTestEntry(x, y);
    // Selecting before the check lets a click on an empty cell clear the selection, as entry is
    // then -1.
    Select(entry);
    if (entry < 0) return;
    RunEntry(entry);
    Invalidate();
    if (UIWindow* detail = g_windowMgr.GetWindow(window_ids::kDetailLevelWnd))
        detail->SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UICommandListWnd::OnLBtnDblClk(int x, int y) {
    // The title area takes a double click as a plain press. On the rows it does nothing, so the
    // double-click event itself runs no entry.
    if (y < kTop) UIFrameWnd::OnLBtnDown(x, y);
}

// The entry indexes the shown list unchecked, so it must come from HitTestEntry on the same tab
// and not be -1.
void UICommandListWnd::RunEntry(int entry) {
    const auto index = size_t(entry);
    switch (ShownTab()) {
        case 0: g_uiMode.SendModeMsg(mode_msgs::kTalkType, OnOffList()[index].number, 0, 0, 0); break;
        case 1:
            g_uiMode.SendModeMsg(mode_msgs::kTalkType, int(Commands().m_commandList[index].number), 0, 0, 0);
            break;
        default:
            // The shortcut tab runs no command of its own: the entry's key code goes to the window
            // manager's key handler.
            g_windowMgr.OnKeyDown(Commands().m_windowShortcuts[index].keyCode, 0, kCommandPressed);
            break;
    }
}

std::string UICommandListWnd::HelpText(int entry) const {
    const auto index = size_t(entry);
    // Stays null when no help is found, and the return turns that into an empty string, which
    // OnMouseHover takes as no balloon.
    const char* text = nullptr;
    CLuaHost* host = g_clientContext.LuaDataFiles().GetLuaHost();
    switch (ShownTab()) {
        case 0: {
            const OnOffEntry& command = OnOffList()[index];
            // One command's help depends on its switch: number 107 passes the current value to the
            // script, and the others pass -1.
            const int value = command.number == kCommandValueTalkType ? SwitchValue(command.setting) : -1;
            CallLuaFunction(host, "l_GetCmdHelpMsg", "sd>s", command.text.c_str(), value, &text);
            break;
        }
        case 1:
            CallLuaFunction(host, "l_GetCmdHelpMsg", "sd>s", Commands().m_commandList[index].word.c_str(), -1,
                            &text);
            break;
        default: {
            const auto& helps = Commands().m_windowShortcutKeyTexts;
            // The help texts are a list apart from the shortcuts, so an index past their end means
            // no help instead of a read out of bounds.
            text = index < helps.size() ? helps[index] : nullptr;
            break;
        }
    }
    return text ? text : "";
}

void UICommandListWnd::OnMouseHover(int x, int y) {
    const int entry = HitTestEntry(x, y);
    Select(entry);
    if (entry < 0) return;
    g_uiInput.SetCursor(kCommandHandCursor);
    const std::string help = HelpText(entry);
    if (help.empty()) return;
    // Snaps the balloon to steps of 20 pixels so that it doesn't follow each small mouse move. At
    // (130, 60) this gives x = 90 / 20 * 20 + 40 = 120 and y = 43 / 20 * 20 + 1 = 41, just above
    // the row that starts at 57.
    int sx = (x - 40) / kRowHeight * kRowHeight + 40, sy = (y - kTop) / kRowHeight * kRowHeight + 1;
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(help, sx, sy, kCommandBalloonColour);
}

void UICommandListWnd::OnDraw() {
    const int w = m_w, h = m_h;
    DrawTitleBar(0, nullptr, 0);
    DrawBody(kTop, 0, nullptr);
    DrawItemWinSides(*this, 19, h - 42, kTop, h - 38);
    FillRect(18, kTop, 1, h - 21, ColorChipArgb(14, 6));
    DrawButtonBar(0, 0, 1);
    const char* title =
        g_serviceSettings.serviceType == kCommandServiceType12 ? "Lista de Comandos" : "Command List";
    TextOutWithShadow(17, 2, title, 0, 0xFFFFFF, 0, 0, 12);
    const int count = EntryCount(), first = m_firstRow * m_columns;
    // The last page may be part empty: 31 entries from first row 6 leave 31 - 12 = 19 for 20
    // cells. A negative result draws nothing.
    const int shown = std::min(count - first, m_visibleRows * m_columns);
    for (int n = 0; n < shown; ++n)
        DrawEntry(first + n, n % m_columns * ((w - 40) / 2), n / m_columns * kRowHeight + kTop);
}

void UICommandListWnd::DrawEntry(int entry, int x, int y) {
    const int cellWidth = (m_w - 40) / 2;
    if (entry == m_selected) {
        FillRect(x + 25, y + 2, cellWidth, kRowHeight, ColorChipArgb(6, 2));
        // Drawn one pixel inside the coloured rectangle on each side, which leaves that colour as
        // a thin border around a white cell.
        FillRect(x + 26, y + 3, cellWidth - 2, kRowHeight - 2, kCommandWhite);
    }
    const auto index = size_t(entry);
    switch (ShownTab()) {
        case 0: {
            const OnOffEntry& command = OnOffList()[index];
            const char* lamp = SwitchValue(command.setting) ? "grp_online.bmp" : "grp_offline.bmp";
            DrawBitmap(x + 27, y + 5, LoadUIBitmap(CommandBasic(lamp).c_str()), 0);
            // The text starts 10 pixels further right than on the other tabs to leave room for the
            // lamp.
            TextOut(x + 50, y + 5, command.text.c_str(), 0, 0, 12, 0);
            break;
        }
        case 1: TextOut(x + 40, y + 5, Commands().m_commandList[index].word.c_str(), 0, 0, 12, 0); break;
        default: TextOut(x + 40, y + 5, Commands().m_windowShortcuts[index].name, 0, 0, 12, 0); break;
    }
}
