// Workbooks: a compound document's "Workbook" stream read into worksheets, and written back.
#include "table/workbook.h"

#include <algorithm>

#include "platform/file_io.h"
#include "table/biff_records.h"
#include "table/biff_stream.h"
#include "table/compound_file.h"

namespace {

// Passes a workbook through two layers: the compound document holds one named stream, and the BIFF
// functions turn that stream into worksheets or back. A worksheet is a sparse map of cells, with
// its row and column counts kept beside it, so asking for a cell can widen the sheet.
constexpr std::u16string_view kStreamName = u"Workbook";
// No workbook of this program comes near it; a larger file is not read whole into memory.
constexpr uint64_t kLargestFile = 1ull << 30;

}  // namespace

CellValue* Worksheet::GetCell(uint32_t row, uint32_t column) {
    // The column has to fit the key's low 8 bits, or it would run into the row's.
    if (row >= biff::kMaxRows || column >= biff::kMaxColumns) return nullptr;
    m_rows = std::max(m_rows, row + 1);
    m_columns = std::max(m_columns, column + 1);
    // The map makes a missing cell here, so even a lookup stores one. Cell (3, 16) has key 3 << 8
    // | 16 = 784 and raises the counts to at least 4 and 17.
    return &m_cells[Key(row, column)];
}

void Worksheet::SetDimensions(uint32_t rows, uint32_t columns) {
    m_rows = std::min(rows, biff::kMaxRows);
    m_columns = std::min(columns, biff::kMaxColumns);
}

bool Workbook::Load(const char* name) {
    platform::File file;
    if (!file.Open(name, platform::FileMode::Read) || file.Size() > kLargestFile) return false;
    std::vector<uint8_t> bytes(size_t(file.Size()));
    std::vector<uint8_t> stream;
    if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size() ||
        !ReadCompoundStream(bytes, kStreamName, stream))
        return false;
    // Failures above leave the old sheets in place; from here they are gone, along with pointers
    // got from GetWorksheet, even if parsing fails.
    m_sheets.clear();
    return ReadBiffStream(stream, *this);
}

void Workbook::New(uint32_t count) {
    m_sheets.clear();
    for (uint32_t i = 0; i < count; ++i) AddWorksheet();
}

Worksheet* Workbook::GetWorksheet(uint32_t index) {
    return index < m_sheets.size() ? m_sheets[index].get() : nullptr;
}

bool Workbook::SaveAs(const char* name) const {
    const std::vector<uint8_t> bytes = WriteCompoundFile(kStreamName, WriteBiffStream(*this));
    platform::File file;
    if (!file.Open(name, platform::FileMode::CreateReadWrite)) return false;
    for (size_t at = 0; at < bytes.size();) {
        // Pieces of at most 1 GiB keep the count within 32 bits.
        const uint32_t count = uint32_t(std::min<size_t>(bytes.size() - at, 1u << 30));
        if (!file.Write(bytes.data() + at, count)) return false;
        at += count;
    }
    // ExportEntryQueue renames the file over the old workbook once this succeeds, so the data is
    // flushed first.
    return file.Sync();
}
