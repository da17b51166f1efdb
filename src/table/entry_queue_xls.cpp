// The entry-queue table in its workbook: three header rows, then one queue per row in columns 0-16.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "table/entry_queue_columns.h"
#include "table/load_failed_box.h"
#include "table/table_mng.h"
#include "table/text_field.h"
#include "table/workbook.h"

namespace {

// Moves the queue table between m_entryQueues and the first worksheet of the workbook. Loading
// turns each data row into a record through kEntryQueueColumns, where the index in the array is
// the column number; saving walks the same array the other way, so both directions share one
// layout. A row that cannot be used is reported and left out, and the load still succeeds. Saving
// needs a readable existing workbook, because the header rows are copied out of it.
constexpr uint32_t kFirstDataRow = 3;
constexpr const char* kTemporaryXls = "Data\\Table\\EntryQueue.xls.tmp";
constexpr const char* kLoadFail = "Data\\Table\\EntryQueue.xls Load Fail";

void ShowDuplicateBox(uint32_t row) {
    platform::MessageBoxRequest box;
    box.text = "EntryQueue Map Key is already Exist!!!";
    char caption[32];
    // The longest caption, "Row [4294967295]", is 16 characters and a NUL, so 32 bytes hold any
    // row.
    std::snprintf(caption, sizeof caption, "Row [%u]", row);
    box.caption = caption;
    platform::ShowMessageBox(box);
}

// A narrow text byte for byte; a wide one through the active code page; other kinds leave it empty.
void ReadTextCell(const CellValue& cell, char* field) {
    if (cell.GetKind() == CellValue::Text) return CopyIntoField(cell.AsText(), field);
    if (cell.GetKind() != CellValue::WideText) return CopyIntoField({}, field);
    char16_t wide[kTextFieldSize] = {};
    cell.ReadWideText(wide, kTextFieldSize);
    // One wide unit can become two bytes in a double-byte code page, so the converted text may
    // outgrow the field; CopyIntoField cuts it.
    CopyIntoField(platform::WideToCodePage(wide, platform::ActiveCodePage()), field);
}

void WriteTextCell(const char* field, CellValue& cell) {
    // strnlen keeps the read inside the field even when its 260 bytes hold no NUL.
    const std::u16string wide = platform::CodePageToWide(
        std::string_view(field, strnlen(field, kTextFieldSize)), platform::ActiveCodePage());
    char16_t units[kTextFieldSize] = {};
    // copy adds no terminator. At most 259 units are taken, and the zeroed array supplies the NUL.
    wide.copy(units, kTextFieldSize - 1);
    cell.StoreWideText(units);
}

// The row's record, or null when one of its cells cannot be obtained.
std::unique_ptr<EntryQueueInfo> ReadRow(Worksheet& sheet, uint32_t row, int32_t id) {
    auto info = std::make_unique<EntryQueueInfo>();
    info->m_id = id;
    // Starts at 1 because column 0 is the id, which the caller has already read and passes in.
    for (uint32_t c = 1; c < kEntryQueueColumns.size(); ++c) {
        const CellValue* cell = sheet.GetCell(row, c);
        // GetCell makes an absent cell instead of answering null, so a blank cell is read as an
        // empty one and does not reject the row.
        if (!cell) return nullptr;
        const EntryQueueColumn& column = kEntryQueueColumns[c];
        if (column.text)
            ReadTextCell(*cell, column.text(*info));
        else
            column.set(*info, cell->AsInteger());
    }
    return info;
}

// Each value keeps its kind, so a number in the headers stays a number. Kinds not listed leave the
// target cell as it was.
void CopyHeaderCell(const CellValue& from, CellValue& to) {
    switch (from.GetKind()) {
        case CellValue::Text: to.StoreText(from.AsText()); break;
        case CellValue::WideText: to.StoreWideText(from.AsWideText()); break;
        case CellValue::Integer: to.StoreInteger(from.AsInteger()); break;
        case CellValue::Floating: to.StoreFloating(from.AsFloating()); break;
        default: break;
    }
}

void WriteRow(EntryQueueInfo& info, Worksheet& sheet, uint32_t row) {
    // Starts at column 0, unlike ReadRow, so the id is written too, from the record and not from
    // the map's key.
    for (uint32_t c = 0; c < kEntryQueueColumns.size(); ++c) {
        CellValue* cell = sheet.GetCell(row, c);
        if (!cell) continue;
        const EntryQueueColumn& column = kEntryQueueColumns[c];
        if (column.text)
            WriteTextCell(column.text(info), *cell);
        else
            cell->StoreInteger(column.get(info));
    }
}

}  // namespace

// Adds to whatever the table holds; ReloadFromXls clears it first, since ids already present count
// as duplicates. The result tells whether the sheet could be read, not whether each row was
// accepted.
bool CTableMng::LoadEntryQueueXls(Workbook& workbook) {
    if (!workbook.Load(kEntryQueueXls)) {
        ShowLoadFailedBox(kLoadFail);
        return false;
    }
    Worksheet* sheet = workbook.GetWorksheet(0);
    if (!sheet) return false;
    const uint32_t rows = sheet->GetRowCount();
    for (uint32_t row = kFirstDataRow; row < rows; ++row) {
        const CellValue* idCell = sheet->GetCell(row, 0);
        const int32_t id = idCell ? idCell->AsInteger() : 0;
        // An id that reads as 0 skips the row without a box and does not end the walk, so queues
        // below it still load.
        if (idCell && id == 0) continue;
        std::unique_ptr<EntryQueueInfo> info = idCell ? ReadRow(*sheet, row, id) : nullptr;
        // The first row with an id wins. A later one raises the duplicate box and, its record
        // dropped, the load-failed box as well.
        if (info && m_entryQueues.Find(id)) {
            // Rows count from 0 here and from 1 in the box: index 3 is shown as "Row [4]".
            ShowDuplicateBox(row + 1);
            info.reset();
        }
        if (!info)
            ShowLoadFailedBox(kLoadFail);
        else
            m_entryQueues.Insert(id, std::move(info));
    }
    return true;
}

bool CTableMng::ExportEntryQueue() {
    Workbook old;
    if (!old.Load(kEntryQueueXls)) return false;
    Worksheet* from = old.GetWorksheet(0);
    if (!from || platform::fs::IsReadOnly(kEntryQueueXls)) return false;
    Workbook fresh;
    fresh.New(1);
    Worksheet* to = fresh.GetWorksheet(0);
    if (!to) return false;
    for (uint32_t row = 0; row < kFirstDataRow; ++row)
        for (uint32_t c = 0; c < from->GetColumnCount(); ++c) {
            // Asking for the target makes the cell even under a blank header, so the new sheet
            // reaches the old column count.
            CellValue* cell = to->GetCell(row, c);
            const CellValue* header = from->GetCell(row, c);
            if (cell && header) CopyHeaderCell(*header, *cell);
        }
    uint32_t row = kFirstDataRow;
    // Data rows come from the table alone, packed from row 3 in the map's order; a row the loader
    // left out is not carried over.
    for (const auto& [id, info] : m_entryQueues) WriteRow(*info, *to, row++);
    // The old workbook stays whole until the new one is complete on the disk.
    if (!fresh.SaveAs(kTemporaryXls) || !platform::fs::Rename(kTemporaryXls, kEntryQueueXls)) {
        platform::fs::RemoveFile(kTemporaryXls);
        return false;
    }
    return true;
}
