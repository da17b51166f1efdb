// The party-booking rows, pages, notices and filter.
#include "data/party_booking_data.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/byte_fields.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/data_hooks.h"

namespace {

// Keeps the party bookings as ready-made display rows, split into those shown and those waiting.
// Records from the server become rows through FormatTimeRange; SetEntries adds a page to the shown
// rows, and PlayAlarm handles a single new booking, parking it as pending while more pages are
// due. Pending rows move over in batches once a page arrives with nothing after it. The window is
// reached through optional hooks, and the stored filter decides about alarms while the list is
// closed.
constexpr int kLevelSpan = 15;
constexpr int kLevelCap = 175;
constexpr size_t kPageRows = 11;

std::string Format(const char* format, int a, int b) { return FormatCheckedMsg(format, {a, b}); }

// Gives local time such as " 09 : 05 ", or empty text when the conversion fails.
std::string LocalClock(uint32_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    return Format(" %02d : %02d ", local.tm_hour, local.tm_min);
}

}  // namespace

// The reads follow the record's byte order and must not be rearranged. Input shorter than a record
// returns false before anything is read or changed.
bool PartyBookingRecord::Read(ByteReader& in, PartyBookingRecord& out) {
    if (in.Remaining() < kSize) return false;
    out.m_id = ReadI32(in);
    out.m_name = ReadFixedText(in, 24);
    out.m_time = in.U32();
    out.m_level = in.I16();
    out.m_location = in.I16();
    for (int16_t& job : out.m_jobs) job = in.I16();
    return in.Ok();
}

// Two separate ranges of message ids: job 4 gives 1715, while job 5 gives 1629.
int BookingJobLabelMsg(int job) { return job <= 4 ? 1711 + job : 1624 + job; }

std::string FormatBookingJobs(std::span<const int16_t, 6> jobs) {
    std::string text;
    for (int16_t job : jobs) {
        // A negative job is an unused place and adds neither name nor comma.
        if (job < 0) continue;
        text += GetMsgStr(BookingJobLabelMsg(job));
        text += ',';
    }
    if (text.size() > 2) text.pop_back();
    return text;
}

// A criterion below 1 is not applied. Level 50 accepts records from 50 to 65, the location must
// equal the whole region and map value, and the job may stand in any of the six places.
bool BookingMatches(const PartyBookingRecord& record, int32_t level, int32_t location, int32_t job) {
    if (level >= 1 && (record.m_level < level || record.m_level > level + kLevelSpan)) return false;
    if (location >= 1 && location != record.m_location) return false;
    if (job <= 0) return true;
    return std::find(std::begin(record.m_jobs), std::end(record.m_jobs), job) != std::end(record.m_jobs);
}

void PlayPartyBookingAlarm() {
    const DataHooks& hooks = GetDataHooks();
    if (hooks.playWave) hooks.playWave("party_alarm.wav");
    if (hooks.chatLine) hooks.chatLine(GetMsgStr(msg_texts::kBookingAddedMsg), 0xFFFF00, 14);
}

std::pair<bool, PartyBookingEntry> CPartyBookingData::FormatTimeRange(
    const PartyBookingRecord& record) const {
    // The high byte is the region and the low byte the map: 0x0203 is region 2, map 3, looked up
    // under key 3 with the name at index 1. Regions 0 and 1 both use name index 0. An unknown
    // region or map makes the record invalid.
    const int region = (record.m_location >> 8) & 0xFF;
    const size_t map = static_cast<size_t>(record.m_location & 0xFF);
    const auto maps = m_regionMaps.find(region + 1);
    if (maps == m_regionMaps.end() || map >= maps->second.size()) return {false, {}};
    // A region the name list does not cover shows no region name.
    const size_t nameIndex = region == 0 ? 0 : static_cast<size_t>(region - 1);
    const std::string regionName = nameIndex < m_regionNames.size() ? m_regionNames[nameIndex] : "";
    PartyBookingEntry row;
    row.m_time = LocalClock(record.m_time);
    row.m_name = record.m_name;
    // The upper level is capped, so a level of 170 shows as 170~175.
    row.m_levelRange = Format("%02d~%02d", record.m_level, std::min(record.m_level + kLevelSpan, kLevelCap));
    row.m_location = regionName + " " + maps->second[map].m_name;
    row.m_jobs = FormatBookingJobs(record.m_jobs);
    row.m_nameAgain = record.m_name;
    return {true, row};
}

// Adds to the shown rows without clearing them, and an id already present keeps its old row.
// Invalid records are skipped and do not move m_lastId, from which the marker row's id is derived.
void CPartyBookingData::SetEntries(std::span<const PartyBookingRecord> records, uint8_t more) {
    m_hasMore = more;
    uint8_t pendingLeft = more;
    for (const PartyBookingRecord& record : records) {
        auto [valid, row] = FormatTimeRange(record);
        if (!valid) continue;
        m_shownEntries.emplace(record.m_id, std::move(row));
        m_lastId = record.m_id;
        // Reached with 0 when no further page is due. A result of 1 means that rows are still
        // waiting, which stops further batches in this call and brings up the marker row.
        if (pendingLeft == 0) pendingLeft = MovePendingToShown() ? 1 : 0;
    }
    // The empty row stands for the entries still to come; the id wraps as the server's does.
    if (pendingLeft == 1) {
        PartyBookingEntry more;
        more.m_more = 1;
        m_shownEntries.emplace(static_cast<int32_t>(static_cast<uint32_t>(m_lastId) + 1u), std::move(more));
    }
}

// Moves up to 11 rows and tells whether some remain. With 11 pending the last one empties the map
// and the answer is false; with 12, one stays behind and the answer is true.
bool CPartyBookingData::MovePendingToShown() {
    size_t moved = 0;
    for (auto pending = m_pendingEntries.begin(); pending != m_pendingEntries.end();) {
        m_shownEntries.emplace(pending->first, pending->second);
        if (m_pendingEntries.size() == 1) {
            m_pendingEntries.clear();
            return false;
        }
        pending = m_pendingEntries.erase(pending);
        if (++moved == kPageRows) return true;
    }
    return false;
}

void CPartyBookingData::PlayAlarm(const PartyBookingRecord& record) {
    const DataHooks& hooks = GetDataHooks();
    // With the list closed, or no hook to ask, no row is stored. Before a search any booking may
    // sound the alarm; afterwards it must match the filter.
    if (!hooks.seekPartyListOpen || !hooks.seekPartyListOpen()) {
        if (m_searched && !MatchesFilter(record)) return;
        if (m_alarmOn) PlayPartyBookingAlarm();
        return;
    }
    if (hooks.seekPartyListAccepts && !hooks.seekPartyListAccepts(record)) return;
    // While pages are outstanding the new row waits, so it does not appear ahead of them.
    // Otherwise it goes through SetEntries as a page of one, which also pulls in pending rows.
    if (m_hasMore) {
        auto [valid, row] = FormatTimeRange(record);
        if (valid) m_pendingEntries.emplace(record.m_id, std::move(row));
    } else {
        SetEntries({&record, 1}, 0);
    }
    if (hooks.seekPartyListAlarm) hooks.seekPartyListAlarm();
}

bool CPartyBookingData::MatchesFilter(const PartyBookingRecord& record) const {
    return BookingMatches(record, m_filterLevel, m_filterLocation, m_filterJob);
}

void CPartyBookingData::SetFilter(int32_t level, int32_t location, int32_t job) {
    m_filterLevel = level;
    m_filterLocation = location;
    m_filterJob = job;
}

// An id is in the shown rows or still pending, so both are tried, shown first. An unknown id is
// ignored.
void CPartyBookingData::UpdateEntryJobs(int32_t id, std::span<const int16_t, 6> jobs) {
    auto row = m_shownEntries.find(id);
    if (row == m_shownEntries.end()) {
        row = m_pendingEntries.find(id);
        if (row == m_pendingEntries.end()) return;
    }
    row->second.m_jobs = FormatBookingJobs(jobs);
}

void CPartyBookingData::RemoveEntry(int32_t id) {
    m_shownEntries.erase(id);
    m_pendingEntries.erase(id);
}

// Leaves a pending row with this id in place and returns the number of rows removed, 0 when the id
// was not shown.
int32_t CPartyBookingData::RemoveShownEntry(int32_t id) {
    return static_cast<int32_t>(m_shownEntries.erase(id));
}

void CPartyBookingData::ClearEntries() {
    m_shownEntries.clear();
    m_pendingEntries.clear();
}

// Starts with more pages expected, so bookings arriving in an open list are held as pending until
// SetEntries reports otherwise. The filter and the alarm switch are left as they were.
void CPartyBookingData::Reset() {
    m_hasMore = 1;
    m_lastId = -1;
    m_windowOpen = 0;
    ClearEntries();
}
