// The party booking's answers, searches, notices and recruit lines, and the shop search's result
// pages, failures and opening.
#include <algorithm>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/byte_reader.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "platform/clock.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/seek_party_mb_wnd.h"
#include "ui/windows/community/seek_party_wnd.h"

namespace hc = handler_chat;

namespace {

constexpr int kShopSearchNewPage = 346, kShopSearchPageDone = 143;
// Header sizes include the two id bytes, so they are also the offset of the first record: 5 for
// bookings, 7 for shops. A shop record ends with four 16-bit slots from 98, and 98 + 8 gives its
// 106 bytes.
constexpr size_t kSearchHeader = 5, kShopHeader = 7, kShopRecordSize = 106, kRecruitNameBytes = 24;
constexpr uint32_t kRecruitColour = 0xFFFF00, kRecruitRoomColour = 0x222222;
constexpr int kRecruitKind = 1;

CWindowStates& BookingStates(HandlerContext& ctx) { return ctx.client.WindowStates(); }
CPartyBookingData& Booking(HandlerContext& ctx) { return BookingStates(ctx).m_partyBookingData; }

void Box(HandlerContext& ctx, int message) {
    ctx.windows.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, "메시지", 280, 120);
}

// Handlers change the booking data first and call this last; with the list window closed it does
// nothing.
void InvalidateBookingList(HandlerContext& ctx) {
    if (UIWindow* list = ctx.windows.GetWindow(window_ids::kSeekPartyListWnd)) list->Invalidate();
}

// The second message value says what happened: one of the two page constants, or the failure byte
// straight from the packet. A closed search window is left closed.
void RefreshShopSearch(HandlerContext& ctx, intptr_t what) {
    if (UIWindow* search = ctx.windows.GetWindow(window_ids::kSearchStoreInfoWnd))
        search->SendMsg(nullptr, kMsgRefresh, 1, what, 0, 0);
}

// The caller must pass a whole record, since offsets here are relative to the record and not to
// the packet. Fields are packed without padding: the price at 91 follows a one-byte type at 90.
ShopSearchResult ReadShopRecord(std::span<const uint8_t> record) {
    ShopSearchResult r;
    r.storeId = S32At(record, 0);
    r.ownerId = S32At(record, 4);
    r.title = TextAt(record, 8, ShopSearchResult::kTitleSize);
    r.item.SetItemId(U16At(record, 88));
    r.item.m_type = U8At(record, 90);
    r.price = S32At(record, 91);
    r.count = U16At(record, 95);
    r.item.m_refiningLevel = U8At(record, 97);
    // The slots are read from 98, 100, 102 and 104.
    for (size_t i = 0; i < 4; ++i) r.item.m_slot[i] = U16At(record, 98 + 2 * i);
    // No identified flag is read from the record, so each result is set as identified.
    r.item.m_isIdentified = 1;
    return r;
}

}  // namespace

void OnBookingRegisterResult(HandlerContext& ctx, Packet p) {
    const uint16_t result = U16At(p, 2);
    // Any nonzero result ends here, before the post time is stamped or a window touched, so a
    // refused post stays open for writing. Result 2 has its own message and the others share one.
    if (result != 0) {
        Box(ctx, result == 2 ? 1941 : 1826);
        return;
    }
    BookingStates(ctx).m_bookingPostTime = platform::NowMs();
    const bool writing = ctx.windows.GetWindow(window_ids::kSeekPartyMBWnd) != nullptr;
    // The own post's window takes the written post's jobs over once it exists beside the writing window.
    if (ctx.windows.MakeWindow(window_ids::kSeekPartyWnd) && writing) {
        // The window manager returns the base type, so the cast checks that this really is the
        // writing form before its jobs are read.
        if (auto* form = dynamic_cast<UISeekPartyMBWnd*>(ctx.windows.GetWindow(window_ids::kSeekPartyMBWnd)))
            UISeekPartyWnd::SetRecruitedJobs(form->m_jobSlots);
        // The writing window goes last because the jobs copied above live in it.
        ctx.windows.DeleteWindow(window_ids::kSeekPartyMBWnd);
    }
}

void OnBookingSearchResult(HandlerContext& ctx, Packet p) {
    // The search counts as done even when the list window has been closed meanwhile; the records
    // themselves are then ignored.
    Booking(ctx).m_searched = 1;
    if (!ctx.windows.GetWindow(window_ids::kSeekPartyListWnd)) return;
    // A packet of exactly five bytes is a header with no records, which means nothing was found: a
    // message is shown and further pages are ruled out.
    if (p.size() == kSearchHeader) {
        Box(ctx, 1827);
        Booking(ctx).m_hasMore = 0;
    } else {
        // The number of records follows from the packet's length, not from a count field. The
        // reader then moves through them in order from offset 5.
        std::vector<PartyBookingRecord> records(RecordCount(p, kSearchHeader, PartyBookingRecord::kSize));
        ByteReader in = FieldsAt(p, kSearchHeader);
        for (PartyBookingRecord& record : records) PartyBookingRecord::Read(in, record);
        Booking(ctx).SetEntries(records, U8At(p, 4));
    }
    InvalidateBookingList(ctx);
}

void OnBookingDeleteResult(HandlerContext& ctx, Packet p) {
    // Results 0 and 1 close the own post's window, 2 only shows a message, 3 does both, and other
    // values do nothing.
    switch (U16At(p, 2)) {
        case 0:
        case 1: ctx.windows.DeleteWindow(window_ids::kSeekPartyWnd); break;
        case 2: Box(ctx, 1828); break;
        case 3:
            Box(ctx, 1829);
            ctx.windows.DeleteWindow(window_ids::kSeekPartyWnd);
            break;
        default: break;
    }
}

void OnBookingNotice(HandlerContext& ctx, Packet p) {
    ByteReader in = FieldsAt(p, 2);
    PartyBookingRecord record;
    // A record that cannot be read ends the notice before any alarm or redraw.
    if (!PartyBookingRecord::Read(in, record)) return;
    Booking(ctx).PlayAlarm(record);
    InvalidateBookingList(ctx);
}

void OnBookingUpdated(HandlerContext& ctx, Packet p) {
    int16_t jobs[6];
    // Six 16-bit jobs follow the entry's id, at offsets 6, 8, 10, 12, 14 and 16.
    for (size_t i = 0; i < 6; ++i) jobs[i] = S16At(p, 6 + 2 * i);
    Booking(ctx).UpdateEntryJobs(S32At(p, 2), jobs);
    InvalidateBookingList(ctx);
}

void OnBookingDeleted(HandlerContext& ctx, Packet p) {
    Booking(ctx).RemoveEntry(S32At(p, 2));
    InvalidateBookingList(ctx);
}

void OnBookingRecruitLine(HandlerContext& ctx, Packet p) {
    // The job number follows the 24-byte name that starts at 2, hence offset 26.
    const char* job = ctx.client.JobNameTables().GetTextTableEntry(S32At(p, 26));
    const std::string text = FormatCheckedMsg(GetMsgStr(msg_texts::kPartyWantedMsg),
                                              {TextAt(p, 2, kRecruitNameBytes), S32At(p, 30), job});
    // An open chat room takes the line in its own colour; otherwise it goes to the main chat
    // unless that is hidden. The log gets it in all three cases.
    if (hc::IsChatRoomOpen(ctx))
        hc::RoomLine(ctx, text, kRecruitRoomColour);
    else if (!hc::IsChatHidden(ctx))
        hc::Line(ctx, text, kRecruitColour, kRecruitKind);
    hc::Log(ctx, text);
}

void OnShopSearchResult(HandlerContext& ctx, Packet p) {
    CWindowStates& states = BookingStates(ctx);
    const bool windowOpen = ctx.windows.GetWindow(window_ids::kSearchStoreInfoWnd) != nullptr;
    // A nonzero byte at 4 starts a new result set. The window is told before the old results are
    // cleared, so it handles the message while they still exist. With zero, the records are added
    // to those already held.
    if (U8At(p, 4) != 0) {
        RefreshShopSearch(ctx, kShopSearchNewPage);
        states.m_shopSearchResults.clear();
    }
    states.m_shopSearchMorePages = U8At(p, 5);
    states.m_shopSearchRemaining = U8At(p, 6);
    const size_t count = RecordCount(p, kShopHeader, kShopRecordSize);
    // Records beyond the cap are dropped. With 219 bytes, (219 - 7) / 106 gives two records, cut
    // out at 7 and 113.
    for (size_t i = 0; i < count && states.m_shopSearchResults.size() < CWindowStates::kMostShopSearchResults;
         ++i)
        states.m_shopSearchResults.push_back(
            ReadShopRecord(p.subspan(kShopHeader + i * kShopRecordSize, kShopRecordSize)));
    // Results are stored with or without the window; only this closing message depends on it.
    if (windowOpen) RefreshShopSearch(ctx, kShopSearchPageDone);
}

void OnShopSearchFailed(HandlerContext& ctx, Packet p) { RefreshShopSearch(ctx, U8At(p, 2)); }

void OnShopSearchOpen(HandlerContext& ctx, Packet p) {
    // The kind and the remaining count are set before the window is made, so they are in place
    // when it is built.
    BookingStates(ctx).m_shopSearchKind = U16At(p, 2);
    BookingStates(ctx).m_shopSearchRemaining = U8At(p, 4);
    ctx.windows.MakeWindow(window_ids::kSearchStoreInfoWnd);
}

// The mark's position is only stored; no window is told of it here.
void OnShopSearchMark(HandlerContext& ctx, Packet p) {
    BookingStates(ctx).m_storeSearchMarkX = S16At(p, 2);
    BookingStates(ctx).m_storeSearchMarkY = S16At(p, 4);
}

// Rows are static because the returned span merely points at them.
PacketRows PartyBookingAndShopSearchPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x7dd, OnBookingRecruitLine},  {0x803, OnBookingRegisterResult}, {0x805, OnBookingSearchResult},
        {0x807, OnBookingDeleteResult}, {0x809, OnBookingNotice},         {0x80a, OnBookingUpdated},
        {0x80b, OnBookingDeleted},      {0x836, OnShopSearchResult},      {0x837, OnShopSearchFailed},
        {0x83a, OnShopSearchOpen},      {0x83d, OnShopSearchMark},
    };
    return kRows;
}
