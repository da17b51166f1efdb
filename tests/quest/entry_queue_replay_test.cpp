// The entry-queue manager's replay chunk (12): the choice, names and window values written and read
// back, records missing or damaged, and names too long for their buffers.
#include <string>
#include <utility>
#include <vector>

#include "context/window_ids.h"
#include "core/tagged_records.h"
#include "entry_queue_fixture.h"
#include "quest/entryqueue/entry_queue_list_box.h"
#include "quest/entryqueue/entry_queue_wnd.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Checks that the manager's state survives a trip through a replay chunk, a run of tagged records
// between a begin tag (6500) and an end tag (6501). The tests either let the manager write the
// chunk or put one together from chosen records, then read it back and look at the manager and its
// open windows. Records that are absent or unusable must leave the matching state alone, and a
// chunk without its begin tag is rejected whole.
class EntryQueueReplayTest : public EntryQueueTest {
protected:
    static UIEntryQueueWnd* QueueWindow() {
        return dynamic_cast<UIEntryQueueWnd*>(g_windowMgr.MakeWindow(window_ids::kEntryQueueWnd));
    }
    static UIEntryQueueStandByWnd* StandByWindow() {
        return dynamic_cast<UIEntryQueueStandByWnd*>(
            g_windowMgr.MakeWindow(window_ids::kEntryQueueStandByWnd));
    }
    static Bytes Chunk(const std::vector<std::pair<uint16_t, Bytes>>& records) {
        Bytes out;
        AppendTagged(out, 6500);
        for (const auto& [tag, payload] : records) AppendTagged(out, tag, payload);
        AppendTagged(out, 6501);
        return out;
    }
    static Bytes Word(int32_t value) {
        Bytes out;
        AppendU32(out, uint32_t(value));
        return out;
    }
    // Adds no closing zero, so the reader has to end the string itself.
    static Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }
};

TEST_F(EntryQueueReplayTest, TheChoiceNamesAndWindowsComeBack) {
    UIEntryQueueWnd* queue = QueueWindow();
    UIEntryQueueStandByWnd* standBy = StandByWindow();
    ASSERT_TRUE(queue && standBy);
    queue->m_list->m_selected = 1;
    queue->m_list->OnLBtnUp(0, 0);
    standBy->SetInfo("Dunes", 7, 3);
    Mgr().m_applied = 1;
    CEntryQueueMgr::SetName(Mgr().m_lastName, "Dunes");
    CEntryQueueMgr::SetName(Mgr().m_matchName, "Dunes of Ash");
    Bytes chunk, again;
    Mgr().WriteReplayEntryQueue(chunk);

    // Everything written is overwritten with other values first, so that what is found after
    // reading can only have come from the chunk.
    queue->m_list->m_selected = 0;
    queue->m_list->OnLBtnUp(0, 0);
    standBy->SetInfo("", 0, 0);
    Mgr().m_applied = 0;
    CEntryQueueMgr::SetName(Mgr().m_lastName, "");
    CEntryQueueMgr::SetName(Mgr().m_matchName, "");
    EXPECT_EQ(Mgr().ReadReplayEntryQueue(chunk), int32_t(chunk.size()));
    EXPECT_EQ(Mgr().m_current, g_entryQueueMap.Find(-2));
    EXPECT_EQ(queue->GetSelectedLine(), 1);
    EXPECT_EQ(Mgr().m_applied, 1);
    EXPECT_STREQ(Mgr().m_lastName, "Dunes");
    EXPECT_STREQ(Mgr().m_matchName, "Dunes of Ash");
    EXPECT_EQ(standBy->m_name, "Dunes");
    EXPECT_EQ(standBy->m_players, 7);
    EXPECT_EQ(standBy->m_count, 3);
    // Writing the restored state must give the same bytes again, which also covers values not
    // compared one by one above.
    EXPECT_EQ(Mgr().WriteReplayEntryQueue(again), chunk);
}

TEST_F(EntryQueueReplayTest, NothingPickedAndNoWindowWritesTheAppliedByteAlone) {
    Mgr().m_applied = 1;
    Bytes chunk;
    Mgr().WriteReplayEntryQueue(chunk);
    EXPECT_EQ(chunk, Chunk({{6512, {1}}}));
    Mgr().m_applied = 0;
    // The chunk has no name record, so this name must still be there after reading, not be
    // blanked.
    CEntryQueueMgr::SetName(Mgr().m_lastName, "Ridge");
    Mgr().ReadReplayEntryQueue(chunk);
    EXPECT_EQ(Mgr().m_applied, 1);
    EXPECT_EQ(Mgr().m_current, nullptr);
    EXPECT_STREQ(Mgr().m_lastName, "Ridge");
}

TEST_F(EntryQueueReplayTest, RecordsMissingDamagedOrTooLong) {
    UIEntryQueueWnd* queue = QueueWindow();
    UIEntryQueueStandByWnd* standBy = StandByWindow();
    ASSERT_TRUE(queue && standBy);
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, Bytes>> records;
        EntryQueueInfo* wantCurrent;
        int wantLine;
        uint8_t wantApplied;
        std::string wantLastName, wantStandBy;
        int32_t wantPlayers;
    };
    EntryQueueInfo* ridge = g_entryQueueMap.Find(5);
    EntryQueueInfo* dunes = g_entryQueueMap.Find(-2);
    const Case cases[] = {
        {"an id the map does not hold leaves the queue", {{6511, Word(77)}}, ridge, 0, 0, "", "", 9},
        {"a known id picks its queue", {{6511, Word(-2)}}, dunes, 0, 0, "", "", 9},
        {"a line outside the list leaves it", {{6515, Word(5)}}, ridge, 0, 0, "", "", 9},
        {"an empty applied record means applied", {{6512, {}}}, ridge, 0, 1, "", "", 9},
        {"a name without a zero keeps 23 bytes",
         {{6513, Text(std::string(60, 'n'))}},
         ridge,
         0,
         0,
         std::string(23, 'n'),
         "",
         9},
        {"stand-by text alone: the numbers are 0", {{6516, Text("Cinder")}}, ridge, 0, 0, "", "Cinder", 0},
        {"stand-by text past its buffer stops at 99 bytes",
         {{6517, Word(4)}, {6516, Text(std::string(150, 's'))}},
         ridge,
         0,
         0,
         "",
         std::string(99, 's'),
         4},
    };
    for (const Case& c : cases) {
        queue->m_list->m_selected = 0;
        queue->m_list->OnLBtnUp(0, 0);
        standBy->SetInfo("", 9, 9);
        Mgr().m_applied = 0;
        CEntryQueueMgr::SetName(Mgr().m_lastName, "");
        const Bytes chunk = Chunk(c.records);
        // Records that are ignored still count as read: the whole chunk length comes back, and
        // only a missing begin tag gives -1.
        EXPECT_EQ(Mgr().ReadReplayEntryQueue(chunk), int32_t(chunk.size())) << c.name;
        EXPECT_EQ(Mgr().m_current, c.wantCurrent) << c.name;
        EXPECT_EQ(queue->GetSelectedLine(), c.wantLine) << c.name;
        EXPECT_EQ(Mgr().m_applied, c.wantApplied) << c.name;
        EXPECT_EQ(std::string(Mgr().m_lastName), c.wantLastName) << c.name;
        // Byte 23 is the last one the name may use and must be the closing zero, even after the
        // 60-letter name.
        EXPECT_EQ(Mgr().m_lastName[23], 0) << c.name;
        EXPECT_EQ(standBy->m_name, c.wantStandBy) << c.name;
        EXPECT_EQ(standBy->m_players, c.wantPlayers) << c.name;
    }
}

TEST_F(EntryQueueReplayTest, AChunkWithoutItsBeginChangesNothing) {
    Mgr().m_applied = 0;
    // The first two bytes are 0x1970, low byte first, which is 6512, the tag of the applied state.
    // Without the begin tag ahead of it the record must not take effect.
    const Bytes chunk = {0x70, 0x19, 0, 0, 0, 0, 1};  // a lone 6512 record
    EXPECT_EQ(Mgr().ReadReplayEntryQueue(chunk), -1);
    EXPECT_EQ(Mgr().ReadReplayEntryQueue({}), -1);
    EXPECT_EQ(Mgr().m_applied, 0);
}

}  // namespace
