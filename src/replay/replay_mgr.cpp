// The replay manager: the file's head, chunks and packet records, and the play clock.
#include "replay/replay_mgr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "context/state_timers.h"
#include "core/byte_reader.h"
#include "core/tagged_records.h"
#include "net/packet_framing.h"
#include "net/packet_length_table.h"
#include "platform/clock.h"
#include "ui/window_mgr.h"

// Keeps a replay file as a head, a chunk directory and a run of packet records, and plays it back
// by time. A recording needs a store open for writing and the client info set; it then writes the
// start header, appends chunks and packet records at m_offset, and rewrites the header on Close.
// Playback reads the header in OpenStore, goes to the packets with SeekToPackets, moves the clock
// with AdvanceClock and takes what is due with ReadNextPacket. The recorded date and time seed the
// scrambling, so they must be set before the first chunk and then stay unchanged.
CStaticObject<CReplayMgr> g_replayMgrObject;

CReplayMgr* GetReplayMgr() { return &g_replayMgrObject.Get(); }

namespace {

constexpr int kReplayFileVersion = 5;
constexpr size_t kReplayHeaderTextSize = 100;
// Above 24, the highest chunk id, so ReadHeader stops at this entry instead of storing it.
constexpr uint16_t kReplayDirectoryTerminator = 111;
constexpr int kReplayPeriodicRewriteEvery = 1200;
constexpr uint16_t kReplayHeaderBegin = 950, kReplayHeaderEnd = 951, kReplayHeaderMagicTag = 960;
// These ids are recorded only while the Chatting option is on.
constexpr uint16_t kReplayChatPacketIds[] = {0x8d, 0x8e, 0x97, 0x109, 0x17f, 0x2dc};

struct ReplaySpeedRow {
    float speed, timeScale, motionFactor;
};
// Rows must stay in ascending speed: SpeedUp takes the first larger one and SpeedDown the first
// smaller one from the end. The time scale is the inverse of the speed, so 4 goes with 0.25.
constexpr ReplaySpeedRow kReplaySpeeds[] = {
    {0.25f, 4.0f, 1.4f}, {0.5f, 2.0f, 1.2f}, {1.0f, 1.0f, 1.0f}, {2.0f, 0.5f, 0.8f}, {4.0f, 0.25f, 0.6f},
};

// The head's text: the version line and the warning, zero-padded, CR LF at 95.
std::array<uint8_t, kReplayHeaderTextSize> BuildReplayHeaderText() {
    std::array<uint8_t, kReplayHeaderTextSize> text{};
    // The formatted line takes 65 bytes, so it ends well before the CR LF at 95 and the bytes
    // between stay zero.
    char line[kReplayHeaderTextSize] = {};
    std::snprintf(line, sizeof line,
                  "<< Quarnell Replay File Version 0.%02d >>\r\n \xA1\xD8 Do not modify file! ",
                  kReplayFileVersion);
    std::memcpy(text.data(), line, std::strlen(line));
    text[95] = '\r';
    text[96] = '\n';
    return text;
}

// Gives the whole array, padding included, so a short name takes as many bytes as a long one and
// the header chunk keeps its size.
template <size_t N>
std::span<const uint8_t> ReplayFieldBytes(const char (&field)[N]) {
    return {reinterpret_cast<const uint8_t*>(field), N};
}

void ReplayCopyField(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, strnlen(text, size));
}

// Handed out as a plain function pointer, which can outlast the manager; it then reads 0 instead
// of touching an object that is not built.
uint32_t PublishedPlayClock() {
    return g_replayMgrObject.IsBuilt() ? g_replayMgrObject.Object().m_playClock : 0;
}

// Played back, records reach handlers as server packets, which trust their framing: a record must be
// exactly the packet its id's table entry frames. The interface's own records have their reader.
bool IsFramedAsRecorded(uint16_t id, std::span<const uint8_t> packet) {
    if (id == CReplayMgr::kUiRecordId) return true;
    const Frame frame = FramePacket(packet.data(), static_cast<int>(packet.size()));
    return frame.status == FrameStatus::Whole && static_cast<size_t>(frame.length) == packet.size();
}

}  // namespace

CReplayMgr::CReplayMgr() {
    std::fill(std::begin(m_optionBlock), std::end(m_optionBlock), uint8_t{1});
    ResetHeader();
    m_lastTick = static_cast<int32_t>(Now());
}

// The elapsed time is taken before Close, because Close writes it into the final header. A
// moved-from manager holds no store and writes nothing.
CReplayMgr::~CReplayMgr() {
    if (m_store && m_openMode == kOpenForWriting) {
        UpdateElapsed();
        Close();
    }
}

uint32_t CReplayMgr::Now() const { return m_clock ? m_clock() : platform::NowMs(); }

// The playing flag follows the number passed in, before it is mapped below, so 4, 5 and numbers
// outside 1-8 leave the flag as it was.
void CReplayMgr::SetMode(int mode) {
    if (mode >= kIdle && mode <= kRecordingHeld) g_replayFlag = 0;
    if (mode >= kPlaybackHeld && mode <= kPlaybackMapChange) {
        // The recording's windows must not become the player's: playback changes a copy of the layout.
        if (!g_replayFlag && g_windowMgrObject.IsBuilt()) g_windowMgr.KeepLayoutForReplay();
        // Set after the test above, which needs the old value: the layout is kept on entering
        // playback and not again when going from held to running.
        g_replayFlag = 1;
        g_replayClockMs = &PublishedPlayClock;
    }
    if (mode == 4)
        mode = kIdle;
    else if (mode == 5)
        mode = kPlaybackHeld;
    else if (mode < 1 || mode > 8)
        mode = kIdle;
    m_mode = mode;
}

// Leaves the option block, the counters and the store alone, so OpenStore can also use it to drop
// fields half read from a bad file.
void CReplayMgr::ClearHeaderFields() {
    m_magic = kFinishedMagic;
    m_recordDate = m_recordTime = 0;
    m_serviceType = m_serverType = 0;
    m_sex = 0;
    std::memset(m_playerName, 0, sizeof m_playerName);
    std::memset(m_mapName, 0, sizeof m_mapName);
    m_mapType = m_cellX = m_cellY = m_startDirection = m_totalTime = m_packetTotal = m_dataEnd = 0;
    m_magicCopy = kFinishedMagic;
    m_directory = {};
}

void CReplayMgr::ResetHeader() {
    ClearHeaderFields();
    m_packetCount = 0;
    m_openMode = 0;
    // The store goes without a final header or Finish, so a recording worth keeping has to be
    // closed before this.
    m_store.reset();
    m_offset = 0;
}

bool CReplayMgr::SetClientInfo(const ReplayDate& date, const char* name, const char* mapName,
                               uint32_t mapType, uint32_t cellX, uint32_t cellY, uint32_t direction,
                               uint32_t serviceType, uint32_t serverType, uint32_t sex) {
    if (!name || !mapName) return false;
    // 15 March 2024 becomes 0x0F0307E8: the day 15, the month 3 and the year 2024 in the low half.
    // The time 13:05:09 becomes 0x09050D00 with its low byte zero.
    m_recordDate = uint32_t{date.year} | uint32_t{date.month} << 16 | uint32_t{date.day} << 24;
    m_recordTime = uint32_t{date.zero} | uint32_t{date.hour} << 8 | uint32_t{date.minute} << 16 |
                   uint32_t{date.second} << 24;
    ReplayCopyField(m_playerName, sizeof m_playerName, name);
    ReplayCopyField(m_mapName, sizeof m_mapName, mapName);
    m_mapType = mapType;
    m_cellX = cellX;
    m_cellY = cellY;
    m_startDirection = direction;
    m_serviceType = serviceType;
    m_serverType = serverType;
    m_sex = static_cast<int>(sex);
    m_magic = m_magicCopy = kFinishedMagic;
    return true;
}

// Bytes past the 30th are dropped, and a shorter span replaces just the leading options and leaves
// the others as they were.
void CReplayMgr::SetOptionBlock(std::span<const uint8_t> bytes) {
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), kOptionBytes), m_optionBlock);
}

// --- clock

void CReplayMgr::StartClock() {
    // Across a map change the old start must stay, or the time stamps of one recording would begin
    // again at zero.
    if (m_mode == kRecordingHeld || m_mode == kPlaybackMapChange) return;
    m_startFrame = m_frameCounter;
    m_startTime = m_lastTick = static_cast<int32_t>(Now());
}

void CReplayMgr::ResetCounters() {
    // Keeping the packet count across a map change also keeps BeginPacketChunk from moving the
    // start of the packets.
    if (m_mode == kRecordingHeld || m_mode == kPlaybackMapChange) return;
    m_packetCount = 0;
    m_frameCounter = 0;
    m_playClock = 0;
}

bool CReplayMgr::AdvanceClock() {
    if (!IsPlayingBack()) {
        ++m_frameCounter;
        return true;
    }
    const uint32_t now = Now();
    if (m_mode == kPlaybackHeld) {
        // While playback is held the last tick follows real time, so the pause is not added to the
        // play clock when it runs again.
        m_lastTick = static_cast<int32_t>(now);
        return true;
    }
    ++m_frameCounter;
    // Unsigned subtraction gives the right step even when the millisecond counter wraps past zero
    // between two frames.
    const uint32_t elapsed = now - static_cast<uint32_t>(m_lastTick);
    // Real time is scaled by the speed and the fraction dropped: 15 ms at speed 0.25 moves the
    // clock by 3.
    m_playClock += static_cast<uint32_t>(m_speedFactor * static_cast<float>(elapsed));
    m_lastTick = static_cast<int32_t>(now);
    // At the end the clock is clamped to the total and playback is held. False comes back on this
    // one frame; later calls in the held mode return true.
    if (m_playClock >= m_totalTime) {
        m_playClock = m_totalTime;
        m_mode = kPlaybackHeld;
        return false;
    }
    return true;
}

// Counts from the start that StartClock set; it must run before the final header is written, as
// that stores the total.
void CReplayMgr::UpdateElapsed() { m_totalTime = Now() - static_cast<uint32_t>(m_startTime); }

uint32_t CReplayMgr::GetPlayTimeHMS() const {
    const uint32_t seconds = m_totalTime / 1000;
    // 3725000 ms is 3725 seconds, so 1 hour, 2 minutes and 5 seconds, packed as 0x05020001.
    return (seconds / 3600 & 0xFFFF) | (seconds / 60 % 60) << 16 | (seconds % 60) << 24;
}

void CReplayMgr::SpeedUp() {
    // From 1 the first larger row is 2; at 4 no row is larger and the speed stays 4.
    for (const ReplaySpeedRow& row : kReplaySpeeds)
        if (row.speed > m_speedFactor) {
            m_speedFactor = row.speed;
            return;
        }
    m_speedFactor = kReplaySpeeds[std::size(kReplaySpeeds) - 1].speed;
}

void CReplayMgr::SpeedDown() {
    // Walked from the fast end, so from 1 the first smaller row is 0.5, not 0.25.
    for (auto row = std::rbegin(kReplaySpeeds); row != std::rend(kReplaySpeeds); ++row)
        if (row->speed < m_speedFactor) {
            m_speedFactor = row->speed;
            return;
        }
    m_speedFactor = kReplaySpeeds[0].speed;
}

int CReplayMgr::GetSpeedIndex() const {
    for (size_t i = 0; i < std::size(kReplaySpeeds); ++i)
        if (kReplaySpeeds[i].speed == m_speedFactor) return static_cast<int>(i) + 1;
    return 0;
}

float CReplayMgr::GetTimeScale() const {
    const int index = GetSpeedIndex();
    return index ? kReplaySpeeds[index - 1].timeScale : 1.0f;
}

float CReplayMgr::GetMotionSpeedFactor() const {
    const int index = GetSpeedIndex();
    return index ? kReplaySpeeds[index - 1].motionFactor : 1.0f;
}

// --- recording

bool CReplayMgr::ShouldRecordPacket(uint16_t id) const {
    if (id == kUiRecordId) return true;
    // A zero flag in the packet-length table keeps the packet out of the recording.
    if (GetPacketLengthTable().GetFlag(id) == 0) return false;
    if (std::find(std::begin(kReplayChatPacketIds), std::end(kReplayChatPacketIds), id) !=
        std::end(kReplayChatPacketIds))
        return IsChatShown();
    return true;
}

bool CReplayMgr::RecordPacket(int length, const uint8_t* bytes, int timing, int extra) {
    // The id takes the first two bytes, low byte first, so anything shorter has no id to test.
    if (length < 2 || !bytes) return false;
    if (!ShouldRecordPacket(static_cast<uint16_t>(bytes[0] | bytes[1] << 8))) return false;
    return WriteRecord({bytes, static_cast<size_t>(length)}, timing, extra);
}

bool CReplayMgr::RecordBuffer(const std::vector<uint8_t>& bytes, int timing, int extra) {
    return RecordPacket(static_cast<int>(bytes.size()), bytes.data(), timing, extra);
}

bool CReplayMgr::WriteRecord(std::span<const uint8_t> packet, int timing, int extra) {
    // The size field of a record has two bytes, so 65535 is the longest packet it can describe.
    if (!m_store || m_openMode != kOpenForWriting || packet.empty() || packet.size() > UINT16_MAX)
        return false;
    // With kNoStamp both stamps stay zero, which makes the record due as soon as playback reaches
    // it.
    uint32_t frames = 0, ms = 0;
    if (timing == kStampNow || timing == kStampNowPlus) {
        frames = static_cast<uint32_t>(m_frameCounter - m_startFrame);
        ms = Now() - static_cast<uint32_t>(m_startTime);
        // The extra time puts the record later: 5000 ms into the recording with an extra of 200 it
        // is stamped 5200.
        if (timing == kStampNowPlus) ms += static_cast<uint32_t>(extra);
    }
    std::vector<uint8_t> record(kRecordHeaderSize + packet.size());
    PutU32At(&record[0], frames);
    PutU32At(&record[4], ms);
    record[8] = static_cast<uint8_t>(packet.size());
    record[9] = static_cast<uint8_t>(packet.size() >> 8);
    std::copy(packet.begin(), packet.end(), record.begin() + kRecordHeaderSize);
    // The ten header bytes stay plain, since ReadNextPacket needs the time and the size before it
    // can unscramble the packet.
    Transform(std::span(record).subspan(kRecordHeaderSize));
    m_store->WriteAt(m_offset, record);
    ++m_packetCount;
    m_offset += static_cast<uint32_t>(record.size());
    return true;
}

// --- playback

void CReplayMgr::SeekToPackets() {
    // The count that numbered written packets now counts those played, up to m_packetTotal.
    m_packetCount = 0;
    m_offset = m_directory[kPacketChunk].offset;
    m_streamEnded = false;
}

bool CReplayMgr::ReadNextPacket(std::span<uint8_t> buffer, uint16_t* id, uint16_t* length) {
    // False can mean not due yet, all packets played or a broken stream; m_streamEnded is set just
    // for the last.
    if (m_mode != kPlaybackRunning || m_streamEnded || !m_store || m_packetCount >= m_packetTotal)
        return false;
    uint8_t head[kRecordHeaderSize];
    if (!m_store->ReadAt(m_offset, head)) {
        m_streamEnded = true;
        return false;
    }
    ByteReader fields(head, sizeof head);
    // The frame stamp is stepped over; playback goes by the milliseconds alone.
    fields.U32();
    const uint32_t due = fields.U32();
    const uint16_t size = fields.U16();
    // The offset does not move, so the next call reads the same record again. Records are taken in
    // file order, so one stamped later holds back those behind it.
    if (m_playClock < due) return false;
    // A packet holds at least its id; one the buffer cannot take would leave the dispatch a part.
    if (size < 2 || size > buffer.size() ||
        !m_store->ReadAt(m_offset + kRecordHeaderSize, buffer.first(size))) {
        m_streamEnded = true;
        return false;
    }
    Transform(buffer.first(size));
    const uint16_t packetId = static_cast<uint16_t>(buffer[0] | buffer[1] << 8);
    if (!IsFramedAsRecorded(packetId, buffer.first(size))) {
        m_streamEnded = true;
        return false;
    }
    *id = packetId;
    *length = size;
    // Moves on only after the record has passed the checks: the header's 10 bytes plus, for a
    // packet of 6, 16 in all.
    m_offset += kRecordHeaderSize + size;
    ++m_packetCount;
    return true;
}

// --- the file

bool CReplayMgr::Open(const std::string& path, int mode) {
    // Tested before the store is opened, so a wrong mode never reaches the file.
    if (mode != kOpenForWriting && mode != kOpenForReading) return false;
    return OpenStore(OpenReplayFileStore(path, mode == kOpenForWriting), mode);
}

bool CReplayMgr::OpenStore(std::unique_ptr<ReplayStore> store, int mode) {
    // A file open for reading is let go even when the new store turns out to be null; one open for
    // writing survives that failure.
    if (m_store && m_openMode == kOpenForReading) m_store.reset();
    if (!store || (mode != kOpenForWriting && mode != kOpenForReading)) return false;
    m_store = std::move(store);
    m_openMode = mode;
    m_streamEnded = false;
    if (mode == kOpenForWriting) {
        // Data starts at 362, after 100 bytes of text, 12 of header record and 25 directory
        // entries of 10 bytes.
        m_offset = kDataOffset;
        return true;
    }
    if (ReadHeader()) return true;
    m_store.reset();
    ClearHeaderFields();
    return false;
}

bool CReplayMgr::WriteChunk(int id, std::span<const uint8_t> bytes, int kind) {
    if (id < 1 || id > 24 || bytes.empty() || !m_store) return false;
    ReplayChunkEntry& entry = m_directory[static_cast<size_t>(id)];
    if (kind == kAppendChunk) {
        // The entry keeps the offset from before the advance, and the write below uses that entry.
        entry = {static_cast<uint16_t>(id), static_cast<uint32_t>(bytes.size()), m_offset};
        m_offset += static_cast<uint32_t>(bytes.size());
    } else if (entry.length != bytes.size()) {
        return false;
    }
    // A copy is scrambled so that the caller's bytes stay readable.
    std::vector<uint8_t> scrambled(bytes.begin(), bytes.end());
    Transform(scrambled);
    return m_store->WriteAt(entry.offset, scrambled);
}

bool CReplayMgr::WriteChunkVector(int id, const std::vector<uint8_t>& bytes, int kind) {
    return !bytes.empty() && WriteChunk(id, bytes, kind);
}

// The chunk comes out the same size whatever the values, as the rewrites in WriteHeader need. A
// tag added here needs its case in ParseHeaderChunk.
std::vector<uint8_t> CReplayMgr::BuildHeaderChunk() const {
    std::vector<uint8_t> out;
    AppendTagged(out, kReplayHeaderBegin);
    AppendTaggedU32(out, 961, m_serviceType);
    AppendTaggedU32(out, 962, m_serverType);
    AppendTaggedU32(out, 963, static_cast<uint32_t>(m_sex));
    AppendTagged(out, 964, ReplayFieldBytes(m_playerName));
    AppendTagged(out, 965, ReplayFieldBytes(m_mapName));
    AppendTaggedU32(out, 966, m_mapType);
    AppendTaggedU32(out, 967, m_cellX);
    AppendTaggedU32(out, 968, m_cellY);
    AppendTaggedU32(out, 969, m_startDirection);
    AppendTaggedU32(out, 970, m_totalTime);
    AppendTaggedU32(out, 971, m_packetTotal);
    AppendTaggedU32(out, 972, m_dataEnd);
    AppendTagged(out, 973, m_optionBlock);
    AppendTaggedU32(out, kReplayHeaderMagicTag, m_magicCopy);
    AppendTagged(out, kReplayHeaderEnd);
    return out;
}

bool CReplayMgr::WriteHeader(int kind) {
    // The totals are taken from the running counters, so the header describes what was written up
    // to this call.
    m_packetTotal = m_packetCount;
    m_dataEnd = m_offset;
    m_magic = m_magicCopy = kFinishedMagic;
    if (!m_store || m_openMode != kOpenForWriting) return false;
    uint8_t directory[kDirectorySize * 10];
    const auto writeDirectory = [&] {
        for (size_t i = 0; i < m_directory.size(); ++i) {
            uint8_t* at = directory + 10 * i;
            at[0] = static_cast<uint8_t>(m_directory[i].id);
            at[1] = static_cast<uint8_t>(m_directory[i].id >> 8);
            PutU32At(at + 2, m_directory[i].length);
            PutU32At(at + 6, m_directory[i].offset);
        }
        return m_store->WriteAt(kDirectoryOffset, directory);
    };
    if (kind == kHeaderStart) {
        m_directory[kDirectorySize - 1] = {kReplayDirectoryTerminator, 0, 0};
        // The start appends the header chunk once; the periodic and final kinds rewrite it in
        // place and fail without it.
        if (!WriteChunkVector(kHeaderChunk, BuildHeaderChunk(), kAppendChunk)) return false;
        std::array<uint8_t, kReplayHeaderTextSize + 12> head{};
        const auto text = BuildReplayHeaderText();
        std::copy(text.begin(), text.end(), head.begin());
        PutU32At(&head[kHeaderRecordOffset], m_magic);
        PutU32At(&head[kHeaderRecordOffset + 4], m_recordDate);
        PutU32At(&head[kHeaderRecordOffset + 8], m_recordTime);
        return m_store->WriteAt(0, head);
    }
    if (kind == kHeaderPeriodic) {
        // The first 1199 calls count and return true without writing; the 1200th rewrites the
        // header chunk and the directory.
        if (++m_periodicCalls != kReplayPeriodicRewriteEvery) return true;
        m_magic = m_magicCopy = kInProgressMagic;
        if (!WriteChunkVector(kHeaderChunk, BuildHeaderChunk(), kRewriteChunk) || !writeDirectory())
            return false;
        m_periodicCalls = 0;
        return true;
    }
    // Writes m_totalTime as it stands, so UpdateElapsed has to come first.
    return kind == kHeaderFinal && WriteChunkVector(kHeaderChunk, BuildHeaderChunk(), kRewriteChunk) &&
           writeDirectory();
}

void CReplayMgr::BeginPacketChunk() {
    // Set before the first packet only, so a later call cannot move the start. The length stays 0:
    // playback goes by this offset and the packet total.
    if (m_packetCount == 0) m_directory[kPacketChunk] = {kPacketChunk, 0, m_offset};
}

bool CReplayMgr::ReadHeader() {
    uint8_t head[12 + kDirectorySize * 10];
    if (!m_store || !m_store->ReadAt(kHeaderRecordOffset, head)) return false;
    ByteReader in(head, sizeof head);
    m_magic = in.U32();
    m_recordDate = in.U32();
    m_recordTime = in.U32();
    if (m_magic != kFinishedMagic && m_magic != kInProgressMagic) return false;
    m_directory = {};
    for (int i = 0; i < kDirectorySize; ++i) {
        ReplayChunkEntry entry;
        entry.id = in.U16();
        entry.length = in.U32();
        entry.offset = in.U32();
        // This also bounds the index below, as the id comes from the file.
        if (entry.id > 24) break;
        m_directory[entry.id] = entry;
    }
    // Needs the date and time read above, because they unscramble the chunk.
    return ParseHeaderChunk(ReadChunk(kHeaderChunk));
}

bool CReplayMgr::ParseHeaderChunk(std::span<const uint8_t> chunk) {
    TaggedRecordReader records(chunk);
    TaggedRecord record;
    if (!records.Next(record) || record.tag != kReplayHeaderBegin) return false;
    const auto u32 = [&record](uint32_t& field) {
        ByteReader in(record.payload.data(), record.payload.size());
        const uint32_t value = in.U32();
        // A payload too short for four bytes leaves the field as it was.
        if (in.Ok()) field = value;
    };
    const auto bytes = [&record](void* field, size_t size) {
        std::memset(field, 0, size);
        std::memcpy(field, record.payload.data(), std::min(size, record.payload.size()));
    };
    // m_sex is an int and the reader fills a uint32_t, so the value goes through this local and is
    // stored on both successful ways out.
    uint32_t sex = static_cast<uint32_t>(m_sex);
    while (records.Next(record)) {
        switch (record.tag) {
            case kReplayHeaderEnd: m_sex = static_cast<int>(sex); return true;
            case kReplayHeaderMagicTag:
                u32(m_magicCopy);
                if (m_magicCopy != m_magic) return false;
                break;
            case 961: u32(m_serviceType); break;
            case 962: u32(m_serverType); break;
            case 963: u32(sex); break;
            // One byte less than the field, so a full-length name from the file cannot overwrite
            // the last byte, which is zero once the fields have been cleared.
            case 964: bytes(m_playerName, sizeof m_playerName - 1); break;
            case 965: bytes(m_mapName, sizeof m_mapName - 1); break;
            case 966: u32(m_mapType); break;
            case 967: u32(m_cellX); break;
            case 968: u32(m_cellY); break;
            case 969: u32(m_startDirection); break;
            case 970: u32(m_totalTime); break;
            case 971: u32(m_packetTotal); break;
            case 972: u32(m_dataEnd); break;
            case 973: bytes(m_optionBlock, sizeof m_optionBlock); break;
            default: break;
        }
    }
    m_sex = static_cast<int>(sex);
    return true;
}

// Gives the directory slot, or -1 for an id outside 1-24 or one not listed. WriteChunk and
// ReadHeader store an entry under its own id, so the first test normally finds it.
int CReplayMgr::FindChunk(int id) const {
    if (id < 1 || id > 24) return -1;
    if (m_directory[static_cast<size_t>(id)].id == id) return id;
    for (int i = 0; i < kDirectorySize; ++i)
        if (m_directory[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

std::vector<uint8_t> CReplayMgr::ReadChunk(int id) {
    const int slot = FindChunk(id);
    if (slot < 0 || !m_store) return {};
    const ReplayChunkEntry& entry = m_directory[static_cast<size_t>(slot)];
    if (entry.length == 0 || entry.offset == 0) return {};
    // The length comes from the file: nothing is set aside for bytes the file does not hold.
    if (uint64_t{entry.offset} + entry.length > m_store->Size()) return {};
    std::vector<uint8_t> bytes(entry.length);
    if (!m_store->ReadAt(entry.offset, bytes)) return {};
    Transform(bytes);
    return bytes;
}

size_t CReplayMgr::ReadChunkInto(int id, std::span<uint8_t> buffer) {
    if (buffer.empty()) return 0;
    const std::vector<uint8_t> bytes = ReadChunk(id);
    if (bytes.size() > buffer.size()) return 0;
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return bytes.size();
}

void CReplayMgr::Close() {
    // Finish is called only once the final header is written; the store is dropped in either case.
    if (m_store && m_openMode == kOpenForWriting && WriteHeader(kHeaderFinal)) m_store->Finish();
    m_store.reset();
}

void CReplayMgr::Transform(std::span<uint8_t> bytes) const {
    // A keystream from the recording's date and time: enough to keep the bytes from being edited
    // by hand, and it undoes itself.
    uint32_t state = m_recordDate * 2654435761u ^ m_recordTime ^ 0x9E3779B9u;
    for (uint8_t& byte : bytes) {
        // The state starts anew on each call, so a chunk or packet must be passed whole, from its
        // first byte, to come back right.
        state = state * 1664525u + 1013904223u;
        byte ^= static_cast<uint8_t>(state >> 24);
    }
}
