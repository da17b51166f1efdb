// Demo recordings written by the client's own replay writer on a clock of their own.
#include "demo_replays.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "replay/replay_mgr.h"
#include "replay/replay_store.h"
#include "writers/chat_packet_writer.h"
#include "writers/game_packet_writer.h"
#include "writers/login_server_script.h"

namespace {

struct DemoReplayClock {
    static inline uint32_t now = 0;
    static uint32_t Now() { return now; }
};

using Script = LoginServerScript;

// At a time in the recording, a packet the map server sent.
struct TimedPacket {
    uint32_t atMs;
    std::string bytes;
};

std::string OwnChat(std::string_view text) { return chat_packets::WithText(0x8e, 4, text); }

std::vector<TimedPacket> WalkWithChat() {
    constexpr int x = Script::kStartX, y = Script::kStartY;
    return {
        {0, game_packets::ZoneAccept(Script::kServerTime, x, y, Script::kStartDir)},
        {600, game_packets::PlayerMove(x, y, x + 2, y, Script::kServerTime + 600)},
        {2200, OwnChat("Demo : What a fine morning by the pillars.")},
        {4200, game_packets::PlayerMove(x + 2, y, x + 2, y + 3, Script::kServerTime + 4200)},
        {6000, OwnChat("Demo : Back again soon!")},
    };
}

// The bytes of a recording of the packets; a recording under way when unfinished, as one whose
// client stopped before it was saved leaves it.
std::string Recording(const std::vector<TimedPacket>& packets, uint32_t lengthMs, bool finished) {
    CReplayMgr writer;
    writer.m_clock = &DemoReplayClock::Now;
    DemoReplayClock::now = 0;
    writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting);
    writer.SetClientInfo({2026, 5, 17, 0, 9, 30, 0}, "Demo", "demo_field", 0, Script::kStartX,
                         Script::kStartY, Script::kStartDir, 0, 0, Script::kSex);
    writer.WriteHeader(CReplayMgr::kHeaderStart);
    writer.BeginPacketChunk();
    writer.SetMode(CReplayMgr::kRecording);
    writer.StartClock();
    for (const TimedPacket& packet : packets) {
        DemoReplayClock::now = packet.atMs;
        const std::vector<uint8_t> bytes(packet.bytes.begin(), packet.bytes.end());
        writer.WriteRecord(bytes, packet.atMs ? CReplayMgr::kStampNow : CReplayMgr::kNoStamp, 0);
    }
    DemoReplayClock::now = lengthMs;
    writer.UpdateElapsed();
    if (finished)
        writer.WriteHeader(CReplayMgr::kHeaderFinal);
    else
        for (int frame = 0; frame < 1200; ++frame) writer.WriteHeader(CReplayMgr::kHeaderPeriodic);
    const auto& bytes = dynamic_cast<const MemoryReplayStore*>(writer.Store())->m_bytes;
    writer.SetMode(CReplayMgr::kIdle);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoReplayDiskFiles() {
    const std::vector<TimedPacket> walk = WalkWithChat();
    return {
        {"Replay/pond_walk.qrp", Recording(walk, 8000, true)},
        {"Replay/cut_short.qrp", Recording({walk.begin(), walk.begin() + 2}, 1500, false)},
    };
}
