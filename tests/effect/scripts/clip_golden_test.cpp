// The effect's clip drawn on the real display device and compared with golden images: a two-layer
// clip of our own at two frames and mirrored; and the textures the hit sparks take, which only a
// device can tell apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/clip_steps.h"
#include "effect_world.h"
#include "render/screen_effect_state.h"
#include "render/texture_cache.h"
#include "writers/tga_writer.h"

namespace {

// Launches one effect at a time in a small test world, steps it, then either compares the frame it
// draws with a stored image or looks at the textures its primitives hold. The clips are written
// during SetUp, so a test only loads one by name; the stepping comes before the drawing, as the
// picture depends on the frame reached.
class ClipGolden : public effect_testing::EffectGoldenFixture {
protected:
    // The base comes first; a fatal failure there returns at once, before any clip is written.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        clip_scripts_testing::WriteScriptClips(*this);
    }
    // The mirrored shot leaves its state in a global, so it is reset for later tests. The owned
    // effects go before the base tears down.
    void TearDown() override {
        g_screenEffectState = {};
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    static ::testing::AssertionResult Matches(const std::string& name, const std::vector<uint32_t>& screen) {
        return testing_support::MatchesGolden("tests/effect/scripts/golden/" + name + ".png", screen, kWidth,
                                              kHeight);
    }
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(ClipGolden, ATwoLayerClipAtTwoFramesAndMirrored) {
    const struct {
        const char* name;
        int frame;
        bool mirrored;
    } shots[] = {{"twin_clip_frame_2", 2, false},
                 {"twin_clip_frame_7", 7, false},
                 {"twin_clip_frame_7_mirrored", 7, true}};
    for (const auto& shot : shots) {
        g_screenEffectState = shot.mirrored ? ScreenEffectState{1, 2} : ScreenEffectState{};
        CQelEffect* effect = m_world.Launch(16, 100);
        // The clip is stepped through each frame from 0, not set to the wanted one: the shot of
        // frame 2 takes three steps. Both frames lie before kTwinEnd (8), so no step may report
        // the end.
        effect->LoadStrClip(clip_scripts_testing::kTwinClip);
        // Nearer the foot than scripts draw it, so the mirrored clip stays on this small screen.
        for (effect->m_frame = 0; effect->m_frame <= shot.frame; ++effect->m_frame)
            ASSERT_TRUE(effect->ProcessStrClip(0, -40, 0));
        const std::vector<uint32_t> screen = Frame([&] { effect->Render(m_camera.view); });
        EXPECT_TRUE(Matches(shot.name, screen)) << shot.name;
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(ClipGolden, ACornerAtTheAnchorSitsEightyUnitsAboveTheFoot) {
    m_world.owner.m_pos = {0, 5, 0};
    CQelEffect* effect = m_world.Launch(16, 100);
    // The drawn square spans 0 to 24 from its anchor on both axes, so its corner shows where the
    // anchor falls.
    effect->LoadStrClip(clip_scripts_testing::kCornerClip);
    ASSERT_TRUE(PlayClip(*effect));
    const std::vector<uint32_t> screen = Frame([&] { effect->Render(m_camera.view); });
    EXPECT_TRUE(Matches("corner_above_foot", screen));
}

TEST_F(ClipGolden, HitSparksAlternateTheTwoLenses) {
    PutData("texture\\effect\\lens1.tga", WriteTga(2, 2, std::vector<uint32_t>(4, 0xFFFF8000), 32, false));
    PutData("texture\\effect\\lens2.tga", WriteTga(2, 2, std::vector<uint32_t>(4, 0xFF0080FF), 32, false));
    CTexture* lens1 = g_textureCache.GetTexture("effect\\lens1.tga");
    CTexture* lens2 = g_textureCache.GetTexture("effect\\lens2.tga");
    // Were both pointers the same, the alternation check below would pass without proving
    // anything.
    ASSERT_NE(lens1, lens2);
    CQelEffect* effect = m_world.Launch(1);
    effect->OnProcess();
    ASSERT_EQ(effect->m_prims.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(effect->m_prims[i]->m_textures.size(), 1u);
        EXPECT_EQ(effect->m_prims[i]->m_textures[0], i % 2 == 0 ? lens1 : lens2) << i;
    }
}
