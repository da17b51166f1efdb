// The item services: candidate lists into their windows, results that touch only held items, the
// empty-list refusal, the make-result table, spell lists, untradable names within one line and the
// flag toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "data/item_text_tables.h"
#include "game/mode_item_requests.h"
#include "recording_window.h"
#include "request_fixture.h"
#include "writers/chat_packet_writer.h"

namespace game_test::item_service {
namespace {

using chat_packets::Field;
using chat_packets::Fixed;

// The first two are held from SetUp on. kAbsentIndex is never added, so it stands for an entry the
// server names but the inventory lacks.
constexpr int kSwordIndex = 5, kCardIndex = 6, kAbsentIndex = 77;
constexpr int kSwordId = 1131, kCardId = 4177;

// A list packet: the uint16 values after a four-byte header.
std::string U16List(uint16_t id, const std::vector<uint16_t>& values) {
    // The length at offset 2 counts the header too: two values give 4 + 2 * 2 = 8.
    std::string p = Fixed(id, 4 + 2 * values.size(), {{2, 2, uint32_t(4 + 2 * values.size())}});
    for (size_t i = 0; i < values.size(); ++i) {
        // Values are written low byte first, so 1131, which is 0x046B, becomes 6B 04.
        p[4 + 2 * i] = char(values[i] & 0xff);
        p[5 + 2 * i] = char(values[i] >> 8);
    }
    return p;
}

// Records of the size given, each starting with the values.
std::string Records(uint16_t id, size_t size, const std::vector<std::pair<uint16_t, uint16_t>>& records) {
    // Only the first four bytes of each record are filled in, so size must be at least 4. Two
    // records of 8 bytes make a packet of 20, with the second starting at offset 12.
    std::string p = Fixed(id, 4 + size * records.size(), {{2, 2, uint32_t(4 + size * records.size())}});
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t at = 4 + size * i;
        p[at] = char(records[i].first & 0xff), p[at + 1] = char(records[i].first >> 8);
        p[at + 2] = char(records[i].second & 0xff), p[at + 3] = char(records[i].second >> 8);
    }
    return p;
}

class ItemServices : public ChatPump {
protected:
    // One sword and three cards make two entries, which is the count the tests expect to stay
    // unchanged after answers for an absent index.
    void SetUp() override {
        ChatPump::SetUp();
        Lists().AddInventoryItem(Held(kSwordIndex, kSwordId, 1));
        Lists().AddInventoryItem(Held(kCardIndex, kCardId, 3));
    }
    // Only the card's id gives type 6; any other id gives type 4. Identification is not set here,
    // so a test that needs an identified item sets it itself.
    static InventoryItem Held(int index, int itemId, int count) {
        InventoryItem item;
        item.m_itemIndex = index;
        item.SetItemId(itemId);
        item.m_type = itemId == kCardId ? 6 : 4;
        item.m_num = count;
        return item;
    }
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Opens a window that logs what it receives into m_sent. The reader runs on a message to pull
    // out data that the number and values alone do not hold.
    RecordingWindow* Window(int id, RecordingWindow::Reader reader = {}) {
        return RecordingWindow::Open(id, m_sent, std::move(reader));
    }
    // The candidate windows' message 31 carries the id text.
    static RecordingWindow::Reader IdTextOf31() {
        // values[0] of message 31 is a pointer carried as a number. Its text is copied into the
        // message on arrival, because the test looks at it only after the pump has ended.
        return [](WindowMessage& m) {
            if (m.number == 31) m.carried.push_back(reinterpret_cast<const char*>(m.values[0]));
        };
    }
    // All windows opened through Window share this log, so tests clear it between cases.
    std::vector<WindowMessage> m_sent;
};

TEST_F(ItemServices, CandidateListsOfferOnlyHeldItems) {
    Game().Items().m_cardItemIndex = kCardIndex;
    for (auto [id, window] : {std::pair<uint16_t, int>{0x177, 73}, {0x17b, 74}}) {
        m_sent.clear();
        Window(window, IdTextOf31());
        Pump(U16List(id, {kSwordIndex, kAbsentIndex}));
        // Message 75 comes first and 60 last, with one 31 for each held candidate between them.
        // The absent index adds no 31, and only 0x17b sends the card's index, as message 77,
        // before the candidates.
        const std::vector<int> expected =
            id == 0x17b ? std::vector<int>{75, 77, 31, 60} : std::vector<int>{75, 31, 60};
        ASSERT_EQ(Numbers(m_sent), expected) << id;
        // The single offer stands just before the closing 60, so it is second from the end in both
        // sequences.
        const WindowMessage& offered = m_sent[m_sent.size() - 2];
        EXPECT_EQ(offered.text(), std::to_string(kSwordId));
        EXPECT_EQ(offered.values[1], kSwordIndex);
        if (id == 0x17b) {
            EXPECT_EQ(m_sent[1].values[0], kCardIndex);
        }
    }
}

TEST_F(ItemServices, IdentifyAndRefineChangeHeldItemsOnly) {
    Pump(Fixed(0x179, 5, {{2, 2, kSwordIndex}, {4, 1, 0}}));
    EXPECT_EQ(Lists().GetInventoryItem(kSwordIndex).m_isIdentified, 1);
    // The fields are result, index and new level. Result 5 still sets the level to 7 but adds no
    // line, so the only text below comes from the identify answer.
    Pump(Fixed(0x188, 8, {{2, 2, 5}, {4, 2, kSwordIndex}, {6, 2, 7}}));
    EXPECT_EQ(Lists().GetInventoryItem(kSwordIndex).m_refiningLevel, 7);
    EXPECT_EQ(Texts(), std::vector<std::string>{GetMsgStr(491)});  // result 5 shows no line

    Lines().clear();
    // Answers for an absent index may still show their lines, 491 for identify and 499 for refine
    // result 1, but must not create an entry. The flag change in 0x908 shows none.
    Pump(Fixed(0x179, 5, {{2, 2, kAbsentIndex}, {4, 1, 0}}));
    Pump(Fixed(0x188, 8, {{2, 2, 1}, {4, 2, kAbsentIndex}, {6, 2, 3}}));
    Pump(Fixed(0x908, 5, {{2, 2, kAbsentIndex}, {4, 1, 0}}));
    EXPECT_EQ(Lists().GetInventoryCount(), 2);
    EXPECT_FALSE(Lists().HasInventoryIndex(kAbsentIndex));
    EXPECT_EQ(Texts(), (std::vector<std::string>{GetMsgStr(491), GetMsgStr(499)}));
}

TEST_F(ItemServices, CardGoesIntoTheFirstFreeSlotAndIsUsedUpEvenWhenNoneIsFree) {
    InventoryItem sword = Held(kSwordIndex, kSwordId, 1);
    // With the first slot taken, the card must land in the second, and the stack of cards goes
    // from 3 to 2.
    sword.m_slot[0] = 4001;
    Lists().UpdateInventoryItem(sword);
    Pump(Fixed(0x17d, 7, {{2, 2, kSwordIndex}, {4, 2, kCardIndex}, {6, 1, 0}}));
    InventoryItem now = Lists().GetInventoryItem(kSwordIndex);
    EXPECT_EQ(std::vector<int>(now.m_slot, now.m_slot + 4), (std::vector<int>{4001, kCardId, 0, 0}));
    EXPECT_EQ(Lists().GetInventoryItem(kCardIndex).m_num, 2);

    // With all four slots filled, no slot may change, yet the same answer still takes a card and
    // lowers the stack from 2 to 1.
    for (int32_t& slot : sword.m_slot) slot = 4002;
    Lists().UpdateInventoryItem(sword);
    Pump(Fixed(0x17d, 7, {{2, 2, kSwordIndex}, {4, 2, kCardIndex}, {6, 1, 0}}));
    now = Lists().GetInventoryItem(kSwordIndex);
    EXPECT_EQ(std::vector<int>(now.m_slot, now.m_slot + 4), std::vector<int>(4, 4002));
    EXPECT_EQ(Lists().GetInventoryItem(kCardIndex).m_num, 1);
}

TEST_F(ItemServices, EmptyServiceListsRefuseAndLeaveTheirWindow) {
    for (auto [id, window] : {std::pair<uint16_t, int>{0x18d, 79}, {0x1fc, 107}, {0x221, 111}}) {
        m_sent.clear();
        RecordingWindow* open = Window(window);
        // The recorded boxes carry over from one list to the next, so the refusals are counted
        // before the pump and exactly one more is expected after it.
        const int refusals = testing_support::BoxesSaying(m_boxes, GetMsgStr(424));
        // With no records, the packet is just its four-byte header.
        Pump(Records(id, 8, {}));
        EXPECT_EQ(g_windowMgr.GetWindow(window), open) << id;
        EXPECT_TRUE(m_sent.empty()) << id;
        EXPECT_EQ(testing_support::BoxesSaying(m_boxes, GetMsgStr(424)), refusals + 1) << id;
        g_windowMgr.DeleteWindow(window);
    }
}

TEST_F(ItemServices, MakeTargetsReplaceTheOpenWindowAndRefineTargetsGoToIt) {
    RecordingWindow* stale = Window(79);
    // The list goes to a newly made window, so the recorder opened above is no longer the window
    // under 79 and has received nothing.
    Pump(Records(0x18d, 8, {{1201, 0}, {1202, 0}}));
    EXPECT_NE(g_windowMgr.GetWindow(79), stale);
    EXPECT_TRUE(m_sent.empty());

    Window(111);
    // A record here is 13 bytes and starts with the index, then the id. Message 31 carries them
    // the other way round, id first.
    Pump(Records(0x221, 13, {{kSwordIndex, kSwordId}}));
    ASSERT_EQ(Numbers(m_sent), std::vector<int>{31});
    EXPECT_EQ(m_sent[0].values[0], kSwordId);
    EXPECT_EQ(m_sent[0].values[1], kSwordIndex);
}

TEST_F(ItemServices, MakeResultsNameTheItemByOutcome) {
    // Results 0 and 2 give message 431, 1 and 7 give 430, and 8 shows no line.
    for (uint16_t result : {0, 1, 2, 7, 8}) {
        Lines().clear();
        Pump(Fixed(0x18f, 6, {{2, 2, result}, {4, 2, kSwordId}}));
        if (result == 8) {
            EXPECT_TRUE(Lines().empty());
            continue;
        }
        // The expected name comes from an item built here with the same id and marked identified,
        // so the text is compared with the name of an identified item.
        InventoryItem made = Held(0, kSwordId, 1);
        made.m_isIdentified = 1;
        const int message = result == 0 || result == 2 ? 431 : 430;
        EXPECT_EQ(Texts(),
                  std::vector<std::string>{FormatMsgText(GetMsgStr(message), {made.GetDisplayName()})})
            << result;
    }
}

TEST_F(ItemServices, SpellListsMakeTheirWindowOnlyForRealSkills) {
    struct Case {
        std::string packet;
        bool made;
    };
    // In 0x1cd the skills are four-byte values, and a list of zeros makes no window. In 0x442 they
    // are two-byte ids from offset 8 on, so length 8 holds none, 9 holds half of one and 10 holds
    // one.
    const Case cases[] = {
        {Fixed(0x1cd, 30), false},
        {Fixed(0x1cd, 30, {{10, 4, 14}, {26, 4, 19}}), true},
        {Fixed(0x442, 8, {{2, 2, 8}, {4, 4, 3}}), false},
        {Fixed(0x442, 9, {{2, 2, 9}, {4, 4, 3}, {8, 1, 7}}), false},  // half a skill id
        {Fixed(0x442, 10, {{2, 2, 10}, {4, 4, 3}, {8, 2, 290}}), true},
    };
    for (const Case& c : cases) {
        // A window left from an earlier case would make the next one look successful, so it is
        // closed first.
        g_windowMgr.DeleteWindow(99);
        Pump(c.packet);
        EXPECT_EQ(g_windowMgr.GetWindow(99) != nullptr, c.made) << testing::PrintToString(c.packet);
    }
}

TEST_F(ItemServices, ArrowListOfTheNewerKindStartsWithItsMode) {
    std::vector<int32_t> ids;
    // Here message 31 points at a 32-bit id instead of text, so the reader copies the number out
    // while the message is being delivered.
    RecordingWindow::Open(94, m_sent, [&ids](WindowMessage& m) {
        if (m.number == 31) ids.push_back(*reinterpret_cast<const int32_t*>(m.values[0]));
    });
    // The first value is the mode and is sent as message 34. Only the values after it become
    // arrows, which gives two messages 31 for three values.
    Pump(U16List(0x25a, {1, 1750, 1751}));
    EXPECT_EQ(Numbers(m_sent), (std::vector<int>{75, 34, 31, 31}));
    EXPECT_EQ(m_sent[1].values[0], 1);
    EXPECT_EQ(ids, (std::vector<int32_t>{1750, 1751}));
}

TEST_F(ItemServices, UntradableNamesAreJoinedAndCutToOneLine) {
    g_itemTextTables.m_items[2301].m_identifiedDisplayName = "Brisk_Cloak";
    g_itemTextTables.m_items[2302].m_identifiedDisplayName = "Mossy_Boots";
    Pump(U16List(0x8b1, {2301, 2302}));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{FormatMsgText(GetMsgStr(2087), {"Brisk_Cloak, Mossy_Boots"})});

    Lines().clear();
    // A hundred names of 11 characters with two-character separators come to 1298 characters, well
    // over the limit. The line must stay below 512 and still reach into the second name.
    Pump(U16List(0x8b1, std::vector<uint16_t>(100, 2301)));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_LT(Lines()[0].text.size(), 512u);
    EXPECT_NE(Lines()[0].text.find("Brisk_Cloak, Brisk"), std::string::npos);

    Lines().clear();
    // A list without items shows no line, not a message with an empty name.
    Pump(U16List(0x8b1, {}));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ItemServices, FlagChangeTogglesTheThirdFlag) {
    // 0 sets the flag and any other value tried clears it. Starting with 0 gives the 1 a set flag
    // to clear, and 9 must then leave it at 0.
    for (auto [value, flag] : {std::pair<uint32_t, int>{0, 1}, {1, 0}, {9, 0}}) {
        Pump(Fixed(0x908, 5, {{2, 2, kSwordIndex}, {4, 1, value}}));
        EXPECT_EQ(Lists().GetInventoryItem(kSwordIndex).m_extraFlag, flag) << value;
    }
}

}  // namespace
}  // namespace game_test::item_service
