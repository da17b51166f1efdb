// Writing and reading a state chunk by its table of bound fields.
#include "core/tagged_field_table.h"

#include <algorithm>
#include <cstring>

// Turns the bound fields into a chunk and back. Write puts out the begin record, one record per
// field in table order, and the end record. Read walks the same frame and gives each payload to
// the fields with its tag, so records may come in another order and unknown tags are passed over.
// The table holds plain pointers to the values, which must outlive its use.
std::vector<uint8_t>& TaggedFieldTable::Write(std::vector<uint8_t>& out) const {
    out.clear();
    AppendTagged(out, m_begin);
    for (const Field& field : m_fields) {
        switch (field.kind) {
            case Kind::kInt: AppendTaggedInt(out, field.tag, field.get(field.value), field.width); break;
            case Kind::kText:
            case Kind::kZeroText: {
                const auto& text = *static_cast<const std::string*>(field.value);
                AppendTagged(out, field.tag,
                             std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
                break;
            }
            case Kind::kPaddedText: {
                const auto& text = *static_cast<const std::string*>(field.value);
                std::vector<uint8_t> padded(field.width, 0);
                // The zeros are laid first, so with width 4 the text "ab" is followed by two
                // zeros, while "abcdef" is cut to "abcd" with no closing zero.
                std::memcpy(padded.data(), text.data(), std::min(text.size(), field.width));
                AppendTagged(out, field.tag, padded);
                break;
            }
            case Kind::kBlock:
                AppendTagged(out, field.tag,
                             std::span(static_cast<const uint8_t*>(field.value), field.width));
                break;
            case Kind::kOwnBlock: {
                std::vector<uint8_t> payload;
                field.writeBlock(payload);
                AppendTagged(out, field.tag, payload);
                break;
            }
        }
    }
    AppendTagged(out, uint16_t(m_begin + 1));
    return out;
}

// Const covers the table alone: the bound values are changed through the stored pointers.
void TaggedFieldTable::ReadField(const Field& field, std::span<const uint8_t> payload) const {
    switch (field.kind) {
        case Kind::kInt: {
            // Starts from the present value because ReadTaggedInt leaves bits untouched when the
            // payload is shorter than the width; the field then gets its old value back.
            uint64_t bits = field.get(field.value);
            ReadTaggedInt(payload, bits, field.width);
            field.set(field.value, bits);
            break;
        }
        case Kind::kText:
            static_cast<std::string*>(field.value)->assign(payload.begin(), payload.end());
            break;
        case Kind::kZeroText:
            *static_cast<std::string*>(field.value) = TaggedText(payload, field.width);
            break;
        case Kind::kPaddedText: {
            if (payload.size() < field.width) break;
            const auto* text = reinterpret_cast<const char*>(payload.data());
            // A text that fills the whole width has no zero to stop at, so the search is bounded
            // by the width.
            static_cast<std::string*>(field.value)->assign(text, strnlen(text, field.width));
            break;
        }
        case Kind::kBlock:
            ReadTaggedField(payload, std::span(static_cast<uint8_t*>(field.value), field.width));
            break;
        case Kind::kOwnBlock: field.readBlock(payload); break;
    }
}

int32_t TaggedFieldTable::Read(std::span<const uint8_t> bytes) const {
    return WalkTaggedBlock(bytes, m_begin, uint16_t(m_begin + 1), [this](const TaggedRecord& record) {
        for (const Field& field : m_fields)
            if (field.tag == record.tag) ReadField(field, record.payload);
    });
}
