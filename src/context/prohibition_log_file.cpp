// The byte layout of the chat prohibition log file, read and written field by field.
#include "context/prohibition_log_file.h"

#include <cstring>

#include "core/byte_reader.h"

namespace {

// A name of length L (its zero included) into a 32-byte field; false when L is above 32 or runs
// past the bytes.
bool ReadProhibitionLogName(ByteReader& reader, char (&field)[32]) {
    const uint32_t length = reader.U32();
    // Ok() comes first because a length read past the end means nothing. A length of exactly 32
    // passes, and the copy below then takes only 31 bytes.
    if (!reader.Ok() || length > sizeof field) return false;
    const uint8_t* bytes = reader.Take(length);
    if (!bytes) return false;
    // Clears the whole field, so a short name is followed by zeros.
    std::memset(field, 0, sizeof field);
    // The last byte stays zero even when the file's name lacks its terminator.
    std::memcpy(field, bytes, length < sizeof field ? length : sizeof field - 1);
    return true;
}

void ProhibitionLogPutU32(std::vector<uint8_t>& out, uint32_t value) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ProhibitionLogPutName(std::vector<uint8_t>& out, const char (&field)[32]) {
    // Stops at 31 even when the field has no zero, so the stored length is at most 32, the largest
    // the reader accepts. "Bob" becomes the length 4, then three letters and a zero.
    const size_t length = strnlen(field, sizeof field - 1);
    ProhibitionLogPutU32(out, static_cast<uint32_t>(length + 1));
    out.insert(out.end(), field, field + length);
    out.push_back(0);
}

}  // namespace

void ReadProhibitionLogBytes(const uint8_t* data, size_t size, std::vector<ProhibitionLogEntry>& out) {
    ByteReader reader(data, size);
    const uint32_t count = reader.U32();
    // The count only bounds the loop and reserves nothing, so a huge one ends when the bytes run
    // out.
    for (uint32_t i = 0; i < count && reader.Ok(); ++i) {
        ProhibitionLogEntry entry;
        if (!ReadProhibitionLogName(reader, entry.targetName)) return;
        if (!ReadProhibitionLogName(reader, entry.worldName)) return;
        entry.targetId = reader.U32();
        entry.targetAccountId = reader.U32();
        entry.minutes = reader.U32();
        entry.date = reader.U32();
        entry.time = reader.U32();
        // Tested once after all five numbers, so an entry cut off among them is dropped whole.
        if (!reader.Ok()) return;
        out.push_back(entry);
    }
}

std::vector<uint8_t> WriteProhibitionLogBytes(const std::vector<ProhibitionLogEntry>& entries) {
    std::vector<uint8_t> out;
    ProhibitionLogPutU32(out, static_cast<uint32_t>(entries.size()));
    for (const ProhibitionLogEntry& entry : entries) {
        ProhibitionLogPutName(out, entry.targetName);
        ProhibitionLogPutName(out, entry.worldName);
        // This order must match the order of reads in ReadProhibitionLogBytes, as the file carries
        // no field tags.
        for (uint32_t value : {entry.targetId, entry.targetAccountId, entry.minutes, entry.date, entry.time})
            ProhibitionLogPutU32(out, value);
    }
    return out;
}

std::vector<uint8_t> AppendProhibitionLogBytes(std::span<const uint8_t> old,
                                               const ProhibitionLogEntry& entry) {
    // Starts as a file of one entry. Its count is then overwritten and the old entries are
    // inserted right behind it, pushing the new one to the end: an old count of 3 gives 4, three
    // old entries, then this one.
    std::vector<uint8_t> out = WriteProhibitionLogBytes({entry});
    if (old.size() < 4) return out;
    ByteReader reader(old.data(), old.size());
    const uint32_t count = reader.U32() + 1;
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(count >> (8 * i));
    out.insert(out.begin() + 4, old.begin() + 4, old.end());
    return out;
}

void SetProhibitionLogName(char (&field)[32], const std::string& name) {
    std::memset(field, 0, sizeof field);
    // A 40-character name keeps its first 31; the last byte stays zero from the clearing above.
    std::memcpy(field, name.data(), name.size() < sizeof field ? name.size() : sizeof field - 1);
}
