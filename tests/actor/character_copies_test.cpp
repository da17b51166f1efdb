// Fading copies of a character: what they copy, how fast they fade and when they end.
#include <gtest/gtest.h>

#include "actor/hallu_pc.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "pc_walk_fixture.h"

namespace {

class CharacterCopies : public PcWalkTest {
protected:
    void SetUp() override {
        PcWalkTest::SetUp();
        g_clientContext.GameOptionFlags().m_isEffectOn = 1;
        m_source.m_gid = 900;
        m_source.m_pos = {10, 2, 30};
        m_source.m_curAction = 17;
        m_source.m_curMotion = 3;
        m_source.m_effectState = 1 << 4;
        m_source.m_color = 0x80FF0000;
    }
    // The number of the call that returned false, or 0 when none did within the limit.
    template <typename Copy>
    static int EndingCall(Copy& copy, int limit = 1000) {
        for (int call = 1; call <= limit; ++call)
            if (!copy.OnProcess()) return call;
        return 0;
    }
    static uint32_t Alpha(const CRenderObject& o) { return o.m_color >> 24; }

    CPc m_source;
};

TEST_F(CharacterCopies, ACopyTakesThePoseAndPositionButStartsOpaqueWhite) {
    CBlurPC copy(m_source);
    m_source.m_pos.x = 99;
    m_source.m_curMotion = 0;
    EXPECT_FLOAT_EQ(copy.m_pos.x, 10);
    EXPECT_EQ(copy.m_curAction, 17);
    EXPECT_EQ(copy.m_curMotion, 3);
    EXPECT_EQ(copy.m_gid, 900u);
    EXPECT_EQ(copy.m_effectState, 1 << 4);
    EXPECT_EQ(copy.m_color, 0xFFFFFFFFu);
    EXPECT_EQ(copy.m_hasShadow, 0);
}

// Coloured by message 0 a copy starts at alpha 180 with a step of 8 and ends on its 23rd frame;
// coloured by SetArgb it keeps 255 and the step of 16 and ends on its 16th.
TEST_F(CharacterCopies, ABlurFadesEveryFrameByItsStep) {
    CBlurPC coloured(m_source), plain(m_source);
    coloured.SendMsg(nullptr, 0, 10, 20, 30, 0);
    EXPECT_EQ(coloured.m_color, 0xB40A141Eu);
    plain.SetArgb(-1, 1, 2, 3);
    for (int i = 0; i < 22; ++i) ASSERT_TRUE(coloured.OnProcess());
    EXPECT_EQ(Alpha(coloured), 4u);
    EXPECT_FALSE(coloured.OnProcess());
    EXPECT_EQ(EndingCall(plain), 16);

    CHalluPC2 red(m_source);
    red.SendMsg(nullptr, 0, 10, 20, 30, 0);
    EXPECT_EQ(red.m_color, 0xB4FF3737u) << "always red";
    EXPECT_EQ(EndingCall(red), 23);
}

// Message 1 masks the alpha and sets the step: 255 keeps the alpha; a step of 0 never ends.
TEST_F(CharacterCopies, MessageOneSetsTheMaskAndStep) {
    CBlurPC kept(m_source), still(m_source);
    kept.SendMsg(nullptr, 1, 255, 64, 0, 0);
    EXPECT_EQ(Alpha(kept), 255u);
    EXPECT_EQ(EndingCall(kept), 4);
    still.SendMsg(nullptr, 1, 0x3F, 0, 0, 0);
    EXPECT_EQ(Alpha(still), 0x3Fu);
    EXPECT_EQ(EndingCall(still, 500), 0);
}

// An illusion of alpha 180 stands to its 107th frame, shows effect 793 on its 110th, fades every
// fourth frame from the 108th and ends on its 149th.
TEST_F(CharacterCopies, AnIllusionStandsThenFadesEveryFourthFrame) {
    CHalluPC copy(m_source);
    copy.m_color = 0xB4FFFFFF;
    for (int call = 1; call <= 107; ++call) ASSERT_TRUE(copy.OnProcess());
    EXPECT_EQ(Alpha(copy), 180u);
    EXPECT_TRUE(copy.OnProcess());
    EXPECT_EQ(Alpha(copy), 164u);
    EXPECT_TRUE(copy.OnProcess());
    EXPECT_TRUE(EffectIds(copy).empty());
    EXPECT_TRUE(copy.OnProcess());
    EXPECT_EQ(EffectIds(copy), std::vector<int32_t>{793});
    for (int call = 111; call <= 148; ++call) ASSERT_TRUE(copy.OnProcess()) << call;
    EXPECT_EQ(Alpha(copy), 4u);
    EXPECT_FALSE(copy.OnProcess());
    EXPECT_EQ(copy.m_processCount, 149);
}

}  // namespace
