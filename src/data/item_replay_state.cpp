// The item record as the tagged fields of a replay state chunk: a 16-bit tag, a 32-bit payload
// length and the payload, little-endian, between a start and an end field.
#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"
#include "data/inventory_item.h"

namespace {

enum ItemStateTag : uint16_t {
    kStart = 281,
    kEnd = 282,
    kType = 283,
    kLocation,
    kIndex,
    kWearState,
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
constexpr size_t kFieldHeader = 6;
constexpr size_t kSecondTextBuffer = 260;  // with its terminator

void AppendLittleEndian(std::vector<uint8_t>& out, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendField(std::vector<uint8_t>& out, uint16_t tag, std::span<const uint8_t> payload) {
    AppendLittleEndian(out, tag, 2);
    AppendLittleEndian(out, static_cast<uint32_t>(payload.size()), 4);
    out.insert(out.end(), payload.begin(), payload.end());
}

template <class T>
void AppendValue(std::vector<uint8_t>& out, uint16_t tag, T value) {
    std::vector<uint8_t> payload;
    AppendLittleEndian(payload, static_cast<uint32_t>(value), sizeof(T));
    AppendField(out, tag, payload);
}

// A payload shorter than the field leaves it unchanged; a longer one gives its first bytes.
template <class T>
void ReadValue(std::span<const uint8_t> payload, T& field) {
    if (payload.size() < sizeof(T)) return;
    ByteReader reader(payload.data(), sizeof(T));
    if constexpr (sizeof(T) == 1) field = static_cast<T>(reader.U8());
    if constexpr (sizeof(T) == 2) field = static_cast<T>(reader.U16());
    if constexpr (sizeof(T) == 4) field = static_cast<T>(reader.U32());
}

}  // namespace

std::vector<uint8_t> InventoryItem::WriteReplayState() const {
    std::vector<uint8_t> out;
    AppendField(out, kStart, {});
    AppendValue(out, kType, m_type);
    AppendValue(out, kLocation, m_location);
    AppendValue(out, kIndex, m_itemIndex);
    AppendValue(out, kWearState, m_wearState);
    AppendValue(out, kNum, m_num);
    AppendValue(out, kPrice, m_price);
    AppendValue(out, kRealPrice, m_realPrice);
    std::vector<uint8_t> slots;
    for (int32_t slot : m_slot) AppendLittleEndian(slots, static_cast<uint32_t>(slot), 4);
    AppendField(out, kSlots, slots);
    AppendValue(out, kItemId, GetItemId());
    AppendField(out, kSecondText,
                std::span(reinterpret_cast<const uint8_t*>(m_secondText.data()), m_secondText.size()));
    AppendValue(out, kIdentified, m_isIdentified);
    AppendValue(out, kStateFlag, m_stateFlag);
    AppendValue(out, kRefine, m_refiningLevel);
    AppendValue(out, kCategory, m_category);
    AppendValue(out, kExtraValue, m_extraValue);
    AppendValue(out, kExtraValue2, m_extraValue2);
    AppendField(out, kEnd, {});
    return out;
}

int32_t InventoryItem::ReadReplayState(std::span<const uint8_t> list) {
    ByteReader start(list.data(), list.size());
    if (list.size() < kFieldHeader || start.U16() != kStart) return -1;
    size_t at = kFieldHeader;
    while (list.size() - at >= kFieldHeader) {
        ByteReader header(list.data() + at, kFieldHeader);
        const uint16_t tag = header.U16();
        const uint32_t length = header.U32();
        // A payload past the list's end ends the reading here rather than reading beyond it.
        if (length > list.size() - at - kFieldHeader) break;
        const std::span<const uint8_t> payload = list.subspan(at + kFieldHeader, length);
        at += kFieldHeader + length;
        switch (tag) {
            case kEnd: return static_cast<int32_t>(at);
            case kType: ReadValue(payload, m_type); break;
            case kLocation: ReadValue(payload, m_location); break;
            case kIndex: ReadValue(payload, m_itemIndex); break;
            case kWearState: ReadValue(payload, m_wearState); break;
            case kNum: ReadValue(payload, m_num); break;
            case kPrice: ReadValue(payload, m_price); break;
            case kRealPrice: ReadValue(payload, m_realPrice); break;
            case kSlots:
                for (size_t i = 0; i < 4; ++i)
                    ReadValue(payload.subspan(std::min(payload.size(), 4 * i)), m_slot[i]);
                break;
            case kItemId: {
                int32_t id = 0;
                if (payload.size() >= 4) {
                    ReadValue(payload, id);
                    SetItemId(id);
                }
                break;
            }
            case kSecondText: {
                const size_t kept = std::min<size_t>(length, kSecondTextBuffer - 1);
                const auto* text = reinterpret_cast<const char*>(payload.data());
                m_secondText.assign(text, strnlen(text, kept));
                break;
            }
            case kIdentified: ReadValue(payload, m_isIdentified); break;
            case kStateFlag: ReadValue(payload, m_stateFlag); break;
            case kRefine: ReadValue(payload, m_refiningLevel); break;
            case kCategory: ReadValue(payload, m_category); break;
            case kExtraValue: ReadValue(payload, m_extraValue); break;
            case kExtraValue2: ReadValue(payload, m_extraValue2); break;
            default: break;  // a tag of another kind is skipped by its length
        }
    }
    return static_cast<int32_t>(at);
}
