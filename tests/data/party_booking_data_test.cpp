// Party booking: records from the server's bytes, display rows, result pages, pending rows,
// notices with their filter and alarm, and the scripts' map list.
#include "data/party_booking_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/byte_reader.h"
#include "data_hooks_fixture.h"

namespace {

// Drives the party booking data through its public calls and checks the display rows it builds.
// Booking records, read from 48 bytes or built by Record, become rows that are either shown or
// held back as pending, both keyed by booking id. Pages arrive through SetEntries and single
// notices through PlayAlarm, which also decides about sound and chat line. The fixture prepares
// region names, map lists and one message text in m_data; tests that need other starting values
// use a CPartyBookingData of their own. Rows contain local time, so the time zone is set to UTC
// for each test and restored afterwards.
class PartyBooking : public DataHooksTest {
protected:
    PartyBooking() {
        // The value is copied before setenv, which may invalidate the pointer from getenv. m_hadTz
        // keeps an unset variable apart from an empty one, so the destructor can restore either.
        const char* tz = std::getenv("TZ");
        m_previousTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed variable; the destructor needs the same call
        // after restoring it.
        tzset();
        // Job 2 shows message 1713, here the one-letter "A"; other messages appear as "m" and
        // their number. The short text is needed for the comma case in the row test.
        LoadMessages({{1713, "A"}});
        // Region 1 (the scripts' 2) has two maps, region 2 one; region 3 has maps but no name.
        m_data.m_regionNames = {"North", "South"};
        m_data.m_regionMaps[1] = {{"town", 0}};  // region 0 names the first region with these maps
        m_data.m_regionMaps[2] = {{"field01", 0}, {"field02", 0}};
        m_data.m_regionMaps[3] = {{"dungeon", 0}};
        m_data.m_regionMaps[4] = {{"island", 0}};
    }
    ~PartyBooking() override {
        if (m_hadTz)
            setenv("TZ", m_previousTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static PartyBookingRecord Record(int32_t id, int16_t level, int region, int map) {
        PartyBookingRecord record;
        record.m_id = id;
        record.m_name = "Leader" + std::to_string(id);
        record.m_time = 1700000000;  // 22:13:20 UTC
        record.m_level = level;
        // Region in the high byte, map index in the low byte: region 1, map 1 gives 0x0101. Region
        // 255 gives a negative int16_t, which the row test uses too.
        record.m_location = static_cast<int16_t>(region << 8 | map);
        // Negative means an empty slot. Zero would not do, since job 0 is a real job with a text.
        for (int16_t& job : record.m_jobs) job = -1;
        return record;
    }
    static PartyBookingEntry Row(const PartyBookingRecord& record, const char* level, const char* location,
                                 const char* jobs = "") {
        // The leader's name fills two fields of the row, the second and the last.
        return {" 22 : 13 ", record.m_name, level, location, jobs, record.m_name};
    }

    CPartyBookingData m_data;
    std::string m_previousTz;
    bool m_hadTz = false;
};

// The layout is 4 bytes id, 24 name, 4 time, 2 level, 2 location and six jobs of 2 bytes, 48 in
// total, with the low byte first.
TEST_F(PartyBooking, RecordReadsFieldByFieldAndCutsAFullNameAt24Bytes) {
    std::vector<uint8_t> bytes(48, 0);
    bytes[0] = 0x78, bytes[1] = 0x56, bytes[2] = 0x34, bytes[3] = 0x12;
    // Fills the name without a terminating zero, so reading must stop at 24 characters and not run
    // on into the time.
    for (int i = 4; i < 28; ++i) bytes[static_cast<size_t>(i)] = 'N';
    bytes[28] = 0x00, bytes[29] = 0xF1, bytes[30] = 0x53, bytes[31] = 0x65;  // 1700000000
    bytes[32] = 0xA5, bytes[33] = 0x00;                                      // level 165
    bytes[34] = 0x01, bytes[35] = 0x02;                                      // region 2, map 1
    // 0xFF in both bytes reads as -1, an empty slot; the next line then gives the second slot job
    // 7.
    for (int i = 36; i < 48; i += 2) bytes[static_cast<size_t>(i)] = bytes[static_cast<size_t>(i) + 1] = 0xFF;
    bytes[38] = 7, bytes[39] = 0;
    PartyBookingRecord record;
    ByteReader in(bytes.data(), bytes.size());
    ASSERT_TRUE(PartyBookingRecord::Read(in, record));
    EXPECT_EQ(record.m_id, 0x12345678);
    EXPECT_EQ(record.m_name, std::string(24, 'N'));
    EXPECT_EQ(record.m_time, 1700000000u);
    EXPECT_EQ(record.m_level, 165);
    EXPECT_EQ(record.m_location, 0x0201);
    const int16_t jobs[6] = {-1, 7, -1, -1, -1, -1};
    EXPECT_TRUE(std::equal(std::begin(jobs), std::end(jobs), record.m_jobs));

    // One byte short: Read has to fail, and the id checked below keeps its default.
    ByteReader shortIn(bytes.data(), 47);
    PartyBookingRecord untouched;
    EXPECT_FALSE(PartyBookingRecord::Read(shortIn, untouched));
    EXPECT_EQ(untouched.m_id, 0);
}

// The upper level is the lower plus 15, but at most 175: 100 gives 115, while 165 gives 175 and
// not 180. Levels below ten get a leading zero. The map list is found under region + 1 and the
// name at region - 1, except that region 0 uses the first name.
TEST_F(PartyBooking, RowsShowLocalTimeLevelRangeRegionMapAndJobs) {
    struct Case {
        PartyBookingRecord record;
        bool valid;
        PartyBookingEntry row;
    };
    PartyBookingRecord withJobs = Record(6, 50, 1, 0);
    // Jobs in slots 1 and 3 with gaps around them: empty slots leave no comma behind.
    withJobs.m_jobs[1] = 2;
    withJobs.m_jobs[3] = 7;
    PartyBookingRecord oneJob = Record(7, 50, 1, 0);
    oneJob.m_jobs[5] = 2;
    const Case cases[] = {
        {Record(1, 165, 1, 1), true, Row(Record(1, 165, 1, 1), "165~175", "North field02")},
        {Record(2, 100, 2, 0), true, Row(Record(2, 100, 2, 0), "100~115", "South dungeon")},
        {Record(3, 5, 0, 0), true, Row(Record(3, 5, 0, 0), "05~20", "North town")},
        {Record(4, 1, 3, 0), true, Row(Record(4, 1, 3, 0), "01~16", " island")},  // a region without a name
        {Record(5, 1, 1, 2), false, {}},  // map index at the list's length
        {Record(5, 1, 9, 0), false, {}},  // no map list for the region
        {Record(5, 1, 255, 0), false, {}},
        {withJobs, true, Row(withJobs, "50~65", "North field01", "A,m1631")},
        {oneJob, true, Row(oneJob, "50~65", "North field01", "A,")},  // two characters keep the comma
    };
    for (const Case& c : cases) {
        const auto [valid, row] = m_data.FormatTimeRange(c.record);
        EXPECT_EQ(valid, c.valid) << c.record.m_id;
        EXPECT_EQ(row, c.row) << c.record.m_id;
    }
    // Not just -1 but each of these negative values counts as an empty slot.
    const int16_t none[6] = {-1, -2, -3, -100, -1, -32768};
    EXPECT_EQ(FormatBookingJobs(none), "");
    // Jobs 0 to 4 take their texts from message 1711 on, job 5 and above from 1624 + job: 5 gives
    // 1629, and 32767 gives 34391, which has no message. The last comma is cut because the text is
    // longer than two characters.
    const int16_t all[6] = {0, 4, 5, 32767, -1, 1};
    EXPECT_EQ(FormatBookingJobs(all), "m1711,m1715,m1629,NO MSG : 34391,m1712");
}

// The flag 1 says that the server has more bookings. A row without texts is then added under the
// last id plus one, so that the list can offer the next page.
TEST_F(PartyBooking, APageWithMoreEndsWithAnEmptyRowAfterItsLastBooking) {
    const PartyBookingRecord page[] = {Record(10, 1, 1, 0), Record(20, 1, 1, 5), Record(11, 1, 1, 1)};
    m_data.SetEntries(page, 1);
    EXPECT_EQ(m_data.m_hasMore, 1);
    EXPECT_EQ(m_data.m_lastId, 11);
    // Ids 10 and 11 and the extra row 12; booking 20 is left out.
    ASSERT_EQ(m_data.m_shownEntries.size(), 3u);
    EXPECT_TRUE(m_data.m_shownEntries.contains(10));
    EXPECT_FALSE(m_data.m_shownEntries.contains(20));  // its map is not listed
    PartyBookingEntry more;                            // the "more" row: 11 + 1, marked and without texts
    more.m_more = 1;
    EXPECT_EQ(m_data.m_shownEntries.at(12), more);

    CPartyBookingData last;
    last.m_regionMaps = m_data.m_regionMaps;
    // The largest id plus one wraps round to INT32_MIN and must not be lost.
    const PartyBookingRecord top[] = {Record(INT32_MAX, 1, 1, 0)};
    last.SetEntries(top, 1);
    EXPECT_TRUE(last.m_shownEntries.contains(INT32_MIN));
}

// One call moves at most eleven rows and returns whether rows are left: of 12 pending, 11 move and
// 1 stays, so it answers true; exactly 11 answer false.
TEST_F(PartyBooking, PendingRowsMoveElevenAtATime) {
    struct Case {
        int pending;
        bool remain;
        size_t moved;
    };
    for (const Case& c : {Case{0, false, 0}, Case{1, false, 1}, Case{11, false, 11}, Case{12, true, 11},
                          Case{30, true, 11}}) {
        CPartyBookingData data;
        for (int id = 0; id < c.pending; ++id) data.m_pendingEntries[100 + id].m_name = std::to_string(id);
        EXPECT_EQ(data.MovePendingToShown(), c.remain) << c.pending;
        EXPECT_EQ(data.m_shownEntries.size(), c.moved) << c.pending;
        EXPECT_EQ(data.m_pendingEntries.size(), static_cast<size_t>(c.pending) - c.moved) << c.pending;
        // With nothing moved the shown map is empty, and begin() must not be dereferenced.
        if (c.moved) {
            EXPECT_EQ(data.m_shownEntries.begin()->first, 100);  // the lowest ids first
        }
    }
}

// With flag 0 the pending rows follow the page. Of 12, eleven move and one stays, so the extra row
// appears although the server has no more.
TEST_F(PartyBooking, APageWithoutMoreTakesUpPendingRows) {
    for (int id = 0; id < 12; ++id) m_data.m_pendingEntries[id].m_name = "pending";
    const PartyBookingRecord page[] = {Record(50, 1, 1, 0)};
    m_data.SetEntries(page, 0);
    EXPECT_EQ(m_data.m_pendingEntries.size(), 1u);
    EXPECT_TRUE(m_data.m_shownEntries.contains(51));  // pending rows remain: the "more" row
    // One booking, eleven moved rows and the extra row at 51.
    EXPECT_EQ(m_data.m_shownEntries.size(), 13u);

    CPartyBookingData few;
    few.m_regionMaps = m_data.m_regionMaps;
    few.m_pendingEntries[1].m_name = "pending";
    few.SetEntries(page, 0);
    EXPECT_TRUE(few.m_pendingEntries.empty());
    // The booking and the one pending row; nothing is left over, so there is no extra row.
    EXPECT_EQ(few.m_shownEntries.size(), 2u);
}

// A level filter L passes bookings from L to L + 15, so level 70 passes for 55 to 70 but not for
// 54 or 71. Zero or -1 leaves a test out. The job may stand in any of the six slots, here the
// fifth, and the tests that are set must hold together.
TEST_F(PartyBooking, FilterTestsLevelLocationAndJob) {
    PartyBookingRecord record = Record(1, 70, 1, 1);
    record.m_jobs[4] = 9;
    struct Case {
        int32_t level, location, job;
        bool passes;
    };
    const Case cases[] = {
        {-1, -1, -1, true}, {0, 0, 0, true},   {70, 0, 0, true},      {55, 0, 0, true},
        {54, 0, 0, false},  {71, 0, 0, false}, {0, 0x0101, 0, true},  {0, 0x0102, 0, false},
        {0, 0, 9, true},    {0, 0, 8, false},  {55, 0x0101, 9, true},
    };
    for (const Case& c : cases) {
        m_data.SetFilter(c.level, c.location, c.job);
        EXPECT_EQ(m_data.MatchesFilter(record), c.passes) << c.level << " " << c.location << " " << c.job;
    }
}

// The filter 50 covers levels 50 to 65, so 70 stays silent and 60 is announced by one wave and one
// chat line.
TEST_F(PartyBooking, NoticeWithTheListClosedPlaysTheAlarmOnlyWhenItPassesTheFilter) {
    m_data.m_alarmOn = 1;
    m_data.m_searched = 1;
    m_data.SetFilter(50, -1, -1);
    m_data.PlayAlarm(Record(1, 70, 1, 0));
    EXPECT_TRUE(m_waves.empty());
    m_data.PlayAlarm(Record(2, 60, 1, 0));
    EXPECT_EQ(m_waves, std::vector<std::string>{"party_alarm.wav"});
    EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{"m1753", 0xFFFF00, 14}}));

    m_data.m_searched = 0;  // before any search every notice passes
    m_data.PlayAlarm(Record(3, 99, 1, 0));
    EXPECT_EQ(m_waves.size(), 2u);
    m_data.m_alarmOn = 0;
    m_data.PlayAlarm(Record(4, 60, 1, 0));
    EXPECT_EQ(m_waves.size(), 2u);
    // With the list closed, a notice is just announced and never stored as a row.
    EXPECT_TRUE(m_data.m_shownEntries.empty() && m_data.m_pendingEntries.empty());
}

// With the list open, the window's filter decides instead of SetFilter's. An accepted notice
// becomes a row and triggers one alarm step of the window; where the row goes depends on
// m_hasMore.
TEST_F(PartyBooking, NoticeWithTheListOpenAddsARowByTheWindowsFilter) {
    m_listOpen = true;
    m_data.m_alarmOn = 1;
    m_data.PlayAlarm(Record(5, 60, 1, 0));  // more pages to come: the row waits
    EXPECT_TRUE(m_data.m_pendingEntries.contains(5));
    EXPECT_TRUE(m_data.m_shownEntries.empty());
    EXPECT_EQ(m_listAlarmSteps, 1);
    EXPECT_TRUE(m_waves.empty());  // the window's alarm step decides

    // With no further pages to fetch, the new row is shown at once instead of waiting.
    m_data.m_hasMore = 0;
    m_data.PlayAlarm(Record(6, 60, 1, 0));
    EXPECT_TRUE(m_data.m_shownEntries.contains(6));
    EXPECT_TRUE(m_data.m_shownEntries.contains(5));  // the page took the pending row up
    EXPECT_EQ(m_listAlarmSteps, 2);

    // A notice the window refuses adds no row and no alarm step.
    m_listAccepts = false;
    m_data.PlayAlarm(Record(7, 60, 1, 0));
    EXPECT_FALSE(m_data.m_shownEntries.contains(7));
    EXPECT_EQ(m_listAlarmSteps, 2);
}

TEST_F(PartyBooking, RowsChangeAndGoById) {
    const PartyBookingRecord page[] = {Record(1, 1, 1, 0), Record(2, 1, 1, 0)};
    m_data.SetEntries(page, 0);
    m_data.m_pendingEntries[3] = {};
    const int16_t jobs[6] = {2, -1, -1, -1, -1, 0};
    m_data.UpdateEntryJobs(2, jobs);
    m_data.UpdateEntryJobs(3, jobs);
    // Id 4 is in neither map; the update must not create a row for it.
    m_data.UpdateEntryJobs(4, jobs);
    EXPECT_EQ(m_data.m_shownEntries.at(2).m_jobs, "A,m1711");
    EXPECT_EQ(m_data.m_pendingEntries.at(3).m_jobs, "A,m1711");
    EXPECT_FALSE(m_data.m_shownEntries.contains(4) || m_data.m_pendingEntries.contains(4));

    // Returns how many rows went, so the second call for the same id gives 0.
    EXPECT_EQ(m_data.RemoveShownEntry(1), 1);
    EXPECT_EQ(m_data.RemoveShownEntry(1), 0);
    // Unlike RemoveShownEntry, this also reaches pending rows.
    m_data.RemoveEntry(3);
    EXPECT_TRUE(m_data.m_pendingEntries.empty());
    // Set to the opposite of what Reset leaves, so the checks below prove that it writes both
    // fields.
    m_data.m_windowOpen = 1;
    m_data.m_hasMore = 0;
    m_data.Reset();
    EXPECT_TRUE(m_data.m_shownEntries.empty());
    EXPECT_EQ(m_data.m_hasMore, 1);
    EXPECT_EQ(m_data.m_lastId, -1);
    EXPECT_EQ(m_data.m_windowOpen, 0);
}

// Regions are asked for from 2 and maps from 1, until a name is nil or a call fails. An error in
// one region's maps ends that list but not the load: region 3 keeps an empty list, region 4 its
// first map, and the other lists are unaffected.
TEST_F(PartyBooking, MapListComesFromTheScriptsWithPackedValues) {
    ASSERT_TRUE(
        Run("local regions = { [2] = 'North', [3] = 'South', [4] = 'East' }\n"
            "function queryRegionInfo(i) return i, regions[i] end\n"
            "function queryMapInfo(k, j)\n"
            "  if k == 3 then error('no maps here') end\n"
            "  if k == 4 and j == 2 then error('broken map') end\n"
            "  if j > 2 then return 0, 0, nil end\n"
            "  return 0, 0, 'map' .. k .. j, 0x1FF, j, 0x1203\n"
            "end"));
    CPartyBookingData data;
    data.LoadMapList(&m_host);
    EXPECT_EQ(data.m_regionNames, (std::vector<std::string>{"North", "South", "East"}));
    ASSERT_EQ(data.m_regionMaps.size(), 3u);
    ASSERT_EQ(data.m_regionMaps.at(2).size(), 2u);
    EXPECT_EQ(data.m_regionMaps.at(2)[1].m_name, "map22");
    // Each value after the name is cut to its low byte: 0x1FF gives FF, j is 02 and 0x1203 gives
    // 03, packed with the last one highest.
    EXPECT_EQ(data.m_regionMaps.at(2)[1].m_packedValue, 0x0302FF);
    EXPECT_TRUE(data.m_regionMaps.at(3).empty());  // a failed call ends the list
    EXPECT_EQ(data.m_regionMaps.at(4).size(), 1u);
    EXPECT_EQ(m_boxes.boxes.size(), 1u);  // one box for the whole load
}

// The load must end both when the query functions do not exist and when they never return nil.
TEST_F(PartyBooking, MapListEndsOnMissingOrEndlessScripts) {
    CPartyBookingData none;
    ASSERT_TRUE(Run("x = 1"));
    none.LoadMapList(&m_host);
    EXPECT_TRUE(none.m_regionNames.empty() && none.m_regionMaps.empty());
    EXPECT_EQ(m_boxes.boxes.size(), 1u);

    ASSERT_TRUE(
        Run("function queryRegionInfo(i) return i, 'r' .. i end\n"
            "function queryMapInfo(k, j) return 0, 0, 'm', 0, 0, 0 end"));
    CPartyBookingData endless;
    endless.LoadMapList(&m_host);
    EXPECT_EQ(endless.m_regionNames.size(), 255u);  // regions 2-256: every number a location holds
    // A map index is one byte, so a list stops at 256 maps. Key 256 is region 255 in a booking's
    // location.
    EXPECT_EQ(endless.m_regionMaps.at(256).size(), 256u);

    CPartyBookingData noHost;
    // Without a script host the load does nothing and the lists stay empty.
    noHost.LoadMapList(nullptr);
    EXPECT_TRUE(noHost.m_regionNames.empty());
}

}  // namespace
