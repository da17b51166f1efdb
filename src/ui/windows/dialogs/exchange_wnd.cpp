// The trade window's controls, commands, states, offers and replay block.
#include "ui/windows/dialogs/exchange_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/player_status.h"
#include "context/resource_names.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/tagged_records.h"
#include "core/text_utils.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/dialogs/exchange_msgs.h"
#include "ui/windows/dialogs/partner_code.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"

namespace {

// Runs one trade with a partner: both offers, the lock on each side, the final confirmation and a
// tagged block that carries the state into a replay. A button's command sends a mode request and
// sets a sent flag that makes a repeat do nothing. The locks themselves come back as messages, and
// these decide which buttons show and when the money field goes. The item lists are copies of the
// equipment sets' trade slots, renewed on a reload message.
constexpr int kExButtonX[3] = {3, 260, 510};
constexpr int kExButtonRise = 23, kExHidden = 120;
constexpr int kExChatWnd = 1, kExAmountPurpose = 5, kExFromInventory = 1;
// The five flags take the tags 20605 to 20609, one each in the order GetReplayState lists them, so
// a further tag must lie outside that range.
constexpr uint16_t kExOpen = 20600, kExEnd = 20601, kExName = 20602, kExNumber = 20603, kExLevel = 20604,
                   kExFlags = 20605;
constexpr size_t kExNameMax = 259;

}  // namespace

void UIExchangeWnd::OnCreate(int, int h) {
    const char* names[3] = {"btn_ok", "btn_exchange", "btn_cancel"};
    const int ids[3] = {kOkId, kExchangeId, kCancelId};
    for (int i = 0; i < 3; ++i)
        m_buttons[i] = AddBitmapButton(this, std::string("유저인터페이스\\") + names[i], ids[i],
                                       kExButtonX[i], h - kExButtonRise);
    m_moneyEdit = new UIEditCtrl;
    m_moneyEdit->Create(64, 16);
    m_moneyEdit->Move(160, 330);
    m_moneyEdit->SetMaxLength(9);
    m_moneyEdit->SetBackColor(232, 232, 232);
    m_moneyEdit->SetText("0");
    AddChild(m_moneyEdit);
    // With the focus set and the 0 selected, the first typed digit replaces it.
    g_windowMgr.SetFocusEdit(m_moneyEdit);
    m_moneyEdit->SelectAll();
    m_shotBox = new UICheckBox;
    m_shotBox->Create(48, 12);
    m_shotBox->SetBitmaps("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp");
    m_shotBox->m_id = kShotId;
    m_shotBox->Move(105, h - 19);
    AddChild(m_shotBox);
    // The flags are cleared before the buttons are placed, so a new trade starts with OK and
    // cancel in view and the exchange button hidden.
    m_ownLocked = m_partnerLocked = m_okSent = m_exchangeSent = m_cancelSent = 0;
    PlaceButtons();
}

// OK shows until the own offer is locked, exchange while both sides are locked and it has not been
// sent, cancel at all times. A hidden button is moved down by 120, from m_h - 23 to m_h + 97,
// which is below the window's bottom edge. Call it after a change to one of these flags.
void UIExchangeWnd::PlaceButtons() {
    const bool shown[3] = {!m_ownLocked, m_ownLocked && m_partnerLocked && !m_exchangeSent, true};
    for (int i = 0; i < 3; ++i)
        if (m_buttons[i]) m_buttons[i]->Move(kExButtonX[i], m_h - kExButtonRise + (shown[i] ? 0 : kExHidden));
}

// Does nothing until the own lock has arrived. When OnCommand calls it right after CommitMoney the
// field therefore normally stays, and the kOwnLocked message removes it later.
void UIExchangeWnd::DropMoneyEdit() {
    if (!m_ownLocked) return;
    if (m_moneyEdit) {
        g_windowMgr.SetFocusEdit(nullptr);
        // The edit remains a child of the window and is only moved away. The null pointer is what
        // tells the other methods that money can no longer be entered.
        m_moneyEdit->Move(129, 500);
        m_moneyEdit = nullptr;
        if (UIWindow* chat = g_windowMgr.GetWindow(kExChatWnd))
            chat->SendMsg(this, MsgNo(NewChatMsg::kFocusChat), 0, 0, 0, 0);
    }
    Invalidate();
}

int UIExchangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2); return 0;
        case kCtlScrollV: return 0;
        case kMsgReloadData: Refill(); return 0;
        // The offer is sent before the drag is ended, because it takes its id and amount from the
        // pending item. The drag is ended even when nothing is pending.
        case kMsgTakeDrop:
            if (const DragInfo* drag = g_uiDrag.PendingItem())
                g_uiMode.SendModeMsg(mode_msgs::kOfferToTrade, drag->m_id, drag->m_value, 0, 0);
            g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
            return 0;
        case MsgNo(ExchangeMsg::kPartner): {
            const auto* name = reinterpret_cast<const char*>(val1);
            m_partnerName = name ? name : "";
            m_partnerNumber = int32_t(val2);
            m_partnerLevel = int16_t(val3);
            Invalidate();
            return 0;
        }
        case MsgNo(ExchangeMsg::kOwnLocked):
        case MsgNo(ExchangeMsg::kPartnerLocked):
            (msg == MsgNo(ExchangeMsg::kOwnLocked) ? m_ownLocked : m_partnerLocked) = 1;
            // When the partner locks first this returns at once, so the player can still type an
            // amount.
            DropMoneyEdit();
            PlaceButtons();
            Invalidate();
            return 0;
        case kMsgApplyReplayState:
            // The size is checked as a signed value first; a negative one would turn into a huge
            // size_t.
            if (val1 && val2 > 0) RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIExchangeWnd::OnCommand(int id, intptr_t state) {
    switch (id) {
        case kOkId:
            if (m_okSent) return;
            // The money has to be offered before the lock request below, which closes this side's
            // offer.
            if (m_moneyEdit) {
                CommitMoney();
                DropMoneyEdit();
            }
            g_uiMode.SendModeMsg(mode_msgs::kLockTrade, 0, 0, 0, 0);
            m_okSent = 1;
            return;
        case kCancelId:
            if (m_cancelSent) return;
            g_uiMode.SendModeMsg(mode_msgs::kCancelTrade, 0, 0, 0, 0);
            m_cancelSent = 1;
            return;
        case kExchangeId:
            if (m_exchangeSent) return;
            if (m_takeScreenshot)
                g_uiMode.SendModeText(
                    mode_msgs::kScreenShot,
                    FormatCheckedMsg(GetMsgStr(msg_texts::kExShotCaptionMsg), {m_partnerName}).c_str());
            g_uiMode.SendModeMsg(mode_msgs::kConfirmTrade, 0, 0, 0, 0);
            // Set before PlaceButtons, which reads it to hide the exchange button.
            m_exchangeSent = 1;
            PlaceButtons();
            return;
        case kCommitMoneyId:
            if (!m_moneyEdit) return;
            CommitMoney();
            DropMoneyEdit();
            return;
        case kShotId: m_takeScreenshot = state != 0; return;
        default: return;
    }
}

// Sends the typed money once per window; the flag also stops a second offer when OK follows
// kCommitMoneyId while the field is still there. The amount is held between 0 and the player's
// money, then added to what is already in the trade: with 500 in hand, 800 typed counts as 500,
// and 200 already offered makes 700. The sum is built in 64 bits and capped at INT32_MAX, so it
// cannot wrap. Id 0 in the message stands for money, where an item offer carries the dragged
// item's id.
void UIExchangeWnd::CommitMoney() {
    if (!m_moneyEdit || m_moneyCommitted) return;
    m_moneyCommitted = true;
    const int64_t money = std::min<int64_t>(g_clientContext.PlayerStatus().m_money, INT32_MAX);
    const int64_t typed = std::clamp<int64_t>(ParseIntText(m_moneyEdit->GetText()), 0, money);
    const int64_t sum = typed + g_clientContext.EquipmentSets().GetExchangeAmount();
    g_uiMode.SendModeMsg(mode_msgs::kOfferToTrade, 0, intptr_t(std::min<int64_t>(sum, INT32_MAX)), 0, 0);
}

// Slots with m_num 0 are skipped, so a row is not a slot number: with slots 0 and 2 filled the
// items stand in rows 0 and 1. Pointers from ItemAt do not outlast this call.
void UIExchangeWnd::Refill() {
    const CEquipmentSets& sets = g_clientContext.EquipmentSets();
    m_ownItems.clear();
    m_partnerItems.clear();
    for (int i = 0; i < kRows; ++i) {
        if (InventoryItem own = sets.GetExchangeItem(i); own.m_num != 0) m_ownItems.push_back(own);
        if (InventoryItem other = sets.GetPartnerExchangeItem(i); other.m_num != 0)
            m_partnerItems.push_back(other);
    }
    Invalidate();
}

void UIExchangeWnd::OnDrop(int, int, DragInfo* drag) {
    // A drop is refused when there is no drag, when the own offer is locked or when the item comes
    // from elsewhere than the inventory; the drag is still ended.
    if (!drag || m_ownLocked || drag->m_source != kExFromInventory) {
        g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
        return;
    }
    // A single item needs no amount and is offered at once. For more, the amount window is opened
    // and told its purpose, and the drag is left pending.
    if (drag->m_value == 1) {
        SendMsg(this, kMsgTakeDrop, 0, 0, 0, 0);
        return;
    }
    if (!g_windowMgr.ShowWindow(window_ids::kItemDropCntWnd, 1)) return;
    if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd))
        amount->SendMsg(this, MsgNo(AmountWndMsg::kSetMode), kExAmountPurpose, 0, 0, 0);
}

// Turns a point into an item of the own or the partner's list, by the side of kPartnerColumnX it
// lies on. The borders are excluded first, and as y is then at least 20 the row cannot come out
// negative. Null means no item there; otherwise the pointer leads into the list and holds until
// the next Refill.
const InventoryItem* UIExchangeWnd::ItemAt(int x, int y) const {
    if (x <= 3 || x >= m_w - 3 || y < 20 || y >= m_h - 40) return nullptr;
    const size_t row = size_t((y - 17) / kRowHeight);
    const std::vector<InventoryItem>& list = x >= kPartnerColumnX ? m_partnerItems : m_ownItems;
    return row < list.size() ? &list[row] : nullptr;
}

void UIExchangeWnd::OnRBtnDown(int x, int y) {
    const InventoryItem* item = ItemAt(x, y);
    if (!item) return;
    if (UIWindow* description = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*description, *item, this);
}

void UIExchangeWnd::OnMouseHover(int x, int y) {
    m_lastHoverX = int16_t(x);
    const InventoryItem* item = ItemAt(x, y);
    if (!item) return;
    InventoryItem shown = *item;
    // The changed type affects only the copy that builds the name; the colour below is taken from
    // the untouched item.
    shown.m_type = 20;
    // The balloon is tied to the row and not to the mouse: y is rounded down to a whole row, so it
    // stays put while the pointer moves within one.
    int sx = x >= kPartnerColumnX ? 321 : 42, sy = kRowHeight * ((y - 17) / kRowHeight) + 4;
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(shown.GetDisplayName(), sx, sy, CResourceNames::GetItemNameColor(*item));
}

// Without a positive number the name stands alone. Otherwise the level follows, as in "Name
// Lv50", and then the letter code in brackets, which service type 6 leaves out.
std::string UIExchangeWnd::PartnerLabel() const {
    if (m_partnerNumber <= 0) return m_partnerName;
    const std::string withLevel = m_partnerName + "  Lv" + std::to_string(m_partnerLevel);
    if (g_serviceSettings.serviceType == 6) return withLevel;
    return withLevel + " (" + PartnerLetterCode(m_partnerNumber) + ")";
}

std::vector<uint8_t> UIExchangeWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kExOpen);
    // Number and level must be written before the name, because RestoreReplay sends all three to
    // the window when it meets the name record.
    AppendTaggedInt(out, kExNumber, m_partnerNumber);
    AppendTaggedInt(out, kExLevel, m_partnerLevel);
    AppendTagged(out, kExName,
                 std::span(reinterpret_cast<const uint8_t*>(m_partnerName.data()), m_partnerName.size()));
    const int32_t flags[5] = {m_ownLocked, m_partnerLocked, m_okSent, m_exchangeSent, m_cancelSent};
    for (int i = 0; i < 5; ++i) AppendTaggedInt(out, uint16_t(kExFlags + i), flags[i]);
    AppendTagged(out, kExEnd);
    return out;
}

// The flags come back through the messages that set them, so the buttons and the edit follow; a
// command whose flag is set does nothing, so nothing is sent again.
void UIExchangeWnd::RestoreReplay(const uint8_t* block, size_t size) {
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // A block that does not begin with the opening record is ignored and changes nothing.
    if (!reader.Next(record) || record.tag != kExOpen) return;
    int32_t number = 0;
    int16_t level = 0;
    while (reader.Next(record)) {
        // The subtraction is done in int, so tags below the flags give a negative value that fails
        // the range test; 20606 gives 1, the partner's lock.
        const int flag = record.tag - kExFlags;
        if (record.tag == kExNumber) {
            ReadTaggedInt(record.payload, number);
        } else if (record.tag == kExLevel) {
            ReadTaggedInt(record.payload, level);
        } else if (record.tag == kExName) {
            const std::string name(reinterpret_cast<const char*>(record.payload.data()),
                                   std::min(record.payload.size(), kExNameMax));
            // The name ends at its first zero byte, or at 259 bytes if it has none before that;
            // find then returns npos and substr keeps the whole string.
            SendText(this, MsgNo(ExchangeMsg::kPartner), name.substr(0, name.find('\0')).c_str(), number,
                     level, 0);
        } else if (flag >= 0 && flag < 5) {
            int32_t value = 0;
            ReadTaggedInt(record.payload, value);
            // Flags are only ever switched on here; a stored 0 leaves the current value as it is.
            if (value == 0) continue;
            if (flag < 2) {
                SendMsg(this, flag == 0 ? MsgNo(ExchangeMsg::kOwnLocked) : MsgNo(ExchangeMsg::kPartnerLocked),
                        0, 0, 0, 0);
                continue;
            }
            // Flags 2 to 4 map to entries 0 to 2 of both arrays, so their order must match: flag 3
            // sets m_exchangeSent and sends kExchangeId.
            int32_t* sent[3] = {&m_okSent, &m_exchangeSent, &m_cancelSent};
            const int ids[3] = {kOkId, kExchangeId, kCancelId};
            *sent[flag - 2] = 1;
            SendMsg(this, kMsgCommand, ids[flag - 2], 0, 0, 0);
        } else if (record.tag == kExEnd) {
            // The item lists are not in the block; they are read again from the equipment sets
            // once the end record is reached.
            Refill();
            return;
        }
    }
}
