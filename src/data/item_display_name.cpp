// The item's display name, built from pieces, and its colour by extra cards.
#include <algorithm>
#include <cstring>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/inventory_item.h"
#include "data/item_tables.h"
#include "data/member_names.h"

namespace {

// Builds the name shown for an item by joining pieces, and picks a colour by how many cards exceed
// its slots. GetDisplayName decides which pieces apply and in what order; each piece method writes
// into a buffer and returns its length, and a length of 0 adds nothing. The slots carry more than
// one meaning: 254 or 255 in the first marks a named item, whose other slots are read as strength,
// element and maker instead of cards. The service type changes only the piece order of named
// items.
constexpr int kServiceBrazil = 12;
constexpr int kServiceRussia = 14;

// clang-format off
constexpr int32_t kCardColours[] = {0, 0xADFF2F, 0x00BFFF, 0xFFA500, 0x9400D3};
// clang-format on

// Copies text into buffer, cut so that it and a terminator fit.
int WritePiece(std::span<char> buffer, std::string_view text) {
    // Without room for a terminator nothing can be written, and size() - 1 below would wrap to a
    // huge length.
    if (buffer.empty()) return 0;
    // One byte is kept for the terminator, so a 128-byte buffer takes at most 127 characters.
    const size_t length = std::min(text.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// A null name becomes a single space, so the piece has length 1 and is still appended.
int WriteName(std::span<char> buffer, const char* name) { return WritePiece(buffer, name ? name : " "); }

bool IsCardSlot(int32_t value) { return IsCardItem(value); }

}  // namespace

int InventoryItem::GetItemName(std::span<char> buffer) const {
    return WriteName(buffer, Desc().m_identifiedDisplayName);
}

int InventoryItem::GetUnidentifiedName(std::span<char> buffer) const {
    return WriteName(buffer, Desc().m_unidentifiedDisplayName);
}

int InventoryItem::FormatRefine(std::span<char> buffer) const {
    // Level 0 would give "+0 ", which is why GetDisplayName asks for this piece only when the
    // level is not zero.
    return WritePiece(buffer, "+" + std::to_string(m_refiningLevel) + " ");
}

int InventoryItem::FormatSpecialMark(std::span<char> buffer) const {
    return WritePiece(buffer, GetMsgStr(msg_texts::kSpecialMarkMsg));
}

int InventoryItem::FormatStrengthPrefix(std::span<char> buffer) const {
    // clang-format off
    static constexpr int kStrengthMsgs[] = {450, 452, 454, 451, 453};
    // clang-format on
    const int grade = m_slot[1] & 0xFF;
    // The low byte of m_slot[1] is the grade; the bound keeps the index inside the five-entry
    // table. The messages do not rise with the grade: grade 1 uses 452, grade 3 uses 451.
    return grade < 5 ? WritePiece(buffer, GetMsgStr(kStrengthMsgs[grade])) : 0;
}

int InventoryItem::FormatElementPrefix(std::span<char> buffer) const {
    // The second byte of the same slot that holds the strength grade: 0x0A02 gives 10 here and
    // grade 2 in FormatStrengthPrefix.
    switch ((m_slot[1] >> 8) & 0xFF) {
        case 5: return WritePiece(buffer, GetMsgStr(msg_texts::kVeryStrongText));
        case 10: return WritePiece(buffer, GetMsgStr(msg_texts::kFourTimesStrongText));
        case 15: return WritePiece(buffer, GetMsgStr(msg_texts::kThreeTimesStrongText));
        default: return 0;
    }
}

int InventoryItem::FormatMakerName(std::span<char> buffer) const {
    // The id is split over two slots, the upper half in m_slot[3]: 2 there and 5 in m_slot[2] give
    // 131077. Unsigned arithmetic keeps an upper half of 32768 or more from overflowing a signed
    // int.
    const uint32_t maker = static_cast<uint32_t>(m_slot[3]) * 65536u + static_cast<uint32_t>(m_slot[2]);
    return WritePiece(buffer, GetMemberName(maker));
}

// Each card with a name part once; a card held several times is named once with the count's
// message (before the prefix, after the postfix).
int InventoryItem::CardPieces(std::span<char> buffer, bool postfix) const {
    int32_t slots[4];
    // A copy, because repeated cards are zeroed below and the method must leave the item
    // unchanged.
    std::copy(std::begin(m_slot), std::end(m_slot), slots);
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // Zero means an empty slot or a repeat already counted with an earlier card.
        if (slots[i] == 0) continue;
        const CardNameInfo& card = FindCardInfo(slots[i]);
        const char* part = postfix ? card.m_postfixName : card.m_prefixName;
        // A card with only a prefix is skipped in the postfix pass, and the other way round.
        if (!part || !*part) continue;
        int occurrences = 1;
        for (int j = i + 1; j < 4; ++j)
            if (slots[j] == slots[i]) {
                slots[j] = 0;
                ++occurrences;
            }
        // The count messages are consecutive and start at two of a kind: two copies use
        // kRepeatedCardMsg itself, four use the one two further on.
        const std::string count =
            occurrences > 1 ? GetMsgStr(msg_texts::kRepeatedCardMsg + occurrences - 2) : "";
        // Postfix parts start with a space and prefix parts end with one, so they join the item
        // name without a separator.
        if (postfix)
            text += std::string(" ") + part + (count.empty() ? "" : " " + count);
        else
            text += (count.empty() ? "" : count + " ") + part + " ";
    }
    return WritePiece(buffer, text);
}

int InventoryItem::FormatCardPrefix(std::span<char> buffer) const { return CardPieces(buffer, false); }

int InventoryItem::FormatCardPostfix(std::span<char> buffer) const { return CardPieces(buffer, true); }

int InventoryItem::FormatSlotCount(std::span<char> buffer) const {
    const int32_t slots = Desc().m_slotCount;
    return slots != 0 ? WritePiece(buffer, " [" + std::to_string(slots) + "]") : 0;
}

bool InventoryItem::HasCardText() const {
    // Named items keep strength and maker numbers in the later slots, and those could equal a card
    // id, so for them, as for non-equipment and the special id range, only the first slot is
    // tested.
    if (!IsIdInSpecialRange() && IsEquipment() && !IsNamedItem())
        return std::any_of(std::begin(m_slot), std::end(m_slot), IsCardSlot);
    return IsCardSlot(m_slot[0]);
}

int32_t InventoryItem::GetCardColour() const {
    if (!HasCardText()) return 0;
    const int32_t slotCount = Desc().m_slotCount;
    // Cards at or past the table's slot count are extra: with a slot count of 2 and cards in all
    // four slots, indexes 2 and 3 count, giving kCardColours[2], 0x00BFFF. Four slots give at most
    // 4, the last index of the table.
    int extraCards = 0;
    for (int i = 0; i < 4; ++i)
        if (i >= slotCount && IsCardSlot(m_slot[i])) ++extraCards;
    return kCardColours[extraCards];
}

std::string InventoryItem::GetDisplayName() const {
    using Piece = int (InventoryItem::*)(std::span<char>) const;
    std::string name;
    name.reserve(150);
    char buffer[kItemNamePieceSize];
    // The pieces share one buffer, so each is copied into the name before the next overwrites it.
    auto append = [&](std::initializer_list<Piece> pieces) {
        for (Piece piece : pieces)
            if (const int length = (this->*piece)(std::span<char>(buffer)); length > 0)
                name.append(buffer, length);
    };
    using I = InventoryItem;
    // Tested before everything else, so an unidentified item reveals no refining level, cards or
    // maker.
    if (!m_isIdentified) {
        append({&I::GetUnidentifiedName});
        return name;
    }
    // Precedes the equipment test, so exactly 0, 0, 0, 1 gives the special mark for every type,
    // with no refining level or slot count.
    if (m_slot[0] == 0 && m_slot[1] == 0 && m_slot[2] == 0 && m_slot[3] == 1) {
        append({&I::FormatSpecialMark, &I::GetItemName});
        return name;
    }
    const bool brazil = g_serviceSettings.serviceType == kServiceBrazil,
               russia = g_serviceSettings.serviceType == kServiceRussia;
    // Applies to any type. With m_slot[1] at 0 the strength grade is 0 and there is no element, so
    // the element piece is left out; 254 with another value there goes on to the branches below.
    if (m_slot[0] == 254 && m_slot[1] == 0) {
        if (m_refiningLevel != 0) append({&I::FormatRefine});
        if (brazil || russia)
            append({&I::GetItemName, &I::FormatStrengthPrefix, &I::FormatMakerName});
        else
            append({&I::FormatMakerName, &I::FormatStrengthPrefix, &I::GetItemName});
        return name;
    }
    if (!IsEquipment()) {
        append({&I::GetItemName});
        return name;
    }
    if (m_refiningLevel != 0) append({&I::FormatRefine});
    // Card text wins over the named-item forms. Only the card branch and the last one list the
    // slot count, so a named item without card text shows none.
    if (HasCardText())
        append({&I::FormatCardPrefix, &I::GetItemName, &I::FormatCardPostfix, &I::FormatSlotCount});
    else if (IsNamedItem() && brazil)
        append({&I::GetItemName, &I::FormatStrengthPrefix, &I::FormatElementPrefix, &I::FormatMakerName});
    else if (IsNamedItem() && russia)
        append({&I::FormatElementPrefix, &I::GetItemName, &I::FormatStrengthPrefix, &I::FormatMakerName});
    else if (IsNamedItem())
        append({&I::FormatElementPrefix, &I::FormatMakerName, &I::FormatStrengthPrefix, &I::GetItemName});
    else
        append({&I::GetItemName, &I::FormatSlotCount});
    return name;
}
