// Casting circles: the primitive and ring layers each begin-spell and ground-ring id launches, how
// long the effect then lasts, whether it follows its owner, and the cloaking of the same family.
#include <gtest/gtest.h>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"

using clip_scripts_testing::ClipWorld;

namespace {

class CastingCircle : public ClipWorld {
protected:
    // Passes until the effect ends; how many it lived.
    int RunToEnd(CQelEffect* effect) {
        // Counts only the passes made here, the one that ends the effect included. Callers add the
        // frames they ran before, as the + 1 and + 2 below do.
        int passes = 0;
        // The cap turns an effect that never ends into a wrong count instead of a hang.
        while (m_world.Alive(effect) && passes < 20000) {
            m_world.Pass();
            ++passes;
        }
        return passes;
    }
};

}  // namespace

TEST_F(CastingCircle, EachIdLaunchesItsRingsAndLastsItsFrames) {
    struct Case {
        int32_t id;
        int32_t primId;
        size_t prims;
        float scale;
        // Checked twice: as the duration of each primitive and as the frames the effect itself
        // stays alive.
        int32_t lasts;
        bool staggered;  // casting rings only
        bool sounds;
    } cases[] = {
        {12, 30, 2, 8, 56, true, true},     {54, 23, 1, 2, 70, false, true},
        {55, 23, 1, 1, 70, false, true},    {56, 25, 1, 0, 70, false, true},
        {57, 23, 1, 0, 70, false, true},    {58, 30, 2, 5, 56, true, true},
        {59, 25, 1, 0, 70, false, true},    {172, 23, 1, 3, 100, false, false},
        {179, 23, 1, 3, 100, false, false},
    };
    for (const Case& c : cases) {
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(c.id);
        // Frame 0 is run directly, so that the new primitives can be examined before the world
        // makes its first pass.
        ASSERT_TRUE(effect->OnProcess()) << c.id;
        EXPECT_EQ(Heard().size(), c.sounds ? 1u : 0u) << c.id;
        ASSERT_EQ(effect->m_prims.size(), c.prims) << c.id;
        for (size_t p = 0; p < c.prims; ++p) {
            const CEffectPrim* prim = effect->m_prims[p];
            EXPECT_EQ(prim->m_primId, c.primId) << c.id;
            EXPECT_EQ(prim->m_scale, c.scale) << c.id;
            EXPECT_EQ(prim->m_renderFlags, 5) << c.id;
            EXPECT_EQ(prim->m_duration, c.lasts) << c.id;
            ASSERT_EQ(prim->m_textures.size(), 1u) << c.id;
            if (!c.staggered) continue;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(prim->m_layers[i].alpha, 0) << c.id;
                // The counters 0, -5, -10, -15 bring the rings in five frames apart, each from
                // alpha 0.
                EXPECT_EQ(prim->m_layers[i].counter, -5 * i) << c.id;
            }
        }
        // The direct call above was the first frame, so a life of 56 leaves 55 passes to count.
        EXPECT_EQ(RunToEnd(effect) + 1, c.lasts) << c.id;
    }
}

TEST_F(CastingCircle, RingLayersOfTheTwoLaunchers) {
    // A duration of 100 is above the 60 frame limit, so the casting rings below start without a
    // stagger.
    CQelEffect* effect = m_world.Launch(16, 100);
    effect->LaunchMagicCircle("effect\\pebble_ring.tga", 2);
    effect->LaunchCastingCircle(30, "effect\\pebble_ring.tga", 22);
    effect->LaunchCastingCircle(30, "effect\\pebble_ring.tga", 2);
    ASSERT_EQ(effect->m_prims.size(), 3u);
    const PrimLayer* magic = effect->m_prims[0]->m_layers;
    // The first three magic rings are a set of like arcs; the fourth stands apart with a full 360
    // span, a lower alpha and a radius of 250.
    const int16_t magicAlpha[] = {180, 180, 180, 70}, span[] = {315, 315, 315, 360},
                  tilt[] = {70, 57, 45, 89};
    const float radius[] = {25, 22, 19, 250}, speed[] = {4.5f, 5, 5.5f, 4};
    const int16_t magicTurn[] = {0, 90, 180, 0};
    // A cast longer than 60 frames shows its four rings at once, alphas a phase apart.
    const int16_t castAlpha[] = {165, 120, 75, 30}, turn[] = {180, 270, 0, 90};
    // Kind 22 starts ten units further in than kind 2, and both lose one unit a ring: 15 to 12
    // against 25 to 22.
    const float kind22[] = {15, 14, 13, 12}, kind2[] = {25, 24, 23, 22};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(magic[i].state, 1);
        EXPECT_EQ(magic[i].alpha, magicAlpha[i]);
        EXPECT_EQ(magic[i].angle2, span[i]);
        EXPECT_EQ(magic[i].size, radius[i]);
        EXPECT_EQ(magic[i].turn, magicTurn[i]);
        EXPECT_EQ(magic[i].angle3, tilt[i]);
        // The layer's field names mislead here: size holds the ring's radius, while radius holds
        // its speed.
        EXPECT_EQ(magic[i].radius, speed[i]);
        for (size_t p : {1u, 2u}) {
            const PrimLayer& cast = effect->m_prims[p]->m_layers[i];
            // The first argument is the phase: 30 plus 135, 90, 45 and 0 gives 165, 120, 75 and
            // 30.
            EXPECT_EQ(cast.alpha, castAlpha[i]);
            EXPECT_EQ(cast.counter, 0);
            EXPECT_EQ(cast.turn, turn[i]);
            EXPECT_EQ(cast.angle2, 360);
            EXPECT_EQ(cast.size, p == 1 ? kind22[i] : kind2[i]);
        }
    }
    // The layer's angle field keeps the kind passed to the launcher.
    EXPECT_EQ(effect->m_prims[1]->m_layers[0].angle, 22);
    EXPECT_EQ(effect->m_prims[1]->m_scale, 5);

    // On any frame but 0 the casting launcher only takes the owner's place.
    effect->m_frame = 3;
    // The owner is moved first, so a match can only come from the call that follows.
    m_world.owner.m_pos = {7, 0, 9};
    effect->LaunchCastingCircle(0, "effect\\pebble_ring.tga", 1);
    EXPECT_EQ(effect->m_prims.size(), 3u);
    EXPECT_EQ(effect->m_pos.x, 7);
    EXPECT_EQ(effect->m_pos.z, 9);
}

TEST_F(CastingCircle, BeginSpellCirclesFollowGroundRingsStayAndCloakingFadesTheOwner) {
    CQelEffect* follows = m_world.Launch(54);
    CQelEffect* stays = m_world.Launch(175);
    CQelEffect* cloak = m_world.Launch(120);
    m_world.Pass();
    // The move falls between two passes: the effect that follows takes the new x on the second
    // pass, the one that stays keeps 0.
    m_world.owner.m_pos = {12, 0, -4};
    m_world.Pass();
    EXPECT_EQ(follows->m_pos.x, 12);
    EXPECT_EQ(stays->m_pos.x, 0);
    // The cloak lowers the owner's alpha, the top byte, to 50 and leaves its colour white.
    EXPECT_EQ(m_world.owner.m_color >> 24, 50u);
    EXPECT_EQ(m_world.owner.m_color & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"effect\\EF_BeginSpell.wav", "effect\\shivman_cloaking.wav"}));
    // Two passes were made above before the count starts, so the cloak lives 250 in all.
    EXPECT_EQ(RunToEnd(cloak) + 2, 250);
}
