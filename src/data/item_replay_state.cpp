// The item record as the tagged fields of a replay state chunk: a 16-bit tag, a 32-bit payload
// length and the payload, little-endian, between a start and an end field.
#include <algorithm>
#include <cstring>

#include "core/tagged_records.h"
#include "data/inventory_item.h"

namespace {

// Turns an item into a tagged block and back. The writer puts a start field, the members in enum
// order and an end field into a fresh byte vector; the reader hands the block to WalkTaggedBlock,
// whose callback picks the member by tag. Both directions share this enum, so a new member needs
// its tag, its write and its case together. The reader changes just the members whose tags turn
// up, and the rest keep the values they had.
enum ItemStateTag : uint16_t {
    kStart = 281,
    kEnd = 282,
    // Counts on from 283, so kLocation is 284 and kExtraValue2 is 298. A tag put in between would
    // shift the later numbers, and blocks already written would then load into the wrong members.
    kType = 283,
    kLocation,
    kWearState,
    kIndex,  // the fourth value of the recorded record
    kNum,
    kPrice,
    kRealPrice,
    kSlots,
    kItemId,
    kSecondText,
    kIdentified,
    kStateFlag,
    kRefine,
    kCategory,
    kExtraValue,
    kExtraValue2
};
constexpr size_t kSecondTextBuffer = 260;  // with its terminator

}  // namespace

std::vector<uint8_t> InventoryItem::WriteReplayState() const {
    std::vector<uint8_t> out;
    AppendTagged(out, kStart);
    AppendTaggedInt(out, kType, m_type);
    AppendTaggedInt(out, kLocation, m_location);
    AppendTaggedInt(out, kWearState, m_wearState);
    AppendTaggedInt(out, kIndex, m_itemIndex);
    AppendTaggedInt(out, kNum, m_num);
    AppendTaggedInt(out, kPrice, m_price);
    AppendTaggedInt(out, kRealPrice, m_realPrice);
    // The slots travel as one payload of 4 bytes per slot in array order, which the reader cuts
    // apart by offset.
    std::vector<uint8_t> slots;
    for (int32_t slot : m_slot) AppendU32(slots, static_cast<uint32_t>(slot));
    AppendTagged(out, kSlots, slots);
    AppendTaggedInt(out, kItemId, GetItemId());
    // The length leaves out the terminator, so the reader cannot count on finding one.
    AppendTagged(out, kSecondText,
                 std::span(reinterpret_cast<const uint8_t*>(m_secondText.data()), m_secondText.size()));
    AppendTaggedInt(out, kIdentified, m_isIdentified);
    AppendTaggedInt(out, kStateFlag, m_stateFlag);
    AppendTaggedInt(out, kRefine, m_refiningLevel);
    AppendTaggedInt(out, kCategory, m_category);
    AppendTaggedInt(out, kExtraValue, m_extraValue);
    AppendTaggedInt(out, kExtraValue2, m_extraValue2);
    AppendTagged(out, kEnd);
    return out;
}

int32_t InventoryItem::ReadReplayState(std::span<const uint8_t> list) {
    return WalkTaggedBlock(list, kStart, kEnd, [this](const TaggedRecord& record) {
        const std::span<const uint8_t> payload = record.payload;
        switch (record.tag) {
            case kType: ReadTaggedInt(payload, m_type); break;
            case kLocation: ReadTaggedInt(payload, m_location); break;
            case kWearState: ReadTaggedInt(payload, m_wearState); break;
            case kIndex: ReadTaggedInt(payload, m_itemIndex); break;
            case kNum: ReadTaggedInt(payload, m_num); break;
            case kPrice: ReadTaggedInt(payload, m_price); break;
            case kRealPrice: ReadTaggedInt(payload, m_realPrice); break;
            case kSlots:
                // The offset is clamped because subspan needs one that lies within the span: with
                // an 8-byte payload, slots 2 and 3 both get an empty span.
                for (size_t i = 0; i < 4; ++i)
                    ReadTaggedInt(payload.subspan(std::min(payload.size(), 4 * i)), m_slot[i]);
                break;
            case kItemId:
                // Unlike the plain members, the id goes through its setter, and a payload under 4
                // bytes leaves it unchanged.
                if (payload.size() >= 4) SetItemId(static_cast<int32_t>(TaggedU32(payload, 0)));
                break;
            case kSecondText: {
                // Keeps at most 259 bytes and ends earlier at a zero byte; a 300-byte payload
                // without one gives 259 characters.
                const size_t kept = std::min<size_t>(payload.size(), kSecondTextBuffer - 1);
                const auto* text = reinterpret_cast<const char*>(payload.data());
                m_secondText.assign(text, strnlen(text, kept));
                break;
            }
            case kIdentified: ReadTaggedInt(payload, m_isIdentified); break;
            case kStateFlag: ReadTaggedInt(payload, m_stateFlag); break;
            case kRefine: ReadTaggedInt(payload, m_refiningLevel); break;
            case kCategory: ReadTaggedInt(payload, m_category); break;
            case kExtraValue: ReadTaggedInt(payload, m_extraValue); break;
            case kExtraValue2: ReadTaggedInt(payload, m_extraValue2); break;
            default: break;  // a tag of another kind is skipped by its length
        }
    });
}
