// The window manager's three replay blocks: the window states, the interface options and the empty
// block, each a run of tagged records between an opening and a closing tag.

#include "core/tagged_records.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// A window's id is held in its record's tag: id 41 is written as 20141. The last tag, 20449,
// leaves room for ids 0 to 349.
constexpr uint16_t kStateOpen = 20000, kStateClose = 20001, kWindowStateBase = 20100,
                   kWindowStateLast = 20449;
constexpr uint16_t kOptionOpen = 25000, kOptionItemShop = 25010, kOptionClose = 25001;
constexpr uint16_t kEmptyOpen = 26000, kEmptyClose = 26001;

}  // namespace

// Records follow the order of the draw list, and ApplyReplayState makes the windows in that same
// order.
std::vector<uint8_t> UIWindowMgr::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kStateOpen);
    for (UIWindow* window : m_drawList) {
        const int id = window->m_id;
        // The range test must come before the flag lookup, because the id is used as an array
        // index.
        if (id < 0 || id >= kWindowIdCount || !m_wndFlags[id][kFlagRecordState]) continue;
        const std::vector<uint8_t> state = window->GetReplayState();
        // A window with an empty state still gets a record, which is enough for ApplyReplayState
        // to make the window.
        AppendTagged(out, uint16_t(kWindowStateBase + id), state);
    }
    AppendTagged(out, kStateClose);
    return out;
}

int UIWindowMgr::ApplyReplayState(std::span<const uint8_t> bytes) {
    return WalkTaggedBlock(bytes, kStateOpen, kStateClose, [this](const TaggedRecord& record) {
        // Tags outside the window range are skipped, which also keeps the subtraction below from
        // giving a negative id.
        if (record.tag < kWindowStateBase || record.tag > kWindowStateLast) return;
        UIWindow* window = MakeWindow(record.tag - kWindowStateBase);
        // The window receives the address and length of the payload itself, not a copy made here.
        // An empty payload sends no message.
        if (window && !record.payload.empty())
            window->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(record.payload.data()),
                            intptr_t(record.payload.size()), 0, 0);
    });
}

std::vector<uint8_t> UIWindowMgr::GetReplayOptionBlock() const {
    std::vector<uint8_t> out, option;
    AppendTagged(out, kOptionOpen);
    AppendU32(option, uint32_t(m_itemShopOption));
    AppendTagged(out, kOptionItemShop, option);
    AppendTagged(out, kOptionClose);
    return out;
}

int UIWindowMgr::ApplyReplayOptionBlock(std::span<const uint8_t> bytes) {
    return WalkTaggedBlock(bytes, kOptionOpen, kOptionClose, [this](const TaggedRecord& record) {
        // Records with other tags are passed over, so further options in the block leave this one
        // alone.
        if (record.tag != kOptionItemShop) return;
        // The option holds 4 bytes, whatever length the record claims.
        m_itemShopOption = int32_t(TaggedU32(record.payload, uint32_t(m_itemShopOption)));
    });
}

std::vector<uint8_t> UIWindowMgr::GetEmptyReplayBlock() {
    std::vector<uint8_t> out;
    AppendTagged(out, kEmptyOpen);
    AppendTagged(out, kEmptyClose);
    return out;
}

// The block is walked only for the walker's return value; records found between the tags have no
// effect.
int UIWindowMgr::SkipReplayBlock(std::span<const uint8_t> bytes) {
    return WalkTaggedBlock(bytes, kEmptyOpen, kEmptyClose, [](const TaggedRecord&) {});
}
