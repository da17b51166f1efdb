// The party booking's answers, searches, notices and recruit lines, and the shop search's result
// pages, failures and opening.
#include <algorithm>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/window_states.h"
#include "core/byte_reader.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "net/packet_fields.h"
#include "platform/clock.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

constexpr int kOwnPostWnd = 164, kWritingPostWnd = 168, kBookingListWnd = 169, kShopSearchWnd = 181;
constexpr int kShopRefreshMsg = 60, kShopSearchNewPage = 346, kShopSearchPageDone = 143;
constexpr size_t kSearchHeader = 5, kShopHeader = 7, kShopRecordSize = 106, kRecruitNameBytes = 24;
constexpr uint32_t kRecruitColour = 0xFFFF00, kRecruitRoomColour = 0x222222;
constexpr int kRecruitKind = 1;

CWindowStates& BookingStates() { return g_clientContext.WindowStates(); }
CPartyBookingData& Booking() { return BookingStates().m_partyBookingData; }

void Box(int message) { g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, "메시지", 280, 120); }

void InvalidateBookingList() {
    if (UIWindow* list = g_windowMgr.GetWindow(kBookingListWnd)) list->Invalidate();
}

void RefreshShopSearch(intptr_t what) {
    if (UIWindow* search = g_windowMgr.GetWindow(kShopSearchWnd))
        search->SendMsg(nullptr, kShopRefreshMsg, 1, what, 0, 0);
}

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
    for (size_t i = 0; i < 4; ++i) r.item.m_slot[i] = U16At(record, 98 + 2 * i);
    r.item.m_isIdentified = 1;
    return r;
}

}  // namespace

void CGameMode::OnBookingRegisterResult(Packet p) {
    const uint16_t result = U16At(p, 2);
    if (result != 0) {
        Box(result == 2 ? 1941 : 1826);
        return;
    }
    BookingStates().m_bookingPostTime = platform::NowMs();
    const bool writing = g_windowMgr.GetWindow(kWritingPostWnd) != nullptr;
    // The own post's window takes the written post over once it exists beside the writing window.
    if (g_windowMgr.MakeWindow(kOwnPostWnd) && writing) g_windowMgr.DeleteWindow(kWritingPostWnd);
}

void CGameMode::OnBookingSearchResult(Packet p) {
    Booking().m_searched = 1;
    if (!g_windowMgr.GetWindow(kBookingListWnd)) return;
    if (p.size() == kSearchHeader) {
        Box(1827);
        Booking().m_hasMore = 0;
    } else {
        std::vector<PartyBookingRecord> records(RecordCount(p, kSearchHeader, PartyBookingRecord::kSize));
        ByteReader in = FieldsAt(p, kSearchHeader);
        for (PartyBookingRecord& record : records) PartyBookingRecord::Read(in, record);
        Booking().SetEntries(records, U8At(p, 4));
    }
    InvalidateBookingList();
}

void CGameMode::OnBookingDeleteResult(Packet p) {
    switch (U16At(p, 2)) {
        case 0:
        case 1: g_windowMgr.DeleteWindow(kOwnPostWnd); break;
        case 2: Box(1828); break;
        case 3:
            Box(1829);
            g_windowMgr.DeleteWindow(kOwnPostWnd);
            break;
        default: break;
    }
}

void CGameMode::OnBookingNotice(Packet p) {
    ByteReader in = FieldsAt(p, 2);
    PartyBookingRecord record;
    if (!PartyBookingRecord::Read(in, record)) return;
    Booking().PlayAlarm(record);
    InvalidateBookingList();
}

void CGameMode::OnBookingUpdated(Packet p) {
    int16_t jobs[6];
    for (size_t i = 0; i < 6; ++i) jobs[i] = S16At(p, 6 + 2 * i);
    Booking().UpdateEntryJobs(S32At(p, 2), jobs);
    InvalidateBookingList();
}

void CGameMode::OnBookingDeleted(Packet p) {
    Booking().RemoveEntry(S32At(p, 2));
    InvalidateBookingList();
}

void CGameMode::OnBookingRecruitLine(Packet p) {
    const char* job = g_clientContext.JobNameTables().GetTextTableEntry(S32At(p, 26));
    const std::string text =
        FormatCheckedMsg(GetMsgStr(1930), {TextAt(p, 2, kRecruitNameBytes), S32At(p, 30), job});
    if (hc::IsChatRoomOpen())
        hc::RoomLine(text, kRecruitRoomColour);
    else if (!hc::IsChatHidden())
        hc::Line(text, kRecruitColour, kRecruitKind);
    hc::Log(*this, text);
}

void CGameMode::OnShopSearchResult(Packet p) {
    CWindowStates& states = BookingStates();
    const bool windowOpen = g_windowMgr.GetWindow(kShopSearchWnd) != nullptr;
    if (U8At(p, 4) != 0) {
        RefreshShopSearch(kShopSearchNewPage);
        states.m_shopSearchResults.clear();
    }
    states.m_shopSearchMorePages = U8At(p, 5);
    states.m_shopSearchRemaining = U8At(p, 6);
    const size_t count = RecordCount(p, kShopHeader, kShopRecordSize);
    for (size_t i = 0; i < count && states.m_shopSearchResults.size() < CWindowStates::kMostShopSearchResults;
         ++i)
        states.m_shopSearchResults.push_back(
            ReadShopRecord(p.subspan(kShopHeader + i * kShopRecordSize, kShopRecordSize)));
    if (windowOpen) RefreshShopSearch(kShopSearchPageDone);
}

void CGameMode::OnShopSearchFailed(Packet p) { RefreshShopSearch(U8At(p, 2)); }

void CGameMode::OnShopSearchOpen(Packet p) {
    BookingStates().m_shopSearchKind = U16At(p, 2);
    BookingStates().m_shopSearchRemaining = U8At(p, 4);
    g_windowMgr.MakeWindow(kShopSearchWnd);
}
