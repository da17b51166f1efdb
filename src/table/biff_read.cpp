// Reading a BIFF8 workbook stream: the shared strings (with their CONTINUE splits) and the cell
// records of each sheet, every length checked against its record.
#include <algorithm>
#include <memory>
#include <string>

#include "core/span_reader.h"
#include "table/biff_records.h"
#include "table/biff_stream.h"
#include "table/workbook.h"

namespace {

using namespace biff;

// Turns the raw bytes of a BIFF8 workbook stream into worksheets with filled cells. The stream is
// first cut into typed views of its records, then walked once in order, with nested substreams
// counted so that only the outermost ones matter. The shared string table is decoded when it comes
// up outside a sheet, by a reader that hides the breaks between a record and its continuations.
// Sheet records go to a reader that holds a reference to that table, so the table has to come
// earlier in the stream than the cells that index it.
struct RecordView {
    uint16_t type;
    std::span<const uint8_t> data;
};

// The views point into stream, which must outlive them. A record whose stated size passes the end
// stops the split and keeps those before it; this also holds at within the stream, so the unsigned
// subtractions can't wrap.
std::vector<RecordView> SplitRecords(std::span<const uint8_t> stream) {
    std::vector<RecordView> records;
    for (size_t at = 0; stream.size() - at >= 4;) {
        const uint16_t type = LoadField<uint16_t>(&stream[at]), size = LoadField<uint16_t>(&stream[at + 2]);
        if (size > stream.size() - at - 4) break;
        records.push_back({type, stream.subspan(at + 4, size)});
        at += 4 + size;
    }
    return records;
}

struct StoredString {
    std::u16string units;
    bool wide = false;  // some characters were stored with 16 bits
};

// Reads across a record and the CONTINUE records after it; a string's characters carry on in the
// next record behind a fresh option byte that says their width.
class ContinuedReader {
public:
    // Needs at least one piece, since Left() indexes the current one unconditionally; the piece
    // itself may be empty.
    explicit ContinuedReader(std::vector<std::span<const uint8_t>> pieces) : m_pieces(std::move(pieces)) {}

    bool Bytes(uint8_t* out, size_t count) {
        for (; count > 0; --count) {
            if (!NextPieceIfSpent()) return false;
            *out++ = m_pieces[m_piece][m_at++];
        }
        return true;
    }
    template <typename T>
    bool Read(T& value) {
        uint8_t bytes[sizeof(T)];
        if (!Bytes(bytes, sizeof bytes)) return false;
        value = LoadField<T>(bytes);
        return true;
    }
    // Unlike Characters, this crosses into the next piece without taking an option byte, as only
    // split character data has one.
    bool Skip(uint64_t count) {
        while (count > 0) {
            if (!NextPieceIfSpent()) return false;
            const size_t step = size_t(std::min<uint64_t>(count, Left()));
            m_at += step;
            count -= step;
        }
        return true;
    }
    // With 10 narrow characters and 6 bytes left, the first pass takes 6; the next piece's option
    // byte then sets the width of the other 4. Wide stays set once either part was wide, because
    // it describes the string as a whole.
    bool Characters(uint16_t count, uint8_t options, StoredString& out) {
        bool high = options & kHighByte;
        out.wide = high;
        while (count > 0) {
            if (Left() == 0) {
                uint8_t next = 0;
                if (!Bytes(&next, 1)) return false;
                high = next & kHighByte;
                out.wide = out.wide || high;
            }
            const size_t width = high ? 2 : 1;
            const size_t take = std::min<size_t>(count, Left() / width);
            if (take == 0) return false;  // half a character
            const uint8_t* at = m_pieces[m_piece].data() + m_at;
            for (size_t i = 0; i < take; ++i)
                out.units.push_back(high ? LoadField<char16_t>(at + 2 * i) : at[i]);
            m_at += take * width;
            count = uint16_t(count - take);
        }
        return true;
    }
    // A whole string: character count, options, the optional run and phonetic sizes, the
    // characters, then the runs and phonetic data skipped.
    bool String(StoredString& out, bool shortCount = false) {
        uint16_t count = 0;
        uint8_t options = 0, shortLength = 0;
        if (shortCount ? !Read(shortLength) : !Read(count)) return false;
        if (shortCount) count = shortLength;
        if (!Read(options)) return false;
        uint16_t runs = 0;
        uint32_t phonetic = 0;
        if ((options & kRich) && !Read(runs)) return false;
        if ((options & kExtended) && !Read(phonetic)) return false;
        // A formatting run takes 4 bytes. The sum is made in 64 bits because a phonetic size near
        // the 32-bit limit would wrap. Skipping leaves the reader at the next string's header.
        return Characters(count, options, out) && Skip(uint64_t(runs) * 4 + phonetic);
    }

private:
    size_t Left() const { return m_pieces[m_piece].size() - m_at; }
    bool NextPieceIfSpent() {
        // A loop rather than a single step, so that empty pieces are passed over.
        while (Left() == 0) {
            if (m_piece + 1 >= m_pieces.size()) return false;
            ++m_piece;
            m_at = 0;
        }
        return true;
    }

    std::vector<std::span<const uint8_t>> m_pieces;
    size_t m_piece = 0, m_at = 0;
};

void StoreString(CellValue& cell, const StoredString& s) {
    if (s.wide) return cell.StoreWideText(std::u16string(s.units).c_str());
    std::string bytes(s.units.size(), '\0');
    // No unit came from 16-bit storage here, so each is at most 0xFF and the cast drops nothing.
    for (size_t i = 0; i < s.units.size(); ++i) bytes[i] = char(s.units[i]);
    cell.StoreText(bytes.c_str());
}

// The strings of an SST record and its CONTINUE records, as many as the data holds.
std::vector<StoredString> ReadSharedStrings(const std::vector<RecordView>& records, size_t sst) {
    std::vector<std::span<const uint8_t>> pieces{records[sst].data};
    for (size_t i = sst + 1; i < records.size() && records[i].type == kContinue; ++i)
        pieces.push_back(records[i].data);
    ContinuedReader in(std::move(pieces));
    uint32_t total = 0, unique = 0;
    std::vector<StoredString> strings;
    // The total is read only to get to the unique count behind it.
    if (!in.Read(total) || !in.Read(unique)) return strings;
    for (uint32_t i = 0; i < unique; ++i) {
        StoredString s;
        // Stopping, not skipping, keeps each stored string at its own index; after a broken one
        // the start of the next is unknown.
        if (!in.String(s)) break;
        strings.push_back(std::move(s));
    }
    return strings;
}

class SheetReader {
public:
    SheetReader(Worksheet& sheet, const std::vector<StoredString>& strings)
        : m_sheet(sheet), m_strings(strings) {}

    void Read(const RecordView& r) {
        const std::span<const uint8_t> d = r.data;
        switch (r.type) {
            case kDimension:
                // The fields at 4 and 10 are one past the last used row and column.
                if (d.size() >= 12) m_sheet.SetDimensions(U32(d, 4), U16(d, 10));
                break;
            case kLabelSst:
                if (d.size() >= 10 && U32(d, 6) < m_strings.size())
                    Store(d, [&](CellValue& c) { StoreString(c, m_strings[U32(d, 6)]); });
                break;
            case kLabel: ReadLabel(d); break;
            case kNumber:
                if (d.size() >= 14)
                    Store(d, [&](CellValue& c) { c.StoreFloating(LoadField<double>(&d[6])); });
                break;
            case kRk:
                if (d.size() >= 10) Store(d, [&](CellValue& c) { StoreRk(c, U32(d, 6)); });
                break;
            case kMulRk: ReadMulRk(d); break;
            case kBoolErr:
                // Byte 7 tells an error code (nonzero) from a truth value, which byte 6 then
                // holds.
                if (d.size() >= 8 && d[7] == 0) Store(d, [&](CellValue& c) { c.StoreInteger(d[6] ? 1 : 0); });
                break;
            default: break;  // blanks, formulas, errors and formatting read as undefined cells
        }
    }

private:
    static uint16_t U16(std::span<const uint8_t> d, size_t at) { return LoadField<uint16_t>(&d[at]); }
    static uint32_t U32(std::span<const uint8_t> d, size_t at) { return LoadField<uint32_t>(&d[at]); }

    static void StoreRk(CellValue& cell, uint32_t rk) {
        // An integer divided by 100 goes the floating way: 1234 stored with both low bits set is
        // 4939, which reads as 12.34.
        if (RkIsInteger(rk))
            cell.StoreInteger(RkInteger(rk));
        else
            cell.StoreFloating(RkValue(rk));
    }

    template <typename Fill>
    void Store(std::span<const uint8_t> d, Fill fill, uint16_t column = 0xFFFF) {
        if (column == 0xFFFF) column = U16(d, 2);
        // The check makes the narrowing to 8 bits lossless. The row needs none, as 16 bits can't
        // reach past kMaxRows.
        if (column < kMaxColumns) fill(m_sheet.StoredCell(U16(d, 0), uint8_t(column)));
    }

    void ReadLabel(std::span<const uint8_t> d) {
        if (d.size() < 6) return;
        // The row, column and format take the first 6 bytes; the string must end within this one
        // record.
        ContinuedReader in({d.subspan(6)});
        StoredString s;
        if (in.String(s)) Store(d, [&](CellValue& c) { StoreString(c, s); });
    }

    // Row, first column, (format, RK) pairs, last column.
    void ReadMulRk(std::span<const uint8_t> d) {
        if (d.size() < 6) return;
        // The 6 bytes taken off are the row, first column and last column. A 24-byte record gives
        // (24 - 6) / 6 = 3 cells, whose values start at 6, 12 and 18, each after its 2-byte
        // format.
        const size_t count = (d.size() - 6) / 6;
        for (size_t i = 0; i < count; ++i) {
            const uint32_t column = U16(d, 2) + i;
            if (column < kMaxColumns)
                StoreRk(m_sheet.StoredCell(U16(d, 0), uint8_t(column)), U32(d, 4 + 6 * i + 2));
        }
    }

    Worksheet& m_sheet;
    const std::vector<StoredString>& m_strings;
};

}  // namespace

// False only when the stream doesn't open with a BOF record; a stream cut short later still
// answers true with what was read.
bool ReadBiffStream(std::span<const uint8_t> stream, Workbook& workbook) {
    const std::vector<RecordView> records = SplitRecords(stream);
    if (records.empty() || records[0].type != kBof) return false;
    std::vector<StoredString> strings;
    // Substreams nest (a chart inside a sheet); only the outer level's records are read.
    int depth = 0;
    std::unique_ptr<SheetReader> sheet;
    for (size_t i = 0; i < records.size(); ++i) {
        const RecordView& r = records[i];
        if (r.type == kBof) {
            // An outer substream of a kind other than globals gets a worksheet. The reader refers
            // to strings itself, which is reassigned only while no sheet is open.
            if (++depth == 1 && r.data.size() >= 4 && LoadField<uint16_t>(&r.data[2]) != kGlobalsSubstream)
                sheet = std::make_unique<SheetReader>(workbook.AddWorksheet(), strings);
        } else if (r.type == kEof) {
            // The depth check keeps a stray EOF from taking the count below zero.
            if (depth > 0 && --depth == 0) sheet.reset();
        } else if (depth == 1 && sheet) {
            sheet->Read(r);
        } else if (depth == 1 && r.type == kSst) {
            strings = ReadSharedStrings(records, i);
        }
    }
    return true;
}
