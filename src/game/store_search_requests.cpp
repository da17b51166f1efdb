// The store search window's requests: the search, the next page of results, the end of the search
// and opening a found store, one function per row.
#include <initializer_list>
#include <span>

#include "core/mode_msgs.h"
#include "game/mode_msg_file_rows.h"
#include "game/plain_requests.h"
#include "game/request_sender.h"

namespace {

constexpr PlainRequest kStoreNextPageRow{mode_msgs::kStoreSearchNextPage, 0x0835, 2};
constexpr PlainRequest kStoreEndRow{mode_msgs::kStoreSearchEnd, 0x083B, 2};
constexpr PlainRequest kOpenStoreRow{
    mode_msgs::kOpenFoundStore, 0x0838, 12, {{1, 2, 4}, {2, 6, 4}, {3, 10, 2}}};

// The item ids, then the card ids, after the type and the price range.
intptr_t SearchStores(CGameMode&, const ModeMsg& m) {
    constexpr size_t kHeader = 15;
    const auto& request = *reinterpret_cast<const StoreSearchRequest*>(m.a1);
    const size_t length = kHeader + 2 * (request.items.size() + request.cards.size());
    PacketBuilder packet(0x0819, length);
    packet.U16(2, uint16_t(length));
    packet.U8(4, uint8_t(request.storeType));
    packet.U32(5, uint32_t(request.highest));
    packet.U32(9, uint32_t(request.lowest));
    packet.U8(13, uint8_t(request.items.size()));
    packet.U8(14, uint8_t(request.cards.size()));
    size_t at = kHeader;
    for (const std::span<const uint16_t> ids : {request.items, request.cards})
        for (const uint16_t id : ids) {
            packet.U16(at, id);
            at += 2;
        }
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows StoreSearchRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kStoreSearch, &SearchStores),
        MsgRow(mode_msgs::kStoreSearchNextPage, &SendPlainRowOp<kStoreNextPageRow>),
        MsgRow(mode_msgs::kStoreSearchEnd, &SendPlainRowOp<kStoreEndRow>),
        MsgRow(mode_msgs::kOpenFoundStore, &SendPlainRowOp<kOpenStoreRow>),
    };
    return kRows;
}
