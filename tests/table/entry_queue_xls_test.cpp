// Loading the entry-queue table from its workbook: which rows load, how cells convert, the boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biff_fixture.h"
#include "table/biff_stream.h"
#include "table/table_mng.h"
#include "table/workbook.h"
#include "table_fixture.h"
#include "writers/entry_queue_table_writer.h"

namespace {

using namespace table_fixture;

// The workbook's document with a formula cell added to its first sheet.
std::string WithFormula(const Workbook& book, uint16_t row, uint16_t column) {
    const std::vector<uint8_t> stream = WriteBiffStream(book);
    std::string s(stream.begin(), stream.end());
    // The stream ends with the last sheet's end record, 4 bytes of type and size with no data.
    // Inserting before it keeps the formula inside that sheet, which is the first one only when
    // the book has a single sheet.
    s.insert(s.size() - 4, Record(biff::kFormula, CellHead(row, column) + std::string(16, '\0')));
    return Document(s);
}

bool LoadXls(CTableMng& table) {
    // The workbook ends with this call, so what the tests read afterwards comes from the table
    // alone.
    Workbook book;
    return table.LoadEntryQueueXls(book);
}

using EntryQueueXlsTest = TableTest;

TEST_F(EntryQueueXlsTest, SkipsRowsWithoutAnIdAndConvertsTheRest) {
    // Records start at row 3, below three header rows, so these seven fill rows 3 to 9. The
    // repeated id 1 does no harm because the id cells of rows 3 to 8 are replaced below.
    Workbook book =
        EntryQueueWorkbook({Queue(1), Queue(1), Queue(1), Queue(1), Queue(1), Queue(1), Queue(10)});
    Worksheet& sheet = *book.GetWorksheet(0);
    sheet.GetCell(3, 0)->Clear();              // empty
    sheet.GetCell(4, 0)->Clear();              // a formula, below
    sheet.GetCell(5, 0)->StoreInteger(0);      // 0
    sheet.GetCell(6, 0)->StoreText("abc");     // no digits
    sheet.GetCell(7, 0)->StoreText("123abc");  // 123
    sheet.GetCell(8, 0)->StoreFloating(12.9);  // 12
    // These columns load into one-byte fields, which keep the low 8 bits: 300 - 256 = 44.
    for (uint32_t c = 5; c <= 9; ++c) sheet.GetCell(9, c)->StoreInteger(300);
    // Wide text is converted to code page 949, where U+AC00 is the bytes B0 A1; the narrow text in
    // the next column already has those bytes and is taken unchanged.
    sheet.GetCell(9, 1)->StoreWideText(u"\uAC00 arena");
    sheet.GetCell(9, 2)->StoreText("\xB0\xA1 raw");
    sheet.GetCell(9, 12)->StoreFloating(3.5);  // a number where a text belongs
    // Row 4 had its id cell cleared above, so the formula is the only thing there. It gives no id,
    // and the row is skipped like the empty one.
    PutXls(WithFormula(book, 4, 0));
    testing_support::BoxRecorder boxes;
    CTableMng table;
    EXPECT_TRUE(LoadXls(table));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Ids(table), (std::vector<int32_t>{10, 12, 123}));
    const EntryQueueInfo& e = *table.FindEntryQueue(10);
    for (uint8_t v : {e.m_setting1, e.m_setting2, e.m_setting3, e.m_setting4, e.m_conditionKind})
        EXPECT_EQ(v, 44);
    EXPECT_STREQ(e.m_queueName, "\xB0\xA1 arena");
    EXPECT_STREQ(e.m_displayName, "\xB0\xA1 raw");
    // A number in a text column leaves the text empty instead of being written out as digits, and
    // the rest of the row still loads.
    EXPECT_STREQ(e.m_text1, "");
    EXPECT_EQ(e.m_teamSize, 5u);
    EXPECT_EQ(e.m_conditionValue2, 80);
    EXPECT_STREQ(e.m_imageName, "arena.bmp");
    EXPECT_TRUE(SameRecord(*table.FindEntryQueue(123), [] {
        EntryQueueInfo q = Queue(1);
        q.m_id = 123;
        return q;
    }()));
}

TEST_F(EntryQueueXlsTest, ARepeatedIdShowsBothBoxesAndLoadingGoesOn) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({Queue(7, "first"), Queue(7, "second"), Queue(8)})));
    testing_support::BoxRecorder boxes;
    CTableMng table;
    EXPECT_TRUE(LoadXls(table));
    EXPECT_EQ(Ids(table), (std::vector<int32_t>{7, 8}));
    EXPECT_STREQ(table.FindEntryQueue(7)->m_queueName, "first");
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "EntryQueue Map Key is already Exist!!!");
    // The caption counts rows from 1: the second record is at row index 4, so it shows 5.
    EXPECT_EQ(boxes.boxes[0].caption, "Row [5]");
    EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::None);
    // This box says that the load failed, yet the call returns true and record 8 after the repeat
    // is in the table.
    EXPECT_EQ(boxes.boxes[1].text, "Data\\Table\\EntryQueue.xls Load Fail");
    EXPECT_EQ(boxes.boxes[1].caption, "Load Failed");
    EXPECT_EQ(boxes.boxes[1].icon, platform::BoxIcon::Warning);
    EXPECT_FALSE(boxes.boxes[1].hasOwner);
}

TEST_F(EntryQueueXlsTest, TheHeaderRowsAloneLoadAnEmptyTable) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({})));
    testing_support::BoxRecorder boxes;
    CTableMng table;
    EXPECT_TRUE(LoadXls(table));
    EXPECT_TRUE(table.EntryQueues().empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EntryQueueXlsTest, AWorkbookThatCannotBeReadFails) {
    struct Case {
        const char* what;
        const char* bytes;  // null: no file
        size_t boxes;
    };
    Workbook noSheets;
    noSheets.New(0);
    const std::string sheetless = WorkbookBytes(noSheets);
    // The case without a file must come first, because all cases share one game folder and a file
    // put there stays. A workbook without a sheet is readable, so it fails without a box.
    const Case cases[] = {
        {"no file", nullptr, 1}, {"no document", "plain text", 1}, {"no worksheet", sheetless.c_str(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A compound document holds NUL bytes, so building a string from the pointer would stop at
        // the first one. The pointer comparison picks out that case and passes the whole string.
        if (c.bytes) PutXls(c.bytes == sheetless.c_str() ? sheetless : std::string(c.bytes));
        testing_support::BoxRecorder boxes;
        CTableMng table;
        EXPECT_FALSE(LoadXls(table));
        ASSERT_EQ(boxes.boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(boxes.boxes[0].text, "Data\\Table\\EntryQueue.xls Load Fail");
        }
    }
}

// Texts fill at most 259 bytes of a field, and a double-byte character that would not fit whole
// is left out rather than cut in half.
TEST_F(EntryQueueXlsTest, LongTextsAreCutOnACharacterBoundary) {
    Workbook book = EntryQueueWorkbook({Queue(1)});
    Worksheet& sheet = *book.GetWorksheet(0);
    // The literal is split because a hex escape takes in all hex digits after it, and b is one.
    // The two-byte character would need bytes 258 and 259, but the text may use only 0 to 258, so
    // it is dropped along with what follows.
    sheet.GetCell(3, 1)->StoreText((std::string(258, 'a') + "\xB0\xA1"
                                                            "bbb")
                                       .c_str());
    // Exactly 259 bytes fit, so nothing is lost here.
    sheet.GetCell(3, 2)->StoreText(std::string(259, 'b').c_str());
    sheet.GetCell(3, 12)->StoreWideText(std::u16string(300, u'x').c_str());
    // The limit applies to the converted bytes, not to the wide characters: 258 + 2 = 260 is one
    // too many, though the text has only 259 characters.
    sheet.GetCell(3, 13)->StoreWideText((std::u16string(258, u'y') + u"\uAC00").c_str());
    PutXls(WorkbookBytes(book));
    CTableMng table;
    ASSERT_TRUE(LoadXls(table));
    const EntryQueueInfo& e = *table.FindEntryQueue(1);
    EXPECT_EQ(std::string(e.m_queueName), std::string(258, 'a'));
    EXPECT_EQ(std::string(e.m_displayName), std::string(259, 'b'));
    EXPECT_EQ(std::string(e.m_text1), std::string(259, 'x'));
    EXPECT_EQ(std::string(e.m_text2), std::string(258, 'y'));
}

}  // namespace
