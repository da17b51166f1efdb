// The sprite frame step against an action of four motions.
#include <gtest/gtest.h>

#include <memory>

#include "effect/prim/effect_prim.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "writers/action_writer.h"

namespace {

// Checks which motion of a sprite action a primitive shows as its frames go by. SetUp writes a
// four-motion action and gives it to the primitive with a delay of 3. The tests then vary loop,
// delay and flags and call Motions, which drives FrameStep directly.
class PrimFrame : public testing_support::GameFolderTest {
protected:
    void SetUp() override {
        ActionFile action;
        action.actions.resize(1);
        action.actions[0].resize(4);
        PutData("sprite\\mote.act", WriteAction(action));
        ASSERT_NE(m_prim.SetAct("sprite\\mote.act"), nullptr);
        m_prim.m_frameDelay = 3;
    }
    // The primitive lets its action go before the cache is emptied.
    ~PrimFrame() override {
        m_owned.reset();
        CResourceCache::GetInstance().UnloadAll();
    }

    // The motion after each of steps frame steps, and whether the last went on.
    std::vector<int32_t> Motions(int steps, bool& goesOn) {
        std::vector<int32_t> motions;
        // m_frame restarts at 0 here but m_curMotion carries over, so a second run in one test
        // must reset it first.
        for (m_prim.m_frame = 0; m_prim.m_frame < steps; ++m_prim.m_frame) {
            goesOn = m_prim.FrameStep();
            motions.push_back(m_prim.m_curMotion);
        }
        return motions;
    }
    std::unique_ptr<CEffectPrim> m_owned = std::make_unique<CEffectPrim>();
    CEffectPrim& m_prim = *m_owned;
};

}  // namespace

TEST_F(PrimFrame, ALoopChangesFrameEveryDelayAndWraps) {
    bool goesOn = false;
    // The motion advances on frames 0, 3, 6 and 9, the multiples of the delay, and frame 9 wraps
    // it from 3 to 0.
    EXPECT_EQ(Motions(12, goesOn), (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0}));
    EXPECT_TRUE(goesOn);
}

TEST_F(PrimFrame, WithoutALoopTheLastFrameEndsOrHolds) {
    m_prim.m_loop = 0;
    m_prim.m_frameDelay = 1;
    bool goesOn = true;
    // Motions run from 0 to 3, so 4 is one past the last.
    EXPECT_EQ(Motions(4, goesOn).back(), 4);
    EXPECT_FALSE(goesOn) << "played out";

    m_prim.m_curMotion = 0;
    m_prim.m_flags = 0x800;
    EXPECT_EQ(Motions(6, goesOn), (std::vector<int32_t>{1, 2, 3, 3, 3, 3}));
    EXPECT_TRUE(goesOn);
}

TEST_F(PrimFrame, AFrameDelayOf0ActsAs1) {
    m_prim.m_frameDelay = 0;
    bool goesOn = false;
    EXPECT_EQ(Motions(3, goesOn), (std::vector<int32_t>{1, 2, 3}));
}
