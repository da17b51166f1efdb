// Writing a BIFF8 workbook stream: the globals that readers expect (code page, window, fonts,
// formats, the normal style, the sheets and the shared strings), then each sheet's cells.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/le_bytes.h"
#include "table/biff_records.h"
#include "table/biff_stream.h"
#include "table/workbook.h"

namespace {

using namespace biff;
using RecordBytes = std::vector<uint8_t>;

// Builds the stream in memory in two stages. Each worksheet is first turned into its own byte
// buffer, and its texts go into one shared-string table on the way; then the globals are laid out
// and the sheet buffers appended behind them. The sheets must come first because the string table
// belongs to the globals and needs the texts of all sheets and their final count. Sheet offsets
// are known last, so the globals carry zeros that are overwritten as each buffer is placed.
constexpr uint16_t kCellFormat = 15;  // the first cell format after the fifteen style formats
constexpr uint16_t kUtf16CodePage = 1200;

// The length counts the data alone, not the four bytes of type and length before it. It is a
// 16-bit field, so long data has to be split beforehand, as SharedStrings does.
void AppendRecord(RecordBytes& out, uint16_t type, const RecordBytes& data) {
    AppendU16(out, type);
    AppendU16(out, uint16_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

RecordBytes U16Values(std::initializer_list<uint16_t> values) {
    RecordBytes out;
    for (uint16_t v : values) AppendU16(out, v);
    return out;
}

RecordBytes BofData(uint16_t substream) {
    RecordBytes out = U16Values({kBiff8, substream, 0x0DBB, 0x07CC});
    AppendU32(out, 0);
    AppendU32(out, 0x06);  // the lowest version that can read it
    return out;
}

// The height is in twentieths of a point, so 200 gives 10 points. The name follows as a character
// count, a zero option byte for one byte per character, and the characters without a terminator.
RecordBytes FontData() {
    RecordBytes out = U16Values({200, 0, 0x7FFF, 400, 0});  // 10 points, regular, automatic colour
    out.insert(out.end(), {0, 0, 0, 0});
    const std::string_view name = "Arial";
    out.push_back(uint8_t(name.size()));
    out.push_back(0);
    out.insert(out.end(), name.begin(), name.end());
    return out;
}

// Both variants are 20 bytes long. In the third value the low bits hold the style flag and the
// upper twelve the parent: 0xFFF5 is a style without a parent, 0x0001 a cell format that inherits
// from format 0.
RecordBytes XfData(bool style) {
    RecordBytes out = U16Values({0, 0, uint16_t(style ? 0xFFF5 : 0x0001)});
    out.insert(out.end(), {0x20, 0, 0, uint8_t(style ? 0xF4 : 0)});
    AppendU32(out, 0);
    AppendU32(out, 0);
    AppendU16(out, 0x20C0);
    return out;
}

// The offset has to stay the first field, since WriteBiffStream patches it directly behind the
// record header. Names are made from the position: index 0 becomes "Sheet1".
RecordBytes BoundSheetData(uint32_t index) {
    RecordBytes out;
    AppendU32(out, 0);  // the sheet's offset, put in once known
    out.insert(out.end(), {0, 0});
    const std::string name = "Sheet" + std::to_string(index + 1);
    out.push_back(uint8_t(name.size()));
    out.push_back(0);
    out.insert(out.end(), name.begin(), name.end());
    return out;
}

// The shared-string table, split into CONTINUE records where a record fills: a string's header is
// never split, and characters carried on into the next record follow a fresh option byte.
class SharedStrings {
public:
    // The first piece opens with eight bytes kept for the two counts, which Write fills in.
    SharedStrings() { m_pieces.emplace_back(8, 0); }

    // Returns the zero-based index that the cell record refers to. Equal texts are not merged:
    // each call adds an entry, so indexes follow the order of the calls.
    uint32_t Add(const CellValue& cell) {
        const bool wide = cell.GetKind() == CellValue::WideText;
        std::u16string units;
        // Narrow characters pass through uint8_t so that bytes above 0x7F become 128 to 255
        // instead of being sign-extended.
        if (wide)
            units = cell.AsWideText();
        else
            for (const char* p = cell.AsText(); *p; ++p) units.push_back(uint8_t(*p));
        // Cut before the count is written, so that the count and the characters that follow agree.
        units.resize(std::min<size_t>(units.size(), kMaxStringChars));
        const size_t width = wide ? 2 : 1;
        const uint8_t options = wide ? kHighByte : 0;
        // Three header bytes and one character must fit together. A piece begun here starts with
        // the header itself and so takes no extra option byte, unlike one begun in the middle of a
        // text.
        if (Room() < 3 + width) m_pieces.emplace_back();
        AppendU16(m_pieces.back(), uint16_t(units.size()));
        m_pieces.back().push_back(options);
        for (size_t done = 0; done < units.size();) {
            // A wide character is never halved. With 5 bytes of room two characters are taken, the
            // last byte stays unused, and the next piece begins.
            if (Room() < width) {
                m_pieces.emplace_back();
                m_pieces.back().push_back(options);
            }
            const size_t take = std::min(units.size() - done, Room() / width);
            for (size_t i = 0; i < take; ++i)
                if (wide)
                    AppendU16(m_pieces.back(), units[done + i]);
                else
                    m_pieces.back().push_back(uint8_t(units[done + i]));
            done += take;
        }
        return m_count++;
    }

    // Call it after the last Add. The total and the distinct count are the same number because no
    // text is shared between cells.
    void Write(RecordBytes& out) {
        PutU32At(m_pieces[0].data(), m_count);
        PutU32At(m_pieces[0].data() + 4, m_count);
        for (size_t i = 0; i < m_pieces.size(); ++i) AppendRecord(out, i ? kContinue : kSst, m_pieces[i]);
    }

private:
    size_t Room() const { return kMaxRecordData - m_pieces.back().size(); }

    std::vector<RecordBytes> m_pieces;
    uint32_t m_count = 0;
};

RecordBytes CellHead(uint32_t key) {
    return U16Values({uint16_t(Worksheet::RowOf(key)), uint16_t(Worksheet::ColumnOf(key)), kCellFormat});
}

// The cell records of a sheet; undefined cells are left out.
RecordBytes SheetCells(const Worksheet& sheet, SharedStrings& strings, uint32_t& rows, uint32_t& columns) {
    RecordBytes out;
    // The declared size is the minimum; a cell beyond it widens the extent. With 5 declared rows,
    // a cell in row index 9 makes it 10.
    rows = sheet.GetRowCount();
    columns = sheet.GetColumnCount();
    for (const auto& [key, cell] : sheet.Cells()) {
        const int32_t kind = cell.GetKind();
        if (kind == CellValue::Undefined) continue;
        RecordBytes data = CellHead(key);
        rows = std::max(rows, Worksheet::RowOf(key) + 1);
        columns = std::max(columns, Worksheet::ColumnOf(key) + 1);
        // An integer without an RK form falls through to the number record, where a double holds
        // any 32-bit integer exactly.
        const auto rk = kind == CellValue::Integer ? IntegerRk(cell.AsInteger()) : std::nullopt;
        if (rk) {
            AppendU32(data, *rk);
            AppendRecord(out, kRk, data);
        } else if (kind == CellValue::Integer || kind == CellValue::Floating) {
            uint64_t bits;
            const double value = cell.AsFloating();
            std::memcpy(&bits, &value, 8);
            AppendU32(data, uint32_t(bits));
            AppendU32(data, uint32_t(bits >> 32));
            AppendRecord(out, kNumber, data);
        } else {
            // Only the two text kinds get here, and adding the text during the walk yields the
            // index at once.
            AppendU32(data, strings.Add(cell));
            AppendRecord(out, kLabelSst, data);
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> WriteBiffStream(const Workbook& workbook) {
    SharedStrings strings;
    std::vector<RecordBytes> sheets;
    for (uint32_t s = 0; s < workbook.GetWorksheetCount(); ++s) {
        uint32_t rows = 0, columns = 0;
        // The cells are gathered before the sheet's first records are written, because the
        // dimension record in front of them needs the final extent.
        const RecordBytes cells = SheetCells(workbook.WorksheetAt(s), strings, rows, columns);
        RecordBytes sheet;
        AppendRecord(sheet, kBof, BofData(kWorksheetSubstream));
        RecordBytes dimension;
        AppendU32(dimension, 0);
        AppendU32(dimension, rows);
        dimension.insert(dimension.end(), {0, 0});
        AppendU16(dimension, uint16_t(columns));
        AppendU16(dimension, 0);
        AppendRecord(sheet, kDimension, dimension);
        RecordBytes window = U16Values({0x06B6, 0, 0, 0x40, 0, 0, 0});
        AppendU32(window, 0);
        AppendRecord(sheet, kWindow2, window);
        sheet.insert(sheet.end(), cells.begin(), cells.end());
        AppendRecord(sheet, kEof, {});
        sheets.push_back(std::move(sheet));
    }

    RecordBytes out;
    AppendRecord(out, kBof, BofData(kGlobalsSubstream));
    AppendRecord(out, kCodePage, U16Values({kUtf16CodePage}));
    AppendRecord(out, kWindow1, U16Values({0, 0, 0x3A5C, 0x2328, 0x38, 0, 0, 1, 0x258}));
    for (int i = 0; i < 4; ++i) AppendRecord(out, kFont, FontData());
    // Formats are numbered by their order: 0 to 14 are styles and 15 is the cell format that
    // CellHead names.
    for (uint16_t i = 0; i <= kCellFormat; ++i) AppendRecord(out, kXf, XfData(i < kCellFormat));
    AppendRecord(out, kStyle, RecordBytes{0x00, 0x80, 0x00, 0xFF});  // the built-in normal style on format 0
    std::vector<size_t> offsets;
    for (uint32_t s = 0; s < sheets.size(); ++s) {
        // Skips the record's type and length: with 400 bytes written so far, the offset field lies
        // at 404.
        offsets.push_back(out.size() + 4);
        AppendRecord(out, kBoundSheet, BoundSheetData(s));
    }
    strings.Write(out);
    AppendRecord(out, kEof, {});
    for (size_t s = 0; s < sheets.size(); ++s) {
        // The sheet's BOF record lands at the current end, counted from the start of the stream.
        // Overwriting in place moves nothing, so the other offsets stay valid.
        PutU32At(&out[offsets[s]], uint32_t(out.size()));
        out.insert(out.end(), sheets[s].begin(), sheets[s].end());
    }
    return out;
}
