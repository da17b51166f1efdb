// Releasing a dragged item over the map: a window may take it, a short-cut bar keeps a skill, and an
// inventory item is dropped, asking for the amount of a stack.
#include "game/item_drag_requests.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "game/drag_records_and_switches.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_item_requests.h"
#include "game/request_feedback.h"
#include "ui/window.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"

namespace {

// A drag released at a screen point runs through checks in a fixed order, and the first one that
// settles it returns. Stale sources are discarded, then the windows get first claim through
// ProcessDrop; what a bar started goes back to that bar, and only an inventory item can go on to
// the drop. The record in mode.Items().m_drag is shared with the handlers of kEndDrag and
// kDropDraggedItem, so a path that still needs it must leave it filled.
constexpr int kInventorySource = 1, kEquipSource = 2, kShortcutSource = 7, kQuickSlotSource = 16;
constexpr uint32_t kDropGapMs = 2000;

}  // namespace

void ReleaseDraggedItem(CGameMode& mode, const ModeMsg& m) {
    const int source = mode.Items().m_drag.m_source;
    if (source == 0) return;
    // With the last item action at 5000, a release at 6500 is 1500 ms later and is discarded
    // before any window sees it; a gap of exactly 2000 passes.
    if (source == kInventorySource &&
        (!g_clientContext.ItemLists().HasInventoryIndex(mode.Items().m_drag.m_id) ||
         mode.m_clock() - mode.Items().m_lastItemActionTime < kDropGapMs)) {
        // Only the source is cleared: 0 makes the next release return at once, while the id and
        // value keep their old contents.
        mode.Items().m_drag.m_source = 0;
        return;
    }
    if (source == kEquipSource &&
        !g_clientContext.EquipmentSets().IsEquippedIndex(mode.Items().m_drag.m_id)) {
        mode.Items().m_drag.m_source = 0;
        return;
    }
    const int x = static_cast<int>(m.a1), y = static_cast<int>(m.a2);
    if (g_windowMgr.ProcessDrop(x, y, &mode.Items().m_drag)) return;
    if (source == kShortcutSource || source == kQuickSlotSource) {
        if (mode.Items().m_drag.m_kind == 1) {
            if (UIWindow* bar = g_windowMgr.GetWindow(source == kShortcutSource ? window_ids::kShortCutWnd
                                                                                : window_ids::kQuickSlotWnd))
                bar->OnDrop(x, y, &mode.Items().m_drag);
        } else if (g_clientContext.ItemLists().HasInventoryIndex(mode.Items().m_drag.m_id)) {
            ClearChatAndLineInRed(msg_texts::kCannotMoveItemMsg);
        }
        mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
        return;
    }
    if (source == kInventorySource) {
        if (!g_windowMgr.GetWindow(window_ids::kItemWnd)) {
            ChatLineInRed(msg_texts::kCannotDropHereMsg);
            mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
            return;
        }
        if (g_clientContext.Options().m_isLockItemDrop) {
            mode.Items().m_drag.m_source = 0;
            return;
        }
    }
    // The drag ends whatever blocks the input; the red line is added only while the equipment
    // window is open.
    if (!IsInputFree(mode)) {
        mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
        if (g_windowMgr.GetWindow(window_ids::kEquipWnd))
            ClearChatAndLineInRed(msg_texts::kCloseEquipmentFirstMsg);
        return;
    }
    if (source != kInventorySource) {
        mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
        return;
    }
    if (AskConfirmPendingItem(mode)) return;
    // A stack of 5 stops here with the drag record still filled, because DropDraggedItem later
    // takes the index from it.
    if (mode.Items().m_drag.m_value != 1) {
        if (UIWindow* amount = g_windowMgr.MakeWindow(window_ids::kItemDropCntWnd)) {
            amount->SetShow(1);
            amount->SendMsg(nullptr, MsgNo(AmountWndMsg::kSetMode), 0, 0, 0, 0);
        }
        return;
    }
    // The 1 is the amount. DropDraggedItem adds the index from the record and passes both on as
    // kDropItem.
    mode.SendMsg(mode_msgs::kDropDraggedItem, 1, 0, 0, 0);
}
