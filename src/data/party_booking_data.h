// The party-booking data: the server's booking records turned into the list window's rows, the
// rows held behind a "more" page, the notice filter and alarm, and the search window's map list.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

class ByteReader;
class CLuaHost;

// One booking as the server sends it (48 bytes).
struct PartyBookingRecord {
    static constexpr size_t kSize = 48;
    // Field by field; false (record unchanged) when fewer than 48 bytes remain.
    static bool Read(ByteReader& in, PartyBookingRecord& out);

    int32_t m_id = 0;
    std::string m_name;   // at most 24 bytes
    uint32_t m_time = 0;  // seconds since 1970-01-01 UTC
    int16_t m_level = 0;
    int16_t m_location = 0;  // high byte: region number (1 = first); low byte: map index (0 = first)
    int16_t m_jobs[6] = {};  // negative: an empty place
};

// A row of the list window.
struct PartyBookingEntry {
    std::string m_time, m_name, m_levelRange, m_location, m_jobs, m_nameAgain;
    uint8_t m_more = 0;  // the row that stands for the results still on the server; its texts are empty
    bool operator==(const PartyBookingEntry&) const = default;
};

struct PartyBookingMapEntry {
    std::string m_name;
    int32_t m_packedValue = 0;  // three bytes of the script's answer: (r6 << 16) | (r5 << 8) | r4
};

// The region names from the first region number on, and each region's maps by region number.
struct PartyBookingMapList {
    std::vector<std::string> m_regionNames;
    std::map<int32_t, std::vector<PartyBookingMapEntry>> m_regionMaps;
};
// The scripts' "queryRegionInfo" and "queryMapInfo" from region firstRegion on; the first failed call
// or missing name ends a list.
PartyBookingMapList ReadPartyBookingMapList(CLuaHost* host, int firstRegion);

// A booking job's label message: ids 1-4 are the roles, 5-63 the jobs.
int BookingJobLabelMsg(int job);

// The jobs' names from the message table, comma-separated; negative values are skipped.
std::string FormatBookingJobs(std::span<const int16_t, 6> jobs);
// The notice filter: a level within 15 above level, the location, one of the jobs; values of 0
// and below switch their test off. The list window tests with its own values the same way.
bool BookingMatches(const PartyBookingRecord& record, int32_t level, int32_t location, int32_t job);
// The notice alarm: "party_alarm.wav" and message 1753 as a chat line.
void PlayPartyBookingAlarm();

class CPartyBookingData {
public:
    // The region and map names that the client's scripts "queryRegionInfo" and "queryMapInfo" give.
    void LoadMapList(CLuaHost* host);
    void SetEntries(std::span<const PartyBookingRecord> records, uint8_t more);
    void PlayAlarm(const PartyBookingRecord& record);
    // (false, empty row) when the record's map is not in the list.
    std::pair<bool, PartyBookingEntry> FormatTimeRange(const PartyBookingRecord& record) const;
    // Moves up to 11 pending rows to the shown ones; true while pending rows remain.
    bool MovePendingToShown();
    bool MatchesFilter(const PartyBookingRecord& record) const;
    void SetFilter(int32_t level, int32_t location, int32_t job);
    void UpdateEntryJobs(int32_t id, std::span<const int16_t, 6> jobs);
    void RemoveEntry(int32_t id);
    int32_t RemoveShownEntry(int32_t id);
    void ClearEntries();
    void Reset();

    int32_t m_windowOpen = 0;
    uint8_t m_alarmOn = 0;
    uint8_t m_searched = 0;
    std::vector<std::string> m_regionNames;                             // index 0: the scripts' region 2
    std::map<int32_t, std::vector<PartyBookingMapEntry>> m_regionMaps;  // by the scripts' region number
    // The registration side: the minimum level last asked for, and the jobs the own booking still
    // recruits (job id -> flag), replaced by each accepted registration.
    int32_t m_registeredLevel = 0;
    std::map<int16_t, uint8_t> m_recruitedJobs;
    std::map<int32_t, PartyBookingEntry> m_shownEntries;
    std::map<int32_t, PartyBookingEntry> m_pendingEntries;
    uint8_t m_hasMore = 1;
    int32_t m_lastId = -1;
    int32_t m_filterLevel = -1, m_filterLocation = -1, m_filterJob = -1;
};
