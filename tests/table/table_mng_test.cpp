// The table manager's single instance and the free functions over it.
#include "table/table_mng.h"

#include <gtest/gtest.h>

#include <memory>

#include "table_fixture.h"
#include "writers/entry_queue_table_writer.h"

namespace {

using namespace table_fixture;

// Runs the table manager through its whole life: created over a table file or over none, asked,
// added to, reloaded and destroyed. The free functions share one instance, so the destructor here
// removes it after each test, even when an assertion has ended the test early. The second test has
// destroyed it by then, so destroying must also work with no instance left.
class TableMngTest : public TableTest {
protected:
    ~TableMngTest() override { DestroyTableMng(); }
};

TEST_F(TableMngTest, CreationLoadsTheBinaryTableAndAddingKeepsTheFirstRecord) {
    ASSERT_TRUE(UseBinaryTable);
    PutBex(WriteEntryQueueBex({Queue(4)}));
    ASSERT_TRUE(CreateTableMng());
    ASSERT_NE(GetTableMng(), nullptr);
    EXPECT_NE(FindTableMngEntry(4), nullptr);

    // Ownership moves on success alone: a refused add leaves the pointer with the caller, an
    // accepted one empties it.
    auto repeated = std::make_unique<EntryQueueInfo>(Queue(4, "again"));
    EXPECT_FALSE(AddTableMngEntry(4, repeated));
    ASSERT_NE(repeated, nullptr);  // still the caller's
    EXPECT_STREQ(FindTableMngEntry(4)->m_queueName, "Glass Arena");
    auto added = std::make_unique<EntryQueueInfo>(Queue(9));
    EXPECT_TRUE(AddTableMngEntry(9, added));
    EXPECT_EQ(added, nullptr);
    EXPECT_NE(FindTableMngEntry(9), nullptr);

    // A reload empties the table first, so what was added goes.
    EXPECT_TRUE(ReloadTableMng());
    EXPECT_EQ(FindTableMngEntry(9), nullptr);
}

TEST_F(TableMngTest, CreationSucceedsWhenTheLoadFailsAndNothingAnswersAfterDestruction) {
    // No table was put in place, so the load fails and shows one message box, caught by the
    // recorder.
    testing_support::BoxRecorder boxes;
    EXPECT_TRUE(CreateTableMng());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    DestroyTableMng();
    EXPECT_EQ(GetTableMng(), nullptr);
    EXPECT_FALSE(ReloadTableMng());
    EXPECT_FALSE(SaveTableMng());
    EXPECT_EQ(FindTableMngEntry(4), nullptr);
    auto info = std::make_unique<EntryQueueInfo>(Queue(4));
    EXPECT_FALSE(AddTableMngEntry(4, info));
    EXPECT_NE(info, nullptr);
}

}  // namespace
