// The target decal: the block of cells around the floored cell of its position, the texture coordinates
// of each corner in the order the cells are handed over, the two passes, and a block over the map's edge.
#include <gtest/gtest.h>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "stepped_ground.h"
#include "support/effect_stage.h"

namespace {

constexpr int32_t kDecalId = 112;

class TargetDecal : public testing::Test {
protected:
    TargetDecal() {
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The mark has no file here: its failed name must not outlive the test.
    ~TargetDecal() override {
        g_sceneRendererState.renderer = nullptr;
        g_textureCache.DestroyAll();
    }

    CEffectPrim* Launch(Vector3d at) {
        CEffectPrim* prim = m_stage.Launch(kDecalId, at);
        prim->m_pos = at;
        prim->m_duration = 1 << 20;
        prim->m_layers[0].state = 1;
        prim->m_layers[0].size = 1;
        return prim;
    }

    CSceneRenderer m_renderer{0, nullptr};
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    FlooringHost m_host;
    testing_support::EffectStage m_stage{m_host};
};

}  // namespace

TEST_F(TargetDecal, BlockStartsThreeCellsBeforeTheFlooredCentre) {
    struct Case {
        float x, z;
        int32_t firstA, firstB;
    };
    // Inside a cell, on its edge, just below zero (floor, not truncation) and at the map's corner.
    const Case cases[] = {{17, 23, 0, 1}, {15, 20, 0, 1}, {-0.5f, -5.5f, -4, -5}, {0, 0, -3, -3}};
    for (const Case& c : cases) {
        m_host.cellQuads.clear();
        CEffectPrim* prim = Launch({c.x, 0, c.z});
        prim->Render(m_view);
        ASSERT_EQ(m_host.cellQuads.size(), 98u) << c.x;
        EXPECT_EQ(m_host.cellQuads[0].a, c.firstA) << c.x;
        EXPECT_EQ(m_host.cellQuads[0].b, c.firstB) << c.x;
        // Row by row, columns inside; each cell twice.
        EXPECT_EQ(m_host.cellQuads[2].a, c.firstA + 1);
        EXPECT_EQ(m_host.cellQuads.back().a, c.firstA + 6);
        EXPECT_EQ(m_host.cellQuads.back().b, c.firstB + 6);
        prim->m_layers[0].state = 0;
    }
}

TEST_F(TargetDecal, CornersTakeTheTurnedScaledCoordinatesInTheirOrder) {
    CEffectPrim* prim = Launch({17, 0, 17});
    prim->m_layers[0].turn = 90;
    prim->m_layers[0].size = 2;
    prim->Render(m_view);
    ASSERT_EQ(m_host.cellQuads.size(), 98u);
    // Cell (row 0, column 0): offsets (r, q) = (-3.5, -3.5), (-3.5, -2.5), (-2.5, -3.5), (-2.5, -2.5);
    // at 90 degrees u = (r S + 3.5) / 7 and v = (-q S + 3.5) / 7.
    const auto& strong = m_host.cellQuads[0];
    const float expected[8] = {-0.5f, 1.5f, -0.5f, 1.2142857f, -0.2142857f, 1.5f, -0.2142857f, 1.2142857f};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(strong.uv[k], expected[k], 1e-5f) << k;
    EXPECT_EQ(strong.colour, 0xAA9999FFu);
    // The fainter copy at a scale 0.1 higher.
    const auto& faint = m_host.cellQuads[1];
    EXPECT_EQ(faint.colour, 0x559999FFu);
    EXPECT_NEAR(faint.uv[0], (-3.5f * 2.1f + 3.5f) / 7, 1e-5f);
    // At turn 0 the block's centre, the middle of cell (3, 3), maps to the texture's middle at any scale.
    prim->m_layers[0].turn = 0;
    m_host.cellQuads.clear();
    prim->Render(m_view);
    const auto& centre = m_host.cellQuads[2 * (3 * 7 + 3)];
    EXPECT_NEAR((centre.uv[0] + centre.uv[6]) / 2, 0.5f, 1e-5f);
    EXPECT_NEAR((centre.uv[1] + centre.uv[7]) / 2, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.uv[6] - centre.uv[0], 2.0f / 7, 1e-5f);
}

TEST_F(TargetDecal, TurnsOnceInThreeHundredSixtyStepsAndBreathes) {
    CEffectPrim* prim = Launch({0, 0, 0});
    prim->m_layers[0].turn = 359;
    m_stage.Run(1);
    EXPECT_EQ(prim->m_layers[0].turn, 0);
    EXPECT_FLOAT_EQ(prim->m_layers[0].size, 1.5f);
    m_stage.Run(90);
    EXPECT_FLOAT_EQ(prim->m_layers[0].size, 2);
}

TEST_F(TargetDecal, ABlockOverTheMapsCornerDrawsOnlyTheCellsOnTheGround) {
    SteppedGround ground;
    m_host.ground = &ground;
    CEffectPrim* prim = Launch({0, 0, 0});
    prim->Render(m_view);
    // All 98 reach the ground; the 16 cells inside the grid, twice each, are drawn.
    EXPECT_EQ(m_host.cellQuads.size(), 98u);
    EXPECT_EQ(m_renderer.Queued(kPrimBlended).size(), 32u);
    m_host.ground = nullptr;
}

TEST_F(TargetDecal, TheTextureIsLookedUpOncePerDraw) {
    CEffectPrim* prim = Launch({10, 0, 10});
    prim->m_layers[1] = prim->m_layers[0];
    prim->Render(m_view);
    ASSERT_EQ(m_host.cellQuads.size(), 196u);
    CTexture* texture = g_textureCache.GetTexture("effect\\magic_target.tga");
    for (const auto& quad : m_host.cellQuads) EXPECT_EQ(quad.texture, texture);
}
