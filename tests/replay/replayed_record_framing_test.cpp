// Replayed records reach the handlers as server packets, which trust their framing: a record the
// packet-length table would not have framed as it stands ends the playback before any handler sees
// it, while the interface's own records (2222) keep their reader.
#include <gtest/gtest.h>

#include <string>

#include "game/game_mode.h"
#include "platform/le_bytes.h"
#include "replay/replay_mgr.h"
#include "replay_stage.h"

namespace replay_test {
namespace {

using Bytes = std::vector<uint8_t>;

// The id, a variable packet's length field when one is given, zeros: size bytes in all.
Bytes Packet(uint16_t id, size_t size, int length = -1) {
    Bytes p;
    AppendU16(p, id);
    if (length >= 0) AppendU16(p, uint16_t(length));
    p.resize(size, 0);
    return p;
}

// 0x95 (an actor's name, 30 bytes) and 0x8d8 (27 bytes) are fixed; 0x10f (a skill list) carries its
// length, at least 4.
const Bytes kMarker = Packet(0x95, 30);

class ReplayedRecordFraming : public ReplayStageTest {};

TEST_F(ReplayedRecordFraming, ARecordThatDisagreesWithItsTableEntryEndsThePlaybackUnseen) {
    struct Case {
        const char* what;
        Bytes record;
    };
    const Case cases[] = {
        {"a 20-byte 0x8d8", Packet(0x8d8, 20)},
        {"a fixed packet cut short", Packet(0x95, 10)},
        {"a fixed packet with bytes past its end", Packet(0x8d8, 28)},
        {"a bare id of a fixed packet", Packet(0x95, 2)},
        {"a length field that says more", Packet(0x10f, 41, 78)},
        {"a length field that says less", Packet(0x10f, 41, 4)},
        {"a length field below the header", Packet(0x10f, 4, 2)},
        {"a variable packet without its length", Packet(0x10f, 3)},
        {"an id the table does not know", Packet(0xfff0, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().m_packetsHandled = 0;
        PlayFrame({kMarker, c.record, kMarker});
        EXPECT_EQ(Game().m_packetsHandled, 1u) << "only the record before it";
        CReplayMgr& replay = *GetReplayMgr();
        EXPECT_EQ(replay.m_packetCount, 1u);
        Game().ProcessPackets();
        EXPECT_EQ(Game().m_packetsHandled, 1u) << "the stream stays ended";
    }
}

TEST_F(ReplayedRecordFraming, RecordsThatAgreeAndTheInterfacesRecordsAreAllPlayed) {
    // A 2222 record's bytes 2-3 hold its kind, not its length.
    Bytes uiRecord = Packet(2222, 10, 999);
    uiRecord[4] = 10;
    PlayFrame({kMarker, Packet(0x10f, 4, 4), Packet(0x8d8, 27), uiRecord, kMarker});
    EXPECT_EQ(Game().m_packetsHandled, 5u);
    EXPECT_EQ(GetReplayMgr()->m_packetCount, 5u);
}

}  // namespace
}  // namespace replay_test
