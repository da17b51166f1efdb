// Scrambled packet ids on send: one generator step per packet handed over, whatever becomes of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_id_generator.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "support/scripted_peer.h"

using testing_support::PollUntil;
using Peer = testing_support::ScriptedPeer;

namespace {

// The program's generator and the reference start from the same seed, so they agree only while
// both are stepped equally often.
class ScramblerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CReassemblyPacketMgr::DestroyInstance();
        ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
        const PacketIdSeed seed = GetMapServerSeed();
        GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
        reference.Init(seed.state, seed.multiplier, seed.increment);
    }
    void TearDown() override {
        c.Disconnect();
        CReassemblyPacketMgr::DestroyInstance();
        // Leaves a fresh instance behind for whatever runs next in this program.
        CReassemblyPacketMgr::CreateInstance();
    }
    // A 6-byte packet of id 0x0187 as handed over; returns the buffer after the call.
    std::string Send() {
        // SendPacket scrambles the id in the caller's buffer, which is why the buffer itself is
        // returned for comparison.
        std::string p = {'\x87', '\x01', 1, 2, 3, 4};
        EXPECT_TRUE(c.SendPacket(static_cast<int>(p.size()), p.data()));
        return p;
    }
    // Steps the reference once per call, so call it exactly once for each Send that should step
    // the sequence. Only the id changes: if the low 16 bits of Next() were 0x0001, 0x0187 would
    // become 0x0186, sent as 86 01.
    std::string Expected() {
        const uint16_t id = static_cast<uint16_t>(0x0187 ^ reference.Next());
        return {static_cast<char>(id), static_cast<char>(id >> 8), 1, 2, 3, 4};
    }

    CQelConnection c;
    CPacketIdGenerator reference;  // the same seed, stepped by the test
};

}  // namespace

TEST_F(ScramblerTest, ZeroSeedLeavesIdsPlain) {
    GetPacketIdGenerator()->Init(0, 0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send().substr(0, 2), "\x87\x01");
}

TEST_F(ScramblerTest, DroppedPacketsStepTheSequenceDisabledOnesDoNot) {
    EXPECT_NE(GetMapServerSeed().multiplier, 0u);
    // The two arguments may be evaluated in either order, which is harmless as each steps its own
    // generator.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Send(), Expected());  // no socket: dropped, but stepped
    const uint32_t state = GetPacketIdGenerator()->m_state;
    c.m_sendingDisabled = true;
    // No Expected() call goes with this send; one would put the reference a step ahead and fail
    // the last comparison.
    const std::string untouched = Send();
    EXPECT_EQ(untouched.substr(0, 2), "\x87\x01");
    EXPECT_EQ(GetPacketIdGenerator()->m_state, state);
    c.m_sendingDisabled = false;
    EXPECT_EQ(Send(), Expected());
}

TEST_F(ScramblerTest, WireCarriesTheSequenceThroughHoldBack) {
    // Five packets of six bytes: one before the hold, three during it and one after.
    Peer peer({Peer::Expect(5 * 6)});
    const ServerAddress a = peer.Address();
    ASSERT_TRUE(c.Connect(&a));
    std::string expected;
    Send();
    expected += Expected();
    // Held packets must keep the ids they got when handed over: a second scrambling or a
    // reordering on release would change the received bytes.
    c.SetHoldSends(true);
    for (int i = 0; i < 3; ++i) {
        Send();
        expected += Expected();
    }
    c.SetHoldSends(false);
    Send();
    expected += Expected();
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ScriptDone(); }));
    EXPECT_EQ(peer.Received(), expected);
}

TEST_F(ScramblerTest, RawSendsLeaveTheSequenceAlone) {
    const uint32_t state = GetPacketIdGenerator()->m_state;
    c.SendRaw(2, "\x87\x01");
    EXPECT_EQ(GetPacketIdGenerator()->m_state, state);
}
