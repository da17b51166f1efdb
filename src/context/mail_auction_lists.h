// The mail and auction lists as the server sent them, the new-mail notice, the last auction search
// and the flags of requests still waiting for their answer.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A mail list entry, 73 bytes kept as received; its texts are read within their fields, so an
// entry whose texts lack a zero still reads cleanly.
struct MailEntry {
    static constexpr size_t kSize = 73;
    std::array<uint8_t, kSize> bytes{};

    int32_t MailId() const;
    std::string Title() const;                 // 40 bytes at 4
    std::string Sender() const;                // 24 bytes at 45
    uint8_t& ReadFlag() { return bytes[44]; }  // 0 unread
    uint32_t SendTime() const;                 // seconds since 1970 at 69
};

// An auction list entry, 83 bytes kept as received.
struct AuctionEntry {
    static constexpr size_t kSize = 83;
    std::array<uint8_t, kSize> bytes{};

    int32_t AuctionId() const;
    std::string Seller() const;  // 24 bytes at 4
    uint16_t ItemId() const;
    uint32_t ItemType() const;
    int16_t Count() const;
    uint8_t Identified() const { return bytes[36]; }
    uint8_t Damaged() const { return bytes[37]; }
    uint8_t Refine() const { return bytes[38]; }
    uint16_t Card(size_t slot) const;  // slot 0-3
    uint32_t Price() const;
    uint32_t BuyNowPrice() const;
    std::string Bidder() const;  // 24 bytes at 55
    uint32_t EndTime() const;
};

struct NewMailNotice {
    int32_t mailId = 0;
    std::string title, sender;
};

// The mail the view window shows, as the server sent it.
struct OpenMail {
    int32_t mailId = 0;
    std::string title, sender;
    int32_t kept = 0;  // sent along, never read
    int32_t money = 0, itemCount = 0;
    uint16_t itemId = 0, itemType = 0;
    uint8_t identified = 0, damaged = 0, refine = 0;
    std::array<uint16_t, 4> cards{};
};

// The search the auction window last asked for: its kind and value, or the six values of a search
// by record, kept so that a bid's success can repeat it after the window's copy is gone.
struct AuctionSearch {
    static constexpr int kByRecord = 4;
    int32_t kind = 0;
    intptr_t value = 0;
    std::array<uint32_t, 6> record{};

    void Remember(intptr_t searchKind, intptr_t searchValue);
    // The value to send again: the kept record's address for a search by record.
    intptr_t Value() const;
};

struct MailAuctionLists {
    std::vector<MailEntry> mails;
    std::vector<AuctionEntry> auctions;
    NewMailNotice newMail;
    OpenMail openMail;
    AuctionSearch lastSearch;
    // A mail or auction request waits for its answer; the mail list window sends mail (its busy
    // byte) and has a refresh waiting (its second byte).
    uint8_t requestPending = 0;
    uint8_t mailSendBusy = 0;
    uint8_t mailListRefreshWaiting = 0;

    // Entries from the records after a list's header: at most count, never more than the bytes hold.
    void FillMails(std::span<const uint8_t> records, size_t count);
    void FillAuctions(std::span<const uint8_t> records, size_t count);
    // The first mail of the list with the id, or null.
    MailEntry* FindMail(int32_t mailId);
    // Erases the first mail with the id; false when the list has none.
    bool EraseMail(int32_t mailId);
};
