// Ring stacks and the ring burst: ramps, fades and the swelling of the stack by kind, a delayed
// layer, and the quads each kind draws.
#include <string>

#include "billboard_prim_fixture.h"

namespace {

// The layer's values 1 to 10 hold the alphas of the rings, so this reads the alpha of one ring of
// layer 0.
float Ring(const CEffectPrim* prim, int ring) { return prim->m_layers[0].values[ring]; }

}  // namespace

TEST_F(BillboardPrims, StacksRampFadeAndSwellByKind) {
    struct Case {
        int32_t id;
        uint8_t kind;
        int steps;
        float ring1, ring9, ring10, radius;
    };
    // Ring 10 ramps by 13 a step (19 x 13 = 247) and loses 5 a step once its kind's fade begins:
    // step 26 for kind 4 of 68, step 141 for kind 1. The radius shrinks by 0.1 a step for 68 kind
    // 1 and by 0.2 for 147, over 49 steps at most, hence 4.9 and 9.8. For 131 it grows by 1.01 a
    // step: 1.01 to the 19th is 1.2081.
    const Case cases[] = {
        {68, 1, 19, 70, 230, 247, 10 - 1.9f},
        {68, 2, 19, 33, 217, 240, 10},
        {68, 4, 25, 40, 200, 247, 10},
        {68, 4, 26, 35, 195, 242, 10 * 1.01f},
        {68, 1, 141, 0, 0, 242, (10 - 4.9f) * 1.01f},
        {68, 2, 101, 0, 212, 235, 10 * 1.005f * 1.005f},
        {147, 1, 19, 70, 190, 190, 10 - 3.8f},
        {147, 2, 200, 0, 0, 190, 10 - 9.8f},
        {147, 6, 91, 0, 0, 185, (10 - 9.8f) * 1.01f},
        {131, 0, 19, 70, 230, 247, 10 * 1.2081f},
        {131, 2, 66, 0, 0, 247, 10 * 1.92846f},
        {131, 0, 101, 0, 0, 242, 10 * 2.7319f * 1.01f},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(c.id);
        LiveLayer(prim, 0).kind() = c.kind;
        m_stage.Run(c.steps);
        const std::string row =
            std::to_string(c.id) + " kind " + std::to_string(c.kind) + " step " + std::to_string(c.steps);
        EXPECT_EQ(Ring(prim, 1), c.ring1) << row;
        EXPECT_EQ(Ring(prim, 9), c.ring9) << row;
        EXPECT_EQ(Ring(prim, 10), c.ring10) << row;
        // The tolerance is relative, because the expected factors are rounded and the growth is
        // compounded in floats.
        EXPECT_NEAR(prim->m_layers[0].radius, c.radius, 2e-3f * c.radius) << row;
        End(prim);
    }
}

TEST_F(BillboardPrims, ADelayedStackRampsAsIfLaunchedWhenItsDelayRunsOut) {
    CEffectPrim* delayed = Launch(68);
    LiveLayer(delayed, 0).counter = -5;
    m_stage.Run(5);
    EXPECT_EQ(Ring(delayed, 10), 0);
    // Launched just as the delay of five steps has run out, so both stacks share the next 60
    // steps. Their radii can be compared exactly because the same float operations run in the same
    // order.
    CEffectPrim* later = Launch(68);
    LiveLayer(later, 0);
    m_stage.Run(60);
    for (int ring = 1; ring <= 10; ++ring) EXPECT_EQ(Ring(delayed, ring), Ring(later, ring)) << ring;
    EXPECT_EQ(delayed->m_layers[0].radius, later->m_layers[0].radius);
}

TEST_F(BillboardPrims, EachStackKindDrawsItsQuadsPerVisibleRing) {
    struct Case {
        int32_t id;
        uint8_t kind;
        size_t triangles;
        uint32_t firstAlpha, firstRgb, firstDest, secondRgb, secondDest;
    };
    constexpr uint32_t kAdd = 2, kBlend = 6;
    const Case cases[] = {
        {68, 0, 18, 100, 0x000000, kBlend, 0x000000, kBlend},
        {68, 1, 18, 100, 0xFFFFFF, kBlend, 0xFFFFFF, kBlend},
        {68, 3, 20, 50, 0x0A0A0A, kBlend, 0x0A0A0A, kBlend},
        {68, 5, 36, 100, 0xFFFFFF, kBlend, 0x0505FF, kAdd},
        {68, 6, 36, 100, 0xFFFFFF, kAdd, 0x0505FF, kAdd},
        {147, 7, 36, 100, 0xFFFFFF, kAdd, 0xFF0505, kAdd},
        {131, 1, 18, 100, 0x3737FF, kAdd, 0x0505FF, kAdd},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(c.id);
        PrimLayer& layer = LiveLayer(prim, 0);
        layer.kind() = c.kind;
        layer.flag() = 1;
        for (int ring = 1; ring <= 10; ++ring) layer.values[ring] = 100;
        // An alpha below 1 hides ring 5 and leaves nine visible: one quad each gives 18 triangles,
        // two quads each give 36.
        layer.values[5] = 0.5f;  // hidden, though the rings inside it show
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), c.triangles) << c.id << " kind " << int(c.kind);
        EXPECT_EQ(drawn[0]->texture, Texture(1));
        EXPECT_EQ(Alpha(drawn[0]), c.firstAlpha) << int(c.kind);
        EXPECT_EQ(Rgb(drawn[0]), c.firstRgb) << int(c.kind);
        EXPECT_EQ(drawn[0]->destBlend, c.firstDest) << int(c.kind);
        // Triangle 2 opens the second quad. In the kinds with two quads a ring it is the coloured
        // additive one; in the others it repeats the first quad's look, apart from 131, where its
        // colour differs.
        EXPECT_EQ(Rgb(drawn[2]), c.secondRgb) << int(c.kind);
        EXPECT_EQ(drawn[2]->destBlend, c.secondDest) << int(c.kind);
        End(prim);
    }
}
