// The NPC's menu: its rows and their choice numbers, the guarded answer, the saved place and the
// replay state of its rows.
#include "ui/windows/dialogs/choose_wnd.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "data/inventory_item.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/list_box.h"
#include "ui/rect_info.h"
#include "ui/text_markup.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/choose_msgs.h"
#include "ui/windows/dialogs/npc_answer_guard.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/dialogs/npc_window_parts.h"
#include "ui/windows/dialogs/say_dialog_msgs.h"

namespace {

// Each visible row has a partner in m_rowChoices that holds its zero-based place among the entries
// received, because hidden entries use up a number without getting a row. OK passes the answer
// guard, looks up the selected row's number and sends it with the NPC's id. An empty menu answers
// as a cancel. Replay records hold the row texts, and a restore feeds them through the same
// message as live entries.
constexpr uint16_t kChooseStateOpen = 21900, kChooseStateClose = 21901, kChooseStateRow = 21903;
constexpr char kChooseButtonFolder[] = "유저인터페이스\\";

}  // namespace

UIListBox* AddChoiceControls(UIFrameWnd* window, int w, int h) {
    auto* list = new UIListBox;
    list->m_bgRed = list->m_bgGreen = list->m_bgBlue = 240;
    // The lower bounds keep the list usable in a tiny window. At 280x120 it measures 256x65, and
    // the buttons stand at x 188 and 234, y 96.
    list->Create(12, 26, std::max(w - 24, 20), std::max(h - 55, 30), 0);
    // The list shares OK's id, so a command sent under that id is handled like the button.
    list->m_id = kIdOk;
    list->ClearItems();
    window->AddChild(list);
    AddBitmapButton(window, std::string(kChooseButtonFolder) + "btn_ok", kIdOk, w - 92, h - 24);
    AddBitmapButton(window, std::string(kChooseButtonFolder) + "btn_cancel", kIdCancel, w - 46, h - 24);
    window->m_okId = kIdOk;
    return list;
}

// Text must not be null. When it starts with an item link, the item's name replaces the whole
// text, including whatever follows the link; otherwise the text is returned unchanged.
std::string ChoiceRowText(const char* text) {
    int consumed = 0, itemId = 0;
    if (!ParseItemLink(text, text + std::strlen(text), &consumed, &itemId)) return text;
    if (itemId == 0) return {};
    InventoryItem item;
    item.SetItemId(itemId);
    char name[kItemNamePieceSize];
    // GetItemName's result serves as the length of the name in the buffer.
    return std::string(name, size_t(item.GetItemName(name)));
}

void UIChooseWnd::OnCreate(int w, int h) { m_list = AddChoiceControls(this, w, h); }

// m_info is the record that ApplyLayout kept; it is null until the layout message has come.
void UIChooseWnd::StoreInfo() { StoreWindowRect(*this, m_info); }

void UIChooseWnd::OnDraw() { DrawSysBox(0, 0, 0, 0); }

int UIChooseWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgArrowUp:
        case kMsgArrowDown: return m_list->SendMsg(this, msg, 0, 0, 0, 0);
        case MsgNo(ChooseMsg::kAddEntry): AddEntry(reinterpret_cast<const char*>(val1)); return 0;
        case MsgNo(NpcWindowMsg::kSetNpc): m_npcId = uint32_t(val1); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIChooseWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    if (id == kIdOk) {
        // If the guard refuses, OK ends here: nothing is sent and the window stays.
        if (!TakeNpcAnswer()) return;
        if (!m_rowChoices.empty()) {
            const int row = m_list->m_selected;
            if (row < 0 || size_t(row) >= m_rowChoices.size()) return;
            // Stored numbers count from 0 and the answer from 1. With three entries, the second
            // hidden, m_rowChoices is {0, 2}; picking the lower row reads 2 and sends 3.
            g_uiMode.SendModeMsg(mode_msgs::kNpcChoice, m_rowChoices[size_t(row)] + 1, m_npcId, 0, 0);
            g_windowMgr.DeleteWindow(window_ids::kChooseWnd);
            return;
        }
        // Reached when no row was ever shown: there is nothing to choose, so OK falls through to
        // the cancel answer.
        id = kIdCancel;
    }
    if (id != kIdCancel) return;
    // Cut to 8 bits, -1 is the 255 that stands for cancel.
    g_uiMode.SendModeMsg(mode_msgs::kNpcChoice, -1, m_npcId, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
}

void UIChooseWnd::AddEntry(const char* text) {
    // The last entry accepted finds the counter at 252 and takes it to 253, which goes out as 254;
    // later entries are dropped.
    if (!text || m_choiceCounter >= kLastChoice - 1) return;
    // Counted before the hidden test, so a hidden entry still takes its number and the choices
    // after it keep theirs.
    ++m_choiceCounter;
    if (std::strstr(text, GetMsgStr(msg_texts::kChooseHiddenText))) return;
    m_list->AddItem(ChoiceRowText(text));
    // Must go with the AddItem above: the answer uses the list's row index to read this vector.
    m_rowChoices.push_back(m_choiceCounter);
    Invalidate();
}

void UIChooseWnd::ApplyLayout(WndInfo* info) { m_info = ApplyWindowRecord(*this, info); }

std::vector<uint8_t> UIChooseWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kChooseStateOpen);
    // Saves the texts as shown. Choice numbers and hidden entries are not in the block, so
    // restored rows are numbered afresh from 1.
    for (const std::string& row : m_list->m_rows)
        AppendTagged(out, kChooseStateRow,
                     std::span(reinterpret_cast<const uint8_t*>(row.data()), row.size()));
    AppendTagged(out, kChooseStateClose);
    return out;
}

void UIChooseWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    WalkTaggedBlock(std::span(block, size), kChooseStateOpen, kChooseStateClose,
                    [this](const TaggedRecord& record) {
                        if (record.tag != kChooseStateRow) return;
                        char row[kRestoredTextBuffer];
                        CopyRecordText(record.payload, row);
                        // Going through the entry message fills the choice counter and
                        // m_rowChoices too, not just the list box.
                        SendChoiceEntry(*this, row);
                    });
    // Sent after the rows are back, and only if the talk window is open.
    if (UIWindow* say = g_windowMgr.GetWindow(window_ids::kSayDialogWnd))
        say->SendMsg(this, MsgNo(SayDialogMsg::kRemoveAnswer), 0, 0, 0, 0);
}
