// Bands to a linked actor found exactly by its id, prison walls held by the effect's life, slash arcs
// on their frame, and the shake and spikes of effect 522.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "context/actor_id_param.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/link_wall_scripts.h"
#include "script_steps.h"
#include "support/bare_actor.h"

using clip_scripts_testing::ScriptSteps;

namespace {

// The constructor stores this as the account id, so a link launched at 7 must resolve to the
// host's player. No actor in the list is given it, which keeps this case apart from the list
// lookup.
constexpr uint32_t kLinkPlayerId = 7;
// One above 2^24: as a float number it would round to its neighbour below.
constexpr uint32_t kLinkHighId = (1u << 24) + 1;

class LinkWallScripts : public ScriptSteps {
protected:
    LinkWallScripts() {
        m_kept.Keep(g_clientContext.PlayerStatus().m_accountId) = kLinkPlayerId;
        m_world.owner.m_pos = {10, -2, 20};
        m_player.m_pos = {-30, 0, 5};
        // Holds 16777216, the value that 16777217 becomes once it passes through a float. A lookup
        // that lost the last bit would end the band here at x 100 instead of at m_far's x 40.
        m_near.m_gid = kLinkHighId - 1;
        m_near.m_pos = {100, 0, 0};
        m_far.m_gid = kLinkHighId;
        m_far.m_pos = {40, -1, -60};
        m_world.host.player = &m_player;
        m_world.host.actors = {&m_near, &m_far};
    }
    ~LinkWallScripts() override {
        // The actors are members of this class and are destroyed before the base's m_world, so the
        // host must let go of their addresses first.
        m_world.host.player = nullptr;
        m_world.host.actors.clear();
    }

    CQelEffect* Link(uint32_t id) {
        CQelEffect* effect = m_world.Launch(232, 5);
        // Must be set before the effect's first tick, which is when the band is launched and looks
        // for its actor.
        effect->m_launchParam = ActorIdAsLaunchParam(id);
        return effect;
    }

    testing_support::BareActor m_player, m_near, m_far;
};

TEST_F(LinkWallScripts, TheBandReachesTheActorOfTheIdOrStaysDark) {
    // A null linked actor means the band is still launched but stays dark. uint32_t(-5) is
    // 4294967291, so the negative case also checks that a huge unsigned id finds nobody.
    const struct {
        const char* what;
        uint32_t id;
        const CGameActor* linked;
    } cases[] = {
        {"no id", 0, nullptr},
        {"a negative id", uint32_t(-5), nullptr},
        {"the player's own id", kLinkPlayerId, &m_player},
        {"an id above 2^24", kLinkHighId, &m_far},
        {"an id of no actor", 12345, nullptr},
    };
    for (const auto& c : cases) {
        CQelEffect* effect = Link(c.id);
        ASSERT_TRUE(effect->OnProcess()) << c.what;
        ASSERT_EQ(effect->m_prims.size(), 1u) << c.what;
        CEffectPrim* band = effect->m_prims[0];
        // Layer 0 alone carries the band: corner 1 is its end at the owner and corner 3 its end at
        // the linked actor, with state 1 for a lit band and 0 for a dark one.
        const PrimLayer& layer = band->m_layers[0];
        EXPECT_EQ(band->m_primId, 38);
        EXPECT_EQ(layer.corners[1].x, 10) << c.what;
        EXPECT_EQ(layer.state, c.linked ? 1 : 0) << c.what;
        for (int k = 1; k < kPrimLayerCount; ++k) EXPECT_EQ(band->m_layers[k].state, 0) << c.what;
        if (c.linked) {
            EXPECT_EQ(layer.corners[3].x, c.linked->m_pos.x) << c.what;
            EXPECT_EQ(layer.corners[3].z, c.linked->m_pos.z) << c.what;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(LinkWallScripts, TheBandKeepsFollowingTheExactActorAboveWhatAFloatHolds) {
    CQelEffect* effect = Link(kLinkHighId);
    m_world.Pass();
    // The actor moves between two ticks, so the end at x -70 and z 90 shows that the band reads
    // the position again and does not keep the one found at launch.
    m_far.m_pos = {-70, 0, 90};
    m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].corners[3].x, -70);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].corners[3].z, 90);
}

TEST_F(LinkWallScripts, ABandToAMissingActorLivesForTheEffectsDuration) {
    CQelEffect* effect = Link(12345);
    m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 1u);
    const CEffectPrim* band = effect->m_prims[0];
    // Four passes in all stay inside the duration of 5 given in Link, so a band whose actor was
    // not found must neither be removed early nor end the effect.
    for (int pass = 1; pass < 4; ++pass) m_world.Pass();
    EXPECT_TRUE(m_world.Alive(effect));
    EXPECT_TRUE(m_world.Alive(band));
    EXPECT_EQ(band->m_layers[0].state, 0);
}

TEST_F(LinkWallScripts, TheThreeBandsDifferInLookOnly) {
    const struct {
        int which;
        const char* texture;
        int16_t alpha;
        float width, mode;
    } cases[] = {{0, "effect\\cloud11.tga", 45, 0.4f, 0},
                 {2, "effect\\cloud11.tga", 45, 0.4f, 4},
                 {3, "effect\\alpha_center.tga", 0, 0.2f, 2},
                 {4, "effect\\alpha_center.tga", 0, 0.7f, 3}};
    for (const auto& c : cases) {
        CQelEffect* effect = Link(kLinkHighId);
        if (c.which <= 2)
            LaunchActorLink(*effect, int8_t(c.which));
        else if (c.which == 3)
            LaunchThinActorLink(*effect);
        else
            LaunchWideActorLink(*effect);
        const PrimLayer& layer = effect->m_prims[0]->m_layers[0];
        EXPECT_EQ(layer.alpha, c.alpha) << c.which;
        EXPECT_EQ(layer.size, c.width) << c.which;
        EXPECT_EQ(layer.values[4], c.mode) << c.which;
        EXPECT_EQ(effect->m_prims[0]->m_renderFlags, 5);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(LinkWallScripts, PrisonWallsHoldForTheEffectsLifeInTheMiddleKinds) {
    // Kinds 10 and 11 derive their hold from the duration: 500 gives 500 - 90 = 410, while 40000
    // gives 30000 and not 39910, which an int16_t could not hold. A kind ending in 1 has wall
    // radius 20 instead of 30 and a band speed 1.5 times that of its partner, as 79.8 against
    // 53.2.
    const struct {
        int8_t kind;
        int32_t duration;
        int16_t wallHold, bandHold;
        float wallRadius, bandSpeed1;
    } cases[] = {
        {0, 29999, 2415, 2415, 30, 53.2f},    {1, 29999, 2385, 2415, 20, 79.8f},
        {10, 40000, 30000, 30000, 30, 30.2f}, {10, 500, 410, 410, 30, 30.2f},
        {11, 500, 410, 410, 20, 45.3f},       {20, 2999, 2170, 2170, 30, 30.2f},
        {21, 2999, 2140, 2170, 20, 45.3f},
    };
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(374, c.duration);
        LaunchPrisonColumns(*effect, "effect\\alpha_down.tga", c.kind);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_primId, 90);
        // Layers 0 and 1 are the walls and the rest the bands, hence the two holds: for kind 1 the
        // walls hold 2385 and the bands 2415.
        for (int k = 0; k < kPrimLayerCount; ++k) {
            EXPECT_EQ(prim->m_layers[k].state, 1);
            EXPECT_EQ(prim->m_layers[k].angle, k < 2 ? c.wallHold : c.bandHold) << int(c.kind) << " " << k;
            EXPECT_EQ(prim->m_layers[k].values[4], c.kind);
        }
        EXPECT_EQ(prim->m_layers[0].size, c.wallRadius) << int(c.kind);
        EXPECT_FLOAT_EQ(prim->m_layers[3].radius, c.bandSpeed1) << int(c.kind);
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(LinkWallScripts, SlashArcsWaitForFrameFortyAndFaceTheTarget) {
    CQelEffect* effect = m_world.Launch(303, 300);
    effect->m_targetX = 10;
    effect->m_targetZ = 120;
    // Steps m_frame by hand through 0 to 39 and leaves it at 40, so the two calls after the empty
    // check run on the launching frame.
    for (effect->m_frame = 0; effect->m_frame < 40; ++effect->m_frame) LaunchSlashArcs(*effect, 1);
    EXPECT_TRUE(effect->m_prims.empty());
    LaunchSlashArcs(*effect, 0);
    LaunchSlashArcs(*effect, 1);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    int16_t heading = 0;
    // The owner stands at x 10, z 20 and the target at x 10, z 120, so the vector to face is (0,
    // 100).
    AngleFromVector(0, 100, &heading);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        EXPECT_FLOAT_EQ(effect->m_prims[0]->m_layers[k].values[0], -15 - 2.5f * float(k));
        EXPECT_FLOAT_EQ(effect->m_prims[1]->m_layers[k].values[0], 15 + 2.5f * float(k));
        EXPECT_EQ(effect->m_prims[1]->m_layers[k].angle3, heading);
    }
    EXPECT_EQ(effect->m_prims[0]->m_renderFlags, 0x201);
}

TEST_F(LinkWallScripts, EarthAndIceSpikesShakeTheViewOnceAndLaunchFour) {
    CQelEffect* effect = m_world.Launch(522);
    // The log reads as frame, colon, primitive id and count: four of primitive 117 on frame 0 and
    // nothing on the five frames after it.
    EXPECT_EQ(LaunchLog(effect, 6), "0:117*4");
    ASSERT_EQ(m_world.host.modeMessages.size(), 2u);
    EXPECT_EQ(m_world.host.modeMessages[0].message, 122);
    EXPECT_EQ(m_world.host.modeMessages[0].args[0], 1);
    EXPECT_EQ(m_world.host.modeMessages[1].message, 135);
    for (int i = 0; i < 4; ++i) {
        const CEffectPrim* spike = effect->m_prims[i];
        EXPECT_EQ(spike->m_fadeOutFrame, effect->m_duration - 10);
        EXPECT_EQ(spike->m_renderFlags, 1);
        ASSERT_EQ(spike->m_textures.size(), 1u);
    }
}

TEST_F(LinkWallScripts, LineStreaksComeFromTheirSideTowardsTheTarget) {
    // The last digit picks the side and the tens digit is kept in bytes[0]: kind 21 starts on the
    // positive side, 15 to 25 out, with bytes[0] / 10 equal to 2.
    for (int16_t kind : {0, 1, 10, 11, 20, 21}) {
        CQelEffect* effect = m_world.Launch(439, 300);
        LaunchLineStreaks(*effect, kind);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        for (const PrimLayer& streak : effect->m_prims[0]->m_layers) {
            EXPECT_EQ(streak.state, 1);
            EXPECT_EQ(kind % 10 == 1, streak.values[0] > 0) << kind;
            EXPECT_GE(std::abs(streak.values[0]), 15) << kind;
            EXPECT_LE(std::abs(streak.values[0]), 25) << kind;
            EXPECT_EQ(streak.bytes[0] / 10, kind / 10) << kind;
        }
        m_world.host.DeleteOwnedObject(effect);
    }
}

}  // namespace
