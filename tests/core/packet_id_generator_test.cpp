// The packet-id sequence and the singleton that creates it.
#include "core/packet_id_generator.h"

#include <gtest/gtest.h>

TEST(PacketIdGenerator, SequenceWrapsAndKeepsFifteenBits) {
    CPacketIdGenerator g;
    EXPECT_EQ(g.m_ready, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Next(), 0);  // all zero at creation

    g.Init(0x12345678, 1103515245, 12345);
    for (uint16_t expected : {0x0B71, 0x6F47, 0x2E1D, 0x1994, 0x25EC, 0x7789}) EXPECT_EQ(g.Next(), expected);

    g.Init(2, 0xFFFFFFFF, 0);  // 2 * (2^32 - 1) wraps to 0xFFFFFFFE; bit 31 is masked off
    EXPECT_EQ(g.Next(), 0x7FFF);
    EXPECT_EQ(g.m_state, 0xFFFFFFFEu);
}

TEST(PacketIdGenerator, SingletonOwnsTheOneGenerator) {
    ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
    ASSERT_NE(g_packetIdGenerator, nullptr);
    CPacketIdGenerator* const first = g_packetIdGenerator;
    first->Init(1, 2, 3);

    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
    EXPECT_FALSE(CreatePacketIdGenerator());
    EXPECT_EQ(g_packetIdGenerator, first);
    EXPECT_EQ(first->m_state, 1u);

    CReassemblyPacketMgr::DestroyInstance();
    EXPECT_EQ(g_packetIdGenerator, nullptr);
    EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
}

TEST(PacketIdGenerator, ManagerFailsWhenItCannotMakeTheGenerator) {
    // A generator left over from elsewhere makes the creation fail; both are gone afterwards.
    ASSERT_TRUE(CreatePacketIdGenerator());
    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
    EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
    EXPECT_EQ(g_packetIdGenerator, nullptr);
}
