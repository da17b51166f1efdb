// Structural parser and width converter of precompiled Lua 5.1 chunks.
#include "core/lua_chunk.h"

#include <cstring>

namespace {

// Walks a precompiled chunk once from front to back, checking fields and copying them to the
// output as it goes. What changes on the way is the width of the string lengths and the header
// byte that states it. Run drives the walk: Header first, then Function, which recurses into
// nested functions and ends with Debug. A helper returns false at a fault and its callers pass
// that up, so the walk stops there and ConvertLuaChunk empties the output.
constexpr uint8_t kSignature[] = {0x1B, 'L', 'u', 'a'};
constexpr size_t kHeaderSize = 12;
constexpr size_t kSizeWidthAt = 8;
constexpr int kMaxNesting = 200;  // as deep as the Lua compiler itself lets functions nest

enum ConstantType : uint8_t { kNil = 0, kBoolean = 1, kNumber = 3, kString = 4 };

class ChunkParser {
public:
    ChunkParser(std::span<const uint8_t> in, int outWidth, std::vector<uint8_t>& out)
        : m_in(in), m_outWidth(outWidth), m_out(out) {}

    bool Run(std::string& error) {
        if (!Header() || !Function(0)) {
            error = m_error;
            return false;
        }
        // A valid main function may still be followed by more bytes; only a walk that ends exactly
        // at the last byte counts as a parse.
        if (m_at != m_in.size()) return Fail(error, "trailing bytes after the main function");
        return true;
    }

private:
    bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }
    bool Bad(const char* why) {
        // The first reason wins, as it is the most exact: when Count fails inside Function, its
        // "count past the end of the chunk" stays and the "bad code" that follows is dropped.
        if (m_error.empty()) m_error = why;
        return false;
    }
    // m_at never passes the end of m_in, so the subtraction cannot wrap, while m_at + count could
    // overflow for a huge count.
    bool Has(uint64_t count) const { return count <= m_in.size() - m_at; }

    bool Copy(uint64_t count) {
        if (!Has(count)) return Bad("truncated chunk");
        m_out.insert(m_out.end(), m_in.begin() + m_at, m_in.begin() + m_at + count);
        m_at += count;
        return true;
    }
    bool Byte(uint8_t& value) {
        if (!Has(1)) return Bad("truncated chunk");
        value = m_in[m_at];
        return Copy(1);
    }
    bool Int(int32_t& value) {
        if (!Has(4)) return Bad("truncated chunk");
        // Lowest byte first: 2C 01 00 00 reads as 300.
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) raw |= uint32_t{m_in[m_at + i]} << (8 * i);
        value = static_cast<int32_t>(raw);
        return Copy(4);
    }
    // A count of elements of elementSize bytes each, all of which must still be there.
    bool Count(int32_t& count, uint64_t elementSize) {
        if (!Int(count)) return false;
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        if (count < 0 || !Has(uint64_t(count) * elementSize)) return Bad("count past the end of the chunk");
        return true;
    }

    bool Header() {
        if (m_in.size() < kHeaderSize || std::memcmp(m_in.data(), kSignature, sizeof kSignature) != 0)
            return Bad("not a precompiled chunk");
        const uint8_t expected[kHeaderSize] = {0x1B, 'L', 'u', 'a', 0x51, 0, 1, 4, 0, 4, 8, 0};
        m_inWidth = m_in[kSizeWidthAt];
        for (size_t i = 0; i < kHeaderSize; ++i) {
            if (i != kSizeWidthAt && m_in[i] != expected[i])
                return Bad("chunk of another Lua version or machine");
        }
        if (m_inWidth != 4 && m_inWidth != 8) return Bad("chunk of another Lua version or machine");
        m_out.insert(m_out.end(), m_in.begin(), m_in.begin() + kHeaderSize);
        // Counted back from the end of the 12 bytes just added, so this is byte 8 of the header
        // whatever out held before.
        m_out[m_out.size() - kHeaderSize + kSizeWidthAt] = static_cast<uint8_t>(m_outWidth);
        m_at = kHeaderSize;
        return true;
    }

    // A length-prefixed string: 0 for none, else the bytes including a closing NUL.
    bool String() {
        if (!Has(m_inWidth)) return Bad("truncated chunk");
        uint64_t length = 0;
        for (int i = 0; i < m_inWidth; ++i) length |= uint64_t{m_in[m_at + i]} << (8 * i);
        // This keeps any accepted length within a 4-byte output field, so narrowing from 8 bytes
        // loses nothing.
        if (length > UINT32_MAX) return Bad("string longer than a chunk can hold");
        m_at += m_inWidth;
        if (!Has(length)) return Bad("string past the end of the chunk");
        if (length > 0 && m_in[m_at + length - 1] != 0) return Bad("string without its closing NUL");
        // A length of 5 is written as 05 00 00 00 in width 4, with four more zero bytes in width
        // 8.
        for (int i = 0; i < m_outWidth; ++i) m_out.push_back(static_cast<uint8_t>(length >> (8 * i)));
        return Copy(length);
    }

    bool Constant() {
        uint8_t type = 0;
        if (!Byte(type)) return false;
        switch (type) {
            case kNil: return true;
            case kBoolean: {
                uint8_t value = 0;
                if (!Byte(value)) return false;
                return value <= 1 || Bad("bad boolean constant");
            }
            case kNumber: return Copy(8);
            case kString: return String();
            default: return Bad("bad constant type");
        }
    }

    bool Function(int depth) {
        // The main function is depth 0, so 200 levels below it pass. The limit also bounds this
        // parser's own recursion.
        if (depth > kMaxNesting) return Bad("functions nested too deeply");
        uint8_t upvalueCount = 0, paramCount = 0, varargFlags = 0, maxStack = 0;
        int32_t lineDefined = 0, lastLineDefined = 0, count = 0;
        if (!String() || !Int(lineDefined) || !Int(lastLineDefined) || !Byte(upvalueCount) ||
            !Byte(paramCount) || !Byte(varargFlags) || !Byte(maxStack))
            return false;
        // Parameters live in the first stack slots, so there cannot be more of them than maxStack.
        // The vararg flags take up three bits, hence 7.
        if (paramCount > maxStack || varargFlags > 7) return Bad("bad function header");
        int32_t codeCount = 0;
        if (!Count(codeCount, 4) || codeCount == 0 || !Copy(uint64_t(codeCount) * 4)) return Bad("bad code");
        // A constant takes at least its type byte, so one byte each is a lower bound that keeps
        // the loop within the size of the chunk.
        if (!Count(count, 1)) return false;
        for (int32_t i = 0; i < count; ++i) {
            if (!Constant()) return false;
        }
        if (!Count(count, 1)) return false;
        for (int32_t i = 0; i < count; ++i) {
            if (!Function(depth + 1)) return false;
        }
        return Debug(codeCount, upvalueCount);
    }

    // Line numbers, local names and upvalue names; stripped chunks have none of them.
    bool Debug(int32_t codeCount, uint8_t upvalueCount) {
        int32_t count = 0;
        if (!Count(count, 4)) return false;
        // Either no line numbers or exactly one per instruction.
        if (count != 0 && count != codeCount) return Bad("line info does not match the code");
        if (!Copy(uint64_t(count) * 4) || !Count(count, 1)) return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t startPc = 0, endPc = 0;
            if (!String() || !Int(startPc) || !Int(endPc)) return false;
        }
        if (!Count(count, 1)) return false;
        if (count != 0 && count != upvalueCount) return Bad("upvalue names do not match the upvalues");
        for (int32_t i = 0; i < count; ++i) {
            if (!String()) return false;
        }
        return true;
    }

    std::span<const uint8_t> m_in;
    size_t m_at = 0;
    int m_inWidth = 8;
    int m_outWidth;
    std::vector<uint8_t>& m_out;
    std::string m_error;
};

}  // namespace

bool IsLuaChunk(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool ConvertLuaChunk(std::span<const uint8_t> chunk, int sizeWidth, std::vector<uint8_t>& out,
                     std::string& error) {
    out.clear();
    if (sizeWidth != 4 && sizeWidth != 8) {
        error = "unsupported size width";
        return false;
    }
    // Going from 4 to 8 bytes adds 4 per string. The extra quarter is only an estimate, and out
    // still grows if it falls short.
    out.reserve(chunk.size() + chunk.size() / 4);
    ChunkParser parser(chunk, sizeWidth, out);
    if (parser.Run(error)) return true;
    // The walk writes as it checks, so a failure leaves a partial chunk that callers must not see.
    out.clear();
    return false;
}
