// Reading the mail and auction entries within their fields, and filling the lists from packets.
#include "context/mail_auction_lists.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"

namespace {

// The offset is not checked against N: callers must keep at + 4 within the entry.
template <size_t N>
int32_t EntryI32(const std::array<uint8_t, N>& bytes, size_t at) {
    ByteReader reader(bytes.data() + at, 4);
    return reader.I32();
}

template <size_t N>
uint32_t EntryU32(const std::array<uint8_t, N>& bytes, size_t at) {
    ByteReader reader(bytes.data() + at, 4);
    return reader.U32();
}

template <size_t N>
uint16_t EntryU16(const std::array<uint8_t, N>& bytes, size_t at) {
    ByteReader reader(bytes.data() + at, 2);
    return reader.U16();
}

// The result ends at the first zero or at width, whichever comes first: a 24-byte name without a
// zero yields all 24 characters and does not run into the next field.
template <size_t N>
std::string EntryText(const std::array<uint8_t, N>& bytes, size_t at, size_t width) {
    const auto* begin = reinterpret_cast<const char*>(bytes.data() + at);
    return std::string(begin, strnlen(begin, width));
}

// Appends to the list without clearing it, so a caller wanting a fresh list empties it first.
template <typename Entry>
void FillEntries(std::vector<Entry>& list, std::span<const uint8_t> records, size_t count) {
    // The division drops a partial record at the end: 200 bytes of mail records hold 200 / 73 = 2
    // entries, even when count says 5.
    count = std::min(count, records.size() / Entry::kSize);
    for (size_t i = 0; i < count; ++i) {
        // The reference lasts only until the next emplace_back, which may move the entries.
        Entry& entry = list.emplace_back();
        std::copy_n(records.data() + i * Entry::kSize, Entry::kSize, entry.bytes.begin());
    }
}

}  // namespace

int32_t MailEntry::MailId() const { return EntryI32(bytes, 0); }
std::string MailEntry::Title() const { return EntryText(bytes, 4, 40); }
std::string MailEntry::Sender() const { return EntryText(bytes, 45, 24); }
// The last field: 69 + 4 is exactly the entry's 73 bytes.
uint32_t MailEntry::SendTime() const { return EntryU32(bytes, 69); }

int32_t AuctionEntry::AuctionId() const { return EntryI32(bytes, 0); }
std::string AuctionEntry::Seller() const { return EntryText(bytes, 4, 24); }
uint16_t AuctionEntry::ItemId() const { return EntryU16(bytes, 28); }
uint32_t AuctionEntry::ItemType() const { return EntryU32(bytes, 30); }
int16_t AuctionEntry::Count() const { return int16_t(EntryU16(bytes, 34)); }
// Slot 3 reads bytes 45 and 46. A slot of 4 would already read into the price at 47, so anything
// past 3 gives 0.
uint16_t AuctionEntry::Card(size_t slot) const { return slot < 4 ? EntryU16(bytes, 39 + 2 * slot) : 0; }
uint32_t AuctionEntry::Price() const { return EntryU32(bytes, 47); }
uint32_t AuctionEntry::BuyNowPrice() const { return EntryU32(bytes, 51); }
std::string AuctionEntry::Bidder() const { return EntryText(bytes, 55, 24); }
uint32_t AuctionEntry::EndTime() const { return EntryU32(bytes, 79); }

// For a search by record, searchValue is the address of six uint32_t values, which are copied
// because the caller's memory may not last.
void AuctionSearch::Remember(intptr_t searchKind, intptr_t searchValue) {
    kind = int32_t(searchKind);
    value = searchKind == kByRecord ? 0 : searchValue;
    const auto* values = reinterpret_cast<const uint32_t*>(searchValue);
    // A null address keeps the earlier record. The record's own address, which Value hands out, is
    // skipped because std::copy_n must not copy a range onto itself.
    if (searchKind == kByRecord && values && values != record.data()) std::copy_n(values, 6, record.begin());
}

// The address points into this object, so it holds only while the object stays in place; a copy
// must be asked for its own.
intptr_t AuctionSearch::Value() const {
    return kind == kByRecord ? reinterpret_cast<intptr_t>(record.data()) : value;
}

void MailAuctionLists::FillMails(std::span<const uint8_t> records, size_t count) {
    FillEntries(mails, records, count);
}

void MailAuctionLists::FillAuctions(std::span<const uint8_t> records, size_t count) {
    FillEntries(auctions, records, count);
}

// The pointer goes into the vector, so filling or erasing mails can invalidate it.
MailEntry* MailAuctionLists::FindMail(int32_t mailId) {
    const auto found = std::ranges::find_if(mails, [&](const MailEntry& m) { return m.MailId() == mailId; });
    return found == mails.end() ? nullptr : &*found;
}

bool MailAuctionLists::EraseMail(int32_t mailId) {
    const MailEntry* mail = FindMail(mailId);
    if (!mail) return false;
    // Subtracting the start of the storage turns the pointer back into an index, from which the
    // iterator for erase is made.
    mails.erase(mails.begin() + (mail - mails.data()));
    return true;
}
