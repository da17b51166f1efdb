// The ambient scatter scripts: how many pieces each strews on which frames, the endless restart,
// the weather layers' placement around the player and the repeating firework sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/glow_spray_scripts.h"
#include "row_script.h"

using clip_scripts_testing::ClipWorld;

namespace {

// Its OnProcess does nothing but answer true, so the player stays at the position a test gives it.
class StandingPlayer : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

class AmbientScatter : public ClipWorld {
protected:
    // The player's x, y and z all differ, so a layer placed around it shows which coordinate it
    // took. The host holds the address of this fixture's own member.
    AmbientScatter() {
        m_player.m_pos = {1000, -30, 2000};
        m_world.host.player = &m_player;
    }
    // Each frame runs step on the effect and counts the frame on; the primitive ids launched.
    template <typename Step>
    std::vector<int32_t> Run(CQelEffect* effect, int frames, Step step) {
        std::vector<int32_t> ids;
        for (int i = 0; i < frames; ++i) {
            // Pieces launched by this step are the ones past this index, which holds as long as a
            // step appends to m_prims and takes nothing out.
            const size_t before = effect->m_prims.size();
            step(*effect);
            for (size_t p = before; p < effect->m_prims.size(); ++p)
                ids.push_back(effect->m_prims[p]->m_primId);
            // The step calls a script function directly, so the frame has to be counted here. The
            // step therefore sees frame n itself, and a frame number the script writes is one
            // higher by the next step.
            ++effect->m_frame;
        }
        return ids;
    }
    // Each comparison adds 0 or 1, so a list without the id gives 0.
    static int32_t Count(const std::vector<int32_t>& ids, int32_t primId) {
        int32_t n = 0;
        for (int32_t id : ids) n += id == primId;
        return n;
    }

    // Static because the lambdas put into g_actorSeams.rand capture nothing and can still read it.
    // It keeps its value from one test to the next, so a test that fixes the draws sets it before
    // launching.
    static inline int s_fixedDraw = 0;  // every draw answers it
    StandingPlayer m_player;
};

TEST_F(AmbientScatter, FallingSpritesStrewACycleAndStartOverEndlessly) {
    struct Case {
        int32_t effectId;
        EffectScript script;
        int32_t perCycle;
    };
    for (const Case& c : {Case{163, ScriptOfId(163), 150}, Case{333, ScriptOfId(333), 100}}) {
        CQelEffect* effect = m_world.Launch(c.effectId, 400);
        // With the owner at y -5 the pieces start 200 higher, at -205, since y falls as height
        // grows. Their x may lie between -140 and 160, which is 150 either side of the owner's 10.
        m_world.owner.m_pos = {10, -5, 20};
        const auto script = [&](CQelEffect& e) { c.script(e, RowOf(e)); };
        const auto first = Run(effect, 400, script);
        EXPECT_EQ(first.size(), size_t(c.perCycle)) << c.effectId;
        EXPECT_EQ(Count(first, 40), c.perCycle) << c.effectId;
        const PrimLayer& start = effect->m_prims.front()->m_layers[0];
        EXPECT_EQ(start.corners[2].y, -205) << c.effectId;
        EXPECT_LE(std::abs(start.corners[2].x - 10), 150) << c.effectId;
        EXPECT_EQ(effect->m_prims.front()->m_layers[1].state, 0) << c.effectId;

        // One frame short of the 99999999 that the script keeps as its duration, so the restart
        // falls inside the second run. The 400 frames must then bring a whole second cycle of 150
        // or 100 pieces, not the remains of the first.
        effect->m_frame = 99999998;
        const auto again = Run(effect, 400, script);
        EXPECT_EQ(again.size(), size_t(c.perCycle)) << c.effectId;
        EXPECT_EQ(effect->m_duration, 99999999) << c.effectId;
    }
}

TEST_F(AmbientScatter, PetalBurstLaunchesTwentyAndSoundsOnFramesTwelveToFifteen) {
    CQelEffect* effect = m_world.Launch(618, 40);
    const auto ids = Run(effect, 30, [](CQelEffect& e) { LaunchPetalBurst(e); });
    EXPECT_EQ(Count(ids, 124), 20);
    EXPECT_EQ(ids.size(), 20u);
    ASSERT_EQ(s_heard.size(), 4u);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test: whatever follows EF_BlazeDart in the name is accepted.
    for (const auto& wave : s_heard) EXPECT_EQ(wave.name.rfind("effect\\EF_BlazeDart", 0), 0u) << wave.name;
}

TEST_F(AmbientScatter, GhostsAndBatsRiseOnTenFramesAndTheWideBatStartsAtTwoHundredFifty) {
    struct Case {
        int8_t kind;
        uint8_t mode;
        float firstRise;
    };
    // The effect ids run 358, 359, 360 with the kind. Kind 2 differs from the others in its mode
    // and in its first rise, 250 where they have 30.
    for (const Case& c : {Case{0, 1, 30}, Case{1, 1, 30}, Case{2, 2, 250}}) {
        CQelEffect* effect = m_world.Launch(358 + c.kind, 40);
        const auto ids = Run(effect, 20, [&](CQelEffect& e) { LaunchGhostOrBat(e, c.kind); });
        ASSERT_EQ(ids, std::vector<int32_t>(10, 84)) << int(c.kind);
        const PrimLayer& first = effect->m_prims[0]->m_layers[0];
        EXPECT_EQ(first.values[1], c.firstRise) << int(c.kind);
        EXPECT_EQ(first.bytes[0], c.mode) << int(c.kind);
        EXPECT_EQ(first.bytes[2], uint8_t(c.kind)) << int(c.kind);
        // By the fifth piece all three kinds rise 18, so the 250 of kind 2 belongs to its start
        // and is not carried along.
        EXPECT_EQ(effect->m_prims[4]->m_layers[0].values[1], 18) << int(c.kind);
        EXPECT_EQ(effect->m_prims[0]->m_renderFlags, 513) << int(c.kind);
    }
}

TEST_F(AmbientScatter, AngelsLaunchOnFrameZeroWingsRepeatAndOnlyTheAngelAddsRingBursts) {
    CQelEffect* effect = m_world.Launch(338, 100);
    std::vector<size_t> perFrame;
    // The launches are counted inside the step, before Run moves the frame on, so the index in
    // perFrame is the frame number.
    const auto ids = Run(effect, 70, [&](CQelEffect& e) {
        const size_t before = e.m_prims.size();
        // All four kinds are called on every frame, and the frame checks inside the script decide
        // which of them launch.
        for (int8_t kind = 0; kind < 4; ++kind) LaunchAngelSprite(e, kind, 0);
        perFrame.push_back(e.m_prims.size() - before);
    });
    EXPECT_EQ(perFrame[0], 4u);
    for (int frame : {3, 6, 9, 12, 15, 18, 65, 66}) EXPECT_EQ(perFrame[size_t(frame)], 1u) << frame;
    EXPECT_EQ(perFrame[21], 0u);
    // Frame 0 gives four launches and the eight single frames one each, twelve together. Ten
    // sprites of 85 (the first four and six repeats) and two of 75 account for them.
    EXPECT_EQ(Count(ids, 85), 4 + 6);
    EXPECT_EQ(Count(ids, 75), 2);
    // The last primitive launched is the later ring burst, and its second layer must be turned 45
    // past 90, to 135.
    EXPECT_EQ(effect->m_prims.back()->m_layers[1].turn, 90 + 45);
    EXPECT_EQ(effect->m_prims[0]->m_layers[0].corners[0].y, m_world.owner.m_pos.y - 40);
}

TEST_F(AmbientScatter, TheFireworkSoundPlaysAtThreeHundredAndAfterEachWrap) {
    CQelEffect* effect = m_world.Launch(301, 99999);
    // The steps see frames 0 to 2301, so the sound's frame 300 comes by once. On 2301 the script
    // sets the frame back to 299, and Run's own count makes that 300 without another step.
    Run(effect, 2302, [](CQelEffect& e) { PlayFireworkSound(e); });
    ASSERT_EQ(s_heard.size(), 1u);
    EXPECT_EQ(s_heard[0].name, "effect\\폭죽.wav");
    EXPECT_EQ(effect->m_frame, 300);  // 2301 went back to 299, then on
    // A full round from 300 to 2301 takes 2002 steps. Starting on 300, this run hears the sound on
    // its first step and stops at the next wrap, so exactly one more is added.
    Run(effect, 2002, [](CQelEffect& e) { PlayFireworkSound(e); });
    EXPECT_EQ(s_heard.size(), 2u);
}

TEST_F(AmbientScatter, WeatherLayersLaunchOnePerCallOnFrameZeroOnlyAndAgainAfterTheRestart) {
    for (int8_t kind : {0, 1, 3, 9}) {
        CQelEffect* effect = m_world.Launch(515, 50);
        // A call launches one layer at most, so the eighty calls a frame stand for eighty layers.
        // A script that launched more than one a call, or went on after frame 0, would change the
        // totals below.
        const auto frame = [&](CQelEffect& e) {
            for (int call = 0; call < 80; ++call) LaunchWeatherLayer(e, kind);
        };
        EXPECT_EQ(Run(effect, 1, frame).size(), 80u) << int(kind);
        EXPECT_TRUE(Run(effect, 5, frame).empty()) << int(kind);
        effect->m_frame = 99999998;
        // These two frames reach across the restart. They make 160 calls, yet just 80 may launch,
        // so the layers come once and not on both frames.
        EXPECT_EQ(Run(effect, 2, frame).size(), 80u) << int(kind);
        // The effect itself has moved to the player's x of 1000, and the layers are placed from
        // there.
        EXPECT_EQ(effect->m_pos.x, m_player.m_pos.x) << int(kind);
        EXPECT_EQ(effect->m_prims[0]->m_motionCount, kind == 9 ? 6 : 3) << int(kind);
    }
}

TEST_F(AmbientScatter, StarsSpreadTwiceAsFarOnTheWideStarMap) {
    s_fixedDraw = 399;  // the far end of every draw, never negated
    m_kept.Keep(g_actorSeams.rand) = [] { return s_fixedDraw; };
    static const char kWideMap[] = "lum_vale01.rsw";
    static const char kOtherMap[] = "pebble_field.rsw";
    for (const char* map : {kWideMap, kOtherMap}) {
        // The map name travels as an address inside an integer answer, so the characters must
        // outlive the call. The static arrays see to that.
        m_world.host.modeAnswers[9] = reinterpret_cast<intptr_t>(map);
        CQelEffect* effect = m_world.Launch(945, 50);
        LaunchWeatherLayer(*effect, 9);
        // This compares addresses, not text, which works because the loop runs over the same two
        // arrays. With every draw at 399 the corner lies 424 from the player on the wide map, at x
        // 1424 and z 2424, and 224 on the other, at 1224 and 2224.
        const float reach = map == kWideMap ? 424 : 224;
        for (const PrimLayer& layer : effect->m_prims[0]->m_layers) {
            EXPECT_EQ(layer.corners[0].x, m_player.m_pos.x + reach) << map;
            EXPECT_EQ(layer.corners[0].z, m_player.m_pos.z + reach) << map;
            EXPECT_EQ(layer.bytes[2], 23) << map;
        }
    }
}

TEST_F(AmbientScatter, FogSitsTwentyToTwentyFourUnderTheGround) {
    m_world.host.groundHeight = 7;
    // The lambda reads s_fixedDraw at each call, so it is installed once and the loop only changes
    // the number.
    m_kept.Keep(g_actorSeams.rand) = [] { return s_fixedDraw; };
    // The two ends of the range: with the ground at 7, a draw of 0 puts the corner at y -13 and a
    // draw of 4 at -17.
    for (int draw : {0, 4}) {
        s_fixedDraw = draw;
        CQelEffect* effect = m_world.Launch(515, 50);
        LaunchWeatherLayer(*effect, 3);
        for (const PrimLayer& layer : effect->m_prims[0]->m_layers) {
            EXPECT_EQ(layer.corners[0].y, 7 - 20 - draw);
            EXPECT_EQ(layer.bytes[2], 12);
        }
    }
}

TEST_F(AmbientScatter, LowMistWaitsWhileThePlayerStandsAboveIt) {
    // One height on each side of -152. The player at -200 is higher up, so the layer's counter
    // starts at 0, while at -30 it starts at 300. The height is set before the launch because the
    // layer's start depends on it.
    for (float height : {-200.0f, -30.0f}) {
        m_player.m_pos.y = height;
        CQelEffect* effect = m_world.Launch(229, 50);
        LaunchWeatherLayer(*effect, 0);
        EXPECT_EQ(effect->m_prims[0]->m_layers[0].counter, height > -152 ? 300 : 0) << height;
    }
}

TEST_F(AmbientScatter, ScatteredItemsAndFireworksLaunchOnFrameZeroOnly) {
    CQelEffect* items = m_world.Launch(575, 100);
    const auto strewn = Run(items, 3, [](CQelEffect& e) {
        for (int call = 0; call < 80; ++call) LaunchScatteredItems(e, 2);
    });
    EXPECT_EQ(strewn, std::vector<int32_t>(80, 123));
    EXPECT_EQ(items->m_prims[0]->m_layers[0].turn, 50);

    CQelEffect* fireworks = m_world.Launch(297, 400);
    // Here the script is found through the effect's table row. Three frames give a single
    // primitive, so frames 1 and 2 add nothing.
    EXPECT_EQ(Run(fireworks, 3, [](CQelEffect& e) { RunRowScript(e); }), std::vector<int32_t>{52});
    const PrimLayer& burst = fireworks->m_prims[0]->m_layers[0];
    EXPECT_LE(burst.counter, -300);
    // The burst hangs on the player and not on the owner: the player's x of 1000 less 15 gives
    // 985.
    EXPECT_EQ(burst.corners[3].x, m_player.m_pos.x - 15);
}

TEST_F(AmbientScatter, SpraysFanThreeWaysFromTheTableRows) {
    struct Case {
        int32_t effectId;
        size_t launched;
        int32_t green;
    };
    // A green of -1 means the colour is not checked. Effect 383 launches five sets of three within
    // the eight passes, effect 378 one set, and the first set is examined for both.
    for (const Case& c : {Case{378, 3, -1}, Case{383, 15, 255}}) {
        CQelEffect* effect = m_world.Launch(c.effectId, 30);
        // The target lies 100 along x alone, so the direction away from it is known and the angle
        // can be compared exactly.
        effect->m_targetX = effect->m_pos.x + 100;
        effect->m_targetZ = effect->m_pos.z;
        for (int frame = 0; frame < 8; ++frame) m_world.Pass();
        ASSERT_EQ(effect->m_prims.size(), c.launched) << c.effectId;
        for (size_t i = 0; i < 3; ++i) {
            const CEffectPrim* spray = effect->m_prims[i];
            EXPECT_EQ(spray->m_primId, 8);
            // The three sprays stand at -90, 0 and 90 degrees.
            EXPECT_EQ(spray->m_angleZ, -90.0f + 90.0f * float(i)) << c.effectId;
            EXPECT_EQ(spray->m_elementCount, 7);
            if (c.green > 0) {
                EXPECT_EQ(spray->m_green, c.green);
            }
            // Fanning away from the target, at twice the speed that its reach over its life takes.
            if (c.effectId == 378) {
                EXPECT_FLOAT_EQ(spray->m_radius, 50) << i;
                EXPECT_FLOAT_EQ(spray->m_angleY, -270) << i;
            }
            // For effect 378 the radius of 50 gives 2 * 50 / 60, about 1.67 units a frame.
            EXPECT_FLOAT_EQ(spray->m_speed, 2 * spray->m_radius / 60) << c.effectId;
        }
    }
}

TEST_F(AmbientScatter, StreaksLeapOnThreeFramesHeadedAwayFromTheTarget) {
    m_kept.Keep(g_actorSeams.rand) = [] { return s_fixedDraw; };
    s_fixedDraw = 0;  // the least turn from straight away: -60
    CQelEffect* effect = m_world.Launch(430, 30);
    effect->m_targetX = m_world.owner.m_pos.x;
    // The target lies straight along positive z from the owner, so straight away from it is the
    // vector (0, -100) used below.
    effect->m_targetZ = m_world.owner.m_pos.z + 100;
    const auto ids = Run(effect, 5, [](CQelEffect& e) { LaunchLeapingStreaks(e, 3); });
    EXPECT_EQ(ids, std::vector<int32_t>(3, 100));
    int16_t away = 0;
    AngleFromVector(0, -100, &away);
    // Adding 360 before the remainder keeps the angle from going negative: a bearing of 30 would
    // give 30 - 60 + 360 = 330 and not -30.
    const int32_t expected = (away - 60 + 360) % 360;
    for (const PrimLayer& layer : effect->m_prims[0]->m_layers) {
        EXPECT_EQ(layer.angle3, expected);
        EXPECT_EQ(layer.counter, 231);
        EXPECT_GE(layer.angle3, 0);
    }
}

}  // namespace
