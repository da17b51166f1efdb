// Small hand-made BIFF8 streams for the table tests: the cases our writer never makes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "table/biff_records.h"
#include "table/compound_file.h"
#include "writers/byte_writer.h"

namespace table_fixture {

inline std::string Record(uint16_t type, const std::string& data) {
    ByteWriter w;
    w.U16(type);
    w.U16(uint16_t(data.size()));
    w.Bytes(data);
    return w.Str();
}

inline std::string Bof(uint16_t substream) {
    ByteWriter w;
    w.U16(biff::kBiff8);
    w.U16(substream);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    return Record(biff::kBof, w.Str());
}

// Row, column and format 15, the head of every cell record.
inline std::string CellHead(uint16_t row, uint16_t column) {
    ByteWriter w;
    w.U16(row);
    w.U16(column);
    w.U16(15);
    return w.Str();
}

inline std::string Dimension(uint32_t rows, uint16_t columns) {
    ByteWriter w;
    w.U32(0);
    w.U32(rows);
    w.U16(0);
    w.U16(columns);
    w.U16(0);
    return Record(biff::kDimension, w.Str());
}

// A workbook stream: globals holding extra (an SST, say), then one sheet holding cells.
inline std::string Stream(const std::string& globals, const std::string& cells) {
    return Bof(biff::kGlobalsSubstream) + globals + Record(biff::kEof, "") + Bof(biff::kWorksheetSubstream) +
           cells + Record(biff::kEof, "");
}

inline std::string Document(const std::string& stream) {
    const std::vector<uint8_t> bytes =
        WriteCompoundFile(u"Workbook", std::vector<uint8_t>(stream.begin(), stream.end()));
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace table_fixture
