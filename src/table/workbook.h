// Workbooks and worksheets of cell values, loaded from and saved as BIFF8 compound documents.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "table/cell_value.h"

class Worksheet {
public:
    // One more than the last row and column in use, as the worksheet declares them.
    uint32_t GetRowCount() const { return m_rows; }
    uint32_t GetColumnCount() const { return m_columns; }
    // Null past row 65,535 or column 255; otherwise the cell, the counts growing to include it.
    CellValue* GetCell(uint32_t row, uint32_t column);

    // The declared counts, capped at the format's limits; no cell is made for them.
    void SetDimensions(uint32_t rows, uint32_t columns);
    // A cell the file holds, made without touching the declared counts.
    CellValue& StoredCell(uint16_t row, uint8_t column) { return m_cells[Key(row, column)]; }
    // Cells by row, then column.
    const std::map<uint32_t, CellValue>& Cells() const { return m_cells; }
    static uint32_t RowOf(uint32_t key) { return key >> 8; }
    static uint32_t ColumnOf(uint32_t key) { return key & 0xFF; }

private:
    static uint32_t Key(uint32_t row, uint32_t column) { return row << 8 | column; }

    uint32_t m_rows = 0, m_columns = 0;
    std::map<uint32_t, CellValue> m_cells;  // only the cells that exist
};

class Workbook {
public:
    // True when the file is a compound document whose "Workbook" stream was read into worksheets.
    bool Load(const char* name);
    // Empties the workbook into count empty worksheets.
    void New(uint32_t count);
    Worksheet* GetWorksheet(uint32_t index);
    // A new compound document of that name holding the whole workbook; the file is replaced.
    bool SaveAs(const char* name) const;

    uint32_t GetWorksheetCount() const { return uint32_t(m_sheets.size()); }
    Worksheet& AddWorksheet() { return *m_sheets.emplace_back(std::make_unique<Worksheet>()); }
    const Worksheet& WorksheetAt(uint32_t index) const { return *m_sheets[index]; }

private:
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
};
