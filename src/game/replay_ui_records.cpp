// The recorded window events of a replay (packet 2222) played back: the window manager applies
// its own records, the game mode repeats the drops, texts, skill use and navigation it recorded.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/navigation.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "data/item_tables.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_chat.h"
#include "game/mode_chat_rooms.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "game/replay_hook_steps.h"
#include "net/packet_fields.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/replay_ui_records.h"
#include "ui/shop_check_flag.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"

namespace {

// Plays recorded window events back into the live client. OnServerWindowMsg checks the head, cuts
// the record to its stated length and picks a helper by kind. Some helpers let ApplyUIRecord do
// the work and may go on from the UIRecordPlayback it fills; others read fixed offsets themselves
// and set the mode's state or send a message. The head check covers six bytes only, so a helper
// that reads further must test the size itself. ReplayItemDrop also asks IsReplayDropAllowed which
// window may drop onto which.
constexpr size_t kReplayedUIRecordHead = 6;
// 904, 905 and 906 are the kinds written by RecordServerWindowAnswer, RecordSkillUse and
// RecordWhisper, and must stay equal to the numbers there.
enum ReplayRecordKind : uint16_t {
    kReplayedTradeAmountRecord = 903,
    kReplayedChatRoomRecord = 904,
    kReplayedModeMsgRecord = 905,
    kReplayedWhisperRecord = 906,
    kReplayedNaviCommandRecord = 908,
    kReplayedNavigationRecord = 910,
};
// The smallest whole record of each layout the mode reads itself.
constexpr size_t kReplayedTradeAmountSize = 10, kReplayedChatRoomHead = 30, kReplayedModeMsgSize = 22,
                 kReplayedWhisperSize = 254, kReplayedNaviCommandHead = 18, kReplayedNavigationSize = 54;
constexpr size_t kReplayedChatRoomTextBuffer = 200;
// One more than the 24 and 222 characters the recorder writes, for a closing zero. With the head
// of 6 they add up to the 254 of the whole record.
constexpr size_t kReplayedWhisperNameField = 25, kReplayedWhisperTextField = 223;
constexpr size_t kReplayedNaviTargetField = 30;
// The navigation window reads its data as texts: it gets the record's rest with zeros after it.
constexpr size_t kReplayedNaviDataPadding = 256;
// Longer shop titles are cut to this many bytes.
constexpr size_t kReplayedShopTitleKept = 79;

// The only mode message the recorder writes: skill use of the companion skill 10000.
constexpr int kReplayedCompanionSkill = 10000;
// Items of this type are looked up in the card table, others in the item table.
constexpr int32_t kReplayedCardItemType = 6;

// Up to the first zero byte of a buffer of the field's size, the bytes past the record zero.
std::string ReplayRecordText(std::span<const uint8_t> record, size_t at, size_t declared, size_t field) {
    // Three limits apply: the stated length, the field less one byte for the closing zero, and the
    // end of the record. A title stated as 300 long in a field of 200 keeps at most 199 bytes.
    // Limiting by the record's size also keeps first() within the span.
    return TextAt(record.first(std::min(record.size(), at + std::min(declared, field - 1))), at, field);
}

// The drop's test is made for value-1 drags only onto the shop and purchase lists, and only for
// item kinds below 4 or 7.
bool TestsReplayDrop(int32_t window, const DragInfo& drag) {
    // Drags of another value are tested whatever their window and item kind.
    if (drag.m_value != 1) return true;
    return (window == 22 || window == 23 || window == 44) && (drag.m_itemType < 4 || drag.m_itemType == 7);
}

void CopyDragRecord(CGameMode& mode, const DragInfo& drag) { mode.Items().m_drag = drag; }

// Record 901: the recorded drop made again where the drop test allows it.
void ReplayItemDrop(CGameMode& mode, std::span<const uint8_t> record) {
    // Goes on only if the window manager took the record and found a drop in it; otherwise the
    // mode's drag stays untouched.
    UIRecordPlayback drop;
    if (!g_windowMgr.ApplyUIRecord(record, &drop) || drop.kind != kUIRecordItemDrop) return;
    // Must come before the test and OnDrop: both work on the mode's own copy of the drag, and the
    // window is given a pointer to it.
    CopyDragRecord(mode, drop.drag);
    // When no test is due, m_dropAllowed keeps the value it had before this record.
    if (TestsReplayDrop(drop.windowId, mode.Items().m_drag))
        mode.Items().m_dropAllowed = IsReplayDropAllowed(drop.windowId, mode.Items().m_drag.m_source) ? 1 : 0;
    // A target window that is not open gets no drop, yet the steps after it still run.
    if (UIWindow* window = g_windowMgr.GetWindow(drop.windowId))
        window->OnDrop(drop.x, drop.y, &mode.Items().m_drag);
    // For these two windows the flag is cleared after the drop, which also skips the amount window
    // below.
    if (drop.windowId == 36 || drop.windowId == 159) mode.Items().m_dropAllowed = 0;
    if (mode.Items().m_dropAllowed == 1)
        if (UIWindow* amount = g_windowMgr.GetWindow(window_ids::kItemDropCntWnd)) {
            // The drag's name is read as an item number in text: "501" gives 501, and a text that
            // does not start with a number gives 0.
            const int32_t itemId = std::atoi(mode.Items().m_drag.m_name.c_str());
            const void* entry = mode.Items().m_drag.m_itemType == kReplayedCardItemType
                                    ? static_cast<const void*>(&GetCardTableEntry(itemId))
                                    : static_cast<const void*>(&LookupItemTableEntry(itemId));
            amount->SendMsg(nullptr, MsgNo(AmountWndMsg::kSetName), reinterpret_cast<intptr_t>(entry), 0, 0,
                            0);
        }
    // Sent whether or not the drop was allowed, so a replayed drag does not stay open.
    mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void ReplayWindowCommand(std::span<const uint8_t> record) { g_windowMgr.ApplyUIRecord(record, nullptr); }

void ReplayWindowState(std::span<const uint8_t> record) { g_windowMgr.ApplyUIRecord(record, nullptr); }

void StoreServerWindowTexts(CGameMode& mode, std::span<const uint8_t> record) {
    if (record.size() < kReplayedChatRoomHead) return;
    // A negative length would turn into a huge size_t in the casts below, so it counts as 0.
    const int32_t titleLength = std::max(S32At(record, 6), 0),
                  passwordLength = std::max(S32At(record, 10), 0);
    // The password's place follows the title's stated length, not the part of it that is kept.
    // With a stated title of 300 it is read from 330, although only 199 bytes of the title are
    // stored.
    const size_t passwordAt = kReplayedChatRoomHead + static_cast<size_t>(titleLength);
    mode.ChatRooms().m_chatRoomTitle = ReplayRecordText(
        record, kReplayedChatRoomHead, static_cast<size_t>(titleLength), kReplayedChatRoomTextBuffer);
    mode.ChatRooms().m_chatRoomPassword = ReplayRecordText(
        record, passwordAt, static_cast<size_t>(passwordLength), kReplayedChatRoomTextBuffer);
    for (size_t i = 0; i < 4; ++i) mode.ChatRooms().m_chatRoomValues[i] = S32At(record, 14 + 4 * i);
}

void ReplayModeMessage(CGameMode& mode, std::span<const uint8_t> record) {
    // A file could name any message, many of which take pointers: only the recorder's one runs.
    if (record.size() < kReplayedModeMsgSize || S32At(record, 6) != mode_msgs::kUseSkillOnActor ||
        S32At(record, 10) != kReplayedCompanionSkill)
        return;
    // Offsets 14 and 18 hold the a3 and a4 that RecordSkillUse wrote; message and skill come from
    // the constants just compared.
    mode.SendMsg(mode_msgs::kUseSkillOnActor, kReplayedCompanionSkill, S32At(record, 14), S32At(record, 18),
                 0);
    // Follows the skill use, so that playback does not stay in targeting.
    mode.SendMsg(mode_msgs::kLeaveTargeting, 0, 0, 0, 0);
}

// Only sets the last whisper's name and text in the mode; no message is sent from here. A record
// shorter than the full 254 bytes changes neither.
void ReplayWhisperTexts(CGameMode& mode, std::span<const uint8_t> record) {
    if (record.size() < kReplayedWhisperSize) return;
    mode.Chat().m_lastWhisperName = TextAt(record, 6, kReplayedWhisperNameField);
    mode.Chat().m_lastWhisperText = TextAt(record, 6 + kReplayedWhisperNameField, kReplayedWhisperTextField);
}

void ReplayWindowText(std::span<const uint8_t> record) {
    UIRecordPlayback text;
    if (!g_windowMgr.ApplyUIRecord(record, &text) || text.kind != kUIRecordText) return;
    // Of the texts played back, only those of the two shop making windows also become the shop
    // title in the client context.
    if (text.windowId == window_ids::kMerchantShopMakeWnd || text.windowId == window_ids::kBuyingStoreMakeWnd)
        g_clientContext.ItemLists().m_shopTitle = text.text.substr(0, kReplayedShopTitleKept);
}

void ReplayNavigationCommand(std::span<const uint8_t> record) {
    // The head holds the window id at 6, the message at 10 and its value at 14, with data from 18.
    // Any other window id is refused, so a record cannot send messages to other windows this way.
    if (record.size() < kReplayedNaviCommandHead || S32At(record, 6) != window_ids::kNavigationWnd) return;
    UIWindow* navigation = g_windowMgr.GetWindow(window_ids::kNavigationWnd);
    if (!navigation) return;
    // The data is copied so that zeros can follow it: a record of just 18 bytes still gives the
    // window 256 of them. The buffer ends with this function, so the pointer sent is good only
    // during the call.
    std::vector<uint8_t> data(record.begin() + kReplayedNaviCommandHead, record.end());
    data.resize(data.size() + kReplayedNaviDataPadding, 0);
    navigation->SendMsg(nullptr, S32At(record, 10), S32At(record, 14),
                        reinterpret_cast<intptr_t>(data.data()), 0, 0);
}

void ReplayNavigation(std::span<const uint8_t> record) {
    if (record.size() < kReplayedNavigationSize) return;
    NaviStartInfo info;
    // The map name's 30 bytes run from 6 to 36, where the kind begins; the last field, at 50, ends
    // at the required 54.
    info.m_mapName = TextAt(record, 6, kReplayedNaviTargetField);
    info.m_kind = S32At(record, 36);
    info.m_options = U8At(record, 40);
    info.m_noWindow = U8At(record, 41);
    info.m_x = S32At(record, 42);
    info.m_y = S32At(record, 46);
    info.m_id = S32At(record, 50);
    g_naviMgrObject.Object().StartNavigation(std::move(info));
}

}  // namespace

void OnServerWindowMsg(HandlerContext& ctx, Packet packet) {
    CGameMode& mode = ctx.mode;
    if (packet.size() < kReplayedUIRecordHead) return;
    const uint16_t kind = U16At(packet, 2), length = U16At(packet, 4);
    // The stated length rules, not the packet's size: 40 in a packet of 60 leaves the last 20
    // bytes unread. A length below the head or beyond the packet drops the record.
    if (length < kReplayedUIRecordHead || length > packet.size()) return;
    const std::span<const uint8_t> record = packet.first(length);
    switch (kind) {
        case kUIRecordCommand: ReplayWindowCommand(record); break;
        case kUIRecordItemDrop: ReplayItemDrop(mode, record); break;
        case kUIRecordEditTexts: ReplayWindowState(record); break;
        case kReplayedTradeAmountRecord:
            if (record.size() >= kReplayedTradeAmountSize) mode.Trade().m_lastTradeAmount = U32At(record, 6);
            break;
        case kReplayedChatRoomRecord: StoreServerWindowTexts(mode, record); break;
        case kReplayedModeMsgRecord: ReplayModeMessage(mode, record); break;
        case kReplayedWhisperRecord: ReplayWhisperTexts(mode, record); break;
        case kUIRecordText: ReplayWindowText(record); break;
        case kReplayedNaviCommandRecord: ReplayNavigationCommand(record); break;
        case kUIRecordOpen: ctx.windows.ApplyUIRecord(record, nullptr); break;
        case kReplayedNavigationRecord: ReplayNavigation(record); break;
        // Unknown kinds are passed over without effect.
        default: break;
    }
}

PacketRows ServerWindowMsgPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x8ae, OnServerWindowMsg},
    };
    return kRows;
}

// A target that is not in the table, or a source not listed for it, is refused.
bool IsReplayDropAllowed(int targetWindow, int sourceWindow) {
    struct DropRow {
        int target;
        int sources[2];
        bool refusedByShopCheckBox;
    };
    // Each target has one row; one with a single source names it twice. The last column refuses
    // the drop while the shop check box flag is set: source 4 onto 22 is allowed only with the
    // flag clear, onto 160 either way.
    static constexpr DropRow kRows[] = {
        {8, {6, 9}, false},    {22, {4, 5}, true},     {160, {4, 5}, false},   {23, {3, 3}, true},
        {24, {3, 3}, true},    {161, {3, 3}, false},   {31, {1, 1}, false},    {33, {9, 1}, false},
        {40, {1, 6}, false},   {41, {11, 11}, false},  {42, {10, 10}, false},  {43, {13, 13}, false},
        {44, {12, 20}, false}, {178, {12, 20}, false}, {175, {19, 19}, false}, {184, {6, 4}, false},
    };
    for (const DropRow& row : kRows)
        if (row.target == targetWindow && (row.sources[0] == sourceWindow || row.sources[1] == sourceWindow))
            return !(row.refusedByShopCheckBox && g_shopCheckBoxFlag);
    return false;
}
