// The replay manager.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <vector>
#include "core/static_object.h"

// Least stand-in until replay is built: keeps the mode, the records it is handed and the chunks a
// test gives it, and notes the chunks asked for.
class CReplayMgr {
public:
    // The modes: idle, recording, playback with its clock held (at its start and end) and running.
    static constexpr int kIdle = 1, kRecording = 2, kPlaybackHeld = 6, kPlaybackRunning = 7;

    void SetMode(int mode) { m_mode = mode; }
    bool IsRecording() const { return m_mode == kRecording; }
    // Playback: modes 6 to 8.
    bool IsPlayingBack() const { return m_mode >= kPlaybackHeld && m_mode <= 8; }
    bool IsPlaybackHeld() const { return m_mode == kPlaybackHeld; }
    void ResetCounters() { ++m_counterResets; }
    // False once playback has reached its end; the stand-in plays nothing, so never.
    bool AdvanceClock() { return true; }
    // The bytes of a stored chunk; empty for one never stored.
    std::span<const uint8_t> ReadChunk(int id);
    void SeekToPackets() { m_chunkReads.push_back(kPacketStream); }
    // Takes one record with its timing kind; false for an empty record.
    bool RecordPacket(int length, const uint8_t* bytes, int timing, int extra);
    // The next due packet into the buffer with its id and length; false when none is due or the
    // recording is done. A record longer than the buffer ends playback.
    bool ReadNextPacket(std::span<uint8_t> buffer, uint16_t* id, uint16_t* length);
    // Rewrites the file's directory; the stand-in counts the rewrites by kind.
    void WriteHeader(int kind) { m_headerWrites.push_back(kind); }

    int m_mode = 0;
    // The second recording flag: outgoing whispers are recorded too.
    int m_recordWhispers = 0;
    // The login the replay recorded.
    int m_sex = 0;
    char m_playerName[24] = {};
    char m_mapName[16] = {};
    std::vector<std::vector<uint8_t>> m_records;
    // The shown states of the basic info window (0) and its buttons (182) during playback.
    int32_t m_basicInfoShown = 1, m_basicButtonsShown = 1;
    // Chat lines are shown during playback.
    int m_isChatShown = 0;
    // The replay's eight option bytes.
    uint8_t m_optionBlock[8] = {};
    // Where the recording control window stands.
    int m_recordWindowX = 0, m_recordWindowY = 0;
    // The playback speed's factor.
    float m_speedFactor = 1.0f;
    // The playback's clock in ms; the stand-in's stays where a test puts it.
    uint32_t m_playClock = 0;
    // The chunks held by id, the ids asked for in order (kPacketStream for the seek to the packets)
    // and the counter resets.
    static constexpr int kPacketStream = -1;
    std::map<int, std::vector<uint8_t>> m_chunks;
    std::vector<int> m_chunkReads;
    int m_counterResets = 0;
    // The packets played back, all due at once, and the header rewrites asked for.
    std::deque<std::vector<uint8_t>> m_playbackPackets;
    std::vector<int> m_headerWrites;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayMgr> g_replayMgrObject;
CReplayMgr* GetReplayMgr();
