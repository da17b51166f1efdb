// The character server's lists: characters by any of their packets, slot counts, blocked characters.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "context/client_context.h"
#include "context/login_values.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "net/packet_fields.h"

namespace {

// Fills the character array, its counts and the blocked list from several packet layouts, each a
// header followed by records of fixed size. StoreCharacterList replaces the whole array, while
// OnCharacterListEx appends pages at m_charsReceived and publishes the total only when a page is
// not full. OnCharacterSlotInfo empties the array and resets that counter, so a paged list starts
// at index 0. The count is kept both in m_charCount and in the login values, and the handlers that
// change one update the other.
constexpr int kPageRecords = 3;  // a page this full means more pages follow
// 42 slots need 14 full pages and a closing one.
constexpr uint32_t kMaxPageRequests = 15;

// Counts whole records only; a partial one at the end is left out. The size test keeps the
// unsigned subtraction from wrapping when the packet is shorter than the header.
int RecordCount(CLoginMode::Packet p, size_t header) {
    return p.size() > header ? static_cast<int>((p.size() - header) / kCharacterInfoSize) : 0;
}

}  // namespace

// Copies what the packet holds from the given offset, up to the size of the buffer; a short packet
// leaves the rest zero.
void CLoginMode::StoreBillingBlock(Packet p, size_t at) {
    std::memset(m_billing, 0, sizeof m_billing);
    if (at < p.size()) std::memcpy(m_billing, p.data() + at, std::min(sizeof m_billing, p.size() - at));
    // The three values come in network byte order; they are kept in the order the rest of us read.
    for (const size_t at : {1, 5, 9}) std::reverse(m_billing + at, m_billing + at + 4);
}

// Limits the count to the array's room before anything is read, and clears the array so that a
// shorter list leaves no records of a longer one.
void CLoginMode::StoreCharacterList(const uint8_t* records, int count) {
    count = std::min(count, kMaxCharacters);
    std::memset(static_cast<void*>(m_characters), 0, sizeof m_characters);
    for (int i = 0; i < count; ++i) m_characters[i] = ReadCharacterInfo(records + i * kCharacterInfoSize);
    m_charCount = count;
}

void CLoginMode::OnCharacterList(Packet p) {
    StoreBillingBlock(p, 4);
    // A packet shorter than its 27-byte header holds no record and no size error.
    const size_t body = p.size() > 27 ? p.size() - 27 : 0;
    const int count = RecordCount(p, 27);
    StoreCharacterList(p.data() + 27, count);
    // The whole records are already stored by now, so the box reports the odd size without
    // discarding the list.
    if (body % kCharacterInfoSize != 0)
        ShowBox(FormatStr("CHARACTER_INFO size error!! character num : %d  CHARACTER_INFO size : %d", count,
                          static_cast<int>(kCharacterInfoSize)),
                0);
    g_clientContext.LoginValues().m_charCount = m_charCount;
    for (int i = 0; i < m_charCount; ++i) RenameMapToRsw(m_characters[i]);
}

void CLoginMode::OnCharacterListWithHeader(Packet p) {
    StoreBillingBlock(p, 4);
    // The billing block is stored even then, but the list and the state stay as they were.
    if (p.size() < 24) return;
    const size_t body = p.size() - 24;
    // Leftover bytes are taken as extra header, so the records line up with the packet's end: with
    // 100-byte records and a body of 230, the first 30 bytes are skipped and two records are read.
    StoreCharacterList(p.data() + 24 + body % kCharacterInfoSize,
                       static_cast<int>(body / kCharacterInfoSize));
    g_clientContext.LoginValues().m_unifiedCharCount = m_charCount;
    m_nextState = kStateUnifiedCharChoice;
}

// Each of these packets replaces the whole list; the pages that add up come through
// OnCharacterListEx.
void CLoginMode::OnCharacterListPage(Packet p) {
    StoreCharacterList(p.data() + 4, RecordCount(p, 4));
    g_clientContext.LoginValues().m_charCount = m_charCount;
    m_nextState = kStateCharList;
}

void CLoginMode::OnCharacterSlotInfo(Packet p) {
    // The five counts are single bytes at 4 to 8, directly before the billing block at 9.
    for (int i = 0; i < 5; ++i) g_clientContext.LoginValues().m_slotCounts[i] = U8At(p, 4 + i);
    StoreBillingBlock(p, 9);
    std::memset(static_cast<void*>(m_characters), 0, sizeof m_characters);
    m_charCount = 0;
    g_clientContext.LoginValues().m_charCount = 0;
    m_charsReceived = 0;
}

void CLoginMode::OnCharacterListEx(Packet p) {
    const size_t body = p.size() - 4;
    const int count = RecordCount(p, 4);
    if (body % kCharacterInfoSize != 0) {
        ShowBox(FormatStr("CHARACTER_INFO size error!! CHARACTER_INFO size : %d",
                          static_cast<int>(kCharacterInfoSize)),
                0);
        return;
    }
    // Checked before any record is written. A page that would overflow the array is refused whole,
    // and the counter keeps its value.
    if (m_charsReceived + count > kMaxCharacters) {
        ShowBox(FormatStr("CHARACTER_INFO Cnt Over %d / %d", m_charsReceived + count, kMaxCharacters), 0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        CHARACTER_INFO& record = m_characters[m_charsReceived + i];
        record = ReadCharacterInfo(p.data() + 4 + i * kCharacterInfoSize);
        // The server sends the seconds left.
        if (record.deleteDate != 0) record.deleteDate += Time32();
    }
    m_charsReceived += count;
    // A full page leaves the list open: 6 characters arrive as pages of 3, 3 and 0, and only the
    // empty one completes it.
    if (count == kPageRecords) return;
    m_charCount = m_charsReceived;
    g_clientContext.LoginValues().m_charCount = m_charCount;
    // Reset for the next list, which would otherwise be appended behind this one.
    m_charsReceived = 0;
    m_isAwaitingList = 0;
    for (int i = 0; i < m_charCount; ++i) RenameMapToRsw(m_characters[i]);
    m_nextState = kStateCharList;
}

// Sends all the requests at once without waiting for answers; a count of 20 from the server is cut
// to 15.
void CLoginMode::OnCharListPageCount(Packet p) {
    const uint32_t pages = std::min(U32At(p, 2), kMaxPageRequests);
    for (uint32_t i = 0; i < pages; ++i) SendListPageRequest();
}

void CLoginMode::OnBlockedCharList(Packet p) {
    // Limited both by the whole records in the packet and by the room in m_blocked.
    const size_t count = std::min<size_t>((p.size() - 4) / kBlockedCharRecordSize,
                                          std::size(g_clientContext.LoginValues().m_blocked));
    for (size_t i = 0; i < count; ++i)
        g_clientContext.LoginValues().m_blocked[i] =
            ReadBlockedCharRecord(p.data() + 4 + i * kBlockedCharRecordSize);
    g_clientContext.LoginValues().m_blockedCount = static_cast<int>(count);
}

void CLoginMode::OnCharacterCreated(Packet p) {
    if (p.size() < 2 + kCharacterInfoSize) return;
    CHARACTER_INFO record = ReadCharacterInfo(p.data() + 2);
    // Stored before RenameMapToRsw, so this copy keeps the map name as the server sent it, while
    // the list's copy gets the changed one.
    g_clientContext.LoginValues().m_newCharacter = record;
    m_nextState = kStateCharList;
    // A list already full keeps its records; the new one is still the creation's answer.
    if (m_charCount >= kMaxCharacters) return;
    RenameMapToRsw(record);
    m_characters[m_charCount++] = record;
    g_clientContext.LoginValues().m_charCount = m_charCount;
}

void CLoginMode::OnCharacterUpdated(Packet p) {
    if (p.size() < 2 + kCharacterInfoSize) return;
    // Byte 110 of the packet is byte 108 of the record, its slot.
    CHARACTER_INFO* stored = FindCharacterBySlot(U8At(p, 110));
    // The record is replaced only if the character in that slot is also the one being renamed;
    // otherwise the list and the state stay as they are.
    if (!stored || stored->charId != g_clientContext.LoginValues().m_renameCharId) return;
    *stored = ReadCharacterInfo(p.data() + 2);
    RenameMapToRsw(*stored);
    m_nextState = kStateCharList;
}
