// The counter, beam, note, spiral, sphere, cloud and spoke launchers: the frames each row launches on,
// the spokes' directions, the sphere motes' delays, the notes' angles and the clouds' start point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "render/texture_cache.h"
#include "script_steps.h"

namespace {

using NoteSpokes = clip_scripts_testing::ScriptSteps;

// The spoke directions of all layers of the effect's primitives, sorted.
std::vector<int16_t> SpokeDirections(const CQelEffect& effect, float speed) {
    // Picks layers by their exact speed, kept in radius, so the fast and slow spokes of one effect
    // can be read apart; layers with another radius are passed over. Sorting makes the result
    // independent of launch order.
    std::vector<int16_t> directions;
    for (const CEffectPrim* prim : effect.m_prims)
        for (const PrimLayer& layer : prim->m_layers)
            if (layer.radius == speed) directions.push_back(layer.angle3);
    std::sort(directions.begin(), directions.end());
    return directions;
}

// Gives the multiples from zero, already in rising order to match the sorted directions: Steps(30,
// 12) is 0, 30 and so on up to 330.
std::vector<int16_t> Steps(int16_t step, int count) {
    std::vector<int16_t> out;
    for (int i = 0; i < count; ++i) out.push_back(int16_t(i * step));
    return out;
}

}  // namespace

TEST_F(NoteSpokes, RowsLaunchOnTheirOwnFrames) {
    // The log lists frames split by spaces, each with primitive ids and counts: for 854 one 154
    // and two 155 on frame 0, then two 155 on each of frames 10 and 20. Running 40 frames also
    // shows that nothing follows within them.
    const struct {
        int32_t id;
        const char* log;
    } rows[] = {
        {758, "0:147"},
        {862, "0:147"},
        {839, "0:148"},
        {854, "0:154,155*2 10:155*2 20:155*2"},
        {863, "0:154"},
        {969, "0:170*4 10:170*4 20:170*4"},
        {860, "0:156"},
        {877, "0:132 10:132"},
        {908, "0:159*40"},
        {884, "0:60"},
        {892, "0:69 1:69"},
        {1030, "0:69 1:69"},
        {895, "0:162 1:162 2:162"},
        {896, "0:163 1:163 2:163"},
        {897, "0:164 1:164 2:164"},
        {898, "0:165 1:165 2:165"},
        {900, "0:166*2 1:166*2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(LaunchLog(m_world.Launch(row.id, 300), 40), row.log);
    }
}

TEST_F(NoteSpokes, SpokesGoRoundTheCircle) {
    CQelEffect* thirty = m_world.Launch(895, 300);
    LaunchLog(thirty, 5);
    // Row 895 launches one primitive on each of frames 0 to 2, and together their spokes must
    // cover twelve different directions 30 degrees apart.
    EXPECT_EQ(SpokeDirections(*thirty, 100.0f), Steps(30, 12));

    CQelEffect* twin = m_world.Launch(900, 300);
    LaunchLog(twin, 5);
    // Both speeds make a full circle of their own, eight spokes 45 degrees apart, from the two
    // primitives launched on each of frames 0 and 1.
    EXPECT_EQ(SpokeDirections(*twin, 6.0f), Steps(45, 8));
    EXPECT_EQ(SpokeDirections(*twin, 10.5f), Steps(45, 8));
    for (const CEffectPrim* prim : twin->m_prims) {
        const bool fast = prim->m_layers[0].radius == 10.5f;
        EXPECT_EQ(prim->m_layers[0].alpha, fast ? 255 : 205);
        EXPECT_EQ(prim->m_layers[0].values[3], fast ? 1.0f : 0.0f);
    }
}

TEST_F(NoteSpokes, SphereCuesSoundOnTheTenthFrameAndTheMoteSphereStaysSilent) {
    const struct {
        int32_t id;
        std::vector<std::string> heard;
    } rows[] = {{882, {"effect\\VG_OVERSUNDER.wav"}},
                {908, {}},
                {909, {"effect\\VG_RALLYING.wav"}},
                {910, {"effect\\VG_EXHORTATION.wav"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(row.id, 500);
        // LaunchLog carries on from the effect's current frame, so this covers frames 0 to 9 and
        // the next call runs frame 10 alone.
        LaunchLog(effect, 10);
        EXPECT_TRUE(Heard().empty());
        LaunchLog(effect, 1);
        EXPECT_EQ(Heard(), row.heard);
    }
}

TEST_F(NoteSpokes, SphereMotesSitOnTheSphereAndStartOverAHundredFrames) {
    CQelEffect* effect = m_world.Launch(882, 500);
    LaunchLog(effect, 1);
    EXPECT_TRUE(Heard().empty()) << "the cue waits for frame 10";
    std::set<int32_t> delays;
    for (const CEffectPrim* prim : effect->m_prims) {
        for (const PrimLayer& layer : prim->m_layers) {
            delays.insert(layer.counter);
            const Vector3d& at = layer.corners[0];
            // The sphere has radius 70 and its centre at y -5, so a mote at (0, 65, 0) gives 65 +
            // 5 = 70.
            EXPECT_NEAR(std::sqrt(at.x * at.x + (at.y + 5) * (at.y + 5) + at.z * at.z), 70.0f, 0.01f);
        }
    }
    ASSERT_EQ(effect->m_prims.size(), 40u);
    EXPECT_GE(*delays.begin(), -100);
    EXPECT_LE(*delays.rbegin(), 0);
    EXPECT_GT(delays.size(), 50u) << "each mote has its own delay";
}

TEST_F(NoteSpokes, NoteAnglesStayWithinOneTurn) {
    // The target straight along +x: the line's angle sits at the wrap, so the turns either side of it
    // must be brought back into 0 to 360.
    m_world.owner.m_pos = Vector3d{0, 0, 0};
    // Each value fixes the next random draw, so the angles are checked with different random
    // shifts.
    for (int draw : {0, 44, 90}) {
        SCOPED_TRACE(draw);
        s_nextRand = draw;
        CQelEffect* effect = m_world.Launch(854, 300);
        effect->m_targetX = 50;
        effect->m_targetZ = 0;
        LaunchLog(effect, 1);
        for (const CEffectPrim* prim : effect->m_prims) {
            for (int i = 0; i <= 9; ++i) {
                EXPECT_GE(prim->m_layers[0].values[i], 0.0f) << i;
                // 360 itself is refused: a full turn must be stored as 0.
                EXPECT_LT(prim->m_layers[0].values[i], 360.0f) << i;
            }
        }
    }
}

TEST_F(NoteSpokes, CloudsStartBehindTheOwnerAndHitTwice) {
    // With the owner at x 100 and the target at x 300, behind the owner means towards lower x.
    m_world.owner.m_pos = Vector3d{100, 0, 0};
    CQelEffect* effect = m_world.Launch(1030, 300);
    effect->m_targetX = 300;
    effect->m_targetZ = 0;
    LaunchLog(effect, 25);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"effect\\EF_hit2.wav", "effect\\EF_hit4.wav"}));
    ASSERT_FALSE(effect->m_prims.empty());
    for (const PrimLayer& layer : effect->m_prims[0]->m_layers) {
        // 100 behind, at most 15 to the side.
        EXPECT_LE(layer.corners[0].x, 15 + 1e-3);
        EXPECT_EQ(layer.corners[1].x, layer.corners[0].x);
    }
}

TEST_F(NoteSpokes, CompositePictureFallsBackOnOutOfRangeValues) {
    // A speed below 5 falls back to 20 and a turn outside 0 to 360 to 45, with 5 and 360
    // themselves kept. The turn ends in an int16_t, so 90.7 becomes 90.
    const struct {
        float speed, turn;
        float wantSpeed;
        int16_t wantTurn;
    } cases[] = {{4.9f, -1, 20, 45}, {5, 360, 5, 360}, {12, 361, 12, 45}, {30, 90.7f, 30, 90}};
    for (const auto& c : cases) {
        CQelEffect* effect = m_world.Launch(839, 300);
        effect->m_scriptFloat = c.speed;
        effect->m_scriptFloat3 = c.turn;
        LaunchLog(effect, 1);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        EXPECT_EQ(effect->m_prims[0]->m_layers[0].radius, c.wantSpeed);
        EXPECT_EQ(effect->m_prims[0]->m_layers[0].turn, c.wantTurn);
    }
}

TEST_F(NoteSpokes, CountdownDigitsTakeTheirOwnPicture) {
    for (int32_t id : {758, 767}) {
        CQelEffect* effect = m_world.Launch(id, 300);
        LaunchLog(effect, 1);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        // The picture number is the id less 757, so 758 takes number 1 and 767 number 10.
        const std::string name = "effect\\회전카운터" + std::to_string(id - 757) + ".tga";
        EXPECT_EQ(effect->m_prims[0]->m_textures[0], g_textureCache.GetTexture(name.c_str()));
        EXPECT_EQ(effect->m_prims[0]->m_layers[0].kind(), 5);
    }
}
