// The spiral column and the orb: the column's life, its helix kept within one turn however long it
// lives, the quad limit it reaches, and the orb's pulse and its two renderer lists.
#include "billboard_prim_fixture.h"

TEST_F(BillboardPrims, AColumnFadesInHoldsAndEndsItsLayer) {
    CEffectPrim* prim = Launch(136);
    PrimLayer& layer = LiveLayer(prim, 0, 0);
    m_stage.Run(10);
    EXPECT_EQ(layer.alpha, 90);
    EXPECT_EQ(layer.angle2, 260) << "the squares spin back 10 a step";
    m_stage.Run(90);
    EXPECT_EQ(layer.alpha, 90);
    EXPECT_EQ(Drawn().size(), 144u) << "36 squares in each of two passes";
    m_stage.Run(90);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_EQ(layer.state, 1);
    m_stage.Run(1);
    EXPECT_EQ(layer.state, 0) << "ends at step 191";
    m_stage.Run(1);
    EXPECT_EQ(layer.counter, 191) << "and is no longer stepped";
}

TEST_F(BillboardPrims, ALongLivedColumnKeepsItsHelixWithinOneTurn) {
    // Two columns on the same turn of the helix, one of them past the 16-bit counter.
    CEffectPrim* old = Launch(136);
    LiveLayer(old, 0, 255).counter = 32990;
    CEffectPrim* young = Launch(136);
    LiveLayer(young, 0, 255).counter = 32990 % 360;
    for (int step = 0; step < 40; ++step) {
        m_stage.Run(1);
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 288u);
        for (size_t t = 0; t < 144; t += 7)
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(drawn[t]->vertices[k].x, drawn[t + 144]->vertices[k].x) << step << " " << t;
                EXPECT_EQ(drawn[t]->vertices[k].y, drawn[t + 144]->vertices[k].y) << step << " " << t;
            }
    }
    EXPECT_EQ(old->m_layers[0].counter, 33030);
}

TEST_F(BillboardPrims, FourColumnsMeetTheQuadLimitOfThePrimitive) {
    CEffectPrim* prim = Launch(136);
    for (int k = 0; k < 4; ++k) LiveLayer(prim, k, 50);
    EXPECT_EQ(Drawn().size(), 510u) << "288 quads asked, 255 drawn";
}

TEST_F(BillboardPrims, AnOrbPulsesAndDrawsItsGlowBehindAnOpaqueCore) {
    CEffectPrim* prim = Launch(171);
    PrimLayer& layer = LiveLayer(prim, 0, 0);
    m_stage.Run(63);
    EXPECT_EQ(layer.alpha, 252);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 255) << "256 clamps";
    m_stage.Run(127);
    EXPECT_EQ(layer.alpha, 1);
    m_stage.Run(1);
    EXPECT_EQ(layer.alpha, 0);
    m_stage.Run(20);
    EXPECT_EQ(layer.alpha, 80) << "and up again";

    const std::vector<const RenderPrim*> glow = Drawn();
    const std::vector<const RenderPrim*> core = m_renderer.Queued(257);
    ASSERT_EQ(glow.size(), 2u);
    ASSERT_EQ(core.size(), 2u);
    EXPECT_EQ(prim->m_renderFlags, 257);
    EXPECT_EQ(glow[0]->vertices[0].diffuse, 0x50B4B4B4u);
    EXPECT_EQ(core[0]->vertices[0].diffuse, 0xFFFFFFFFu);

    // Without alpha the glow is the core's size, only further back.
    layer.alpha = 0;
    const float glowDepth = Drawn()[0]->vertices[0].z;
    EXPECT_GT(glowDepth, m_renderer.Queued(257)[0]->vertices[0].z);
}
