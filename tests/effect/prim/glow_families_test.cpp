// The glow orbs, rising motes, circling spawners, ice and twin blades, wandering orbs, falling sparks,
// flicker glow and standing plate: their steps on the effect stage and the quads their draws queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/player_status.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/scripts/effect_durations.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/bare_actor.h"
#include "support/effect_stage.h"
#include "support/kept_values.h"

using testing_support::BareActor;
using testing_support::EffectStage;

namespace {

constexpr int32_t kGlowOrb = 138, kIceBlades = 141, kOrbBursts = 145, kRisingMotes = 150, kSpawner = 151,
                  kTwinBlades = 154, kWanderOrbs = 155, kFlickerGlow = 156, kFallingSparks = 157,
                  kStandingPlate = 160, kWanderOrbsWide = 170;
// Serves as the account id of the local player and, in the spawner tests, as the id of the player
// actor.
constexpr uint32_t kOwnId = 7;

// A renderer without a device collects what the primitives queue, and Drawn reads its list back,
// so colours, blends and corners are checked without a screen. Tests write a layer's fields
// directly, run the stage and then look at the layer or at the queued triangles.
class GlowFamilies : public testing::Test {
protected:
    GlowFamilies() {
        BuildTrigTables();
        SeedEffectRand(112);
        m_renderer.SetScreenSize(640, 480);
        // Drawing code finds the renderer through this global. The destructor clears it again
        // because m_renderer goes away with the fixture.
        g_sceneRendererState.renderer = &m_renderer;
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isEffectOn) = 1;
        m_kept.Keep(g_clientContext.PlayerStatus().m_accountId) = kOwnId;
    }
    ~GlowFamilies() override { g_sceneRendererState.renderer = nullptr; }

    // A primitive whose first layers live, with a long life.
    CEffectPrim* Launch(int32_t id, int liveLayers = 1) {
        CEffectPrim* prim = m_stage.Launch(id);
        // Long enough that a layer ending during a test is the layer's own doing and not the
        // primitive's life running out.
        prim->m_duration = 100000;
        // One null texture is enough for tests that look at geometry and colour. Those that check
        // texture slots put in their own list.
        prim->m_textures = {nullptr};
        for (int k = 0; k < liveLayers; ++k) prim->m_layers[k].state = 1;
        return prim;
    }
    // Clears the lists first, so the result holds this one draw. The pointers refer to the
    // renderer's queue and are good until the next call; copy a vertex to compare it across draws.
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(m_view);
        return m_renderer.Queued(1);
    }
    // The screen x and y where the view puts a world point.
    std::pair<float, float> Screen(Vector3d p) const {
        float out[4];
        m_renderer.ProjectPoint(p, m_view, out);
        return {out[0], out[1]};
    }
    // Queued vertices are already in screen space, so the expected world point is projected the
    // same way before comparing. The tolerance is a hundredth of a pixel.
    void ExpectAt(const TLVertex& v, Vector3d world, const char* what) const {
        const auto [x, y] = Screen(world);
        EXPECT_NEAR(v.x, x, 1e-2f) << what;
        EXPECT_NEAR(v.y, y, 1e-2f) << what;
    }

    CSceneRenderer m_renderer{0, nullptr};
    // No rotation, with the world moved 120 along z so that the origin lies in front of the
    // camera.
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 120}};
    testing_support::RecordingActorHost m_host;
    // Takes a reference to m_host and therefore has to be declared after it.
    EffectStage m_stage{m_host};
    testing_support::KeptValues m_kept;
};

// The alpha is the top byte of the packed colour. Both helpers read vertex 0 and so stand for the
// whole triangle.
uint32_t AlphaOf(const RenderPrim* p) { return p->vertices[0].diffuse >> 24; }
uint32_t RgbOf(const RenderPrim* p) { return p->vertices[0].diffuse & 0xFFFFFF; }
Vector3d Plus3(Vector3d a, Vector3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

TEST_F(GlowFamilies, WithoutAGameNothingIsDrawnAndNothingBreaks) {
    for (const int32_t id : {kGlowOrb, kIceBlades, kOrbBursts, kRisingMotes, kSpawner, kTwinBlades,
                             kWanderOrbs, kFlickerGlow, kFallingSparks, kStandingPlate, kWanderOrbsWide}) {
        CEffectPrim* prim = Launch(id, 4);
        for (PrimLayer& layer : prim->m_layers) {
            // Visible values, so that an empty draw comes from the missing host and not from a
            // dark or sizeless layer.
            layer.alpha = 100;
            layer.radius = 2;
        }
        SetActorHostSource(nullptr);
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(prim->OnProcess()) << id;
        EXPECT_TRUE(Drawn(prim).empty()) << id;
        // Puts the host back before the next primitive is launched on the stage.
        m_host.Register();
    }
}

// --- Glow orbs ---

TEST_F(GlowFamilies, GlowOrbCirclesAtTheSpeedAndRadiusOfItsVariant) {
    const struct {
        int8_t flag;
        float orbitMark;
        // The angle after twelve steps tells the speed: 12 is a degree a step, 6 a half, 4 a third
        // and 3 a quarter. Flag 12 appears twice to show that the mark of 1 narrows the circle
        // from 7 to 5.5 and leaves the speed alone.
        float orbitAfter12, radius, wobble;
    } cases[] = {
        {0, 0, 12, 7, 1},     {11, 0, 6, 7, 0.5f}, {-3, 0, 6, 7, 0.5f},       {12, 0, 4, 7, 0.5f},
        {10, 0, 12, 7, 0.5f}, {13, 0, 3, 7, 0.5f}, {12, 1.0f, 4, 5.5f, 0.7f},
    };
    for (const auto& c : cases) {
        CEffectPrim* orb = Launch(kGlowOrb);
        PrimLayer& layer = orb->m_layers[0];
        layer.bytes[0] = uint8_t(c.flag);
        layer.values[10] = c.orbitMark;
        layer.values[7] = -15;
        m_stage.Run(12);
        EXPECT_EQ(layer.values[6], c.orbitAfter12) << int(c.flag);
        const Vector3d centre = layer.corners[0];
        const float across = std::hypot(centre.x, centre.z);
        // The centre wobbles about its circle, so the distance is checked within a band rather
        // than exactly.
        EXPECT_NEAR(across, c.radius, c.wobble * 1.5f) << int(c.flag);
        EXPECT_LE(std::abs(centre.y + 15), c.wobble) << int(c.flag);
        // Two a step over the twelve steps.
        EXPECT_EQ(layer.alpha, 24);
    }
}

TEST_F(GlowFamilies, GlowOrbColoursBlendsAndSlotsByVariant) {
    // Made-up addresses that are compared and not read.
    auto* first = reinterpret_cast<CTexture*>(uintptr_t{0x10});
    auto* second = reinterpret_cast<CTexture*>(uintptr_t{0x20});
    const struct {
        uint8_t flag;
        // Inner values belong to drawn[0] and outer ones to drawn[2], because each square takes
        // two triangles. Variant 10 alone in this table blends its core normally and takes the
        // second texture for the outer square.
        uint32_t innerRgb, innerBlend, outerRgb, outerBlend;
        CTexture* outerTexture;
    } cases[] = {
        {10, 0xFFFFFF, kBlendInvSrcAlpha, 0xFF1414, kBlendOne, second},
        {11, 0xC8C832, kBlendOne, 0xC8C832, kBlendOne, first},
        {0, 0x0000FF, kBlendOne, 0xFFFF00, kBlendOne, first},
    };
    for (const auto& c : cases) {
        CEffectPrim* orb = Launch(kGlowOrb);
        orb->m_textures = {first, second};
        orb->m_layers[0].bytes[0] = c.flag;
        orb->m_layers[0].radius = 1.5f;
        m_stage.Run(3);
        const auto drawn = Drawn(orb);
        ASSERT_EQ(drawn.size(), 4u) << int(c.flag);
        EXPECT_EQ(RgbOf(drawn[0]), c.innerRgb) << int(c.flag);
        EXPECT_EQ(drawn[0]->destBlend, c.innerBlend) << int(c.flag);
        EXPECT_EQ(drawn[0]->texture, first) << int(c.flag);
        EXPECT_EQ(RgbOf(drawn[2]), c.outerRgb) << int(c.flag);
        EXPECT_EQ(drawn[2]->destBlend, c.outerBlend) << int(c.flag);
        EXPECT_EQ(drawn[2]->texture, c.outerTexture) << int(c.flag);
        EXPECT_EQ(AlphaOf(drawn[0]), 6u);
    }
    // Off or at alpha 0 it draws nothing.
    CEffectPrim* off = Launch(kGlowOrb);
    // A state of 2 is not live, so even an alpha of 100 draws nothing.
    off->m_layers[0].state = 2;
    off->m_layers[0].alpha = 100;
    m_stage.Run(3);
    EXPECT_TRUE(Drawn(off).empty());
    // Not stepped at all, so its alpha is still 0.
    CEffectPrim* unlit = Launch(kGlowOrb);
    EXPECT_TRUE(Drawn(unlit).empty());
}

TEST_F(GlowFamilies, GlowOrbOuterSquareSwellsToThreeTimesAndSnapsBack) {
    m_host.latitude = 90;  // pitch and yaw 0: the squares lie as laid out
    const struct {
        int steps;
        // The swell follows a sine that moves 5 degrees a step. Step 17 is at 85 degrees, almost
        // three times the size; step 18 would reach 90 and starts over at 1, and step 36 is the
        // second such restart.
        float swell;  // of S
    } cases[] = {{17, 1 + 2 * SinDeg(85)}, {18, 1}, {9, 1 + 2 * SinDeg(45)}, {36, 1}};
    for (const auto& c : cases) {
        CEffectPrim* orb = Launch(kGlowOrb);
        PrimLayer& layer = orb->m_layers[0];
        layer.radius = 2;
        m_stage.Run(c.steps);
        // A separate small pulse, 5 % of the radius of 2, which is added to both squares alike.
        // Its phase is read from the layer, since the draw uses the same one.
        const float pulse = SinDeg(int(layer.depth())) * 2 * 0.05f;
        const int turned = 2 * c.steps % 360;
        const auto drawn = Drawn(orb);
        ASSERT_EQ(drawn.size(), 4u);
        const Vector3d centre = layer.corners[0];
        for (const auto& [triangle, size] : {std::pair{0, 2 + pulse}, std::pair{2, c.swell * 2 + pulse}})
            ExpectAt(drawn[size_t(triangle)]->vertices[0],
                     Plus3(centre, {size * CosDeg(turned), 0, size * SinDeg(turned)}),
                     triangle ? "outer corner" : "inner corner, turned 2 degrees a step");
        // Switches the layer off, so that this orb does not go on stepping beside the next case's.
        layer.state = 0;
    }
}

TEST_F(GlowFamilies, OrbWithBurstsRisesToAlpha200UncappedAndStaggersItsBursts) {
    const struct {
        // The orb gains 200 in all, whatever it was launched with: from 100 the field reaches 300.
        // The field is not capped, but the packed colour has one byte for alpha and shows 255.
        int16_t launched, after250;
        uint32_t drawn;
    } cases[] = {{0, 200, 200}, {100, 300, 255}};
    for (const auto& c : cases) {
        CEffectPrim* orb = Launch(kOrbBursts);
        orb->m_layers[0].alpha = c.launched;
        orb->m_layers[0].radius = 1;
        for (int k = 0; k < 4; ++k) {
            orb->m_layers[k].size = 3;
            // Negative counters hold the bursts back by 0, 20, 40 and 60 steps. After 30 steps
            // layer 0 has grown by 2 % thirty times and layer 1 ten times, while layers 2 and 3
            // still have their size of 3.
            orb->m_layers[k].counter = -20 * k;
            orb->m_layers[k].angle3 = 200;
        }
        m_stage.Run(30);
        // Layer k's burst starts growing on step 20 k + 1.
        EXPECT_NEAR(orb->m_layers[0].size, 3 * std::pow(1.02f, 30.0f), 1e-3f);
        EXPECT_NEAR(orb->m_layers[1].size, 3 * std::pow(1.02f, 10.0f), 1e-3f);
        EXPECT_EQ(orb->m_layers[2].size, 3);
        EXPECT_EQ(orb->m_layers[3].size, 3);
        m_stage.Run(220);
        EXPECT_EQ(orb->m_layers[0].alpha, c.after250);
        const auto drawn = Drawn(orb);
        // Two triangles to a square: 2 * 2 for the core and 4 * 2 for the bursts.
        ASSERT_EQ(drawn.size(), 12u) << "two core squares and four bursts";
        EXPECT_EQ(AlphaOf(drawn[0]), c.drawn) << "what a packed colour holds";
        EXPECT_EQ(RgbOf(drawn[0]), 0x442AFFu);
        EXPECT_EQ(RgbOf(drawn[2]), 0x9B9BFFu);
    }
}

TEST_F(GlowFamilies, BurstsRestartFadedAndSkipASquareOfNoSide) {
    CEffectPrim* orb = Launch(kOrbBursts);
    orb->m_layers[0].alpha = 50;
    for (PrimLayer& layer : orb->m_layers) {
        // Large and almost faded out, so that one step is enough for the restart at size 3 and
        // 200.
        layer.size = 6.5f;
        layer.angle3 = 3;
        layer.counter = 1;
    }
    // Still waiting, so this burst does not restart and its negative size reaches the draw's side
    // value.
    orb->m_layers[3].counter = -100;
    orb->m_layers[3].size = -1;
    m_stage.Run(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(orb->m_layers[k].size, 3) << k;
        EXPECT_EQ(orb->m_layers[k].angle3, 200) << k;
        // The new turn is random, so the test can check its range but not its value.
        EXPECT_GE(orb->m_layers[k].turn, 0) << k;
        EXPECT_LT(orb->m_layers[k].turn, 360) << k;
    }
    EXPECT_EQ(orb->m_layers[3].values[12], 0) << "a negative side becomes 0";
    // Twelve triangles less the two of the burst that has no side.
    EXPECT_EQ(Drawn(orb).size(), 10u) << "its burst is not drawn";
}

// --- Rising motes and circling spawners ---

TEST_F(GlowFamilies, RisingMotesDrawAtMostSixteenQuadsAndAreRebornBelow) {
    CEffectPrim* motes = Launch(kRisingMotes, 4);
    for (int k = 0; k < 4; ++k) {
        PrimLayer& layer = motes->m_layers[k];
        layer.angle3 = 10;
        layer.size = 0.05f;
        layer.radius = 0.5f;
        layer.angle2 = int16_t(90 * k);
        // The colour bytes are percentages, the same for all three channels.
        layer.bytes[10] = layer.bytes[11] = layer.bytes[12] = 99;
        // Staggers the sixteen motes in height, so they are not all reborn on the same step. Mote
        // 2 of layer 0 starts at -4 and is the one followed below.
        for (int m = 0; m < 4; ++m) layer.corners[m].y = -2.0f * float(m) - 0.5f * float(k);
    }
    size_t most = 0;
    int firstRebirth = 0;
    for (int step = 1; step <= 400; ++step) {
        const float before = motes->m_layers[0].corners[2].y;
        m_stage.Run(1);
        const float after = motes->m_layers[0].corners[2].y;
        // Rising makes y smaller, so a y that grows between two steps can only be the rebirth.
        if (after > before && !firstRebirth) {
            firstRebirth = step;
            // Reborn at the primitive's level or below it, with slack for one rise of 0.05 in the
            // same step.
            EXPECT_GE(after, -0.06f);
            EXPECT_LT(after, 30);
        }
        const auto drawn = Drawn(motes);
        most = std::max(most, drawn.size());
        for (const RenderPrim* p : drawn) EXPECT_EQ(RgbOf(p), 0xFEFEFEu) << "99 % is 254";
    }
    // Four layers of four motes, two triangles each. The equality shows that all sixteen were
    // drawn at once and that no step queued more.
    EXPECT_EQ(most, 32u);
    // From -4, past -8 at 0.05 a step.
    EXPECT_NEAR(firstRebirth, 81, 1);
}

TEST_F(GlowFamilies, MoteAlphaByHeightAboveThePrimitive) {
    const struct {
        float y;
        // Just above the primitive the alpha grows with height, 0.49 giving 49, then it holds at
        // 50 from 0.5 to 2 and is back to 0 at 8. A mote at alpha 0 is still queued as two
        // triangles, whereas one below the primitive is not queued at all.
        int alpha;  // -1: not drawn
    } cases[] = {{0, 0}, {-0.49f, 49}, {-0.5f, 50}, {-2, 50}, {-5, 35}, {-8, 0}, {0.1f, -1}};
    for (const auto& c : cases) {
        CEffectPrim* motes = Launch(kRisingMotes);
        PrimLayer& layer = motes->m_layers[0];
        // Moves all the motes below the primitive, where they are not drawn, so that the one
        // placed next is alone in the picture.
        for (Vector3d& mote : layer.corners) mote.y = 1;
        layer.corners[2].y = c.y;
        const auto drawn = Drawn(motes);
        if (c.alpha < 0) {
            EXPECT_TRUE(drawn.empty()) << c.y;
            continue;
        }
        ASSERT_EQ(drawn.size(), 2u) << c.y;
        EXPECT_EQ(AlphaOf(drawn[0]), uint32_t(c.alpha)) << c.y;
    }
}

TEST_F(GlowFamilies, BlueNarrowsTheBirthAreaOfTheFirstMote) {
    for (const uint8_t blue : {0, 40}) {
        // Births are random, so the test takes the widest of 200. For blue 40 the bound holds for
        // each birth; for blue 0 it is enough that some birth lands beyond 15, as the full 22 may
        // not come up.
        float widest = 0;
        for (int birth = 0; birth < 200; ++birth) {
            CEffectPrim* motes = Launch(kRisingMotes);
            PrimLayer& layer = motes->m_layers[0];
            layer.angle3 = 10;
            layer.bytes[12] = blue;
            // Already past -8, so the very first step makes the mote be born again.
            layer.corners[2].y = -8.5f;
            m_stage.Run(1);
            widest = std::max(widest, std::abs(layer.corners[2].x));
            motes->m_layers[0].state = 0;
        }
        if (blue)
            EXPECT_LE(widest, 12) << "-12 .. 12";
        else
            EXPECT_GT(widest, 15) << "-22 .. 22";
    }
}

namespace {

// A spawner whose one live layer circles at radius 3 and launches on the actor of the id.
class CirclingSpawner : public GlowFamilies {
protected:
    CirclingSpawner() {
        m_player.m_gid = kOwnId;
        // The player is reachable through the host but is left out of the actor list, so the own
        // id has to be resolved separately.
        m_host.player = &m_player;
        m_other.m_gid = kFarId;
        // 2^24 + 1 does not fit a float and rounds to 2^24. The decoy has that rounded id and
        // stands first in the list, so an id that passed through a float would pick the wrong
        // actor.
        m_decoy.m_gid = uint32_t(float(kFarId));
        m_host.actors = {&m_decoy, &m_other};
    }
    // Gives each of the first layers the same flag and a circle of radius 3. The target id belongs
    // to the primitive, so all its layers launch on one actor.
    CEffectPrim* LaunchSpawner(uint32_t actorId, uint8_t flag, int layers = 1) {
        CEffectPrim* spawner = Launch(kSpawner, layers);
        spawner->SetTargetId(actorId);
        for (int k = 0; k < layers; ++k) {
            spawner->m_layers[k].bytes[0] = flag;
            spawner->m_layers[k].radius = 1;
            spawner->m_layers[k].corners[1].x = 3;
        }
        return spawner;
    }
    // Effects are launched by the draw and not by the step, so a test has to call this before it
    // looks for one.
    void Draw(CEffectPrim* spawner) { spawner->Render(m_view); }

    // Above 2^24: as a float it would become the decoy's id.
    static constexpr uint32_t kFarId = (1u << 24) + 1;
    BareActor m_player, m_other, m_decoy;
};

}  // namespace

TEST_F(CirclingSpawner, LaunchesOnTheActorOfTheKeptIdWithThePoint) {
    const struct {
        const char* what;
        uint32_t id;
        int effectsOn;
        uint8_t flag;
        // Flag 0 launches 850, flags 1 and 2 launch 932. The last two rows cover the ways to get
        // nothing: an id that no actor has, and effects switched off.
        int32_t effectId;  // 0: none
        CGameActor* on;
    } cases[] = {
        {"own id: the player, not in the list", kOwnId, 1, 0, 850, &m_player},
        {"another actor's id above 2^24", kFarId, 1, 1, 932, &m_other},
        {"flag 2", kFarId, 1, 2, 932, &m_other},
        {"an actor not in the world", 5000, 1, 0, 0, nullptr},
        {"effects off", kOwnId, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        g_clientContext.GameOptionFlags().m_isEffectOn = c.effectsOn;
        m_host.effects.clear();
        CEffectPrim* spawner = LaunchSpawner(c.id, c.flag);
        m_stage.Run(5);
        Draw(spawner);
        if (!c.effectId) {
            EXPECT_TRUE(m_host.effects.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(m_host.effects.size(), 1u) << c.what;
        const auto& effect = *m_host.effects[0];
        EXPECT_EQ(effect.m_effectId, c.effectId) << c.what;
        EXPECT_EQ(effect.m_owner, c.on) << c.what;
        ASSERT_EQ(effect.m_messages.size(), 1u) << c.what;
        EXPECT_EQ(effect.m_messages[0].message, 14) << c.what;
        const Vector3d& point = spawner->m_layers[0].corners[2];
        // The point is compared exactly, because the launched effect is expected to receive the
        // layer's own numbers without rounding.
        EXPECT_EQ(effect.m_targetX, point.x) << c.what;
        EXPECT_EQ(effect.m_launchParam, -25) << c.what;
        EXPECT_EQ(effect.m_targetZ, point.z) << c.what;
        spawner->m_layers[0].state = 0;
    }
}

TEST_F(CirclingSpawner, FlagSetsTheWayRoundAndWhenTheIntensityFades) {
    const struct {
        uint8_t flag;
        // Six degrees a step: after five steps x is 3 * sin 30 = 1.5 and z is 3 * cos 30. Flag 1
        // goes the other way round, which changes the sign of x and not of z.
        float xAtStep5;  // radius 3, 30 degrees one way or the other
        // Flag 0 keeps its 200 through step 100, while flags 1 and 2 have lost 50 by then.
        float intensityAt100;
    } cases[] = {{0, 1.5f, 200}, {1, -1.5f, 150}, {2, 1.5f, 150}};
    for (const auto& c : cases) {
        CEffectPrim* spawner = LaunchSpawner(kOwnId, c.flag);
        m_stage.Run(5);
        EXPECT_NEAR(spawner->m_layers[0].corners[2].x, c.xAtStep5, 1e-3f) << int(c.flag);
        EXPECT_NEAR(spawner->m_layers[0].corners[2].z, 3 * CosDeg(30), 1e-3f) << int(c.flag);
        m_stage.Run(95);
        EXPECT_EQ(spawner->m_layers[0].values[13], c.intensityAt100) << int(c.flag);
        spawner->m_layers[0].state = 0;
    }
}

TEST_F(CirclingSpawner, StopsAtStep300OrOnceTheIntensityIsGone) {
    const struct {
        const char* what;
        int steps;
        // The starting intensity, which rises by 20 a step at first. From -200 it is at exactly 0
        // after ten steps, and nothing is launched at 0.
        float intensity;
        size_t launches;
    } cases[] = {
        {"step 299", 299, 0, 1},
        {"step 300", 300, 0, 0},
        {"faded to 0 in its first ten steps", 10, -200, 0},
    };
    for (const auto& c : cases) {
        m_host.effects.clear();
        CEffectPrim* spawner = LaunchSpawner(kOwnId, 0);
        spawner->m_layers[0].values[13] = c.intensity;
        m_stage.Run(c.steps);
        Draw(spawner);
        EXPECT_EQ(m_host.effects.size(), c.launches) << c.what;
        spawner->m_layers[0].state = 0;
    }
}

// One launch per live layer and drawn frame: the number of effects alive grows with the frame rate,
// bounded by the effects' own lives (100 ticks for 850 and 932).
TEST_F(CirclingSpawner, LaunchesPerTickFollowTheFramesDrawn) {
    for (const int framesPerTick : {1, 4}) {
        m_host.effects.clear();
        // The effects made by the host get the real life of effect 850, so that they run out
        // during the test.
        m_host.madeEffectDuration = EffectDuration(850);
        CEffectPrim* spawner = LaunchSpawner(kOwnId, 0, 2);
        size_t most = 0;
        // Longer than the 100 ticks an effect lives, so the number alive levels off, yet well
        // short of step 300, where the spawner stops.
        for (int tick = 0; tick < 150; ++tick) {
            const size_t before = m_host.effects.size();
            m_stage.Run(1);
            for (int frame = 0; frame < framesPerTick; ++frame) Draw(spawner);
            ASSERT_EQ(m_host.effects.size() - before, size_t(2 * framesPerTick)) << framesPerTick;
            // Measured before StepEffects, while the oldest effects still count: 2 layers * 100
            // ticks * the frames in each tick.
            most = std::max(most, m_host.effects.size());
            m_host.StepEffects();
        }
        EXPECT_EQ(most, size_t(200 * framesPerTick)) << framesPerTick;
        spawner->m_layers[0].state = spawner->m_layers[1].state = 0;
    }
}

// --- Ice blades and twin blades ---

TEST_F(GlowFamilies, IceBladesWaitGrowFadeAndDrawOnTopWithTheSlotGuard) {
    auto* first = reinterpret_cast<CTexture*>(uintptr_t{0x10});
    auto* last = reinterpret_cast<CTexture*>(uintptr_t{0x20});
    CEffectPrim* blades = Launch(kIceBlades, 2);
    blades->m_textures = {first, last};
    for (PrimLayer& layer : blades->m_layers) {
        layer.alpha = 255;
        layer.angle2 = 215;
        layer.radius = 20;
        // The list below has two textures, so slot 5 must fall back to the last one instead of
        // reading past the end.
        layer.bytes[0] = 5;  // past the array
    }
    // Holds the second blade back for 20 steps, so its first turn of 5 comes on step 21.
    blades->m_layers[1].counter = -20;
    m_stage.Run(20);
    EXPECT_EQ(blades->m_layers[0].turn, 100);
    EXPECT_EQ(blades->m_layers[1].turn, 0) << "waits 20 steps";
    m_stage.Run(1);
    // The first blade is fully grown at 100 after step 20, and the step after that takes the first
    // 2 off its alpha.
    EXPECT_EQ(blades->m_layers[0].alpha, 253);
    EXPECT_EQ(blades->m_layers[1].turn, 5);
    const auto drawn = Drawn(blades);
    ASSERT_EQ(drawn.size(), 4u);
    for (const RenderPrim* p : drawn) {
        EXPECT_EQ(p->texture, last) << "a slot past the array holds the last texture";
        // A depth next to zero puts the blades in front of the rest of the scene.
        EXPECT_EQ(p->vertices[0].z, 1e-9f) << "on top";
        EXPECT_EQ(RgbOf(p), 0x6464FFu);
    }
    // At 2 a step the remaining 253 is gone in 127 steps, so 200 leave plenty of time at alpha 0
    // to show that the layer stays live.
    m_stage.Run(200);
    EXPECT_EQ(blades->m_layers[0].alpha, 0);
    EXPECT_EQ(blades->m_layers[0].state, 1) << "faded, never ended";
    EXPECT_EQ(Drawn(blades).size(), 0u);
}

TEST_F(GlowFamilies, IceBladeReachesFromItsGrowthPointToItsFullLength) {
    m_host.latitude = 90;  // pitch and yaw 0: the blade lies flat as laid out
    CEffectPrim* blades = Launch(kIceBlades);
    PrimLayer& layer = blades->m_layers[0];
    layer.alpha = 255;
    layer.radius = 10;
    layer.corners[2].y = -30;
    // One step of waiting and ten of growth at 5 each make the turn of 50.
    layer.counter = -1;
    m_stage.Run(11);  // turn 50: g = 0
    const Vector3d centre = {0, -30, 0};
    const auto drawn = Drawn(blades);
    ASSERT_EQ(drawn.size(), 2u);
    // Laid out along x from the growth point 0 to the full length, which is the radius 10, and 5
    // to either side in z. Adding the centre lifts the corners to the layer's height.
    const Vector3d p0 = {0, 0, -5}, p1 = {0, 0, 5}, p2 = {10, 0, 5};
    ExpectAt(drawn[0]->vertices[0], Plus3(p0, centre), "P0 at g along the blade, half the width aside");
    ExpectAt(drawn[0]->vertices[1], Plus3(p1, centre), "P1");
    ExpectAt(drawn[0]->vertices[2], Plus3(p2, centre), "P2 at h");
}

TEST_F(GlowFamilies, TwinBladesFadeInHoldFadeOutAndEnd) {
    CEffectPrim* blades = Launch(kTwinBlades);
    PrimLayer& layer = blades->m_layers[0];
    const struct {
        int toStep;
        int16_t alpha;
        uint8_t state;
    } path[] = {{15, 195, 1}, {20, 195, 1}, {85, 0, 1}, {86, 0, 0}};
    int step = 0;
    for (const auto& at : path) {
        m_stage.Run(at.toStep - step);
        step = at.toStep;
        EXPECT_EQ(layer.alpha, at.alpha) << at.toStep;
        EXPECT_EQ(layer.state, at.state) << at.toStep;
    }
}

TEST_F(GlowFamilies, TwinBladesSpreadAboutTheirHeadingInTheColoursOfTheFlag) {
    const struct {
        uint8_t flag;
        uint32_t soft, bright;
    } cases[] = {{0, 0xFFFFFF, 0x1919FF}, {1, 0xFF59B6, 0xFF1919}, {2, 0xFFFFFF, 0xFFFFFF}};
    for (const auto& c : cases) {
        CEffectPrim* blades = Launch(kTwinBlades);
        PrimLayer& layer = blades->m_layers[0];
        layer.alpha = 200;
        layer.values[0] = 50;
        layer.size = 5;
        // The two blades open 25 degrees to each side of this heading: 10 - 25 is 345 after
        // wrapping, and 10 + 25 is 35.
        layer.angle3 = 10;
        layer.bytes[0] = c.flag;
        const auto drawn = Drawn(blades);
        // Two blades, each a soft quad followed by a bright one. So drawn[0] and drawn[2] belong
        // to the first blade and drawn[4] opens the second.
        ASSERT_EQ(drawn.size(), 8u) << int(c.flag);
        EXPECT_EQ(RgbOf(drawn[0]), c.soft) << int(c.flag);
        // The soft quad has a quarter of the layer's alpha of 200.
        EXPECT_EQ(AlphaOf(drawn[0]), 50u);
        EXPECT_EQ(drawn[0]->destBlend, kBlendInvSrcAlpha);
        EXPECT_EQ(RgbOf(drawn[2]), c.bright) << int(c.flag);
        EXPECT_EQ(AlphaOf(drawn[2]), 200u);
        EXPECT_EQ(drawn[2]->destBlend, kBlendOne);
        // The tips of the first blade at 345 degrees and of the second at 35, 6 units up.
        ExpectAt(drawn[0]->vertices[2], {50 * CosDeg(345), -6, 50 * SinDeg(345)}, "first tip");
        ExpectAt(drawn[4]->vertices[2], {50 * CosDeg(35), -6, 50 * SinDeg(35)}, "second tip");
        ExpectAt(drawn[0]->vertices[0], {0, -6, 0}, "from the centre");
        blades->m_layers[0].state = 0;
    }
}

// --- Wandering orbs and falling sparks ---

TEST_F(GlowFamilies, WanderingOrbsFadeInHoldAndEndWhenFaded) {
    const struct {
        int32_t id;
        int peakStep;
        float peak;
        int endStep;
    } cases[] = {{kWanderOrbs, 9, 225, 96}, {kWanderOrbsWide, 11, 255, 146}};
    for (const auto& c : cases) {
        CEffectPrim* orbs = Launch(c.id);
        PrimLayer& layer = orbs->m_layers[0];
        layer.size = 1;
        m_stage.Run(1);
        EXPECT_EQ(layer.values[12], 25) << c.id;
        m_stage.Run(c.peakStep - 1);
        EXPECT_EQ(layer.values[12], c.peak) << c.id;
        EXPECT_EQ(layer.values[13], c.peak) << c.id;
        // Leaves the count at one step before the end, so the checks on both sides pin the step on
        // which the layer goes off.
        m_stage.Run(c.endStep - c.peakStep - 1);
        EXPECT_EQ(layer.state, 1) << c.id;
        m_stage.Run(1);
        EXPECT_EQ(layer.state, 0) << c.id << " ends on step " << c.endStep;
        EXPECT_TRUE(Drawn(orbs).empty()) << c.id;
    }
}

TEST_F(GlowFamilies, WanderingOrbHeadingsApproachTheShortWayAndRedrawOnArrival) {
    const struct {
        float target, current;
        int steps;
        // Headings move 2 a step. From 5 toward 340 three steps give 3, 1 and -1, which wraps to
        // 359; thirteen steps give 5 - 26 = -21, that is 339, just past the target.
        float after;
        bool redrawn;
    } cases[] = {
        {5, 340, 1, 342, true},     // rule 3 arrives at once
        {340, 5, 3, 359, false},    // rule 2 runs down through 0 and wraps
        {340, 5, 13, 339, true},    // then arrives from above
        {100, 110, 2, 106, false},  // rule 1
    };
    for (const auto& c : cases) {
        CEffectPrim* orbs = Launch(kWanderOrbs);
        PrimLayer& layer = orbs->m_layers[0];
        layer.values[0] = 200;  // base heading: new targets lie within 45 degrees of it
        layer.values[1] = c.target;
        layer.values[2] = c.current;
        layer.values[3] = layer.values[4] = 180;
        m_stage.Run(c.steps);
        EXPECT_EQ(layer.values[2], c.after) << c.current << " to " << c.target;
        if (c.redrawn) {
            // An arrival draws a new target at random within 200 - 45 and 200 + 45. The old
            // targets 5 and 340 lie outside that range, so a target that was not redrawn is
            // caught.
            EXPECT_GE(layer.values[1], 155) << c.current << " to " << c.target;
            EXPECT_LE(layer.values[1], 245) << c.current << " to " << c.target;
        } else {
            EXPECT_EQ(layer.values[1], c.target) << c.current << " to " << c.target;
        }
        layer.state = 0;
    }
}

TEST_F(GlowFamilies, WanderingOrbsDrawACoreAndATintedGlowOnTop) {
    for (const uint8_t flag : {1, 3}) {
        CEffectPrim* orbs = Launch(kWanderOrbs);
        PrimLayer& layer = orbs->m_layers[0];
        layer.bytes[0] = flag;
        layer.radius = 2;
        layer.values[12] = 90;
        // The second orb's alpha, set negative to check that it is raised to 0 and not wrapped
        // into a bright value.
        layer.values[13] = -5;
        const auto drawn = Drawn(orbs);
        // Two orbs of a core and a glow each: triangles 0 and 2 are the first orb's core and glow,
        // and triangle 6 is the second orb's glow.
        ASSERT_EQ(drawn.size(), 8u);
        EXPECT_EQ(RgbOf(drawn[0]), 0xFFFFFFu);
        EXPECT_EQ(AlphaOf(drawn[0]), 30u) << "a third";
        EXPECT_EQ(RgbOf(drawn[2]), flag == 1 ? 0xFF3232u : 0x3232FFu);
        EXPECT_EQ(AlphaOf(drawn[2]), 90u);
        EXPECT_EQ(AlphaOf(drawn[6]), 0u) << "a negative alpha draws at 0";
        EXPECT_EQ(drawn[0]->vertices[0].z, 1e-9f);
        layer.state = 0;
    }
}

TEST_F(GlowFamilies, FallingSparksFallFadeOnTheGroundAndEnd) {
    CEffectPrim* sparks = Launch(kFallingSparks, 2);
    PrimLayer& falling = sparks->m_layers[0];
    falling.size = 3;
    falling.corners[0].y = -7;
    falling.values[0] = 10;
    // More than a full turn, so the step has to bring it back to 90, where the circle of radius 10
    // puts the spark at z = 10.
    falling.angle2 = 450;
    // Left at height 0, which is already the ground. Its alpha gains 25 and loses 15 in the same
    // step, so it climbs by 10: 90 after nine steps.
    PrimLayer& grounded = sparks->m_layers[1];
    m_stage.Run(1);
    EXPECT_EQ(falling.corners[0].y, -4);
    EXPECT_EQ(falling.alpha, 25);
    EXPECT_EQ(falling.angle2, 90);
    EXPECT_NEAR(falling.corners[0].z, 10, 1e-4f) << "placed on its circle";
    EXPECT_EQ(grounded.alpha, 10) << "fades while its alpha still rises";
    m_stage.Run(8);
    EXPECT_EQ(grounded.alpha, 90);
    // Long enough for the first spark to land as well and for both to fade out and end.
    m_stage.Run(100);
    EXPECT_EQ(falling.state, 0);
    EXPECT_EQ(grounded.state, 0);
    EXPECT_TRUE(Drawn(sparks).empty());
}

TEST_F(GlowFamilies, FallingSparkCoreByColourKindUnderARedHalo) {
    const struct {
        uint8_t flag;
        size_t triangles;
        // Flag 3 has no core, which leaves the two triangles of the halo. The halo is queued last,
        // so drawn.back() finds it in all four cases.
        uint32_t core;
    } cases[] = {{0, 4, 0xFFFFFF}, {1, 4, 0xFFA0A0}, {2, 4, 0xFF5A5A}, {3, 2, 0}};
    for (const auto& c : cases) {
        CEffectPrim* sparks = Launch(kFallingSparks);
        PrimLayer& layer = sparks->m_layers[0];
        layer.bytes[0] = c.flag;
        layer.alpha = 100;
        layer.radius = 2;
        const auto drawn = Drawn(sparks);
        ASSERT_EQ(drawn.size(), c.triangles) << int(c.flag);
        if (c.triangles == 4) {
            EXPECT_EQ(RgbOf(drawn[0]), c.core) << int(c.flag);
        }
        EXPECT_EQ(RgbOf(drawn.back()), 0xFF0101u) << int(c.flag);
        layer.state = 0;
    }
}

// --- Flicker glow and standing plate ---

TEST_F(GlowFamilies, FlickerGlowChangesItsOutlineEveryFrameAndHalvesItsSideCopies) {
    CEffectPrim* glow = Launch(kFlickerGlow);
    PrimLayer& layer = glow->m_layers[0];
    // The smallest visible alpha: half of it in whole numbers is 0, which tells the side copies
    // from the glow itself.
    layer.alpha = 1;
    layer.radius = 6;
    layer.angle2 = 45;
    m_stage.Run(1);
    const auto first = Drawn(glow);
    ASSERT_EQ(first.size(), 10u) << "the glow and four side copies";
    // A copy and not a pointer, because the draws below refill the queue.
    const TLVertex corner = first[0]->vertices[2];
    EXPECT_EQ(AlphaOf(first[0]), 1u);
    EXPECT_EQ(first[0]->destBlend, kBlendInvSrcAlpha);
    EXPECT_EQ(AlphaOf(first[2]), 0u);
    EXPECT_EQ(RgbOf(first[2]), 0xFFFFFFu);
    bool moved = false;
    // Tries up to four more frames, since a single new outline could happen to leave this corner
    // where it was.
    for (int frame = 0; frame < 4 && !moved; ++frame) moved = Drawn(glow)[0]->vertices[2].x != corner.x;
    EXPECT_TRUE(moved) << "no step ran, yet the outline moved";
    layer.bytes[1] = 1;
    EXPECT_EQ(RgbOf(Drawn(glow)[2]), 0x0505FFu) << "blue side copies";
}

TEST_F(GlowFamilies, FlickerGlowBobsAboveItsOwnerAndRestartsABadPhase) {
    m_stage.effect.m_pos = {10, -2, 4};
    CEffectPrim* glow = Launch(kFlickerGlow);
    PrimLayer& layer = glow->m_layers[0];
    // One step takes the phase to 90 degrees, the peak of the bob. The height is then the owner's
    // -2, less 6, plus the full 3 of the bob, while corner 2 keeps the -8 without it.
    layer.turn = 89;
    layer.alpha = 10;
    m_stage.Run(1);
    EXPECT_EQ(layer.corners[0].x, 10);
    EXPECT_FLOAT_EQ(layer.corners[0].y, -2 - 6 + 3);
    EXPECT_EQ(layer.corners[2].y, -8);
    // Outside a full circle. The draw itself puts it back to 0, without a step in between.
    layer.depth() = 400;
    Drawn(glow);
    EXPECT_EQ(layer.depth(), 0);
}

TEST_F(GlowFamilies, StandingPlateFadesInByKind) {
    const struct {
        uint8_t kind;
        // Kind 31 gains 8 a step, 160 at step 20 and 232 at step 29, and stays there. Kind 30 is
        // at its 60 by step 20 and gets no brighter.
        int16_t at20, at29, at60;
    } cases[] = {{31, 160, 232, 232}, {30, 60, 60, 60}};
    for (const auto& c : cases) {
        CEffectPrim* plate = Launch(kStandingPlate);
        plate->m_layers[0].bytes[4] = c.kind;
        m_stage.Run(20);
        EXPECT_EQ(plate->m_layers[0].alpha, c.at20) << int(c.kind);
        m_stage.Run(9);
        EXPECT_EQ(plate->m_layers[0].alpha, c.at29) << int(c.kind);
        m_stage.Run(31);
        EXPECT_EQ(plate->m_layers[0].alpha, c.at60) << int(c.kind);
        plate->m_layers[0].state = 0;
    }
}

TEST_F(GlowFamilies, StandingPlateQuadsByScheme) {
    const struct {
        int8_t scheme;
        // Two triangles to a quad, so scheme 20 draws four quads and scheme 21 one. The first and
        // last colours differ where the quads of a scheme are tinted separately. Schemes 2, 22 and
        // -1 are the neighbours of the known ones and draw nothing.
        size_t triangles;
        uint32_t firstRgb, lastRgb;
    } cases[] = {
        {0, 4, 0xFFFFFF, 0xFFFFFF},
        {3, 4, 0xFFFFFF, 0xFFFFFF},
        {19, 4, 0xCDFFCD, 0x69FF69},
        {20, 8, 0xFF0505, 0xFF9B9B},
        {21, 2, 0xE1FFE1, 0xE1FFE1},
        {2, 0, 0, 0},
        {22, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CEffectPrim* plate = Launch(kStandingPlate);
        PrimLayer& layer = plate->m_layers[0];
        layer.bytes[2] = uint8_t(c.scheme);
        layer.alpha = 100;
        layer.radius = 5;
        layer.angle2 = 135;
        const auto drawn = Drawn(plate);
        ASSERT_EQ(drawn.size(), c.triangles) << int(c.scheme);
        if (drawn.empty()) continue;
        EXPECT_EQ(RgbOf(drawn.front()), c.firstRgb) << int(c.scheme);
        EXPECT_EQ(RgbOf(drawn.back()), c.lastRgb) << int(c.scheme);
        layer.state = 0;
    }
}

TEST_F(GlowFamilies, StandingPlateCornersBySpacingWithTheFarEdgeOnTheFoot) {
    m_host.latitude = 90;  // pitch and yaw 0: the plate lies as laid out
    const struct {
        float spacing;
        // Corner angles run down from the heading of 135. Spacing 0 steps by 90 each time; spacing
        // 1 steps by 60, 120 and 60; spacing 2 by 130, 50 and 130. An unknown spacing such as 7
        // leaves all four corners at 135.
        int degrees[4];
    } cases[] = {{0, {135, 45, 315, 225}},
                 {1, {135, 75, 315, 255}},
                 {2, {135, 5, 315, 185}},
                 {7, {135, 135, 135, 135}}};
    for (const auto& c : cases) {
        CEffectPrim* plate = Launch(kStandingPlate);
        PrimLayer& layer = plate->m_layers[0];
        layer.alpha = 100;
        layer.radius = 5;
        layer.angle2 = 135;
        layer.values[10] = c.spacing;
        const auto drawn = Drawn(plate);
        ASSERT_EQ(drawn.size(), 4u);
        float farZ = -1e9f;
        // The plate is shifted so that its largest z falls on the foot at 0. With spacing 0 the
        // corners at 135 and 45 have z = 3.54 and move to 0, and the one at 315 moves from -3.54
        // to -7.07. All four corners are needed for this, even though the loop below compares
        // three.
        for (const int d : c.degrees) farZ = std::max(farZ, 5 * SinDeg(d));
        for (int k = 0; k < 3; ++k)
            ExpectAt(drawn[0]->vertices[k], {5 * CosDeg(c.degrees[k]), 0, 5 * SinDeg(c.degrees[k]) - farZ},
                     "corner");
        layer.state = 0;
    }
}
