// The target trail, sprite and cue scripts: trail counts and their start points, the facing sprite's
// quadrants with and without a turned camera, the ivy strike at no distance, the standing sprites and
// the random chat line that only the player's own effect may ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/target_trail_scripts.h"
#include "math/trig_tables.h"
#include "script_run_fixture.h"
#include "support/bare_actor.h"

namespace {

using Step = std::function<void(CQelEffect&)>;

// Runs the target scripts on launched effects and checks the primitives, layers, sounds and
// messages they leave behind. A test launches an effect, fills in its target fields, which the
// scripts read when they launch, and then runs either a launch function through Steps or the id's
// own row through RunScript. Tests of exact positions first set s_nextRand to 0, so that the draws
// count 0, 1, 2 and the expected values can be written as formulas. LiveLayers counts trails,
// since one primitive carries several of them in its layers.
class TargetTrails : public script_run_testing::ScriptRun {
protected:
    // RunSteps wants a callable without arguments, while a launch function takes the effect; the
    // lambda joins the two. It captures by reference, so it must not be kept beyond this call.
    Run Steps(CQelEffect* effect, int frames, const Step& step) {
        return RunSteps(effect, frames, [&] { step(*effect); });
    }
    // Adds up the layers in state 1 over every primitive of the effect, so layers that were never
    // started do not count.
    static int LiveLayers(const CQelEffect& effect) {
        int n = 0;
        for (const CEffectPrim* prim : effect.m_prims)
            for (const PrimLayer& layer : prim->m_layers) n += layer.state == 1;
        return n;
    }
};

}  // namespace

TEST_F(TargetTrails, TrailsRunOnTheirFirstFramesOnly) {
    // Each launched primitive holds four trails: 329 launches on 2 frames for 8 trails, 388 on 4
    // for 16 and 393 on 9 for 36.
    const struct Row {
        int32_t id;
        Step step;
        std::string launched;
        int trails;
        std::vector<std::string> heard;
    } rows[] = {
        {329,
         [](CQelEffect& e) { LaunchDashTrails(e); },
         "0-1:69",
         8,
         {"effect\\EF_hit2.wav@10", "effect\\EF_hit4.wav@20", "effect\\EF_hit2.wav@30"}},
        {388, [](CQelEffect& e) { LaunchShotTrails(e); }, "0-3:69", 16, {}},
        {393, [](CQelEffect& e) { LaunchVolleyTrails(e); }, "0-8:69", 36, {}},
    };
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        effect->m_targetX = 40;
        // Forty frames go past the last launch, on frame 8, and the last sound, on frame 30, so a
        // late extra would show in the comparison.
        const Run run = Steps(effect, 40, row.step);
        EXPECT_EQ(run.launched, row.launched) << row.id;
        EXPECT_EQ(LiveLayers(*effect), row.trails) << row.id;
        EXPECT_EQ(run.heard, row.heard) << row.id;
    }
}

TEST_F(TargetTrails, DashTrailsStartBehindTheEffectAlongTheHeading) {
    m_world.owner.m_pos = {10, -4, 10};
    CQelEffect* effect = m_world.Launch(329);
    effect->m_targetX = 10;
    effect->m_targetZ = 60;  // straight along z: heading 90
    // Draw n is then worth n in the formulas below, which ties the test to the order of the draws:
    // swapping two of them in the script breaks it.
    s_nextRand = 0;
    LaunchDashTrails(*effect);
    const CEffectPrim* prim = effect->m_prims[0];
    EXPECT_EQ(prim->m_offset.z, 60);
    // Layer 0 draws 0 (delay), 1 and 2 (square), 3 (run-up), 4 (length), 5 (speed).
    const PrimLayer& layer = prim->m_layers[0];
    EXPECT_EQ(layer.counter, 0);
    EXPECT_EQ(layer.turn, 90);
    // Works out as 10 - 3 + 0.06 = 7.06. The run-up does not show in x, because the heading of 90
    // lies along z.
    EXPECT_NEAR(layer.corners[0].x, 10 - 3 + 0.06f * 1, 1e-3);
    // The same square offset, less the run-up against the heading: 10 - 3 + 0.12 - 0.45 = 6.67.
    EXPECT_NEAR(layer.corners[0].z, 10 - 3 + 0.06f * 2 - 0.15f * 3, 1e-3);
    EXPECT_EQ(layer.corners[1].x, layer.corners[0].x);
    EXPECT_EQ(layer.corners[1].y, -4);
    EXPECT_FLOAT_EQ(layer.values[0], 8 + 0.04f * 4);
    EXPECT_FLOAT_EQ(layer.radius, 20 + 0.2f * 5);
    // Layer 0 used draws 0 to 5, so the delay of layer 1 is draw 6. A delay is stored as a
    // negative counter.
    EXPECT_EQ(prim->m_layers[1].counter, -6);
}

TEST_F(TargetTrails, LightTrailsRunTheDistanceToTheTarget) {
    CQelEffect* effect = m_world.Launch(388);
    // With 40 along z the distance is a round 50, so the radius below comes to 50 + 0.6 * 5 = 53.
    effect->m_targetX = 30;
    effect->m_targetZ = 40;
    s_nextRand = 0;
    LaunchShotTrails(*effect);
    const PrimLayer& layer = effect->m_prims[0]->m_layers[0];
    EXPECT_EQ(layer.counter, -45);
    EXPECT_FLOAT_EQ(layer.radius, 50 + 0.6f * 5);
    EXPECT_FLOAT_EQ(layer.size, 0.05f);
    EXPECT_EQ(layer.values[4], 2);
}

TEST_F(TargetTrails, FacingSpritePicksItsActionByQuadrant) {
    // The target lies along +x from the effect: heading 0 before the camera's longitude.
    const struct {
        // Each quarter turn has its action: 2 from 0, 1 from 90, 0 from 180 and 3 from 270. Values
        // outside one turn wrap first, so -90 acts as 270 and 450 as 90. The pairs 89 and 90, 179
        // and 180, 269 and 270 pin the edges.
        float longitude;
        int32_t action;
    } rows[] = {{0, 2},   {89, 2},  {90, 1},  {179, 1}, {180, 0},
                {269, 0}, {270, 3}, {359, 3}, {-90, 3}, {450, 1}};
    for (const auto& row : rows) {
        m_world.host.longitude = row.longitude;
        CQelEffect* effect = m_world.Launch(607);
        effect->m_targetX = -10;
        RunScript(effect, 2);
        ASSERT_EQ(effect->m_prims.size(), 1u) << row.longitude;
        EXPECT_EQ(effect->m_prims[0]->m_curAction, row.action) << row.longitude;
    }
    // The same target along +z: 90 alone, 270 with the camera turned half round.
    for (const auto& [longitude, action] : {std::pair{0.0f, 1}, std::pair{180.0f, 3}}) {
        m_world.host.longitude = longitude;
        CQelEffect* effect = m_world.Launch(267);
        effect->m_targetZ = -10;
        RunScript(effect, 1);
        EXPECT_EQ(effect->m_prims[0]->m_curAction, action) << longitude;
    }
}

TEST_F(TargetTrails, FacingSpriteKinds) {
    // 267 is the odd one out: larger, quicker, looping and with a sound. 606 and 607 share the
    // same settings.
    const struct {
        int32_t id;
        float scale;
        int32_t delay;
        uint8_t loop;
        std::vector<std::string> heard;
    } rows[] = {{267, 2.5f, 2, 1, {"effect\\asc_루벤타.wav@0"}}, {606, 1, 6, 0, {}}, {607, 1, 6, 0, {}}};
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        effect->m_targetX = 5;
        // Comes back below as the height of the sprite, corners[2].y.
        effect->m_launchParam = -2;
        const Run run = RunScript(effect, 3);
        EXPECT_EQ(run.launched, "0:46") << row.id;
        EXPECT_EQ(run.heard, row.heard) << row.id;
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_FLOAT_EQ(prim->m_scale, row.scale) << row.id;
        EXPECT_EQ(prim->m_frameDelay, row.delay) << row.id;
        EXPECT_EQ(prim->m_loop, row.loop) << row.id;
        // Of the three bits in the mask, 0x200 and 0x001 must be on and 0x004 off; other bits are
        // left unchecked.
        EXPECT_EQ(prim->m_renderFlags & 0x205, 0x201) << row.id;
        EXPECT_EQ(prim->m_layers[0].corners[2].y, -2);
        EXPECT_EQ(prim->m_layers[1].state, 0);
    }
}

TEST_F(TargetTrails, StandingSprites) {
    m_world.owner.m_pos = {3, 10, 4};
    const struct {
        int32_t id;
        // With the owner at y 10, 453 is expected at 3 and 604 at 10; the sprite of 302 further
        // down is expected at 9.
        float height;
        float alpha;
        uint32_t flags;
        uint8_t counted;
    } rows[] = {{453, 3, 200, 0, 1}, {604, 10, 100, 0x800, 1}};
    for (const auto& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id);
        EXPECT_EQ(RunScript(effect, 3).launched, "0:51") << row.id;
        const CEffectPrim* prim = effect->m_prims[0];
        EXPECT_EQ(prim->m_layers[0].corners[2].y, row.height) << row.id;
        EXPECT_EQ(prim->m_alpha, row.alpha) << row.id;
        EXPECT_EQ(prim->m_flags, row.flags) << row.id;
        EXPECT_EQ(prim->m_layers[0].bytes[4], row.counted) << row.id;
        EXPECT_EQ(prim->m_renderFlags & 0x200, 0x200) << row.id;
    }
    CQelEffect* shown = m_world.Launch(302);
    // Two frames with one primitive at the end: the second frame must not launch another.
    Steps(shown, 2, [](CQelEffect& e) { LaunchManifestationSprite(e); });
    ASSERT_EQ(shown->m_prims.size(), 1u);
    EXPECT_EQ(shown->m_prims[0]->m_layers[0].corners[2].y, 9);
    EXPECT_FLOAT_EQ(shown->m_prims[0]->m_scale, 1.2f);
    EXPECT_EQ(shown->m_prims[0]->m_layers[0].bytes[4], 0);
}

TEST_F(TargetTrails, IvyStrikeClimbsToTheTargetAndStaysFiniteOnIt) {
    // The run is the flat distance, 50 for 30 and 40. The climb is 2 / 50 * 10 = 0.4, and a lift
    // of 50 raises the speed from 2 to 22 without changing it. The last two rows put the target at
    // no flat distance, where climb and run are both 0.
    const struct {
        int32_t id;
        float tx, ty, tz;
        int32_t lift;
        float run, climb, speed;
        size_t heard;
    } rows[] = {
        {265, 30, 10, 40, 0, 50, 2.0f / 50 * 10, 2, 1},
        {412, 30, 10, 40, 50, 50, 2.0f / 50 * 10, 22, 0},
        {265, 0, 10, 0, 0, 0, 0, 2, 1},
        {412, 0, -5, 0, 0, 0, 0, 2, 0},
    };
    for (const auto& row : rows) {
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id);
        effect->m_targetX = row.tx;
        // The target's height travels in m_launchParam, next to the x and z fields.
        effect->m_launchParam = row.ty;
        effect->m_targetZ = row.tz;
        effect->m_scriptInt2 = row.lift;
        RunScript(effect, 2);
        ASSERT_EQ(effect->m_prims.size(), 1u) << row.id;
        EXPECT_EQ(effect->m_prims[0]->m_primId, row.id == 265 ? 42 : 97);
        const PrimLayer& ivy = effect->m_prims[0]->m_layers[0];
        EXPECT_FLOAT_EQ(ivy.size, row.run) << row.id;
        // Dividing by a run of 0 would give an infinite or undefined climb, so this is checked
        // apart from the value itself.
        EXPECT_TRUE(std::isfinite(ivy.values[2])) << row.id;
        EXPECT_FLOAT_EQ(ivy.values[2], row.climb) << row.id;
        EXPECT_FLOAT_EQ(ivy.radius, row.speed) << row.id;
        EXPECT_EQ(ivy.counter, -15);
        EXPECT_EQ(s_heard.size(), row.heard) << row.id;
    }
}

TEST_F(TargetTrails, RandomLineOnlyFromThePlayersOwnEffect) {
    testing_support::BareActor player;
    // Points the host at an actor on the stack, which is why the pointer is set back to null at
    // the end of the test.
    m_world.host.player = &player;
    const struct {
        int32_t id;
        CRenderObject* owner;
        // One message for the player's own effect, with argument 1 for 295 and 0 for 296, and none
        // for another owner.
        std::vector<intptr_t> sent;
    } rows[] = {
        {295, &player, {1}}, {296, &player, {0}}, {295, &m_world.owner, {}}, {296, &m_world.owner, {}}};
    for (const auto& row : rows) {
        m_world.host.modeMessages.clear();
        // Made by hand because the owner changes from row to row. Once added, the effect belongs
        // to the host and is removed through DeleteOwnedObject, not by a delete here.
        auto* effect = new CQelEffect;
        effect->InitStrEffect(row.owner, row.id, {});
        m_world.host.AddOwnedObject(effect);
        RunScript(effect, 5);
        std::vector<intptr_t> sent;
        for (const auto& message : m_world.host.modeMessages) {
            EXPECT_EQ(message.message, 166);
            sent.push_back(message.args[0]);
        }
        EXPECT_EQ(sent, row.sent) << row.id;
        m_world.host.DeleteOwnedObject(effect);
    }
    m_world.host.player = nullptr;
}

TEST_F(TargetTrails, MagicRodSoundOnTheFirstFrame) {
    CQelEffect* effect = m_world.Launch(244);
    // Five frames are run and the whole list is compared, so a repeat of the sound on a later
    // frame fails the test.
    const Run run = Steps(effect, 5, [](CQelEffect& e) { PlayMagicRodSound(e); });
    EXPECT_EQ(run.heard, std::vector<std::string>{"effect\\seer_magic rod.wav@0"});
}
