// Loading the binary entry-queue table: records, counts the file does not hold, unterminated texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/table_mng.h"
#include "table_fixture.h"
#include "writers/entry_queue_table_writer.h"

namespace {

using namespace table_fixture;

using EntryQueueBexTest = TableTest;

// Writes entry-queue tables as bytes, puts them in the test's game folder and loads them through
// ReloadFromBex. A file is a 4-byte count followed by records of 1845 bytes, and the writer can be
// given a count that differs from the records it holds. The tests then look at which ids were
// stored and at single fields, since a load can succeed on a short file. Each needs its file in
// place before the reload.
TEST_F(EntryQueueBexTest, ReadsEveryFieldAndKeepsTheFirstOfAnId) {
    EntryQueueInfo first = Queue(5, "first");
    first.m_teamSize = 4000000000u;
    first.m_setting3 = 250;
    first.m_conditionValue2 = -9;
    PutBex(WriteEntryQueueBex({first, Queue(-2), Queue(5, "second"), Queue(0)}));
    CTableMng table;
    ASSERT_TRUE(table.ReloadFromBex());
    // The order is that of the ids taken as unsigned: -2 counts as 4294967294 and so comes after
    // 5.
    EXPECT_EQ(Ids(table), (std::vector<int32_t>{0, 5, -2}));
    EXPECT_TRUE(SameRecord(*table.FindEntryQueue(5), first));
}

// Counts beyond the file stop once it is spent: the record its missing bytes would give is the
// last one stored.
TEST_F(EntryQueueBexTest, ACountBeyondTheFileStopsWhereTheFileEnds) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int32_t> ids;
    };
    const std::string one = WriteEntryQueueBex({Queue(5)});
    // Keeps the count, the whole first record and 6 bytes of the second: its 4-byte id and the
    // "cu" of its name. The count says 9, so the loader must stop by itself.
    const std::string partial = WriteEntryQueueBex({Queue(5), Queue(77, "cut")}, 9).substr(0, 4 + 1845 + 6);
    const Case cases[] = {
        {"count 0", WriteEntryQueueBex({}), {}},
        {"no count at all", "", {}},
        {"0xFFFFFFFF in a 4-byte file", WriteEntryQueueBex({}, 0xFFFFFFFF), {0}},
        {"one record short", WriteEntryQueueBex({Queue(5)}, 2), {0, 5}},
        {"a record cut inside its name", partial, {5, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutBex(c.bytes);
        CTableMng table;
        EXPECT_TRUE(table.ReloadFromBex());
        EXPECT_EQ(Ids(table), c.ids);
    }
    CTableMng table;
    PutBex(partial);
    table.ReloadFromBex();
    const EntryQueueInfo& cut = *table.FindEntryQueue(77);
    EXPECT_STREQ(cut.m_queueName, "cu");  // two bytes of the name were in the file
    // Fields past the cut are zero or empty, not left over from record 5.
    EXPECT_EQ(cut.m_teamSize, 0u);
    EXPECT_STREQ(cut.m_imageName, "");
}

TEST_F(EntryQueueBexTest, AnUnterminatedTextEndsAtByte259) {
    EntryQueueInfo full = Queue(3);
    // Fills all 260 bytes, leaving no NUL in the field. The loader must end the text itself, or
    // reading it would run on into the next field.
    std::memset(full.m_queueName, 'q', 260);
    std::memset(full.m_imageName, 'a', 260);
    full.m_imageName[258] = '\xB0';  // a double-byte character across the last byte
    full.m_imageName[259] = '\xA1';
    PutBex(WriteEntryQueueBex({full}));
    CTableMng table;
    ASSERT_TRUE(table.ReloadFromBex());
    const EntryQueueInfo& e = *table.FindEntryQueue(3);
    EXPECT_EQ(std::string(e.m_queueName), std::string(259, 'q'));
    // Ending the text at byte 259 removes the second half of the character, and its first half at
    // byte 258 must go as well.
    EXPECT_EQ(std::string(e.m_imageName), std::string(258, 'a'));
    EXPECT_STREQ(e.m_displayName, "Arena of Glass");
}

TEST_F(EntryQueueBexTest, AMissingFileShowsItsNameAndFails) {
    testing_support::BoxRecorder boxes;
    CTableMng table;
    EXPECT_FALSE(table.ReloadFromBex());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Data\\Table\\EntryQueue.bex");
    EXPECT_EQ(boxes.boxes[0].caption, "Load Failed");
    EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
}

}  // namespace
