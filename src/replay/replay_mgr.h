// The replay manager: records a game into a replay file and plays one back on its own clock.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/static_object.h"
#include "replay/replay_store.h"

// The local date and time a recording began, as the header record stores it.
struct ReplayDate {
    uint16_t year = 0;
    uint8_t month = 0, day = 0, zero = 0, hour = 0, minute = 0, second = 0;
};

// One entry of the chunk directory.
struct ReplayChunkEntry {
    uint16_t id = 0;
    uint32_t length = 0;
    uint32_t offset = 0;
};

class CReplayMgr {
public:
    // The modes: idle, recording (held across a map change), playback with its clock held (at its
    // start and end), running, and running but held across a map change.
    static constexpr int kIdle = 1, kRecording = 2, kRecordingHeld = 3, kPlaybackHeld = 6,
                         kPlaybackRunning = 7, kPlaybackMapChange = 8;
    // Open modes, chunk write kinds, header write kinds and record time kinds.
    static constexpr int kOpenForWriting = 31, kOpenForReading = 32;
    static constexpr int kAppendChunk = 14, kRewriteChunk = 15;
    static constexpr int kHeaderStart = 11, kHeaderPeriodic = 12, kHeaderFinal = 13;
    static constexpr int kStampNow = 42, kStampNowPlus = 43, kNoStamp = 41;
    static constexpr uint32_t kFinishedMagic = 0x51454C05, kInProgressMagic = 0x50444B05;
    static constexpr int kDirectorySize = 25, kPacketChunk = 1, kHeaderChunk = 2;
    static constexpr uint32_t kHeaderRecordOffset = 100, kDirectoryOffset = 112, kDataOffset = 362;
    static constexpr uint32_t kRecordHeaderSize = 10;
    static constexpr int kOptionBytes = 30;
    static constexpr int kItemOption = 2;
    // The option bytes of the chat and of the shortcut bar.
    static constexpr int kChattingOption = 6, kShortcutOption = 7;
    // The UI replay records' id, recorded whatever the packet table says.
    static constexpr uint16_t kUiRecordId = 2222;

    CReplayMgr();
    ~CReplayMgr();
    CReplayMgr(CReplayMgr&&) = default;
    CReplayMgr& operator=(CReplayMgr&&) = default;

    // 4 is taken as 1, 5 as 6, anything outside 1-8 as 1; 1-3 clear and 6-8 set the playing flag
    // (g_replayFlag), whose clock (g_replayClockMs) is then the play clock of GetReplayMgr.
    void SetMode(int mode);
    bool IsRecording() const { return m_mode == kRecording; }
    bool IsPlayingBack() const { return m_mode >= kPlaybackHeld && m_mode <= kPlaybackMapChange; }
    bool IsPlaybackHeld() const { return m_mode == kPlaybackHeld; }
    bool IsNotPlaying() const { return m_mode >= kIdle && m_mode <= kRecordingHeld; }
    // What the recording keeps of the chat and of the shortcut bar: playback shows them.
    bool IsChatShown() const { return m_optionBlock[kChattingOption] != 0; }
    bool IsShortcutShown() const { return m_optionBlock[kShortcutOption] != 0; }

    // The header record and fields cleared (the option block kept), no file held.
    void ResetHeader();
    // False, storing nothing, without a name or a map name.
    bool SetClientInfo(const ReplayDate& date, const char* name, const char* mapName, uint32_t mapType,
                       uint32_t cellX, uint32_t cellY, uint32_t direction, uint32_t serviceType,
                       uint32_t serverType, uint32_t sex);
    void SetOptionBlock(std::span<const uint8_t> bytes);

    // --- clock
    void StartClock();
    void ResetCounters();
    // Once per game frame; false when playback has reached its end.
    bool AdvanceClock();
    void UpdateElapsed();
    // The total time in whole seconds: hours in bits 0-15, minutes 16-23, seconds 24-31.
    uint32_t GetPlayTimeHMS() const;
    void SpeedUp();
    void SpeedDown();
    // 1-5 for the speeds 0.25 to 4, 0 for any other.
    int GetSpeedIndex() const;
    float GetTimeScale() const;
    float GetMotionSpeedFactor() const;

    // --- recording
    bool ShouldRecordPacket(uint16_t id) const;
    // Appends one packet record while a file is open for writing; false for an empty packet or
    // one the recording rule leaves out.
    bool RecordPacket(int length, const uint8_t* bytes, int timing, int extra);
    bool RecordBuffer(const std::vector<uint8_t>& bytes, int timing, int extra);
    // The record as given, past the recording rule.
    bool WriteRecord(std::span<const uint8_t> packet, int timing, int extra);

    // --- playback
    void SeekToPackets();
    // The next packet due by the play clock into the buffer with its id and length. A record that
    // cannot be read whole, is longer than the buffer, or is not the packet its id's entry in the
    // packet-length table frames (the interface's records excepted) ends the stream.
    bool ReadNextPacket(std::span<uint8_t> buffer, uint16_t* id, uint16_t* length);

    // --- the file
    bool Open(const std::string& path, int mode);
    // The same over a store already opened.
    bool OpenStore(std::unique_ptr<ReplayStore> store, int mode);
    bool WriteChunk(int id, std::span<const uint8_t> bytes, int kind);
    bool WriteChunkVector(int id, const std::vector<uint8_t>& bytes, int kind);
    bool WriteHeader(int kind);
    void BeginPacketChunk();
    bool ReadHeader();
    int FindChunk(int id) const;
    // The chunk's bytes; empty for an id outside 1-24, an absent chunk or one that cannot be read.
    std::vector<uint8_t> ReadChunk(int id);
    // The chunk's bytes copied into the buffer: their count, or 0 without a buffer, for a chunk that
    // ReadChunk finds empty, and for one the buffer cannot hold whole.
    size_t ReadChunkInto(int id, std::span<uint8_t> buffer);
    void Close();
    ReplayStore* Store() const { return m_store.get(); }

    int m_mode = kIdle;
    // The second recording flag: outgoing whispers are recorded too.
    int m_recordWhispers = 0;
    int32_t m_startFrame = 0, m_startTime = 0, m_lastTick = 0, m_frameCounter = 0;
    // Milliseconds of recorded time reached by playback.
    uint32_t m_playClock = 0;
    // The playback speed: 0.25, 0.5, 1, 2 or 4.
    float m_speedFactor = 1.0f;
    // The header record.
    uint32_t m_magic = kFinishedMagic, m_recordDate = 0, m_recordTime = 0;
    // The header chunk's fields.
    uint32_t m_serviceType = 0, m_serverType = 0;
    int m_sex = 0;
    char m_playerName[64] = {};
    char m_mapName[20] = {};
    uint32_t m_mapType = 0, m_cellX = 0, m_cellY = 0, m_startDirection = 0, m_totalTime = 0,
             m_packetTotal = 0, m_dataEnd = 0;
    // Recording options Basicinfo, Equip, Item, Skill, Guild, Party, Chatting, Shortcut, ALL; the
    // rest always 1.
    uint8_t m_optionBlock[kOptionBytes] = {};
    // The recording holds the item lists, storage among them (its Item option).
    bool RecordsItems() const { return m_optionBlock[kItemOption] != 0; }
    uint32_t m_magicCopy = kFinishedMagic;
    std::array<ReplayChunkEntry, kDirectorySize> m_directory{};
    int m_openMode = 0;
    uint32_t m_offset = 0;
    uint32_t m_packetCount = 0;
    int m_periodicCalls = 0;
    bool m_streamEnded = false;
    // The shown states of the basic info window (0) and its buttons (182) during playback.
    int32_t m_basicInfoShown = 1, m_basicButtonsShown = 1;
    // Where the recording control window stands, kept across a map change.
    int m_recordWindowX = 0, m_recordWindowY = 0;
    // The system milliseconds; tests put a fake clock here.
    uint32_t (*m_clock)() = nullptr;

private:
    uint32_t Now() const;
    std::vector<uint8_t> BuildHeaderChunk() const;
    bool ParseHeaderChunk(std::span<const uint8_t> chunk);
    void ClearHeaderFields();
    // Undoes itself: applied before writing and after reading chunk and packet bytes.
    void Transform(std::span<uint8_t> bytes) const;

    std::unique_ptr<ReplayStore> m_store;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayMgr> g_replayMgrObject;
CReplayMgr* GetReplayMgr();
