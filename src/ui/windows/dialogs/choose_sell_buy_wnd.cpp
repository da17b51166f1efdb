// The buy-or-sell question: its three answers, the shop lists emptied after any of them, and the
// replay state that brings the question back.
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"
#include "core/mode_msgs.h"

#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"

namespace {

// Turns three buttons into mode messages and then removes the window. The NPC's id arrives in a
// message of its own and has to come before the answer, because buy and sell carry it. The replay
// state is an opening and a closing record without content, so restoring it starts an NPC talk,
// resets the id and removes the shop windows instead of filling anything in.
constexpr int kSellBuyShopWnds[] = {22, 23, 24};
constexpr int kSellBuyWrap = 38;
constexpr int kSellBuyTextX = 10, kSellBuyTextY = 22, kSellBuyTextMarginW = 20, kSellBuyTextMarginH = 55;
constexpr int kSellBuyButtonY = 96;
constexpr uint16_t kSellBuyStateOpen = 20850, kSellBuyStateClose = 20851;
constexpr char kSellBuyFolder[] = "유저인터페이스\\";

}  // namespace

void UIChooseSellBuyWnd::OnCreate(int w, int h) {
    const std::string folder = kSellBuyFolder;
    AddBitmapButton(this, folder + "btn_buy", kBuyId, 144, kSellBuyButtonY);
    AddBitmapButton(this, folder + "btn_sell", kSellId, 189, kSellBuyButtonY);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 234, kSellBuyButtonY);
    m_okId = kBuyId;
    m_textView = new UITextViewer;
    m_textView->Setup(kSellBuyTextX, kSellBuyTextY, w - kSellBuyTextMarginW, h - kSellBuyTextMarginH, 0);
    GetColorChip(2, 2, &m_textView->m_bgRed, &m_textView->m_bgGreen, &m_textView->m_bgBlue);
    AddChild(m_textView);
    m_textView->SendText(this, kCtlAppendText, GetMsgStr(msg_texts::kSellBuyQuestionMsg), kSellBuyWrap, 0, 0);
}

void UIChooseSellBuyWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kSellBuyFolder) + "win_msgbox.bmp").c_str()), 0);
}

int UIChooseSellBuyWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case MsgNo(NpcWindowMsg::kSetNpc): m_npcId = uint32_t(val1); return 0;
        case kMsgApplyReplayState:
            // The size is tested while still signed: a negative one cast to size_t would become a
            // huge length.
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIChooseSellBuyWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    // Recorded before the id is examined, so ids that the switch ignores are recorded as well.
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    switch (id) {
        case kBuyId: g_uiMode.SendModeMsg(mode_msgs::kChooseBuy, m_npcId, 0, 0, 0); break;
        case kSellId: g_uiMode.SendModeMsg(mode_msgs::kChooseSell, m_npcId, 0, 0, 0); break;
        case kIdCancel: g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0); break;
        // An unknown id must not reach the lines below, which would close the question and empty
        // the shop lists without an answer.
        default: return;
    }
    // The answer has gone out with m_npcId by now; after the delete just the global context is
    // used, no member of this window.
    g_windowMgr.DeleteWindow(window_ids::kChooseSellBuyWnd);
    g_clientContext.ItemLists().ClearShopLists();
}

std::vector<uint8_t> UIChooseSellBuyWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kSellBuyStateOpen);
    AppendTagged(out, kSellBuyStateClose);
    return out;
}

// A block cut before its closing record brings nothing back.
void UIChooseSellBuyWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // An empty block, or one that starts with another tag, is dropped before anything is changed.
    if (!reader.Next(record) || record.tag != kSellBuyStateOpen) return;
    // Looks ahead for the closing record and skips what lies between, so the windows are touched
    // only once the block has proved complete.
    while (reader.Next(record)) {
        if (record.tag != kSellBuyStateClose) continue;
        g_uiMode.BeginNpcTalk();
        // The saved records carry no NPC id, so the id goes back to 0 through the same message
        // that normally sets it.
        SendMsg(this, MsgNo(NpcWindowMsg::kSetNpc), 0, 0, 0, 0);
        for (int id : kSellBuyShopWnds) g_windowMgr.DeleteWindow(id);
        return;
    }
}
