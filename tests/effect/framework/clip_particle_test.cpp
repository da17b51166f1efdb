// The clip particle stepping its layers: the texture kinds, the end of a clip and its loop, a
// single key, and layers whose textures or values cannot be followed as written.
#include <gtest/gtest.h>

#include <cmath>

#include "clip_fixture.h"
#include "effect/framework/str_particle.h"
#include "effect_fixture.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"

using effect_testing::FixedCameraHost;

namespace {

class ClipSteps : public testing::Test, protected testing_support::GameFolder {
protected:
    ClipSteps() { effect_testing::WriteClips(*this); }
    ~ClipSteps() override {
        m_clip.Reset();
        CResourceCache::GetInstance().UnloadAll();
    }
    void Play(const char* name, bool loop = false) {
        m_clip.SetClip(name);
        m_clip.m_loop = loop;
        ASSERT_NE(m_clip.m_clip, nullptr) << name;
    }

    FixedCameraHost m_camera;
    CEZ2STRParticle m_clip{0, 0, 0, 5};
};

}  // namespace

TEST_F(ClipSteps, TextureFramesFollowEachKindOfDeltaKey) {
    ASSERT_NO_FATAL_FAILURE(Play(effect_testing::kWalkClip));
    EXPECT_EQ(m_clip.m_layerTotal, 2);  // layer 0 has no keys
    struct Step {
        int frame;
        float walk, bounce;
    };
    // Walk: kind 4 takes 0.5 back past 0 to 3.5, kind 3 wraps 4.5 to 0.5, kind 2 stops at the last
    // texture, kind 1 adds the key's own value each frame. Bounce: 0 up to 4 and back.
    const Step steps[] = {{0, 0.5f, 0},   {1, 3.5f, 0},  {2, 0.5f, 1}, {3, 3, 2},     {4, 3.25f, 3},
                          {5, 3.5f, 4},   {6, 3.75f, 3}, {7, 4, 2},    {8, 4.25f, 1}, {9, 4.5f, 0},
                          {10, 4.75f, 1}, {11, 5, 2},    {12, 0, 3}};
    for (const Step& step : steps) {
        ASSERT_TRUE(m_clip.Advance(0, 0, 0));
        EXPECT_FALSE(m_clip.m_drawn[0]) << step.frame;
        EXPECT_TRUE(m_clip.m_drawn[1]) << step.frame;
        EXPECT_TRUE(m_clip.m_drawn[2]) << step.frame;
        EXPECT_FLOAT_EQ(m_clip.m_layers[1].animFrame, step.walk) << step.frame;
        EXPECT_FLOAT_EQ(m_clip.m_layers[2].animFrame, step.bounce) << step.frame;
    }
    // The walk's last key ended its layer: it is drawn no more while the bounce goes on.
    EXPECT_EQ(m_clip.m_finishedLayers, 1);
    ASSERT_TRUE(m_clip.Advance(0, 0, 0));
    EXPECT_FALSE(m_clip.m_drawn[1]);
    EXPECT_TRUE(m_clip.m_drawn[2]);
    EXPECT_FLOAT_EQ(m_clip.m_layers[2].angle, 13 * 16);
}

TEST_F(ClipSteps, AnEndedClipStopsOrStartsAgain) {
    for (bool loop : {false, true}) {
        m_clip.Reset();
        ASSERT_NO_FATAL_FAILURE(Play(effect_testing::kWalkClip, loop));
        int frames = 0;
        while (frames < 100 && m_clip.Advance(0, 0, 0) && m_clip.m_clipFrame > 0) ++frames;
        if (!loop) {
            EXPECT_EQ(frames, effect_testing::kBounceEnd + 1);
            EXPECT_EQ(m_clip.m_life, -1.0f);
            EXPECT_FALSE(m_clip.Advance(0, 0, 0));
            continue;
        }
        // Looping never ends: after the last frame it starts again from frame 0.
        EXPECT_EQ(frames, 100);
        EXPECT_EQ(m_clip.m_life, 0);
    }
}

TEST_F(ClipSteps, LoopRestartsFromTheFirstFrame) {
    ASSERT_NO_FATAL_FAILURE(Play(effect_testing::kWalkClip, true));
    for (int i = 0; i <= effect_testing::kBounceEnd; ++i) ASSERT_TRUE(m_clip.Advance(0, 0, 0));
    EXPECT_EQ(m_clip.m_finishedLayers, 2);
    ASSERT_TRUE(m_clip.Advance(0, 0, 0));
    EXPECT_EQ(m_clip.m_clipFrame, 1);
    EXPECT_FLOAT_EQ(m_clip.m_layers[1].animFrame, 0.5f);
    EXPECT_TRUE(m_clip.m_drawn[1]);
    // Restarting holds the clip no more than setting it once did.
    EXPECT_EQ(m_clip.m_clip->GetUseCount(), 1);
}

TEST_F(ClipSteps, ASingleKeyKeepsDrawingAndNeverEnds) {
    ASSERT_NO_FATAL_FAILURE(Play(effect_testing::kSingleKeyClip));
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(m_clip.Advance(0, 0, 0)) << i;
        ASSERT_TRUE(m_clip.m_drawn[1]) << i;
    }
    EXPECT_EQ(m_clip.m_finishedLayers, 0);
}

TEST_F(ClipSteps, LayersWithoutTexturesEnoughOrWithWildValuesStaySafe) {
    ASSERT_NO_FATAL_FAILURE(Play(effect_testing::kBareClip));
    const effect_testing::LocalRenderer local;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_clip.Advance(0, 0, 0));
        m_clip.RenderLayers(m_camera.view);
    }
    // Wrapping over no texture draws nothing rather than a frame of NaN.
    EXPECT_FALSE(m_clip.m_drawn[0]);
    EXPECT_TRUE(std::isfinite(m_clip.m_layers[0].animFrame));
    // Bouncing over one texture stays on it.
    EXPECT_EQ(m_clip.m_layers[1].animFrame, 0);
    // Colours and frames out of range are held to what can be drawn.
    const std::vector<const RenderPrim*> queued = local.renderer.Queued(5);
    ASSERT_EQ(queued.size(), 5u);  // layers 1 and 2, then 1 alone once the last key of 2 was used
    EXPECT_EQ(queued[3]->quad[0].diffuse, 0x00FFFFFFu);
    EXPECT_EQ(queued[3]->texture, m_clip.m_clip->GetTexture(2, 1 << 30));
    EXPECT_EQ(queued[3]->quad[0].z, CEZ2STRParticle::kLayerDepth);
}
