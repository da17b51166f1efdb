// Glow quads: the camera-facing turn every billboard family shares, the per-id steps and the quads
// each colour scheme draws.
#include <utility>

#include "billboard_prim_fixture.h"

namespace {

// Destination blend factors in Direct3D numbering, as RenderPrim::destBlend holds them: 2 adds the
// glow to an undimmed background, 6 first dims the background by the glow's alpha.
constexpr uint32_t kGlowAdditive = 2, kGlowAlphaBlend = 6;

}  // namespace

// The shared turn is read from the angle fields of the first two layers: yaw is 360 minus the
// longitude, pitch is 90 minus the latitude. Longitude 0 therefore gives 360, not 0. The last row
// shows the cut to whole degrees: 360 - 359.7 = 0.3 becomes 0, and 90 + 45.5 = 135.5 becomes 135.
TEST_F(BillboardPrims, TheCameraFacingTurnFollowsLongitudeAndLatitude) {
    struct Case {
        float longitude, latitude;
        int16_t yaw, pitch;
    };
    const Case cases[] = {
        {0, -45, 360, 135}, {90, -45, 270, 135}, {359, -45, 1, 135},
        {0, 90, 360, 0},    {90, 90, 270, 0},    {359.7f, -45.5f, 0, 135},
    };
    CEffectPrim* prim = Launch(140);
    for (const Case& c : cases) {
        m_host.longitude = c.longitude;
        m_host.latitude = c.latitude;
        m_stage.Run(1);
        EXPECT_EQ(prim->m_layers[0].angle, c.yaw) << c.longitude << " " << c.latitude;
        EXPECT_EQ(prim->m_layers[1].angle, c.pitch) << c.longitude << " " << c.latitude;
    }
}

TEST_F(BillboardPrims, APulseOfKindTwoSwellsOnlyWhileItStillShows) {
    m_stage.effect.m_pos = {5, 0, 7};
    CEffectPrim* prim = Launch(82);
    PrimLayer& layer = LiveLayer(prim, 0);
    layer.kind() = 2;
    layer.radius = 10;
    layer.corners[2].y = -12;
    m_stage.Run(40);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_EQ(layer.radius, 10);
    m_stage.Run(21);
    EXPECT_EQ(layer.alpha, 21 * 8) << "up by 8 from step 41 to step 61";
    EXPECT_NEAR(layer.radius, 10 + 21 * 0.7f, 1e-3f);
    // This runs on to step 90. From its peak of 168 at step 61 the alpha needs 21 steps of 8 to
    // reach 0, which is step 82, so the radius grew on steps 41 to 81, 41 times in all.
    m_stage.Run(29);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_NEAR(layer.radius, 10 + 41 * 0.7f, 1e-3f) << "no swelling from the step the alpha hits 0";
    EXPECT_EQ(layer.depth(), 180) << "the pulse phase runs 2 a step";
    // The centre takes x and z from the effect's position and its height from corners[2].y.
    EXPECT_EQ(layer.corners[0].x, 5);
    EXPECT_EQ(layer.corners[0].y, -12);
    EXPECT_EQ(layer.corners[0].z, 7);
}

TEST_F(BillboardPrims, APulseSetsItsAlphaAndSpinByKind) {
    struct Case {
        int kind, steps;
        int16_t alpha, angle2;
    };
    // Kinds 10 and 11 spin in opposite directions, and the angle wraps into one turn, so 2 degrees
    // back from 0 reads 358.
    const Case cases[] = {
        {10, 4, 150, 2}, {11, 4, 150, 358}, {14, 3, 50, 1}, {0, 5, 5, 0}, {22, 30, 220, 0}, {25, 2, 250, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(82);
        LiveLayer(prim, 0).kind() = uint8_t(c.kind);
        m_stage.Run(c.steps);
        EXPECT_EQ(prim->m_layers[0].alpha, c.alpha) << c.kind;
        EXPECT_EQ(prim->m_layers[0].angle2, c.angle2) << c.kind;
        End(prim);
    }
}

TEST_F(BillboardPrims, BurstsPlayTheirFramesThenHoldTheLastWhileFading) {
    CEffectPrim* prim = Launch(140);
    prim->m_motionCount = 3;
    PrimLayer& shown = LiveLayer(prim, 0, 100);
    PrimLayer& faded = LiveLayer(prim, 1, 0);
    // A frame lasts three steps, so the last of the three (index 2) comes up on step 6. The alpha
    // is not touched before the next frame change would be due, on step 9.
    m_stage.Run(6);
    EXPECT_EQ(shown.flag(), 2);
    EXPECT_EQ(shown.alpha, 100);
    m_stage.Run(6);
    EXPECT_EQ(shown.flag(), 2);
    EXPECT_EQ(shown.alpha, 70) << "15 off on steps 9 and 12";
    EXPECT_EQ(faded.counter, 12) << "a faded burst keeps counting";
    EXPECT_EQ(Drawn().size(), 2u) << "and draws nothing";

    // With a single frame the first is also the last, so the next change, on step 15, only takes
    // another 15 off: 70 - 15 = 55.
    prim->m_motionCount = 1;
    shown.flag() = 0;
    m_stage.Run(3);
    EXPECT_EQ(shown.flag(), 0);
    EXPECT_EQ(shown.alpha, 55);
}

TEST_F(BillboardPrims, AFlipbookShowsEachTextureEightStepsForKindZeroElseSix) {
    const std::pair<int, int> lengths[] = {{0, 8}, {1, 6}};
    for (const auto& [kind, length] : lengths) {
        CEffectPrim* prim = Launch(128);
        prim->m_motionCount = 2;
        LiveLayer(prim, 0, 90).kind() = uint8_t(kind);
        // One step short of the full length must still show the first texture, which pins the
        // change to the exact step. With two textures, a second full length then wraps back to 0.
        m_stage.Run(length - 1);
        EXPECT_EQ(prim->m_layers[0].flag(), 0) << kind;
        m_stage.Run(1);
        EXPECT_EQ(prim->m_layers[0].flag(), 1) << kind;
        m_stage.Run(length);
        EXPECT_EQ(prim->m_layers[0].flag(), 0) << kind << " wraps at the texture count";
        End(prim);
    }
}

TEST_F(BillboardPrims, EachSchemeDrawsItsQuadsColoursAndBlend) {
    struct Case {
        int scheme;
        size_t triangles;
        uint32_t first, second, destBlend;
        bool mirrored;
    };
    // Schemes 18 and 20 draw two quads, hence four triangles and a second colour. Schemes without
    // a drawing queue nothing, and -3 is stored as the byte 253, so it tests a large value.
    const Case cases[] = {
        {0, 2, 0xFFFFFF, 0, kGlowAlphaBlend, false},
        {3, 2, 0xFFFFFF, 0, kGlowAlphaBlend, false},
        {2, 2, 0x8282FA, 0, kGlowAdditive, true},
        {16, 2, 0xFFFFFF, 0, kGlowAlphaBlend, true},
        {18, 4, 0x0505FF, 0x9B9BFF, kGlowAdditive, true},
        {20, 4, 0xFF0505, 0xFF9B9B, kGlowAdditive, true},
        {1, 0, 0, 0, 0, false},
        {21, 0, 0, 0, 0, false},
        {-3, 0, 0, 0, 0, false},
    };
    CEffectPrim* prim = Launch(95);
    PrimLayer& layer = LiveLayer(prim, 0, 200);
    layer.radius = 10;
    layer.flag() = 2;
    m_stage.Run(1);
    const std::vector<const RenderPrim*> direct = Drawn();
    // These are the first two corners under the launch scheme, copied as values because the loop
    // below draws again. A mirrored scheme starts its quad at the other corner, so its vertex 0
    // must have the x of reference vertex 1.
    const TLVertex reference[2] = {direct[0]->vertices[0], direct[0]->vertices[1]};
    for (const Case& c : cases) {
        layer.scheme() = uint8_t(c.scheme);
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), c.triangles) << c.scheme;
        if (!c.triangles) continue;
        // The layer's flag, set to 2 above, picks the texture.
        EXPECT_EQ(drawn[0]->texture, Texture(2));
        EXPECT_EQ(drawn[0]->destBlend, c.destBlend) << c.scheme;
        EXPECT_EQ(Rgb(drawn[0]), c.first) << c.scheme;
        if (c.triangles == 4) {
            EXPECT_EQ(Rgb(drawn[2]), c.second) << c.scheme;
        }
        if (c.scheme == 3) continue;  // its quad sits off the centre
        const TLVertex& v = drawn[0]->vertices[0];
        EXPECT_FLOAT_EQ(v.x, reference[c.mirrored ? 1 : 0].x) << c.scheme << " texture mirrored";
    }
}

TEST_F(BillboardPrims, ASpacingOutsideZeroToTwoCollapsesTheQuad) {
    CEffectPrim* prim = Launch(95);
    PrimLayer& layer = LiveLayer(prim, 0, 200);
    layer.radius = 10;
    // The value 3 lies past the upper limit of 2. The quad is still queued as two triangles, but
    // the first one's corners all land on one screen point, so it covers no area.
    layer.values[10] = 3;
    m_stage.Run(1);
    const std::vector<const RenderPrim*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(drawn[0]->vertices[k].x, drawn[0]->vertices[0].x);
        EXPECT_EQ(drawn[0]->vertices[k].y, drawn[0]->vertices[0].y);
    }
}
