// The effect's clip: the clip each id picks, stepping layers by their keys, ending and restarting,
// and the quads it queues.
#include <gtest/gtest.h>

#include <cmath>

#include "actor/actor_seams.h"
#include "clip_scripts_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "core/error_box.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_clip_table.h"
#include "render/screen_effect_state.h"

using clip_scripts_testing::ClipWorld;

namespace {

// An id whose script does not touch a clip: the tests drive the clip themselves.
constexpr int32_t kClipFreeId = 16;

class EffectClip : public ClipWorld {
protected:
    // An effect holding the named clip, ready for its first step.
    CQelEffect* Hold(const char* name) {
        CQelEffect* effect = m_world.Launch(kClipFreeId, 1000);
        effect->LoadStrClip(name);
        return effect;
    }
    // One clip step at the effect's frame, then the next frame, as a clip script runs it.
    static bool Step(CQelEffect* effect) {
        const bool goOn = effect->ProcessStrClip(0, -80, 0);
        ++effect->m_frame;
        return goOn;
    }
};

int fixedRand = 0;

}  // namespace

TEST(EffectClipTable, NamesRestartsAndReducedNames) {
    testing_support::KeptValues kept;
    kept.Keep(g_actorSeams.rand) = [] { return fixedRand; };
    struct Case {
        int32_t id;
        bool reduced;
        int rand;
        const char* name;
        int32_t repeats;
    } cases[] = {
        {66, false, 0, "Cure.str", 0},
        {66, true, 0, "cure_min.str", 0},
        {13, true, 0, "WardScreen.str", 0},
        {315, false, 0, "WardScreen.str", 0},
        {25, false, 0, "Flameward1.str", 0},
        {25, false, 7, "Flameward2.str", 0},
        {49, false, 5, "FireHit3.str", 0},
        {1020, false, 3, "bubble4_1.str", 0},
        {1021, false, 0, "dust.str", 10},
        {1048, false, 0, "HX_MINDFORCE_FERVENT.str", 9999},
        {1057, true, 0, "EH_OBLATIONEX_ring.str", 9999},
        {16, false, 0, "", 0},
        {1058, false, 0, "", 0},
        {-1, false, 0, "", 0},
    };
    for (const Case& c : cases) {
        fixedRand = c.rand;
        const EffectClipChoice choice = ChooseEffectClip(c.id, c.reduced);
        EXPECT_EQ(choice.name, c.name) << c.id;
        EXPECT_EQ(choice.repeats, c.repeats) << c.id;
    }
}

TEST_F(EffectClip, TheReducedNameAndTheRandomNameAreTakenAtLaunchAndKept) {
    clip_scripts_testing::WritePlainClip(*this, "cure_min.str");
    m_kept.Keep(g_clientContext.GameOptionFlags().m_isMinEffect) = 1;
    const CQelEffect* cure = m_world.Launch(66);
    ASSERT_NE(cure->m_strRes, nullptr);
    EXPECT_STREQ(cure->m_strRes->GetName(), "texture\\effect\\cure_min.str");

    m_kept.Keep(g_clientContext.GameOptionFlags().m_isMinEffect) = 0;
    clip_scripts_testing::WritePlainClip(*this, "Flameward1.str");
    clip_scripts_testing::WritePlainClip(*this, "Flameward2.str");
    m_kept.Keep(g_actorSeams.rand) = [] { return ++fixedRand; };
    fixedRand = 0;
    const CQelEffect* ward = m_world.Launch(25, 200);
    ASSERT_NE(ward->m_strRes, nullptr);
    const CEZeffectRes* clip = ward->m_strRes;
    // Through its restarts and its frames the effect keeps the clip it drew at launch.
    for (int i = 0; i < 40 && m_world.Alive(ward); ++i) {
        m_world.Pass();
        if (m_world.Alive(ward)) {
            EXPECT_EQ(ward->m_strRes, clip);
        }
    }
    EXPECT_STREQ(clip->GetName(), "texture\\effect\\flameward2.str");
}

TEST_F(EffectClip, DeltaKeysStepTheTextureFrameByAnimationType) {
    CQelEffect* effect = Hold(clip_scripts_testing::kStepsClip);
    ASSERT_NE(effect->m_strRes, nullptr);
    EXPECT_EQ(effect->m_layersToFinish, 9);  // layer 0 has no keys
    struct Case {
        const char* what;
        int layer;
        float frames[6];  // after the steps at frames 0 to 5
    } cases[] = {
        {"2: plays once and holds the last of 5", 1, {0, 2, 4, 4, 4, 4}},
        {"3: loops over 4", 2, {0, 1.5f, 3, 0.5f, 2, 3.5f}},
        {"4: loops backwards over 3", 3, {0, 2, 1, 0, 2, 1}},
        {"3 over no texture holds frame 0", 4, {0, 0, 0, 0, 0, 0}},
        {"4 over no texture holds frame 0", 5, {0, 0, 0, 0, 0, 0}},
        {"5 over one texture holds frame 0", 6, {0, 0, 0, 0, 0, 0}},
        {"3 with a huge delay stays within the textures", 7, {0, 0, 0, 0, 0, 0}},
    };
    float seen[10][6] = {};
    for (int frame = 0; frame < 6; ++frame) {
        ASSERT_TRUE(Step(effect));
        for (int layer = 0; layer < 10; ++layer) seen[layer][frame] = effect->m_layerState[layer].animFrame;
        EXPECT_FALSE(effect->m_layerDrawn[0]);
        for (int layer = 1; layer < 10; ++layer) EXPECT_TRUE(effect->m_layerDrawn[layer]) << layer;
    }
    for (const Case& c : cases)
        for (int frame = 0; frame < 6; ++frame)
            EXPECT_FLOAT_EQ(seen[c.layer][frame], c.frames[frame]) << c.what;
    // A huge delay backwards, and keys of NaN, leave frames that draw without harm.
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_GE(seen[8][frame], 0) << frame;
        EXPECT_LT(seen[8][frame], 4) << frame;
    }
    effect->Render(m_camera.view);
    const std::vector<const RenderPrim*> queued = m_renderer.renderer.Queued(5);
    ASSERT_EQ(queued.size(), 9u);
    EXPECT_EQ(queued[8]->texture, effect->m_strRes->GetTexture(9, 0));
}

TEST_F(EffectClip, TheClipEndsAfterItsLayersAndRestartsAsOftenAsAllowed) {
    struct Case {
        const char* what;
        int32_t id;
        int32_t plays;
    } cases[] = {{"a clip-only id plays once", 23, 1}, {"dust.str restarts ten times", 1021, 11}};
    clip_scripts_testing::WritePlainClip(*this, "GraniteHex.str");
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(c.id, 5000);
        int starts = 0, passes = 0;
        while (m_world.Alive(effect) && passes < 1000) {
            m_world.Pass();
            ++passes;
            // m_frame restarts at 0 with each play; the driver then counts it to 1.
            if (m_world.Alive(effect) && effect->m_frame == 1) ++starts;
        }
        EXPECT_EQ(starts, c.plays) << c.what;
        // Each play steps frames 0 to the end of its last layer, and one more step ends or restarts it.
        EXPECT_EQ(passes, c.plays * (clip_scripts_testing::kDustEnd + 1) + 1) << c.what;
    }
}

TEST_F(EffectClip, ClipsThatCannotEndOrCannotLoad) {
    CErrorBoxesToLog toLog;
    // A missing clip ends a clip script on frame 0.
    CQelEffect* missing = m_world.Launch(64, 100);
    EXPECT_EQ(missing->m_strRes, nullptr);
    missing->ResetStrLayers();  // without a clip: nothing to restart
    missing->Render(m_camera.view);
    m_world.Pass();
    EXPECT_FALSE(m_world.Alive(missing));

    // A layer of a single key is drawn on every step and never finishes.
    CQelEffect* single = Hold(clip_scripts_testing::kSingleClip);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Step(single));
    EXPECT_TRUE(single->m_layerDrawn[1]);
    EXPECT_EQ(single->m_layersDone, 0);

    // A clip of no layers has none to finish: it is over at its first step.
    CQelEffect* empty = Hold(clip_scripts_testing::kEmptyClip);
    ASSERT_NE(empty->m_strRes, nullptr);
    EXPECT_EQ(empty->m_layersToFinish, 0);
    EXPECT_FALSE(Step(empty));
}

TEST_F(EffectClip, ASecondClipLetsGoOfTheFirstAndARestartStartsOver) {
    CQelEffect* effect = Hold(clip_scripts_testing::kDustClip);
    CEZeffectRes* dust = effect->m_strRes;
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetUseCount(), 1);
    for (int i = 0; i < 4; ++i) Step(effect);
    effect->LoadStrClip(clip_scripts_testing::kSingleClip);
    EXPECT_EQ(dust->GetUseCount(), 0);
    EXPECT_EQ(effect->m_layersToFinish, 1);

    effect->LoadStrClip(clip_scripts_testing::kDustClip);
    effect->ResetStrLayers();
    for (int i = 0; i < 4; ++i) Step(effect);
    EXPECT_EQ(effect->m_layersDone, 1);
    effect->ResetStrLayers();
    EXPECT_EQ(effect->m_frame, 0);
    EXPECT_EQ(effect->m_layersDone, 0);
    EXPECT_EQ(effect->m_layerKey[1], 0);
    EXPECT_EQ(effect->m_layerKey[2], 0);
}

TEST_F(EffectClip, LayerZeroIsNeverDrawnAndACornerAtTheAnchorSitsAboveTheFoot) {
    CQelEffect* effect = Hold(clip_scripts_testing::kTwinClip);
    m_world.owner.m_pos = {3, -2, 1};
    float foot[4];
    m_renderer.renderer.ProjectPoint(m_world.owner.m_pos, m_camera.view, foot);
    for (bool mirrored : {false, true}) {
        g_screenEffectState = mirrored ? ScreenEffectState{1, 2} : ScreenEffectState{};
        ASSERT_TRUE(Step(effect));
        EXPECT_TRUE(effect->m_layerDrawn[0]);
        m_renderer.renderer.ClearLists();
        effect->Render(m_camera.view);
        const std::vector<const RenderPrim*> queued = m_renderer.renderer.Queued(5);
        ASSERT_EQ(queued.size(), 2u);
        // Layer 1 sits 40 units left of the anchor, its square 20 to each side: its corner 1 is at
        // (-20, -20) from its centre, scaled.
        const float scale = m_renderer.renderer.ScaleToScreen(queued[0]->quad[0].rhw);
        const TLVertex& corner = queued[0]->quad[1];
        EXPECT_NEAR(corner.x, foot[0] + scale * -60, 1e-3) << mirrored;
        const float above = foot[1] - 80 + scale * -20;
        EXPECT_NEAR(corner.y, mirrored ? 2 * foot[1] - above : above, 1e-3) << mirrored;
        EXPECT_NEAR(corner.z, 0.00003102, 1e-8);
        EXPECT_EQ(corner.diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(queued[0]->srcBlend, 5u);
        EXPECT_EQ(queued[0]->destBlend, 2u);
    }
    g_screenEffectState = {};
}

TEST_F(EffectClip, TheOtherClipScriptsLoopPlayAtTheLaunchPointOrSoundTheHit) {
    for (const char* name : {"ShockWave.str", "suicide.str", "FireHit1.str", "FireHit2.str", "FireHit3.str"})
        clip_scripts_testing::WritePlainClip(*this, name);
    // A looping clip starts again where a plain one would end its effect.
    CQelEffect* looped = m_world.Launch(145, 100);
    for (int i = 0; i < 3 * (clip_scripts_testing::kDustEnd + 1); ++i) m_world.Pass();
    EXPECT_TRUE(m_world.Alive(looped));
    EXPECT_LE(looped->m_frame, clip_scripts_testing::kDustEnd + 1);

    // The launch point clip is placed over the target point; the owner keeps its place.
    m_world.owner.m_pos = {0, 0, 0};
    CQelEffect* atPoint = m_world.Launch(185, 100);
    atPoint->m_targetX = 4;
    m_world.Pass();
    float there[4];
    m_renderer.renderer.ProjectPoint(Vector3d{4, 0, 0}, m_camera.view, there);
    EXPECT_FLOAT_EQ(atPoint->m_screenX, there[0]);
    EXPECT_EQ(m_world.owner.m_pos.x, 0);

    // The fire hit sounds one of the enemy fire hits on its first frame only.
    s_heard.clear();
    CQelEffect* hit = m_world.Launch(49, 100);
    for (int i = 0; i < 3; ++i) m_world.Pass();
    ASSERT_EQ(s_heard.size(), 1u);
    EXPECT_EQ(s_heard[0].name.rfind("_enemy_hit_fire", 0), 0u) << s_heard[0].name;
    EXPECT_TRUE(m_world.Alive(hit));
}
