// Camera-facing panels and hopping squares: the framed picture's grey, the grid's colours and fades,
// the hop's arc and the rising square's hiding and sway.
#include "billboard_prim_fixture.h"

TEST_F(BillboardPrims, AFramedPanelTurnsLighterFromItsFirstLighterLayerOn) {
    struct Case {
        uint8_t flag0, flag1;
        uint32_t grey0, grey1;
    };
    // Once a layer has its flag set, the layers after it are drawn in the lighter grey too: in the
    // first row layer 1 gets 30 although its own flag is 0.
    const Case cases[] = {{1, 0, 30, 30}, {0, 1, 10, 30}, {0, 0, 10, 10}};
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(71);
        LiveLayer(prim, 0, 100).flag() = c.flag0;
        LiveLayer(prim, 1, 100).flag() = c.flag1;
        m_stage.Run(1);
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 32u) << "four centre squares and four border strips a layer";
        EXPECT_EQ(Rgb(drawn[0]), c.grey0 * 0x010101);
        // A layer takes eight quads, which is sixteen triangles, so index 16 is the first triangle
        // of layer 1. The factor 0x010101 puts the same grey into all three channels.
        EXPECT_EQ(Rgb(drawn[16]), c.grey1 * 0x010101);
        EXPECT_EQ(Alpha(drawn[0]), 101u);
        // Triangles 0 to 7 are the four centre squares and use the first texture. The border
        // strips start at 8 with the second.
        EXPECT_EQ(drawn[7]->texture, Texture(0));
        EXPECT_EQ(drawn[8]->texture, Texture(1));
        End(prim);
    }
}

TEST_F(BillboardPrims, AGridColoursAndFadesByItsMode) {
    struct Case {
        uint8_t mode;
        uint32_t rgb;
        int steps;
        int16_t alpha;
    };
    // The alpha stops rising at 50. In mode 1 it still holds on step 65 and then falls by 10 a
    // step, so on step 68 it is 50 - 30 = 20.
    const Case cases[] = {
        {0, 0xFFFFFF, 20, 50}, {3, 0xFFFFFF, 20, 50}, {2, 0x0000FF, 20, 50},
        {1, 0xFF0000, 9, 50},  {1, 0xFF0000, 65, 50}, {1, 0xFF0000, 68, 20},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(72);
        PrimLayer& layer = LiveLayer(prim, 0, 0);
        layer.bytes[10] = c.mode;
        // Starts outside the range on purpose: taking off 30 twice brings 70 down to 10, and the
        // result is the same for every step count in the table.
        layer.size = 70;
        m_stage.Run(c.steps);
        EXPECT_EQ(layer.alpha, c.alpha) << int(c.mode) << " after " << c.steps;
        EXPECT_EQ(layer.size, 10) << "the grid offset stays within 0..30";
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 84u) << "seven columns of six squares";
        EXPECT_EQ(Rgb(drawn[0]), c.rgb);
        End(prim);
    }
}

// The hop lasts 90 steps. It moves size, here 0.5, a step along its heading, so it is 22.5 along z
// at the middle, where the height differs most from the start.
TEST_F(BillboardPrims, AHopArcsAwayAndBackThenStaysWhereItLanded) {
    CEffectPrim* prim = Launch(94);
    PrimLayer& layer = LiveLayer(prim, 0, 0);
    layer.size = 0.5f;
    layer.angle3 = 90;
    layer.corners[0].y = -4;
    m_stage.Run(45);
    EXPECT_NEAR(layer.corners[2].y, -4 - 25, 1e-4f) << "farthest from its start height";
    EXPECT_NEAR(layer.corners[2].z, 22.5f, 1e-3f);
    EXPECT_NEAR(layer.corners[2].x, 0, 1e-3f);
    EXPECT_EQ(layer.alpha, 50);
    m_stage.Run(45);
    EXPECT_NEAR(layer.corners[2].y, -4, 1e-4f);
    const Vector3d landed = layer.corners[2];
    m_stage.Run(10);
    EXPECT_EQ(layer.corners[2].z, landed.z);
    // The fade takes 1 a step on steps 71 to 100. It begins before the landing on step 90 and goes
    // on after it.
    EXPECT_EQ(layer.alpha, 50 - 30) << "fading since step 71";
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(BillboardPrims, ARisingSquareStaysHiddenAndStillUntilItPassesItsBase) {
    CEffectPrim* prim = Launch(96);
    PrimLayer& layer = LiveLayer(prim, 0, 0);
    // A size of 1 lowers y by 1 a step. From 5 it is at 1 after four steps, still short of the
    // base at 0, and at -3 after eight.
    layer.radius = 1;
    layer.size = 1;
    layer.corners[2] = {0, 5, 0};
    layer.values[0] = 90;
    layer.values[1] = 200;
    layer.values[2] = 90;
    layer.values[3] = 200;
    m_stage.Run(4);
    EXPECT_EQ(layer.corners[2].y, 1);
    EXPECT_EQ(layer.corners[2].x, 0) << "no sway below its base";
    EXPECT_TRUE(Drawn().empty());
    m_stage.Run(4);
    EXPECT_NE(layer.corners[2].x, 0);
    // The sway value has moved on all eight steps, even on those where the square was hidden and
    // its x stood still: 90 + 24 = 114.
    EXPECT_EQ(layer.values[0], 90 + 8 * 3) << "sways up by 3 a step toward its target";
    const std::vector<const RenderPrim*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->destBlend, 2u) << "additive";
    EXPECT_EQ(Alpha(drawn[0]), 40u);
}
