// The interface records of replays: the writers of the command, drop, text and open records, the
// record applied in playback, the hot keys playback allows and the layout it starts from.
#include "ui/replay_ui_records.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "context/window_ids.h"
#include "core/byte_reader.h"
#include "ui/frame_wnd.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kUIRecordTimed = 42;
// The header: id, sub-kind, length and window id; the body follows it.
constexpr size_t kUIRecordTextSize = 100, kUIRecordBodyAt = 10, kUIRecordMaxSize = 4096;
// Each size is the end of the last field written: 22 + 4 for a command, 371 + 1 for a drop, 14 +
// 100 for a text and 6 + 4 for an open record. Playback refuses any other length, so a new field
// means changing the writer, the reader and the size together.
constexpr size_t kCommandSize = 26, kItemDropSize = 372, kTextSize = 114, kOpenSize = 10;

// One record in a zeroed buffer of its full size, written field by field.
class UIRecordWriter {
public:
    // The size is also stored as the 16-bit length, so it must stay below 65536. The Put methods
    // do not check their offsets against it.
    UIRecordWriter(uint16_t kind, size_t size) : m_bytes(size, 0) {
        Put16(0, kUIRecordPacketId);
        Put16(2, kind);
        Put16(4, uint16_t(size));
    }
    void Put8(size_t at, uint8_t value) { m_bytes[at] = value; }
    void Put16(size_t at, uint16_t value) {
        m_bytes[at] = uint8_t(value);
        m_bytes[at + 1] = uint8_t(value >> 8);
    }
    void Put32(size_t at, int32_t value) {
        // The cast to unsigned makes the shifts fill with zeros whatever the sign: -2 is written
        // as FE FF FF FF.
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = uint8_t(uint32_t(value) >> (8 * i));
    }
    // At most 100 bytes, not terminated when full.
    void PutText(size_t at, const std::string& text) {
        std::memcpy(&m_bytes[at], text.data(), std::min(text.size(), kUIRecordTextSize));
    }
    void Send() { g_uiReplay.RecordPacket(m_bytes.data(), int(m_bytes.size()), kUIRecordTimed); }

private:
    std::vector<uint8_t> m_bytes;
};

// A 100-byte text field: up to its first zero byte, all 100 bytes when it has none.
std::string UIRecordReadText(ByteReader& reader) {
    // Takes all 100 bytes however short the text is, so that the next read starts at the next
    // field.
    const uint8_t* field = reader.Take(kUIRecordTextSize);
    if (!field) return {};
    const auto* end = static_cast<const uint8_t*>(std::memchr(field, 0, kUIRecordTextSize));
    return std::string(reinterpret_cast<const char*>(field), end ? size_t(end - field) : kUIRecordTextSize);
}

// Reads the fields in the order RecordItemDrop writes them from offset 18 on, so x and y must
// already have been read. The eight numbers end at 50, the flag is there, the texts start at 51,
// 151 and 251, the level is at 351, the cards at 355 and the kind at 371.
void UIRecordReadDrag(ByteReader& reader, DragInfo& drag) {
    for (int32_t* field : {&drag.m_source, &drag.m_id, &drag.m_itemWords[0], &drag.m_itemWords[1],
                           &drag.m_value, &drag.m_value2, &drag.m_itemType, &drag.m_refine})
        *field = reader.I32();
    drag.m_isIdentified = reader.U8();
    drag.m_picture = UIRecordReadText(reader);
    drag.m_name = UIRecordReadText(reader);
    drag.m_secondName = UIRecordReadText(reader);
    drag.m_level = reader.I32();
    for (int32_t& card : drag.m_cards) card = reader.I32();
    drag.m_kind = reader.U8();
}

// The fixed size of a sub-kind; 0 for the variable edit-text record and for unknown kinds.
size_t UIRecordFixedSize(int kind) {
    switch (kind) {
        case kUIRecordCommand: return kCommandSize;
        case kUIRecordItemDrop: return kItemDropSize;
        case kUIRecordText: return kTextSize;
        case kUIRecordOpen: return kOpenSize;
        default: return 0;
    }
}

}  // namespace

void UIFrameWnd::RecordUIEvent(int command, int value2, int value3, int value4) {
    if (!g_uiReplay.IsReplayRecording()) return;
    UIRecordWriter record(kUIRecordCommand, kCommandSize);
    // The window id sits at offset 6 in each sub-kind, where ApplyUIRecord reads it before it
    // looks at the body.
    record.Put32(6, m_id);
    record.Put32(10, command);
    record.Put32(14, value2);
    record.Put32(18, value3);
    record.Put32(22, value4);
    record.Send();
}

void UIFrameWnd::RecordUIText(int value, const char* text) {
    if (!g_uiReplay.IsReplayRecording()) return;
    UIRecordWriter record(kUIRecordText, kTextSize);
    record.Put32(6, m_id);
    record.Put32(10, value);
    // A null text is recorded as an empty one, which leaves the 100 bytes zero.
    record.PutText(14, text ? text : "");
    record.Send();
}

// Records a drop under this window's id, or under windowId when that is not -1. The item-recording
// flag is looked up for this window in either case.
void UIWindow::RecordItemDrop(int x, int y, const DragInfo* drag, int windowId) {
    if (!drag || !g_uiReplay.IsReplayRecording() || !g_windowMgr.GetWndFlag(kFlagRecordItems, m_id)) return;
    UIRecordWriter record(kUIRecordItemDrop, kItemDropSize);
    record.Put32(6, windowId == -1 ? m_id : windowId);
    record.Put32(10, x);
    record.Put32(14, y);
    const int32_t fields[] = {drag->m_source, drag->m_id,     drag->m_itemWords[0], drag->m_itemWords[1],
                              drag->m_value,  drag->m_value2, drag->m_itemType,     drag->m_refine};
    // Fills offsets 18 to 49: the last of the eight fields starts at 18 + 4 * 7 = 46.
    for (size_t i = 0; i < std::size(fields); ++i) record.Put32(18 + 4 * i, fields[i]);
    record.Put8(50, drag->m_isIdentified);
    record.PutText(51, drag->m_picture);
    record.PutText(151, drag->m_name);
    record.PutText(251, drag->m_secondName);
    record.Put32(351, drag->m_level);
    for (size_t i = 0; i < 4; ++i) record.Put32(355 + 4 * i, drag->m_cards[i]);
    record.Put8(371, uint8_t(drag->m_kind));
    record.Send();
}

// The value takes the place of the window id and there is no body. In playback it is what
// MakeWindow is given, so a value outside 0 to kWindowIdCount - 1 is refused there.
void UIWindowMgr::RecordUIValue(int value) {
    if (!g_uiReplay.IsReplayRecording()) return;
    UIRecordWriter record(kUIRecordOpen, kOpenSize);
    record.Put32(6, value);
    record.Send();
}

// Checks one record and applies it. False means it was refused; true does not promise an effect,
// since a command or edit-text record for a window that is not there still counts as handled.
// playback may be null, and is written only once the checks have passed.
bool UIWindowMgr::ApplyUIRecord(std::span<const uint8_t> bytes, UIRecordPlayback* playback) {
    ByteReader reader(bytes.data(), bytes.size());
    const uint16_t id = reader.U16(), kind = reader.U16(), length = reader.U16();
    const int32_t windowId = reader.I32();
    const size_t fixed = UIRecordFixedSize(kind);
    // The length must hold the header, fit the bytes and the sub-kind; the window id must name a window.
    if (!reader.Ok() || id != kUIRecordPacketId || length < kUIRecordBodyAt || length > bytes.size())
        return false;
    // Sub-kinds of fixed size must match exactly: a command of 26 bytes passes, one of 30 does
    // not. Of the rest, only edit texts pass, with a length from 10 to 4096.
    if (fixed ? length != fixed : kind != kUIRecordEditTexts || length > kUIRecordMaxSize) return false;
    if (windowId < 0 || windowId >= kWindowIdCount) return false;
    // Cut by the record's own length, so bytes that follow it in the buffer never reach the body.
    const std::span<const uint8_t> bodyBytes = bytes.subspan(kUIRecordBodyAt, length - kUIRecordBodyAt);
    ByteReader body(bodyBytes.data(), bodyBytes.size());
    if (playback) {
        playback->kind = kind;
        playback->windowId = windowId;
    }
    switch (kind) {
        case kUIRecordCommand: {
            int32_t command = body.I32();
            const int32_t v2 = body.I32(), v3 = body.I32(), v4 = body.I32();
            // The shop set-up windows' OK was the shop's opening, which playback must not repeat.
            if (command == kIdOk && windowId == window_ids::kMerchantShopMakeWnd) command = kIdCancel;
            // Counts as handled without the window being told, whereas the merchant shop's OK is
            // passed on as a cancel.
            if (command == kIdOk && windowId == window_ids::kBuyingStoreMakeWnd) return true;
            if (UIWindow* window = GetWindow(windowId))
                window->SendMsg(nullptr, kMsgCommand, command, v2, v3, v4);
            return true;
        }
        case kUIRecordEditTexts:
            if (UIWindow* window = GetWindow(windowId))
                window->RestoreEditTexts(bodyBytes.data(), bodyBytes.size());
            return true;
        case kUIRecordOpen: MakeWindow(windowId); return true;
        case kUIRecordItemDrop:
            if (playback) {
                playback->x = body.I32();
                playback->y = body.I32();
                UIRecordReadDrag(body, playback->drag);
            }
            return true;
        case kUIRecordText:
            // Steps over the value RecordUIText put before the text.
            body.I32();
            if (playback &&
                (windowId == window_ids::kMerchantShopMakeWnd || windowId == window_ids::kBuyingStoreMakeWnd))
                playback->text = UIRecordReadText(body);
            return true;
    }
    return false;
}

// The first rule whose range holds the key decides. Key 123 falls in 122 to 124 and is allowed
// when option byte 1 is not 0; key 110 falls in none and is refused.
bool UIWindowMgr::IsHotKeyAllowedInReplay(int hotKeyId) const {
    // clang-format off
    struct Rule { int first, last, optionByte; };  // byte -1: always allowed
    static constexpr Rule kRules[] = {
        {103, 103, -1}, {108, 108, -1}, {113, 113, -1}, {115, 115, -1}, {120, 120, -1}, {139, 141, -1},
        {100, 100, 0},  {101, 101, 1},  {122, 124, 1},  {107, 107, 2},  {109, 109, 2},  {102, 102, 3},
        {104, 105, 5},  {118, 119, 6},  {117, 117, 7},
    };
    // clang-format on
    for (const Rule& rule : kRules) {
        if (hotKeyId < rule.first || hotKeyId > rule.last) continue;
        return rule.optionByte < 0 || g_uiReplay.ReplayOptionByte(rule.optionByte) != 0;
    }
    return false;
}

// Changes only the saved layout in m_rectInfo, not windows already open. KeepLayoutForReplay has
// to come first if the player's own values are to be put back later.
void UIWindowMgr::ApplyReplayWindowState(int shortcutShow, int chatShow) {
    for (const char* record :
         {"EQUIPWNDINFO", "STATUSWNDINFO", "QUESTWNDINFO", "ITEMWNDINFO", "MESSENGERGROUPWNDINFO",
          "SKILLLISTWNDINFO", "OPTIONWNDINFO", "SHORTENITEMWNDINFO"})
        SetRecordShow(record, 0);
    SetRecordShow("SHORTCUTWNDINFO", shortcutShow);
    m_rectInfo.m_chatWndShow = chatShow;
}

// An unknown record, or one without a SHOW field, is passed over silently.
void UIWindowMgr::SetRecordShow(const char* record, int value) {
    WndInfo* info = m_rectInfo.Find(record);
    if (int32_t* show = info ? info->Field("SHOW") : nullptr) *show = value;
}
