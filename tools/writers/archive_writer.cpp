// Archive writing, the enciphering side of the entry ciphers and the old layout's scrambles.
#include "writers/archive_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/archive.h"
#include "core/archive_cipher.h"
#include "core/des.h"

namespace {

// Builds a resource archive in memory and can fill it from a folder. Adding an entry compresses it
// if asked, pads and enciphers it, appends it to the contents and records its sizes and offset.
// Finishing writes the header, the contents and then the table in the layout the version picks.
// Keys come from the ASCII lower-case name, so entry content is tied to the name it was added
// under, while old table names are enciphered only at the end.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// The buffer starts at zlib's worst-case size; compress then sets length to the size really used,
// and the string is cut to it.
std::string Compress(std::string_view in) {
    uLongf length = compressBound(static_cast<uLong>(in.size()));
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(in.data()),
             static_cast<uLong>(in.size()));
    out.resize(length);
    return out;
}

// The block's index and the packed size decide whether it is enciphered with DES, shuffled or left
// as it is. packedSize is the size before padding, so it can be smaller than size.
void EncipherModeA(uint8_t* bytes, uint32_t size, uint32_t packedSize, const DesKeySchedule& key) {
    for (uint32_t i = 0; i < size / 8; ++i) {
        uint8_t* block = bytes + i * 8;
        const ModeABlock kind = GetModeABlock(i, packedSize);
        if (kind == ModeABlock::Des) key.EncipherBlock(block);
        if (kind == ModeABlock::Shuffled) {
            // The reordering reads from a copy, because writing in place would overwrite bytes
            // still to be read.
            uint8_t plain[8];
            std::memcpy(plain, block, 8);
            for (int b = 0; b < 8; ++b) block[b] = ModeASubstitute(plain[kModeAOrder[b]]);
        }
    }
}

// Only the first kModeBBlocks blocks are enciphered; the rest of the entry stays as it was.
void EncipherModeB(uint8_t* bytes, uint32_t size, const DesKeySchedule& key) {
    for (uint32_t i = 0; i < size / 8 && i < kModeBBlocks; ++i) key.EncipherBlock(bytes + i * 8);
}

void Encipher(std::string& stored, std::string_view name, uint32_t packedSize, ArchiveCipher cipher) {
    uint8_t key[8];
    MakeEntryKey(Lower(name), key);
    const DesKeySchedule schedule(key);
    auto* bytes = reinterpret_cast<uint8_t*>(stored.data());
    const auto size = static_cast<uint32_t>(stored.size());
    if (cipher == ArchiveCipher::A) EncipherModeA(bytes, size, packedSize, schedule);
    if (cipher == ArchiveCipher::B) EncipherModeB(bytes, size, schedule);
}

// The old layout's name field: the name and its zero, nibble-swapped, and from 0x0101 on
// padded to whole blocks and enciphered with the key of its version and table position.
std::string OldNameField(const std::string& name, uint32_t version, uint32_t index) {
    std::string field = name + '\0';
    // The terminating zero counts towards the padding: 7 letters fill one block of 8, 8 letters
    // need 16 bytes.
    if (version > 0x0100) field.resize((field.size() + 7) / 8 * 8, '\0');
    for (char& c : field) c = static_cast<char>(SwapNibbles(static_cast<uint8_t>(c)));
    if (version > 0x0100) {
        uint8_t key[8];
        // The key depends on the table position, so the same name gives a different field when its
        // record moves.
        MakeOldNameKey(version, index, key);
        const DesKeySchedule schedule(key);
        for (size_t b = 0; b < field.size(); b += 8)
            schedule.EncipherBlock(reinterpret_cast<uint8_t*>(field.data() + b));
    }
    return field;
}

// Rotates left by 11 bits (11 + 21 = 32, so no bit is lost) and then applies the mask. A size of 1
// becomes 0x800 before the mask.
uint32_t ScrambleOldStored(uint32_t stored) { return ((stored << 11) | (stored >> 21)) ^ kOldStoredMask; }

}  // namespace

void ArchiveWriter::Add(std::string_view name, std::string_view content, bool compress,
                        ArchiveCipher cipher) {
    // The old layouts choose the mode from the name, even if the caller passed None, so their
    // entries are always enciphered.
    if (IsOld()) cipher = OldEntryUsesModeB(Lower(name)) ? ArchiveCipher::B : ArchiveCipher::A;
    std::string stored = compress ? Compress(content) : std::string(content);
    ArchiveRecord record;
    record.name = std::string(name);
    // Taken before the padding below: 13 packed bytes are recorded as packedSize 13 and storedSize
    // 16.
    record.packedSize = static_cast<uint32_t>(stored.size());
    record.realSize = static_cast<uint32_t>(content.size());
    record.flags = compress ? kEntryZlib : 0;
    if (cipher != ArchiveCipher::None) {
        // Enciphered content fills whole blocks, so every byte of it is enciphered.
        stored.resize((stored.size() + 7) / 8 * 8, '\0');
        Encipher(stored, name, record.packedSize, cipher);
        // The old layouts get no cipher bits in their flags, as the name already decides the mode.
        if (!IsOld()) record.flags |= cipher == ArchiveCipher::A ? kEntryCipherA : kEntryCipherB;
    }
    record.storedSize = static_cast<uint32_t>(stored.size());
    // Must be read before the content is appended, so that it is the entry's start; the first
    // entry has offset 0.
    record.offset = static_cast<uint32_t>(m_contents.Size());
    m_contents.Bytes(stored);
    m_records.push_back(std::move(record));
}

std::string ArchiveWriter::CurrentTable() const {
    ByteWriter table;
    for (const ArchiveRecord& r : m_records) {
        table.Bytes(r.name);
        table.U8(0);
        table.U32(r.packedSize);
        table.U32(r.storedSize);
        table.U32(r.realSize);
        table.U8(r.flags);
        table.U32(r.offset);
    }
    // A replacement table passes through the same compression, and both sizes written before it
    // are measured from it.
    const std::string plain = m_rawTable ? *m_rawTable : table.Str();
    ByteWriter out;
    const std::string packed = Compress(plain);
    out.U32(static_cast<uint32_t>(packed.size()));
    out.U32(static_cast<uint32_t>(plain.size()));
    out.Bytes(packed);
    return out.Str();
}

std::string ArchiveWriter::OldTable() const {
    ByteWriter out;
    // Unlike the current layout, this table is not compressed; each name field is preceded by its
    // length, and two of the sizes are masked.
    for (uint32_t i = 0; i < m_records.size(); ++i) {
        const ArchiveRecord& r = m_records[i];
        const std::string field = OldNameField(r.name, m_version, i);
        out.U32(static_cast<uint32_t>(field.size()));
        out.Bytes(field);
        out.U32(r.packedSize ^ kOldPackedMask);
        out.U32(ScrambleOldStored(r.storedSize));
        out.U32(r.realSize);
        out.U8(r.flags);
        out.U32(r.offset);
    }
    return out.Str();
}

std::string ArchiveWriter::Finish() const {
    const auto count = static_cast<uint32_t>(m_records.size());
    // Unless replaced, the counts are 0 and the number of records plus 7, so 3 records give 0 and
    // 10.
    const auto [base, total] = m_counts.value_or(std::pair<uint32_t, uint32_t>{0, count + 7});
    ByteWriter out;
    out.Bytes(std::string_view(kArchiveMagic, sizeof kArchiveMagic));
    out.FixedText("", 14);
    out.U32(static_cast<uint32_t>(m_contents.Size()));  // the table follows the contents
    out.U32(base);
    out.U32(total);
    out.U32(m_version);
    out.Bytes(m_contents.Data());
    out.Bytes(IsOld() ? OldTable() : CurrentTable());
    return out.Str();
}

bool PackFolder(const std::string& folder, ArchiveWriter& writer, ArchiveCipher cipher, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "not a folder: " + folder;
        return false;
    }
    std::vector<fs::path> files;
    // A listing error ends the loop through ec, which is checked after it, so a partial list is
    // never packed.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    // The order in which a folder is listed is not defined; sorting gives the same offsets and
    // table positions for the same files.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::string name = fs::relative(path, folder).generic_string();
        std::replace(name.begin(), name.end(), '/', '\\');
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // An empty file does not fail here, because inserting no characters marks only the output
        // stream as failed. On a real failure, the files before this one have already been added
        // to the writer.
        if (!in) {
            error = "cannot read " + path.string();
            return false;
        }
        writer.Add(name, content.str(), true, cipher);
    }
    return true;
}
