// The item choice lists: their controls, the answer of ok and cancel, and their replay blocks.
#include "ui/windows/items/item_choice_list_wnds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/tagged_records.h"
#include "data/inventory_item.h"
#include "platform/le_bytes.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/list_box.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_pick_list_msgs.h"
#include "ui/windows/items/make_target_msgs.h"
#include "ui/windows/items/make_target_wnds.h"

namespace {

// Lists candidate items by name and turns ok or cancel into one answer. Candidates come in by
// message or from a replay block, and both ways end in the subclass's AddCandidate, which calls
// AddLine. The rows of the list box, m_itemIds and a subclass's own vectors run in parallel, so a
// row number indexes them alike and they must grow together. OnCommand picks between Answer and
// Refuse and then deletes the window, while GetReplayState writes the block that
// kMsgApplyReplayState reads back.
constexpr int kRepairTitle = 812, kRefineTitle = 910, kMakeListTitle = 425;
// Each value is the first of three tags in a row: the repair list opens its block with 22150,
// closes it with 22151 and marks a line with 22152. A new list needs three free numbers.
constexpr uint16_t kRepairState = 22150, kRefineState = 22200, kMakeListState = 22050;
constexpr size_t kRefineRecordSize = 8, kMakeListRecordSize = 4;
constexpr char kChoiceButtons[] = "유저인터페이스\\";
// Jobs whose crafting takes no extra materials.
constexpr int kDirectMakeJobs[] = {4054, 4060, 4096};

// Each value takes four bytes in the order given, so an id and an index make the 8 bytes of
// kRefineRecordSize.
std::vector<uint8_t> U32Record(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (const int32_t value : values) AppendU32(out, uint32_t(value));
    return out;
}

// The cast back to signed restores negative values that U32Record wrote as unsigned.
int32_t S32In(std::span<const uint8_t> payload, size_t at) {
    return int32_t(TaggedU32(payload.subspan(at), 0));
}

}  // namespace

// Must run before any candidate or command arrives, since AddLine and OnCommand use m_list without
// a null test.
void UIItemChoiceListWnd::OnCreate(int w, int h) {
    m_list = new UIListBox;
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->Create(12, 22, w - 24, h - 55, 0);
    // The list has the ok button's id, so a command sent under that id is handled as ok.
    m_list->m_id = kIdOk;
    m_list->ClearItems();
    AddChild(m_list);
    AddBitmapButton(this, std::string(kChoiceButtons) + "btn_ok", kIdOk, w - 91, h - 24);
    AddBitmapButton(this, std::string(kChoiceButtons) + "btn_cancel", kIdCancel, w - 46, h - 24);
    m_okId = kIdOk;
}

void UIItemChoiceListWnd::OnDraw() {
    DrawBody(DrawTitleBar(1, GetMsgStr(m_titleMsg), 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
}

int UIItemChoiceListWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                 intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val4); return 0;
        case kMsgArrowUp:
        case kMsgArrowDown: return m_list->SendMsg(this, msg, 0, 0, 0, 0);
        case MsgNo(ItemPickListMsg::kAdd):
            AddCandidate(val1, val2);
            Invalidate();
            return 0;
        case kMsgApplyReplayState:
            if (!val1 || val2 <= 0) return 0;
            // val1 is the address of the block and val2 its length in bytes. Only line records are
            // acted on, and their lines go behind those already listed, as nothing is cleared
            // first.
            WalkTaggedBlock(std::span(reinterpret_cast<const uint8_t*>(val1), size_t(val2)), m_stateTag,
                            uint16_t(m_stateTag + 1), [this](const TaggedRecord& record) {
                                if (record.tag == m_stateTag + 2) RestoreLine(record.payload);
                            });
            Invalidate();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemChoiceListWnd::OnCommand(int id, intptr_t val4) {
    if (id != kIdOk && id != kIdCancel) return;
    // The selection is recorded before it is acted on; in playback it comes back as val4.
    RecordUIEvent(id, 0, 0, m_list->m_selected);
    const int windowId = m_id;
    if (id == kIdCancel) {
        Refuse(true);
        g_windowMgr.DeleteWindow(windowId);
        return;
    }
    // In playback the recorded row replaces the live selection. A row this list does not have
    // becomes -1, which counts as no selection below.
    if (g_uiReplay.IsReplayPlayback())
        m_list->m_selected = val4 >= 0 && val4 < m_list->RowCount() ? int32_t(val4) : -1;
    // Tested before the selection, because an empty list has no row to choose and ok could
    // otherwise never close the window.
    if (m_itemIds.empty()) {
        Refuse(false);
        g_windowMgr.DeleteWindow(windowId);
        return;
    }
    const int line = m_list->m_selected;
    // Ok without a selected line sends nothing and leaves the window open.
    if (line < 0 || size_t(line) >= m_itemIds.size()) return;
    // The answer is sent while the window still exists, since Answer reads its vectors and its
    // position. Deleting comes last.
    Answer(size_t(line));
    g_windowMgr.DeleteWindow(windowId);
}

// Two lines of the refining list give the tags 22200, 22202, 22202, 22201. The lines keep their
// order, so a recorded selection still means the same row after a restore.
std::vector<uint8_t> UIItemChoiceListWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, m_stateTag);
    for (size_t line = 0; line < m_itemIds.size(); ++line)
        AppendTagged(out, uint16_t(m_stateTag + 2), LineRecord(line));
    AppendTagged(out, uint16_t(m_stateTag + 1));
    return out;
}

void UIItemChoiceListWnd::AddLine(int32_t itemId) {
    InventoryItem item;
    item.SetItemId(itemId);
    // The record exists only to produce the name; the flag makes it the identified one.
    item.m_isIdentified = 1;
    m_itemIds.push_back(itemId);
    m_list->AddItem(item.GetDisplayName());
}

UIItemRepairWnd::UIItemRepairWnd() : UIItemChoiceListWnd(kRepairTitle, kRepairState) {}

void UIItemRepairWnd::AddCandidate(intptr_t val1, intptr_t) {
    if (!val1) return;
    // The 13 bytes are copied, so the sender's buffer is free after the call. All 13 must be
    // readable at val1.
    std::array<uint8_t, kRepairRecordSize> record;
    std::memcpy(record.data(), reinterpret_cast<const uint8_t*>(val1), record.size());
    m_records.push_back(record);
    // The first two bytes are the index and the next two the item id, low byte first: 05 00 B1 04
    // is index 5 and item 1201.
    m_indexes.push_back(record[0] | record[1] << 8);
    AddLine(record[2] | record[3] << 8);
}

// The line's index finds its record: two lines of one item id are told apart by it.
void UIItemRepairWnd::Answer(size_t line) {
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&](const auto& record) {
        return (record[0] | record[1] << 8) == m_indexes[line];
    });
    if (found != m_records.end())
        g_uiMode.SendModeMsg(mode_msgs::kRepairItem, reinterpret_cast<intptr_t>(found->data()), 0, 0, 0);
}

// Cancel and ok on an empty list answer alike, with -1 in place of the record's address.
void UIItemRepairWnd::Refuse(bool) { g_uiMode.SendModeMsg(mode_msgs::kRepairItem, -1, 0, 0, 0); }

std::vector<uint8_t> UIItemRepairWnd::LineRecord(size_t line) const {
    return {m_records[line].begin(), m_records[line].end()};
}

void UIItemRepairWnd::RestoreLine(std::span<const uint8_t> payload) {
    // The size is tested here because AddCandidate copies 13 bytes without knowing the payload's
    // length.
    if (payload.size() >= kRepairRecordSize) AddCandidate(reinterpret_cast<intptr_t>(payload.data()), 0);
}

UIWeaponRefineWnd::UIWeaponRefineWnd() : UIItemChoiceListWnd(kRefineTitle, kRefineState) {}

void UIWeaponRefineWnd::AddCandidate(intptr_t val1, intptr_t val2) {
    m_indexes.push_back(int32_t(val2));
    AddLine(int32_t(val1));
}

void UIWeaponRefineWnd::Answer(size_t line) {
    // Sends the index and not the item id, so two weapons with the same id stay distinct.
    g_uiMode.SendModeMsg(mode_msgs::kRefineItem, m_indexes[line], 0, 0, 0);
}

void UIWeaponRefineWnd::Refuse(bool) { g_uiMode.SendModeMsg(mode_msgs::kRefineItem, -1, 0, 0, 0); }

std::vector<uint8_t> UIWeaponRefineWnd::LineRecord(size_t line) const {
    // The order must match RestoreLine, which reads the id at offset 0 and the index at offset 4.
    return U32Record({m_itemIds[line], m_indexes[line]});
}

void UIWeaponRefineWnd::RestoreLine(std::span<const uint8_t> payload) {
    if (payload.size() >= kRefineRecordSize) AddCandidate(S32In(payload, 0), S32In(payload, 4));
}

UIMakeTargetListWnd::UIMakeTargetListWnd() : UIItemChoiceListWnd(kMakeListTitle, kMakeListState) {}

void UIMakeTargetListWnd::AddCandidate(intptr_t val1, intptr_t) { AddLine(int32_t(val1)); }

void UIMakeTargetListWnd::Answer(size_t line) {
    const int32_t target = m_itemIds[line];
    const int job = g_clientContext.PlayerStatus().GetJob();
    // For the listed jobs the request goes out at once with no materials; for other jobs a second
    // window takes over the choice.
    if (std::ranges::find(kDirectMakeJobs, job) != std::end(kDirectMakeJobs)) {
        SendMakeRequest(target, nullptr);
        return;
    }
    UIWindow* process = g_windowMgr.MakeWindow(window_ids::kMakeTargetProcessWnd);
    if (!process) return;
    process->SendMsg(this, MsgNo(MakeTargetMsg::kTarget), target, 0, 0, 0);
    // The next window opens where this one stands, so this must happen before OnCommand deletes
    // the list.
    process->Move(m_x, m_y);
}

void UIMakeTargetListWnd::Refuse(bool cancelled) {
    // A target of 0 stands for making nothing.
    if (cancelled) SendMakeRequest(0, nullptr);
}

std::vector<uint8_t> UIMakeTargetListWnd::LineRecord(size_t line) const {
    return U32Record({m_itemIds[line]});
}

void UIMakeTargetListWnd::RestoreLine(std::span<const uint8_t> payload) {
    if (payload.size() >= kMakeListRecordSize) AddCandidate(S32In(payload, 0), 0);
}
