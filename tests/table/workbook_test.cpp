// Our workbook writer read back by our reader and by libfreexl; damaged documents and streams.
#include "table/workbook.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "biff_fixture.h"
#include "support/common/temp_dir.h"
#include "support/test_env.h"
#include "table/biff_stream.h"
#include "writers/entry_queue_table_writer.h"

namespace {

using namespace table_fixture;
using testing_support::TempDir;

// One cell of every kind, and texts long enough (when big) to leave the mini stream and to be
// split over CONTINUE records.
Workbook Sample(bool big) {
    // Sheet 0 comes to 4 columns and 3 rows, or 4 rows when big; sheet 1 has its one value at (4,
    // 4), with empty rows and columns before it.
    Workbook book;
    book.New(2);
    Worksheet& sheet = *book.GetWorksheet(0);
    sheet.GetCell(0, 0)->StoreInteger(42);
    sheet.GetCell(0, 1)->StoreFloating(-2.75);
    // Two bytes outside ASCII, to show that narrow text comes back byte for byte.
    sheet.GetCell(0, 2)->StoreText("narrow \xB0\xA1");
    sheet.GetCell(1, 3)->StoreWideText(u"wide \uAC00");
    sheet.GetCell(2, 0)->StoreInteger(-7);  // stored as its text
    sheet.GetCell(2, 1);                    // undefined: grows the sheet, writes nothing
    // Close to the top of what an RK record can hold as an integer, 2^29 - 1 = 536870911.
    book.GetWorksheet(1)->GetCell(4, 4)->StoreInteger(500000000);
    if (big) {
        // 30000 characters of 16 bits are 60000 bytes, while one BIFF8 record carries at most 8224
        // bytes of data.
        sheet.GetCell(3, 0)->StoreWideText(std::u16string(30000, u'w').c_str());
        sheet.GetCell(3, 1)->StoreText(std::string(30000, 'n').c_str());
    }
    return book;
}

// Walks both books by the counts of a, after checking that they agree. The parameters are not
// const because GetCell may grow a sheet; if b is smaller, the mismatch is reported first and the
// missing cells then turn up as undefined ones.
void ExpectSameCells(Workbook& a, Workbook& b) {
    ASSERT_EQ(a.GetWorksheetCount(), b.GetWorksheetCount());
    for (uint32_t s = 0; s < a.GetWorksheetCount(); ++s) {
        Worksheet& x = *a.GetWorksheet(s);
        Worksheet& y = *b.GetWorksheet(s);
        EXPECT_EQ(x.GetRowCount(), y.GetRowCount());
        EXPECT_EQ(x.GetColumnCount(), y.GetColumnCount());
        for (uint32_t r = 0; r < x.GetRowCount(); ++r)
            for (uint32_t c = 0; c < x.GetColumnCount(); ++c) {
                const CellValue& p = *x.GetCell(r, c);
                const CellValue& q = *y.GetCell(r, c);
                SCOPED_TRACE(testing::Message() << "sheet " << s << " row " << r << " column " << c);
                // The kind must agree before the values mean anything. The number accessors are
                // called on cells of every kind, while the text accessors are kept to cells of
                // their own kind. A failure here leaves this helper, not the calling test.
                ASSERT_EQ(p.GetKind(), q.GetKind());
                EXPECT_EQ(p.AsInteger(), q.AsInteger());
                EXPECT_EQ(p.AsFloating(), q.AsFloating());
                if (p.GetKind() == CellValue::Text) {
                    EXPECT_STREQ(p.AsText(), q.AsText());
                }
                if (p.GetKind() == CellValue::WideText) {
                    EXPECT_EQ(std::u16string(p.AsWideText()), std::u16string(q.AsWideText()));
                }
            }
    }
}

TEST(WorkbookTest, OurReaderReadsBackWhatOurWriterWrote) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "regular sectors, CONTINUE records" : "mini stream");
        TempDir dir;
        Workbook written = Sample(big);
        ASSERT_TRUE(written.SaveAs((dir / "book.xls").c_str()));
        // Guards the test itself: the two samples must really differ in size, or the loop would go
        // through the same storage twice. A compound document keeps streams under 4096 bytes in
        // the mini stream and longer ones in regular sectors.
        EXPECT_EQ(testing_support::ReadFile(dir / "book.xls").size() > 8000, big);
        Workbook read;
        ASSERT_TRUE(read.Load((dir / "book.xls").c_str()));
        // The number -7 went in as an integer and comes back as text, in the written book as well
        // as in the read one, or the comparison of kinds below would fail.
        EXPECT_EQ(read.GetWorksheet(0)->GetCell(2, 0)->GetKind(), CellValue::Text);
        EXPECT_EQ(read.GetWorksheet(0)->GetRowCount(), big ? 4u : 3u);
        ExpectSameCells(written, read);
    }
}

// Holds a libfreexl handle for the length of a scope, so that a failed assertion still closes the
// file. Check ok before asking for cells.
struct FreeXl {
    explicit FreeXl(const std::string& path) { ok = freexl_open(path.c_str(), &handle) == FREEXL_OK; }
    ~FreeXl() {
        if (handle) freexl_close(handle);
    }
    // Reads from the sheet last made active. It reports with EXPECT because gtest's fatal
    // assertions cannot be used in a function that returns a value; after a failure the caller
    // still gets a value to compare.
    FreeXL_CellValue Cell(unsigned row, unsigned short column) const {
        FreeXL_CellValue value{};
        EXPECT_EQ(freexl_get_cell_value(handle, row, column, &value), FREEXL_OK);
        return value;
    }
    const void* handle = nullptr;
    bool ok = false;
};

TEST(WorkbookTest, AnIndependentReaderReadsWhatOurWriterWrote) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "regular sectors, CONTINUE records" : "mini stream");
        TempDir dir;
        Workbook book = Sample(big);
        // Replaces the bytes outside ASCII from Sample: libfreexl hands text out as UTF-8, and
        // plain ASCII is the same in both.
        book.GetWorksheet(0)->GetCell(0, 2)->StoreText("narrow");
        // libfreexl misreads a string carried over more than two records, so it is given shorter ones.
        if (big) {
            // 6000 characters of 16 bits are 12000 bytes: more than the 8224 of one record, so a
            // split is still tested, but less than the 16448 of two.
            book.GetWorksheet(0)->GetCell(3, 0)->StoreWideText(std::u16string(6000, u'w').c_str());
            book.GetWorksheet(0)->GetCell(3, 1)->StoreText(std::string(6000, 'n').c_str());
        }
        ASSERT_TRUE(book.SaveAs((dir / "book.xls").c_str()));
        const FreeXl xl(dir / "book.xls");
        ASSERT_TRUE(xl.ok);
        unsigned sheets = 0;
        ASSERT_EQ(freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &sheets), FREEXL_OK);
        EXPECT_EQ(sheets, 2u);
        // libfreexl answers questions on dimensions and cells for the active sheet, so one must be
        // selected first.
        ASSERT_EQ(freexl_select_active_worksheet(xl.handle, 0), FREEXL_OK);
        unsigned rows = 0;
        unsigned short columns = 0;
        ASSERT_EQ(freexl_worksheet_dimensions(xl.handle, &rows, &columns), FREEXL_OK);
        EXPECT_EQ(rows, big ? 4u : 3u);
        // The rightmost cell stored is (1, 3), and the count is its index plus one.
        EXPECT_EQ(columns, 4u);
        EXPECT_EQ(xl.Cell(0, 0).type, FREEXL_CELL_INT);
        EXPECT_EQ(xl.Cell(0, 0).value.int_value, 42);
        EXPECT_EQ(xl.Cell(0, 1).type, FREEXL_CELL_DOUBLE);
        EXPECT_EQ(xl.Cell(0, 1).value.double_value, -2.75);
        EXPECT_STREQ(xl.Cell(0, 2).value.text_value, "narrow");
        EXPECT_STREQ(xl.Cell(1, 3).value.text_value, "wide \xEA\xB0\x80");  // UTF-8
        EXPECT_STREQ(xl.Cell(2, 0).value.text_value, "-7");
        // The cell that Sample touched without storing anything must look empty to a foreign
        // reader too.
        EXPECT_EQ(xl.Cell(2, 1).type, FREEXL_CELL_NULL);
        if (big) {
            EXPECT_EQ(std::string(xl.Cell(3, 0).value.text_value), std::string(6000, 'w'));
            EXPECT_EQ(std::string(xl.Cell(3, 1).value.text_value), std::string(6000, 'n'));
        }
        // From here on Cell reads the second sheet.
        ASSERT_EQ(freexl_select_active_worksheet(xl.handle, 1), FREEXL_OK);
        EXPECT_EQ(xl.Cell(4, 4).value.int_value, 500000000);
    }
}

TEST(WorkbookTest, GetCellStopsAtTheFormatsLimitsAndGrowsTheSheet) {
    Workbook book;
    EXPECT_EQ(book.GetWorksheet(0), nullptr);
    book.New(1);
    Worksheet& sheet = *book.GetWorksheet(0);
    // Rows run from 0 to 65535 and columns from 0 to 255. An index past either end gives null and
    // must leave the sheet's size as it was, which the row count of 0 shows.
    EXPECT_EQ(sheet.GetCell(65536, 0), nullptr);
    EXPECT_EQ(sheet.GetCell(0, 256), nullptr);
    EXPECT_EQ(sheet.GetRowCount(), 0u);
    // The last cell the format allows. Asking for it is enough to grow the sheet to full size,
    // with nothing stored.
    ASSERT_NE(sheet.GetCell(65535, 255), nullptr);
    EXPECT_EQ(sheet.GetRowCount(), 65536u);
    EXPECT_EQ(sheet.GetColumnCount(), 256u);
    EXPECT_EQ(book.GetWorksheet(1), nullptr);
}

std::vector<uint8_t> StreamBytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A sheet declaring every cell of the format holds none: counts come from DIMENSION alone.
TEST(WorkbookTest, AFullSizeDimensionMakesNoCells) {
    Workbook book;
    // The declared counts lie far beyond the format, and are expected back cut to 65536 rows and
    // 256 columns.
    ASSERT_TRUE(ReadBiffStream(StreamBytes(Stream("", Dimension(0xFFFFFFFF, 0xFFFF))), book));
    Worksheet& sheet = *book.GetWorksheet(0);
    EXPECT_EQ(sheet.GetRowCount(), 65536u);
    EXPECT_EQ(sheet.GetColumnCount(), 256u);
    // Making a cell for each declared position would mean 65536 * 256 = 16777216 of them for a
    // stream of a few bytes.
    EXPECT_TRUE(sheet.Cells().empty());
}

// Builds the data of an SST record: the number of references, the number of distinct strings, then
// the strings as given. One number serves for both counts, and it is not checked against the
// strings, so a test can declare more than it supplies.
std::string Sst(uint32_t unique, const std::string& strings) {
    ByteWriter w;
    w.U32(unique);
    w.U32(unique);
    w.Bytes(strings);
    return w.Str();
}

// A cell that names its text by a zero-based index into the SST; the index may point past the
// table.
std::string LabelSst(uint16_t row, uint16_t column, uint32_t index) {
    ByteWriter w;
    w.Bytes(CellHead(row, column));
    w.U32(index);
    return Record(biff::kLabelSst, w.Str());
}

// The cell records our writer never writes, and shared strings split or cut.
TEST(WorkbookTest, ReadsEachCellRecordAndSharedStringForm) {
    ByteWriter rk, mulrk, boolean, error, label, formula;
    rk.Bytes(CellHead(0, 0));
    // The two low bits of an RK value are flags: 1 means divide by 100, 2 means the upper 30 bits
    // are an integer. With only the first set, the rest is the top of a double: 123.0 / 100 =
    // 1.23.
    rk.U32(0x405EC000u | 1);  // 123.0 as a double's high bits, divided by 100
    // MULRK has one row and first column for the whole record but a format index for each cell, so
    // the head is cut to its first 4 bytes and the index is written in the loop.
    mulrk.Bytes(CellHead(1, 0).substr(0, 4));
    // 5 with the integer flag reads as 5; 700 with both flags reads as 700 / 100 = 7.0.
    for (uint32_t v : {(5u << 2) | 2, (700u << 2) | 3}) {
        mulrk.U16(15);
        mulrk.U32(v);
    }
    // The record closes with its last column: 1, hence cells (1, 0) and (1, 1).
    mulrk.U16(1);
    // BOOLERR holds a value byte and a flag byte. 01 00 is the boolean true, read as the integer
    // 1; 07 01 is an error code, and the cell stays undefined.
    boolean.Bytes(CellHead(2, 0) + std::string("\x01\x00", 2));
    error.Bytes(CellHead(2, 1) + std::string("\x07\x01", 2));
    // A string inside the cell record: length 2 in 16 bits, a flag byte of 0 for 8-bit characters,
    // then the characters.
    label.Bytes(CellHead(2, 2) + std::string("\x02\x00\x00xy", 5));
    formula.Bytes(CellHead(2, 3) + std::string(16, '\0'));
    // "abc": its first character 8-bit in the SST, the rest 16-bit in the CONTINUE record; then a
    // rich string with one run and phonetic data of 2 bytes; then a string cut by the record's end.
    const std::string sst = Record(biff::kSst, Sst(4, std::string("\x03\x00\x00"
                                                                  "a",
                                                                  4))) +
                            Record(biff::kContinue, std::string("\x01"
                                                                "b\0c\0",
                                                                5)) +
                            Record(biff::kContinue, std::string("\x01\x00\x0C\x01\x00\x02\x00\x00\x00"
                                                                "zRRRRPP",
                                                                16)) +
                            Record(biff::kContinue, std::string("\x09\x00\x00"
                                                                "cut",
                                                                6));
    // The SST declares 4 strings but supplies two whole ones and a third that promises 9
    // characters and has 3. Row 3 points at indexes 0, 1, 2 and 900, which covers a split string,
    // a rich one, a cut one and one outside the table.
    const std::string cells = Dimension(4, 4) + Record(biff::kRk, rk.Str()) +
                              Record(biff::kMulRk, mulrk.Str()) + Record(biff::kBoolErr, boolean.Str()) +
                              Record(biff::kBoolErr, error.Str()) + Record(biff::kLabel, label.Str()) +
                              Record(biff::kFormula, formula.Str()) + LabelSst(3, 0, 0) + LabelSst(3, 1, 1) +
                              LabelSst(3, 2, 2) + LabelSst(3, 3, 900);
    Workbook book;
    // A string that runs out does not fail the load; it costs the cells that point at it.
    ASSERT_TRUE(ReadBiffStream(StreamBytes(Stream(sst, cells)), book));
    Worksheet& s = *book.GetWorksheet(0);
    EXPECT_EQ(s.GetCell(0, 0)->GetKind(), CellValue::Floating);
    EXPECT_DOUBLE_EQ(s.GetCell(0, 0)->AsFloating(), 1.23);
    EXPECT_EQ(s.GetCell(1, 0)->GetKind(), CellValue::Integer);
    EXPECT_EQ(s.GetCell(1, 0)->AsInteger(), 5);
    EXPECT_DOUBLE_EQ(s.GetCell(1, 1)->AsFloating(), 7.0);
    EXPECT_EQ(s.GetCell(2, 0)->GetKind(), CellValue::Integer);
    EXPECT_EQ(s.GetCell(2, 0)->AsInteger(), 1);
    EXPECT_EQ(s.GetCell(2, 1)->GetKind(), CellValue::Undefined);
    EXPECT_STREQ(s.GetCell(2, 2)->AsText(), "xy");
    EXPECT_EQ(s.GetCell(2, 3)->GetKind(), CellValue::Undefined);
    // One 16-bit part makes the whole string wide. The CONTINUE record opens with a flag byte of
    // its own, which must not be taken for a character.
    ASSERT_EQ(s.GetCell(3, 0)->GetKind(), CellValue::WideText);
    EXPECT_EQ(std::u16string(s.GetCell(3, 0)->AsWideText()), u"abc");
    // The flags 0x0C announce formatting runs and phonetic data. The 4 bytes of the run and the 2
    // phonetic bytes follow the text and have to be skipped, or the next string would be read from
    // inside them.
    EXPECT_STREQ(s.GetCell(3, 1)->AsText(), "z");
    EXPECT_EQ(s.GetCell(3, 2)->GetKind(), CellValue::Undefined);  // its string ran out
    EXPECT_EQ(s.GetCell(3, 3)->GetKind(), CellValue::Undefined);  // no such string
}

// Damage done to a document our writer made; each must fail to load, none may read astray.
TEST(WorkbookTest, DamagedDocumentsFailToLoad) {
    TempDir dir;
    // The big sample, because its Workbook stream lies in regular sectors, where the FAT edits
    // below can reach it.
    Workbook book = Sample(true);
    const std::string good = WorkbookBytes(book);
    // Copies through memcpy since the offset need not be aligned for a uint32_t. The file is
    // little-endian and the bytes are taken in the host's order, so the test expects a
    // little-endian host.
    const auto u32At = [&](const std::string& s, size_t at) {
        uint32_t v;
        std::memcpy(&v, s.data() + at, 4);
        return v;
    };
    const auto put32 = [](std::string& s, size_t at, uint32_t v) { std::memcpy(&s[at], &v, 4); };
    // The header fills 512 bytes, so sector n starts at 512 + n * 512; sector 3, for one, is at
    // 2048. Header offset 0x30 names the first directory sector and 0x4C the first FAT sector.
    const size_t directory = 512 + size_t(u32At(good, 0x30)) * 512;
    const size_t fat = 512 + size_t(u32At(good, 0x4C)) * 512;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // Directory entries are 128 bytes, so directory + 128 is the second one, the Workbook stream,
    // with its name at the start and its size at 0x78. The FAT has 4 bytes per sector naming the
    // next sector in the chain: writing 0 at fat + 4 sends sector 1 back to sector 0, and giving
    // the directory's sector its own number makes it follow itself.
    const Case cases[] = {
        {"not a compound document", [](std::string& s) { s = "plain text, no document"; }},
        {"cut after the header", [](std::string& s) { s.resize(600); }},
        {"no Workbook stream", [&](std::string& s) { s[directory + 128] = 'X'; }},
        {"stream chain loops", [&](std::string& s) { put32(s, fat + 4, 0); }},
        {"stream chain leaves the file", [&](std::string& s) { put32(s, fat + 4, 0x00FFFFFF); }},
        {"stream size past the file", [&](std::string& s) { put32(s, directory + 128 + 0x78, 0x7FFFFFFF); }},
        {"directory chain loops",
         [&](std::string& s) { put32(s, fat + 4 * u32At(s, 0x30), u32At(s, 0x30)); }},
        {"more FAT sectors than the file", [&](std::string& s) { put32(s, 0x2C, 0x10000000); }},
        {"DIFAT sector past the file",
         [&](std::string& s) {
             // The header itself lists 109 FAT sectors. Asking for 120 forces the reader on to the
             // DIFAT sector named at 0x44, which then lies outside the file.
             put32(s, 0x2C, 120);
             put32(s, 0x44, 0x00FFFFFF);
         }},
        {"sector size unknown", [](std::string& s) { s[0x1E] = 20; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the damage does not add up and a failure belongs to
        // the case named in the trace.
        std::string bytes = good;
        c.damage(bytes);
        testing_support::WriteFile(dir / "bad.xls", bytes);
        Workbook read;
        EXPECT_FALSE(read.Load((dir / "bad.xls").c_str()));
    }
    Workbook missing;
    EXPECT_FALSE(missing.Load((dir / "none.xls").c_str()));
}

}  // namespace
