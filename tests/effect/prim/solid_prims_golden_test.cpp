// The tube beam between two actors, the spinning cards, and the prisms, spikes, boxes and bands in
// one frame, drawn on the real display device and compared with their golden images.
#include <memory>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "support/bare_actor.h"
#include "support/effect_stage.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"
#include "writers/bmp_writer.h"

namespace {

// A soft square glow with a darker rim, so that additive quads show their edges.
std::string Glow() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // edge is the distance to the nearest border, 0 to 7. The level jumps from 0x50 on the
            // rim to 0x9C one pixel in and climbs to 0xE4 in the middle, so it fits one byte and
            // the three shifted copies do not overlap.
            const int edge = std::min(std::min(x, 15 - x), std::min(y, 15 - y));
            const uint32_t level = edge == 0 ? 0x50u : 0x90u + uint32_t(edge) * 0x0Cu;
            pixels.push_back(level << 16 | level << 8 | level);
        }
    return WriteBmp24(16, 16, pixels);
}

class SolidGolden : public SceneDisplayTest {
protected:
    void SetUp() override {
        // A failed ASSERT in the base SetUp returns from that function alone, so it is checked
        // again here before the host and the texture are touched.
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_host.Register();
        // The file must be in place before LaunchAt asks the cache for it. The cache is given the
        // path without the leading texture folder.
        PutData("texture\\effect\\soft_glow.bmp", Glow());
    }
    // Looks down at the scene's middle from far enough to hold all of it.
    void LookFrom(float distance) {
        // Up is negative y. A distance of 150 puts the eye at (0, -82.5, -150), so a larger
        // distance raises the eye as well as moving it back.
        m_view.MakeLookAt({0, -0.55f * distance, -distance}, {0, -8, 0}, {0, -1, 0});
    }

    // A primitive whose owner effect stands at where: the followers draw around it.
    CEffectPrim* LaunchAt(int32_t id, Vector3d where) {
        // One stage per launch gives each primitive its own owner position. The stages sit behind
        // unique_ptr, so their addresses hold when the vector grows.
        auto& stage = m_stages.emplace_back(std::make_unique<testing_support::EffectStage>(m_host));
        stage->effect.m_pos = where;
        CEffectPrim* prim = stage->Launch(id);
        prim->m_textures = {g_textureCache.GetTexture("effect\\soft_glow.bmp")};
        prim->m_duration = 1000;
        return prim;
    }
    static PrimLayer& Live(CEffectPrim* prim, int k, int16_t alpha) {
        PrimLayer& layer = prim->m_layers[k];
        layer.state = 1;
        layer.alpha = alpha;
        return layer;
    }
    // Every primitive steps once per tick, whichever stage launched it.
    void Run(int ticks) { m_stages.front()->Run(ticks); }
    ::testing::AssertionResult DrawsAsGolden(const std::string& name) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        // The first stage is asked to draw for the whole scene. At least one LaunchAt must come
        // before, because front() on an empty vector is undefined.
        m_stages.front()->Draw(m_view);
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden("tests/effect/prim/golden/" + name, ReadScreen(), kWidth,
                                              kHeight);
    }

    // Declared before m_stages so that the stages, which were built on this host, are destroyed
    // first.
    testing_support::RecordingActorHost m_host;
    std::vector<std::unique_ptr<testing_support::EffectStage>> m_stages;
    Matrix m_view;
};

}  // namespace

TEST_F(SolidGolden, TubeBeamBetweenTwoActors) {
    testing_support::BareActor target;
    // The beam finds its far end by id, so SetTargetId below must name this gid and the actor must
    // be in the host's list.
    target.m_gid = 21;
    target.m_pos = {25, 0, 12};
    m_host.actors = {&target};
    CEffectPrim* beam = LaunchAt(38, {-25, 0, -6});
    PrimLayer& layer = Live(beam, 0, 0);
    layer.size = 2;
    layer.values[4] = 2;
    beam->SetTargetId(21);
    Run(20);
    LookFrom(150);
    EXPECT_TRUE(DrawsAsGolden("tube_beam.png"));
}

TEST_F(SolidGolden, SpinningCards) {
    CEffectPrim* cards = LaunchAt(43, {});
    const uint8_t kinds[4] = {0, 2, 3, 6};
    // The cards share one corners[0], the point the camera aims at, and differ in kind and angles:
    // card 3 has kind 6, angle2 330, angle3 270 and turn 45.
    for (int k = 0; k < 4; ++k) {
        PrimLayer& layer = Live(cards, k, 0);
        layer.flag() = kinds[k];
        layer.angle2 = int16_t(k % 2 ? 330 : 10);
        layer.angle3 = int16_t(90 * k);
        layer.values[0] = 0.5f;
        layer.values[1] = 4;
        layer.values[2] = float(20 * k);
        layer.turn = int16_t(15 * k);
        layer.radius = 4;
        layer.corners[0] = {0, -8, 0};
    }
    Run(8);
    LookFrom(70);
    EXPECT_TRUE(DrawsAsGolden("spinning_cards.png"));
}

TEST_F(SolidGolden, PrismsSpikesBoxesAndBands) {
    // The shapes stand in three rows at z 20, 0 and -20, with x from -30 to 30, so that they keep
    // apart in one picture. Some are placed by their owner's position; others leave the owner at
    // the origin and carry the place in corners or m_offset. A new shape needs a free spot.
    PrimLayer& box = Live(LaunchAt(64, {-30, 0, 20}), 0, 200);
    box.angle = 500;
    box.size = 40;
    box.turn = 30;
    box.values[0] = 5;
    box.values[1] = 3;

    CEffectPrim* penta = LaunchAt(66, {});
    PrimLayer& band = Live(penta, 0, 150);
    band.flag() = 5;
    band.size = 6;
    band.corners[1] = {-10, 0, 20};
    band.corners[3] = {-10, -12, 20};
    PrimLayer& blue = Live(penta, 1, 150);
    blue.flag() = 13;
    blue.values[0] = 4;
    blue.turn = 36;
    blue.corners[1] = {-10, -12, 20};
    blue.corners[3] = {-10, -20, 20};

    PrimLayer& tube = Live(LaunchAt(69, {}), 0, 100);
    tube.size = 1.5f;
    tube.values[4] = 3;
    tube.radius = 25;
    tube.corners[0] = {5, -6, 20};
    tube.corners[1] = {0, -6, 0};

    CEffectPrim* spikes = LaunchAt(75, {-30, 0, 0});
    for (int k = 0; k < 4; ++k) Live(spikes, k, 100).turn = int16_t(90 * k);

    CEffectPrim* squares = LaunchAt(78, {-10, 0, 0});
    for (int k = 0; k < 2; ++k) {
        PrimLayer& square = Live(squares, k, 100);
        square.size = 4;
        square.radius = 1.5f;
        square.angle3 = 24;
        square.corners[0] = {float(6 * k), float(-30 + 5 * k), float(3 * k)};
        square.values[0] = 255, square.values[1] = 180, square.values[2] = 60;
    }

    CEffectPrim* needles = LaunchAt(81, {10, 0, 0});
    for (int k = 0; k < 4; ++k) {
        PrimLayer& needle = Live(needles, k, 200);
        needle.radius = 6;
        needle.size = 10;
        needle.turn = int16_t(90 * k);
        needle.angle3 = 300;
        needle.values[0] = 120, needle.values[1] = 255, needle.values[2] = 160;
    }

    PrimLayer& diamond = Live(LaunchAt(98, {}), 0, 0);
    diamond.radius = 5;
    diamond.corners[0] = {30, -10, 0};

    PrimLayer& spinBox = Live(LaunchAt(114, {-30, 0, -20}), 0, 100);
    spinBox.radius = 8;
    spinBox.turn = 20;
    spinBox.flag() = 120;

    CEffectPrim* blades = LaunchAt(132, {-10, 0, -20});
    PrimLayer& yellow = Live(blades, 0, 200);
    yellow.size = 10;
    yellow.turn = 30;
    yellow.values[4] = 10;
    yellow.values[5] = 4;
    PrimLayer& plain = Live(blades, 1, 200);
    plain.size = 10;
    plain.turn = 120;
    plain.values[3] = 7;
    plain.values[4] = 10;
    plain.values[5] = 9;

    CEffectPrim* crescent = LaunchAt(121, {});
    crescent->m_offset = {10, 0, -20};
    PrimLayer& arc = Live(crescent, 0, 150);
    // The arc enters at counter 60, so the picture shows a later moment of it than twelve ticks
    // from 0 would.
    arc.counter = 60;
    arc.size = 6;
    arc.radius = 8;
    arc.angle2 = 240;
    arc.angle3 = 40;

    PrimLayer& funnel = Live(LaunchAt(129, {}), 0, 120);
    funnel.values[0] = 3;
    funnel.corners[1] = {30, 0, -20};
    funnel.corners[3] = {30, -25, -20};

    // The layers are set before these ticks, so the values above are starting points, and another
    // tick count calls for another golden image.
    Run(12);
    LookFrom(240);
    EXPECT_TRUE(DrawsAsGolden("prisms_spikes_boxes_bands.png"));
}
