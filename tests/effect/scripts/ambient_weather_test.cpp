// The ambient, weather and coin scripts: what each launches on which frames, the coins' end at frame
// 100, the placed sprites' defaults, and where the snow starts around the player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "actor/game_actor.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_run_fixture.h"

namespace {

// It stays where the fixture puts it, because its OnProcess only answers true.
class WeatherPlayer : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

class AmbientWeather : public script_run_testing::ScriptRun {
protected:
    AmbientWeather() {
        m_player.m_pos = {1000, -30, 2000};
        m_world.host.player = &m_player;
    }
    WeatherPlayer m_player;
};

// Gives "0:0|2:0|" and so on up to "58:0": primitive 0 once on each of the thirty even frames. The
// separator goes in front of every entry but the first, so none trails.
std::string EvenSandFrames() {
    std::string out;
    for (int f = 0; f <= 58; f += 2) out += (out.empty() ? "" : "|") + std::to_string(f) + ":0";
    return out;
}

TEST_F(AmbientWeather, EachScriptLaunchesOnItsFrames) {
    // A launch list reads frame:primitive*count, with commas between the primitives of a frame and
    // bars between frames. "0:15*16,12" is sixteen of 15 and then one of 12 on frame 0, and a span
    // such as "0-239" stands for the same launch on each frame in it.
    struct Case {
        int32_t id;
        int32_t duration;
        bool reduced;
        int firstRand;
        int frames;
        std::string launched;
    } cases[] = {
        {48, 300, false, 0, 21, "0:15*16,12|10:15*8|20:15*8,12"},
        {44, 300, false, 2, 3, "0:5*3"},  // one to four columns: the first draw 2 gives three
        {44, 300, false, 7, 3, "0:5*4"},
        {47, 300, false, 0, 3, "0:5"},
        {165, 300, false, 0, 3, "0:5"},
        {46, 300, false, 0, 70, EvenSandFrames()},
        {10, 300, false, 0, 30, "20:6*5"},
        {10, 300, true, 0, 30, ""},
        {162, 400, false, 0, 245, "0-239:21*2"},  // none in the last 160 frames
        {162, 160, false, 0, 20, ""},
    };
    // Effect 162 shows the cut-off: a duration of 400 leaves frames 0 to 239, since 400 - 160 =
    // 240, and a duration of 160 leaves none at all.
    for (const Case& c : cases) {
        // Both the reduced setting and the draws carry over from the case before, so they are set
        // again before every launch.
        SetReduced(c.reduced);
        s_nextRand = c.firstRand;
        const Run run = RunScript(m_world.Launch(c.id, c.duration), c.frames);
        EXPECT_EQ(run.launched, c.launched) << c.id << " duration " << c.duration << " reduced " << c.reduced;
    }
}

TEST_F(AmbientWeather, TheCoinShowerEndsAtFrame100WithoutCountingIt) {
    CQelEffect* effect = m_world.Launch(10, 300);
    // Counts the calls that answered true, on frames 0 to 99. The call on frame 100 answers false
    // and leaves m_frame at 100. The limit of 300 ends the loop should the effect never finish.
    int frames = 0;
    while (effect->OnProcess() && frames < 300) ++frames;
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(effect->m_frame, 100);
}

TEST_F(AmbientWeather, PlacedSpritesTakeTheirCreatorsSizeAndPaceWithMinimumsOfOne) {
    struct Case {
        float size, delay;
        float shownSize;
        int32_t frameDelay;
    } cases[] = {{0, 0, 1, 1}, {-2, 0.5f, 1, 1}, {2.5f, 3.7f, 2.5f, 3}};
    // Sizes of 0 and -2 are raised to 1, while 2.5 is kept. The delay loses its fraction, 3.7
    // becoming 3, and 0.5 still gives 1.
    for (const Case& c : cases) {
        CQelEffect* torch = m_world.Launch(47, 300);
        // Set between the launch and the first frame, because the script reads these when it
        // places the sprite.
        torch->m_scriptFloat = c.size;
        torch->m_scriptFloat3 = c.delay;
        RunScript(torch, 1);
        ASSERT_EQ(torch->m_prims.size(), 1u);
        EXPECT_EQ(torch->m_prims[0]->m_scale, c.shownSize) << c.size;
        EXPECT_EQ(torch->m_prims[0]->m_frameDelay, c.frameDelay) << c.delay;
        EXPECT_EQ(torch->m_prims[0]->m_duration, 300);
    }
}

TEST_F(AmbientWeather, TheFestiveSpriteShowsOneOfFiveActionsSometimesAtAHundredthOfItsSize) {
    struct Case {
        int draw;
        int32_t action;
        float size;
    } cases[] = {{4, 2, 0.01f}, {9, 4, 1}, {0, 0, 1}, {7, 3, 0.01f}};
    // For these draws the action is half the draw rounded down: 4 gives 2, 9 gives 4, 7 gives 3.
    // Draws 4 and 7 also give the tiny size, 0 and 9 the full one.
    for (const Case& c : cases) {
        s_nextRand = c.draw;
        CQelEffect* effect = m_world.Launch(165, 300);
        RunScript(effect, 1);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        EXPECT_EQ(effect->m_prims[0]->m_curAction, c.action) << c.draw;
        EXPECT_EQ(effect->m_prims[0]->m_scale, c.size) << c.draw;
        EXPECT_EQ(effect->m_prims[0]->m_duration, 125);
    }
}

TEST_F(AmbientWeather, SnowStartsAHundredAboveTheGroundWithinThreeHundredOfThePlayer) {
    m_world.host.groundHeight = -7;
    // With the owner at the origin, the 1000 and 2000 checked below can come from the player
    // alone.
    m_world.owner.m_pos = {0, 0, 0};
    CQelEffect* effect = m_world.Launch(162, 400);
    s_nextRand = 100;
    RunScript(effect, 1);
    ASSERT_EQ(effect->m_prims.size(), 2u);
    EXPECT_EQ(effect->m_pos.x, 1000);
    for (const CEffectPrim* flake : effect->m_prims) {
        EXPECT_EQ(flake->m_anchor.z, 2000);
        // The ground is at -7 and height lowers y, so a hundred above it is -107.
        EXPECT_FLOAT_EQ(flake->m_ownerOffset.y, -107);
        EXPECT_GT(flake->m_alphaSpeed, 0);
    }
    // The second draw of each flake is its distance short of 300: 101 gives 199 units out.
    const Vector3d& first = effect->m_prims[0]->m_ownerOffset;
    // The length over x and z is compared because it does not depend on the angle the first draw
    // gave.
    EXPECT_NEAR(std::hypot(first.x, first.z), 199, 1e-3);
}

}  // namespace
