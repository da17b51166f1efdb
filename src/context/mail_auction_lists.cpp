// Reading the mail and auction entries within their fields, and filling the lists from packets.
#include "context/mail_auction_lists.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"

namespace {

template <size_t N>
int32_t EntryI32(const std::array<uint8_t, N>& bytes, size_t at) {
    ByteReader reader(bytes.data() + at, 4);
    return reader.I32();
}

template <size_t N>
std::string EntryText(const std::array<uint8_t, N>& bytes, size_t at, size_t width) {
    const auto* begin = reinterpret_cast<const char*>(bytes.data() + at);
    return std::string(begin, strnlen(begin, width));
}

template <typename Entry>
void FillEntries(std::vector<Entry>& list, std::span<const uint8_t> records, size_t count) {
    count = std::min(count, records.size() / Entry::kSize);
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = list.emplace_back();
        std::copy_n(records.data() + i * Entry::kSize, Entry::kSize, entry.bytes.begin());
    }
}

}  // namespace

int32_t MailEntry::MailId() const { return EntryI32(bytes, 0); }
std::string MailEntry::Title() const { return EntryText(bytes, 4, 40); }
std::string MailEntry::Sender() const { return EntryText(bytes, 45, 24); }

int32_t AuctionEntry::AuctionId() const { return EntryI32(bytes, 0); }
std::string AuctionEntry::Seller() const { return EntryText(bytes, 4, 24); }

void AuctionSearch::Remember(intptr_t searchKind, intptr_t searchValue) {
    kind = int32_t(searchKind);
    value = searchKind == kByRecord ? 0 : searchValue;
    const auto* values = reinterpret_cast<const uint32_t*>(searchValue);
    if (searchKind == kByRecord && values && values != record.data()) std::copy_n(values, 6, record.begin());
}

intptr_t AuctionSearch::Value() const {
    return kind == kByRecord ? reinterpret_cast<intptr_t>(record.data()) : value;
}

void MailAuctionLists::FillMails(std::span<const uint8_t> records, size_t count) {
    FillEntries(mails, records, count);
}

void MailAuctionLists::FillAuctions(std::span<const uint8_t> records, size_t count) {
    FillEntries(auctions, records, count);
}

MailEntry* MailAuctionLists::FindMail(int32_t mailId) {
    const auto found = std::ranges::find_if(mails, [&](const MailEntry& m) { return m.MailId() == mailId; });
    return found == mails.end() ? nullptr : &*found;
}

bool MailAuctionLists::EraseMail(int32_t mailId) {
    const MailEntry* mail = FindMail(mailId);
    if (!mail) return false;
    mails.erase(mails.begin() + (mail - mails.data()));
    return true;
}
