// Saving the entry-queue table into its workbook: headers kept, rows in id order, values that
// survive as text, and a save that cannot lose the workbook.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "table/table_mng.h"
#include "table/workbook.h"
#include "table_fixture.h"
#include "writers/entry_queue_table_writer.h"

namespace {

using namespace table_fixture;

void Add(CTableMng& table, const EntryQueueInfo& record) {
    auto info = std::make_unique<EntryQueueInfo>(record);
    ASSERT_TRUE(table.InsertEntryQueue(record.m_id, info));
}

Workbook Saved(const std::string& bytes, const std::string& folder) {
    testing_support::WriteFile(folder + "/saved.xls", bytes);
    Workbook book;
    EXPECT_TRUE(book.Load((folder + "/saved.xls").c_str()));
    return book;
}

using EntryQueueExportTest = TableTest;

TEST_F(EntryQueueExportTest, KeepsTheHeaderRowsAndWritesTheRecordsInIdOrder) {
    Workbook old = EntryQueueWorkbook({Queue(99)});  // its row 3 is not carried over
    old.GetWorksheet(0)->GetCell(2, 16)->StoreText("last header column");
    PutXls(WorkbookBytes(old));
    EntryQueueInfo big = Queue(600000000);
    big.m_teamSize = 4000000000u;
    big.m_conditionValue1 = -50;
    big.m_setting2 = 255;
    std::strcpy(big.m_displayName, "\xB0\xA1 arena");
    CTableMng table;
    for (const EntryQueueInfo& e : {Queue(-3), big, Queue(7)}) Add(table, e);
    testing_support::BoxRecorder boxes;
    ASSERT_TRUE(table.SaveEntryQueue());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists("Data/Table/EntryQueue.xls.tmp"));

    Workbook saved = Saved(Xls(), path());
    Worksheet& sheet = *saved.GetWorksheet(0);
    EXPECT_EQ(sheet.GetRowCount(), 6u);
    EXPECT_STREQ(sheet.GetCell(0, 0)->AsText(), "Entry queues");
    EXPECT_EQ(std::u16string(sheet.GetCell(1, 1)->AsWideText()), u"name");
    EXPECT_EQ(sheet.GetCell(2, 3)->GetKind(), CellValue::Integer);
    EXPECT_EQ(sheet.GetCell(2, 4)->AsFloating(), 1.5);
    EXPECT_STREQ(sheet.GetCell(2, 16)->AsText(), "last header column");
    const std::pair<uint32_t, int32_t> rows[] = {{3, 7}, {4, 600000000}, {5, -3}};
    for (const auto& [row, id] : rows) EXPECT_EQ(sheet.GetCell(row, 0)->AsInteger(), id);
    EXPECT_EQ(sheet.GetCell(4, 0)->GetKind(), CellValue::Text);
    EXPECT_EQ(sheet.GetCell(5, 0)->GetKind(), CellValue::Text);
    EXPECT_EQ(sheet.GetCell(4, 2)->GetKind(), CellValue::WideText);
    EXPECT_EQ(std::u16string(sheet.GetCell(4, 2)->AsWideText()), u"\uAC00 arena");

    CTableMng reloaded;
    ASSERT_TRUE(reloaded.ReloadFromXls());
    for (const EntryQueueInfo& e : {Queue(-3), big, Queue(7)}) {
        SCOPED_TRACE(e.m_id);
        ASSERT_NE(reloaded.FindEntryQueue(e.m_id), nullptr);
        EXPECT_TRUE(SameRecord(*reloaded.FindEntryQueue(e.m_id), e));
    }
    EXPECT_EQ(reloaded.FindEntryQueue(99), nullptr);
}

TEST_F(EntryQueueExportTest, AnEmptyTableSavesTheHeaderRowsOnly) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({Queue(1), Queue(2)})));
    CTableMng table;
    ASSERT_TRUE(table.SaveEntryQueue());
    Workbook saved = Saved(Xls(), path());
    EXPECT_EQ(saved.GetWorksheet(0)->GetRowCount(), 3u);
    EXPECT_EQ(saved.GetWorksheetCount(), 1u);
}

// Rows 3 to 65,535 take the first 65,533 records; the cells of later ones cannot be had.
TEST_F(EntryQueueExportTest, RecordsPastTheLastRowAreLeftOut) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({})));
    CTableMng table;
    EntryQueueInfo plain{};
    for (int32_t id = 1; id <= 65540; ++id) {
        plain.m_id = id;
        Add(table, plain);
    }
    ASSERT_TRUE(table.SaveEntryQueue());
    CTableMng reloaded;
    ASSERT_TRUE(reloaded.ReloadFromXls());
    EXPECT_EQ(std::distance(reloaded.EntryQueues().begin(), reloaded.EntryQueues().end()), 65533);
    EXPECT_NE(reloaded.FindEntryQueue(65533), nullptr);
    EXPECT_EQ(reloaded.FindEntryQueue(65534), nullptr);
}

// A read-only workbook is refused before anything is written, where deleting it first would
// have failed anyway.
TEST_F(EntryQueueExportTest, AReadOnlyWorkbookIsLeftAsItWas) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({Queue(1)})));
    const std::string before = Xls();
    ASSERT_EQ(::chmod("Data/Table/EntryQueue.xls", 0444), 0);
    CTableMng table;
    Add(table, Queue(2));
    EXPECT_FALSE(table.SaveEntryQueue());
    EXPECT_EQ(Xls(), before);
    ::chmod("Data/Table/EntryQueue.xls", 0644);
}

// The new workbook is written beside the old one and renamed over it: a write that fails or a
// save killed before the rename leaves the old workbook whole, and the next save goes through.
TEST_F(EntryQueueExportTest, ASaveThatDoesNotFinishKeepsTheOldWorkbook) {
    PutXls(WorkbookBytes(EntryQueueWorkbook({Queue(1)})));
    const std::string before = Xls();
    CTableMng table;
    Add(table, Queue(2));

    std::filesystem::create_directory("Data/Table/EntryQueue.xls.tmp");  // the write cannot happen
    EXPECT_FALSE(table.SaveEntryQueue());
    EXPECT_EQ(Xls(), before);
    std::filesystem::remove("Data/Table/EntryQueue.xls.tmp");

    Put("Data/Table/EntryQueue.xls.tmp", "half a workbook");  // what a kill before the rename leaves
    CTableMng reader;
    ASSERT_TRUE(reader.ReloadFromXls());
    EXPECT_NE(reader.FindEntryQueue(1), nullptr);
    ASSERT_TRUE(table.SaveEntryQueue());
    EXPECT_FALSE(std::filesystem::exists("Data/Table/EntryQueue.xls.tmp"));
    ASSERT_TRUE(reader.ReloadFromXls());
    EXPECT_EQ(reader.FindEntryQueue(1), nullptr);
    EXPECT_NE(reader.FindEntryQueue(2), nullptr);
}

TEST_F(EntryQueueExportTest, WithoutAWorkbookNothingIsSavedOrShown) {
    testing_support::BoxRecorder boxes;
    CTableMng table;
    Add(table, Queue(2));
    EXPECT_FALSE(table.SaveEntryQueue());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists("Data/Table/EntryQueue.xls"));
}

}  // namespace
