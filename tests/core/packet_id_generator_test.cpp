// The packet-id sequence and the singleton that holds it.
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

TEST(PacketIdGenerator, TheReassemblyManagerOwnsTheOneGenerator) {
    CReassemblyPacketMgr::DestroyInstance();
    EXPECT_EQ(GetPacketIdGenerator(), nullptr);
    ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
    CPacketIdGenerator* const first = GetPacketIdGenerator();
    ASSERT_NE(first, nullptr);
    first->Init(1, 2, 3);
    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
    EXPECT_EQ(GetPacketIdGenerator(), first);
    EXPECT_EQ(first->m_state, 1u);
}
