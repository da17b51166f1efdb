// The glow and camera-facing families drawn on the real display device and compared with their golden
// images: glow quads and ring stacks, the panels with their squares, the ribbon rings, the sparks,
// and the ring burst with the spiral column and the orb.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "support/effect_stage.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"
#include "writers/numbered_strip_writer.h"

namespace {

// A soft round glow with a dark rim, bright enough at its centre to show both blends.
std::string GlowDisc() {
    // Pixels are appended row by row, 256 in all, in the order WriteBmp24 receives them together
    // with the 16 by 16 size.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Squared distance from the centre in half-pixel units, which keeps it an integer
            // although the centre lies between pixels 7 and 8. Pixel (7, 7) gives 1 + 1 = 2 and a
            // level of 255 - 510 / 225 = 253. Pixel (0, 7) gives 225 + 1 = 226, past the rim, so
            // its level is 0; without that cut-off the unsigned level would wrap.
            const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            const uint32_t level = d2 >= 225 ? 0 : uint32_t(255 - d2 * 255 / 225);
            // The low byte is full in the first three rows whatever the distance. The disc is
            // otherwise symmetric, so this band is what makes a vertically flipped or rotated quad
            // look different in a golden image.
            pixels.push_back(level << 16 | level << 8 | (y < 3 ? 255 : level));
        }
    return WriteBmp24(16, 16, pixels);
}

class GlowPrimGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only returns from that function; the macro makes this
        // one return too, before anything else is prepared.
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        // The sparks draw random numbers: the same sequence whatever ran before.
        SeedEffectRand(108);
        m_host.Register();
        // Facing the test's camera, which looks along +z: the quads stand in the screen plane.
        m_host.longitude = 0;
        m_host.latitude = 0;
        // Stored under the "texture\\" folder, while Launch asks the texture cache for the same
        // file without that prefix. Both files are put in place here, before a test body requests
        // them.
        PutData("texture\\effect\\glow_disc.bmp", GlowDisc());
        PutData("texture\\effect\\numbered_band.bmp", WriteNumberedStrip(512, 32));
    }

    // An owner effect at the position, living as long as the test.
    CQelEffect* Owner(Vector3d pos) {
        // Each effect has its own heap allocation, so the raw pointers handed out stay valid when
        // the vector grows.
        auto& owner = m_owners.emplace_back(std::make_unique<CQelEffect>());
        owner->m_pos = pos;
        owner->m_duration = 1 << 30;
        return owner.get();
    }
    CEffectPrim* Launch(int32_t id, CQelEffect* owner, const char* texture = "effect\\glow_disc.bmp") {
        CEffectPrim* prim = owner->LaunchPrim(id, 0, 0, 0);
        // Replaces whatever texture list the prim had after LaunchPrim with this single entry, so
        // the picture depends on the test's own images. A test that needs a second texture appends
        // it afterwards.
        prim->m_textures = {g_textureCache.GetTexture(texture)};
        prim->m_duration = 1000;
        return prim;
    }
    static PrimLayer& Layer(CEffectPrim* prim, int k, int16_t alpha, float radius) {
        // Returned by reference so that the tests can go on to set the fields particular to one
        // prim. The index is not checked against the layer list.
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.alpha = alpha;
        layer.radius = radius;
        return layer;
    }
    ::testing::AssertionResult DrawsLike(const std::string& golden) {
        // The order matters: the frame is cleared, the stage draws into it with the current view,
        // the renderer finishes it, and only then is the screen read back for the comparison.
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        m_stage.Draw(m_view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden("tests/effect/prim/golden/" + golden, ReadScreen(), kWidth,
                                              kHeight);
    }
    // Identity rotation followed by a translation along z, so the world origin lies straight ahead
    // at the given distance. A larger distance fits a wider scene: 900 for the panels, 300 for the
    // smaller groups.
    void ViewFrom(float distance) { m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, distance}}; }

    // The stage is built from the host, so the host has to be declared first. The owners come
    // after both and are therefore destroyed before them.
    testing_support::RecordingActorHost m_host;
    testing_support::EffectStage m_stage{m_host};
    std::vector<std::unique_ptr<CQelEffect>> m_owners;
    Matrix m_view;
};

}  // namespace

TEST_F(GlowPrimGolden, GlowQuadsAndRingStacks) {
    ViewFrom(300);
    CEffectPrim* flash = Launch(95, Owner({}));
    PrimLayer& twoBlues = Layer(flash, 0, 200, 9);
    twoBlues.scheme() = 18;
    // Chained assignment gives both corners the same point, placing this quad to the left of the
    // two bursts set up below at x 0 and 30.
    twoBlues.corners[0] = twoBlues.corners[2] = {-30, -18, 0};
    CEffectPrim* bursts = Launch(140, Owner({}));
    PrimLayer& wide = Layer(bursts, 0, 230, 9);
    wide.values[10] = 1;
    wide.angle2 = 30;
    wide.corners[0] = {0, -20, 0};
    PrimLayer& tall = Layer(bursts, 1, 160, 9);
    tall.values[10] = 2;
    tall.scheme() = 5;
    tall.corners[0] = {30, -18, 0};
    CEffectPrim* pulse = Launch(82, Owner({-30, 0, 0}));
    PrimLayer& spinning = Layer(pulse, 0, 0, 7);
    spinning.kind() = 10;
    spinning.scheme() = 2;
    spinning.angle2 = 20;
    spinning.corners[2].y = 16;
    for (const auto& [id, kind, x] : {std::tuple{68, 5, 0.0f}, std::tuple{147, 4, 30.0f}}) {
        CEffectPrim* stack = Launch(id, Owner({x, 58, 0}));
        PrimLayer& layer = Layer(stack, 0, 0, 2);
        layer.kind() = uint8_t(kind);
        layer.counter = -100;  // waiting: the rings keep their alphas
        // Ten distinct values, 20 for ring 1 up to 200 for ring 10, so a ring drawn with its
        // neighbour's value changes the image. Slot 0 is left as launched.
        for (int ring = 1; ring <= 10; ++ring) layer.values[ring] = 20.0f * float(ring);
    }
    m_stage.Run(1);
    EXPECT_TRUE(DrawsLike("glow_quads_and_ring_stacks.png"));
}

TEST_F(GlowPrimGolden, PanelsAndSquares) {
    ViewFrom(900);
    // All four prims share this owner at the origin, so they are kept apart by their layers'
    // corners and not by owner positions.
    CQelEffect* centre = Owner({});
    CEffectPrim* grid = Launch(72, centre);
    PrimLayer& cells = Layer(grid, 0, 40, 20);
    cells.bytes[10] = 2;
    CEffectPrim* framed = Launch(71, centre);
    Layer(framed, 0, 200, 12).flag() = 1;
    // Appended behind the glow disc, so this prim has two textures: the disc at index 0 and the
    // numbered band at index 1.
    framed->m_textures.push_back(g_textureCache.GetTexture("effect\\numbered_band.bmp"));
    CEffectPrim* hops = Launch(94, centre);
    for (int k = 0; k < 2; ++k) {
        PrimLayer& hop = Layer(hops, k, 150, 10);
        hop.corners[0].y = -75;
        // The two layers mirror each other, at x -110 for k = 0 and 110 for k = 1; the risers
        // below use the same columns.
        hop.corners[2].x = k ? 110.0f : -110.0f;
    }
    CEffectPrim* risers = Launch(96, centre);
    for (int k = 0; k < 2; ++k) {
        PrimLayer& riser = Layer(risers, k, 100, 10);
        // Gives the layers flags 2 and 3, so one picture covers both values.
        riser.flag() = uint8_t(2 + k);
        riser.corners[2] = {k ? 110.0f : -110.0f, 60, 0};
        riser.size = 4;
    }
    m_stage.Run(20);
    EXPECT_TRUE(DrawsLike("panels_and_squares.png"));
}

TEST_F(GlowPrimGolden, RibbonRings) {
    // The up vector points to negative y, so an eye at y -60 looks down on the rings from above
    // and from the front. The straight view of the other tests would not show them from this
    // angle.
    m_view.MakeLookAt({0, -60, -75}, {0, -2, 2}, {0, -1, 0});
    struct Ring {
        int32_t id;
        Vector3d at;
        int16_t arc, tilt;
        float width;
    };
    const Ring rings[] = {
        {73, {-10, 0, -6}, 360, 30, 4},
        {74, {10, 0, -6}, 270, 45, 0},
        {77, {-10, 0, 9}, 360, 0, 2},
        {91, {10, 0, 9}, 300, 60, 2},
    };
    for (const Ring& r : rings) {
        CEffectPrim* prim = Launch(r.id, Owner(r.at), "effect\\numbered_band.bmp");
        PrimLayer& layer = Layer(prim, 0, 160, 5);
        layer.angle2 = r.arc;
        layer.angle3 = r.tilt;
        layer.size = r.width;
        // Prim 74 is set up differently from the rest: it starts from 1 instead of -3, and its
        // slots 1 to 20 rise from 1.2 to 5 in steps of 0.2. The other rings keep those slots as
        // launched.
        layer.values[0] = r.id == 74 ? 1.0f : -3.0f;
        for (int d = 1; d <= 20; ++d)
            if (r.id == 74) layer.values[d] = 1 + float(d) / 5;
        prim->m_scale = 0;  // white strip cells, alpha blended
    }
    m_stage.Run(6);
    EXPECT_TRUE(DrawsLike("ribbon_rings.png"));
}

TEST_F(GlowPrimGolden, RingBurstSpiralColumnAndOrb) {
    ViewFrom(300);
    // The three owners stand at x -28, 0 and 30, which separates the prims in the one image.
    CEffectPrim* burst = Launch(131, Owner({-28, 36, 0}));
    PrimLayer& rings = Layer(burst, 0, 0, 3);
    rings.kind() = 2;
    CEffectPrim* column = Launch(136, Owner({}));
    PrimLayer& helix = Layer(column, 0, 0, 2);
    helix.corners[0] = {0, 32, 0};
    CEffectPrim* orb = Launch(171, Owner({30, 0, 0}));
    PrimLayer& core = Layer(orb, 0, 0, 6);
    core.values[7] = -10;
    core.values[6] = 90;
    // The longest run in these tests, still far below the duration of 1000 that Launch gives each
    // prim.
    m_stage.Run(24);
    EXPECT_TRUE(DrawsLike("ring_burst_spiral_column_and_orb.png"));
}

TEST_F(GlowPrimGolden, SparkBillboards) {
    ViewFrom(300);
    CEffectPrim* drift = Launch(111, Owner({-30, 10, 0}));
    for (int k = 0; k < 2; ++k) {
        PrimLayer& sparks = Layer(drift, k, 0, 3);
        sparks.size = 0.6f;
        sparks.values[15] = float(4 * k);
        for (int a = 0; a < 12; a += 2) {
            // Even slots hold 0, 80, 160 up to 400 for the first layer and the same plus 20 for
            // the second; the odd slots all hold 300. The offset keeps the two layers from
            // repeating each other.
            sparks.values[a] = float(40 * a + 20 * k);
            sparks.values[a + 1] = 300;
        }
        sparks.corners[2] = sparks.corners[0] = sparks.corners[3] = {float(12 * k), -6, 0};
    }
    CEffectPrim* burst = Launch(115, Owner({10, 10, 0}));
    PrimLayer& thrown = Layer(burst, 0, 0, 3);
    thrown.size = 1.5f;
    thrown.values[15] = 1;
    thrown.values[12] = thrown.values[13] = thrown.values[14] = 230;
    const float directions[] = {0, 60, 120, 20, 240, 45};
    // The six directions do not sit at an even spacing: the first four go to slots 0, 2, 4 and 6,
    // the last two to the adjacent slots 8 and 9. So 240 lands in slot 8 and 45 in slot 9.
    for (int i = 0; i < 6; ++i) thrown.values[i < 4 ? 2 * i : 8 + 2 * (i - 4)] = directions[i];
    CEffectPrim* arc = Launch(109, Owner({40, 30, 0}));
    Layer(arc, 0, 0, 4);
    // All sparks draw on the one sequence seeded in SetUp, so adding, removing or reordering prims
    // that use it can change the picture of the others and call for a new golden image.
    m_stage.Run(12);
    EXPECT_TRUE(DrawsLike("spark_billboards.png"));
}
