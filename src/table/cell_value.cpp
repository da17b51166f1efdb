// Cell values and their conversions, which make out-of-range integers survive as text.
#include "table/cell_value.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Holds a cell as a kind tag plus one field per kind of value. The Store methods set the tag, the
// Read methods convert according to it or return false, and the As methods wrap them with zero as
// the fallback. Text vectors include their terminator, so they can be handed out as C strings.
constexpr uint32_t kLargestIntegerCell = 500000000;

// The leading decimal number as the C library's atoi reads it, without its overflow fault: digits
// past the range wrap as the 32-bit sum does.
int32_t LeadingNumber(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + uint32_t(*text - '0');
    // Negating in unsigned arithmetic lets "-2147483648" come out right without a signed overflow.
    return int32_t(negative ? 0u - value : value);
}

// Toward zero; values out of the 32-bit range and NaN saturate rather than being undefined.
int32_t TruncateDouble(double v) {
    // The negated comparison also catches NaN, which becomes INT32_MIN. The bound lies one below
    // the range because -2147483648.5 still truncates into it.
    if (!(v > -2147483649.0)) return INT32_MIN;
    if (!(v < 2147483648.0)) return INT32_MAX;
    return int32_t(v);
}

// "hello" into a buffer of 4 units gives "hel" and the terminator. A size of 0 writes nothing and
// still counts as success.
template <typename Unit>
bool CopyTerminated(const std::vector<Unit>& from, Unit* buffer, size_t size) {
    if (size == 0) return true;
    size_t length = from.empty() ? 0 : from.size() - 1;
    if (length > size - 1) length = size - 1;
    std::copy_n(from.begin(), length, buffer);
    buffer[length] = 0;
    return true;
}

template <typename Unit>
size_t TerminatedLength(const Unit* text) {
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}

}  // namespace

bool CellValue::ReadInteger(int32_t& value) const {
    switch (m_kind) {
        case Integer: value = m_integer; return true;
        case Floating: value = TruncateDouble(m_floating); return true;
        case Text: value = m_text.empty() ? 0 : LeadingNumber(m_text.data()); return true;
        default: return false;
    }
}

int32_t CellValue::AsInteger() const {
    int32_t value = 0;
    return ReadInteger(value) ? value : 0;
}

bool CellValue::ReadFloating(double& value) const {
    if (m_kind == Floating)
        value = m_floating;
    else if (m_kind == Integer)
        value = m_integer;
    else
        return false;
    return true;
}

double CellValue::AsFloating() const {
    double value = 0.0;
    return ReadFloating(value) ? value : 0.0;
}

bool CellValue::ReadText(char* buffer, size_t size) const {
    return m_kind == Text && CopyTerminated(m_text, buffer, size);
}

bool CellValue::ReadWideText(char16_t* buffer, size_t size) const {
    return m_kind == WideText && CopyTerminated(m_wideText, buffer, size);
}

const char* CellValue::AsText() const {
    // A cell without narrow text yields a static empty string, so the result is never null.
    static const char kEmpty = 0;
    return m_text.empty() ? &kEmpty : m_text.data();
}

const char16_t* CellValue::AsWideText() const {
    static const char16_t kEmpty = 0;
    return m_wideText.empty() ? &kEmpty : m_wideText.data();
}

void CellValue::StoreInteger(int32_t value) {
    // The unsigned comparison rejects negatives too: -1 turns into 4294967295 and is stored as the
    // text "-1". GetKind then reports Text, ReadInteger parses the number back, and ReadFloating
    // refuses it.
    if (uint32_t(value) <= kLargestIntegerCell) {
        m_kind = Integer;
        m_integer = value;
        return;
    }
    char text[260] = {};
    std::snprintf(text, sizeof text, "%d", value);
    StoreText(text);
}

void CellValue::StoreFloating(double value) {
    m_kind = Floating;
    m_floating = value;
}

void CellValue::StoreText(const char* text) {
    const size_t length = std::strlen(text);
    // Leaving here keeps a rule: a cell of a text kind has at least one character.
    if (length == 0) return Clear();
    m_kind = Text;
    m_text.assign(text, text + length + 1);
    m_wideText.clear();
}

void CellValue::StoreWideText(const char16_t* text) {
    const size_t length = TerminatedLength(text);
    if (length == 0) return Clear();
    m_kind = WideText;
    m_wideText.assign(text, text + length + 1);
    m_text.clear();
}

void CellValue::Clear() {
    m_kind = Undefined;
    m_text.clear();
    m_wideText.clear();
}
