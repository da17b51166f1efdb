// The composition of an item's name into parts, in the orders the services use.
#include "ui/windows/items/item_name_parts.h"

#include <algorithm>
#include <cstring>

#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "data/inventory_item.h"
#include "ui/window_mgr.h"

namespace {

// Composes an item's name in one fixed buffer and records where each part ends, so that a drawer
// can colour the parts separately. BuildItemNameParts chooses the pieces and their order from the
// item's state and the service type, and Composer appends them to the caller's ItemNameParts.
// Text, write position and ends all live in that struct. A piece has to be written before its end
// is pushed, because a part is known only as the span between two successive ends.
constexpr int kServiceBrazil = 12, kServiceRussia = 14;
constexpr uint32_t kMakerColour = 0xE04040, kUnknownMakerColour = 0x4040E0;
constexpr int32_t kMadeMark = 254;
constexpr uint32_t kPetEquipType = 4;

using Piece = int (InventoryItem::*)(std::span<char>) const;

class Composer {
public:
    Composer(UIWindow* window, const InventoryItem& item, ItemNameParts& parts)
        : m_window(window), m_item(item), m_parts(parts) {}

    // Each piece written, then ended as a part of its own.
    void Parts(std::initializer_list<Piece> pieces) {
        for (Piece piece : pieces) {
            char* at = m_parts.text + m_parts.length;
            const int written =
                (m_item.*piece)(std::span<char>(at, ItemNameParts::kBufferSize - m_parts.length));
            // A negative result counts as zero, yet the part is still ended: with length 5 and a
            // result of -1 the new end is 5 again, an empty part.
            m_parts.length += size_t(std::max(written, 0));
            m_parts.EndPart();
        }
    }
    void Message(int id) {
        m_parts.Write(GetMsgStr(id));
        m_parts.EndPart();
    }
    // A made item marks only a known maker; a named item marks the part either way.
    void Maker(bool markUnknown) {
        // Taken before the write moves the position, since IsMakerPart finds the maker's part by
        // comparing its beginning with this value.
        const size_t start = m_parts.length;
        char name[kItemNamePieceSize];
        if (m_item.FormatMakerName(name) > 0) {
            m_parts.Write(name);
            m_parts.makerStart = start;
            m_parts.makerColour = kMakerColour;
        } else {
            // The window may be null when only the text is wanted, as for the storage sort keys;
            // then no redraw is asked for.
            if (m_window) g_windowMgr.AddUniqueWindow(m_window);
            m_parts.Write(GetMsgStr(msg_texts::kNoMakerMsg));
            if (markUnknown) {
                m_parts.makerStart = start;
                m_parts.makerColour = kUnknownMakerColour;
            }
        }
        m_parts.EndPart();
    }

private:
    UIWindow* m_window;
    const InventoryItem& m_item;
    ItemNameParts& m_parts;
};

}  // namespace

void ItemNameParts::Write(std::string_view piece) {
    // One byte is held back for the terminator: at length 250 the room is 5, so a piece of 8 is
    // cut to 5 and the zero lands at 255. The length must not exceed 255, or the unsigned
    // subtraction would wrap.
    const size_t room = kBufferSize - 1 - length;
    const size_t taken = std::min(piece.size(), room);
    std::memcpy(text + length, piece.data(), taken);
    length += taken;
    text[length] = '\0';
}

std::string_view ItemNameParts::Part(size_t k) const {
    // k must be below ends.size(). With ends 3 and 10, part 1 begins at 3 and is 7 characters
    // long.
    const size_t begin = PartBegin(k);
    return {text + begin, ends[k] - begin};
}

int BuildItemNameParts(UIWindow* window, const InventoryItem& item, ItemNameParts& parts,
                       bool withSlotCount) {
    using I = InventoryItem;
    parts.ends.reserve(5);
    Composer compose(window, item, parts);
    // An unidentified item gives away nothing more: no refine level, cards, maker or slot count.
    if (!item.m_isIdentified) {
        compose.Parts({&I::GetUnidentifiedName});
        return 1;
    }
    // The mark becomes a leading part and the composition goes on, so the usual name follows it.
    if (item.m_type == kPetEquipType && item.m_slot[0] == 0 && item.m_slot[1] == 0 && item.m_slot[2] == 0 &&
        item.m_slot[3] == 1)
        compose.Message(msg_texts::kSpecialMarkMsg);
    const int service = g_serviceSettings.serviceType;
    const bool nameFirst = service == kServiceBrazil || service == kServiceRussia;
    // Tested before IsEquipment, so a made item never gets a slot count, whatever withSlotCount
    // says.
    if (item.m_slot[0] == kMadeMark && item.m_slot[1] == 0) {
        if (item.m_refiningLevel != 0) compose.Parts({&I::FormatRefine});
        if (nameFirst) {
            compose.Parts({&I::GetItemName, &I::FormatStrengthPrefix});
            compose.Maker(false);
        } else {
            compose.Maker(false);
            compose.Parts({&I::FormatStrengthPrefix, &I::GetItemName});
        }
        return 1;
    }
    if (!item.IsEquipment()) {
        compose.Parts({&I::GetItemName});
        if (withSlotCount) compose.Parts({&I::FormatSlotCount});
        return 1;
    }
    if (item.m_refiningLevel != 0) compose.Parts({&I::FormatRefine});
    // Card text wins over a maker: an item with both is composed by its cards.
    if (item.HasCardText()) {
        compose.Parts({&I::FormatCardPrefix, &I::GetItemName, &I::FormatCardPostfix});
        if (withSlotCount) compose.Parts({&I::FormatSlotCount});
    } else if (item.IsNamedItem()) {
        // The service decides the order: name, strength, element, maker for Brazil; element, name,
        // strength, maker for Russia; element, maker, strength, name elsewhere. The last two
        // pieces of that third order come after the Maker call.
        if (service == kServiceBrazil)
            compose.Parts({&I::GetItemName, &I::FormatStrengthPrefix, &I::FormatElementPrefix});
        else if (service == kServiceRussia)
            compose.Parts({&I::FormatElementPrefix, &I::GetItemName, &I::FormatStrengthPrefix});
        else
            compose.Parts({&I::FormatElementPrefix});
        compose.Maker(true);
        if (!nameFirst) compose.Parts({&I::FormatStrengthPrefix, &I::GetItemName});
    } else {
        compose.Parts({&I::GetItemName});
        if (withSlotCount) compose.Parts({&I::FormatSlotCount});
    }
    return 1;
}
