// The burst and spray scripts: which primitives each row launches on which frames with what values,
// the waves it plays, the hawk strike's shared spark count, the purple owner flash and the message
// the pillar burst sends its owner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_steps.h"

namespace {

using Burst = clip_scripts_testing::ScriptSteps;
using Prims = std::vector<CEffectPrim*>;

}  // namespace

// Draws answer 0, 1, 2, ... from the start of each row, so the drawn values below are fixed.
TEST_F(Burst, EachRowLaunchesItsPrimitivesWithItsValues) {
    // A launch log lists frame:primitive entries. A "*" gives a repeat and a "," separates kinds
    // launched on the same frame, so "0:3*20,7*4" is twenty of primitive 3 and then four of
    // primitive 7 on frame 0.
    struct Row {
        int32_t id;
        // Frames count from 0, so 41 frames end on frame 40 and just take in a launch there.
        int frames;
        std::string launches;
        std::vector<std::string> waves;
        // May be null, as for 125 and 924, where the log and the waves are the whole check. The
        // list is in launch order, so p[1] is the second primitive launched, whatever its frame.
        std::function<void(const CQelEffect&, const Prims&)> check;
    } rows[] = {
        {94,
         41,
         "0:15 10:15 20:15 40:15",
         {},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_EQ(p[0]->m_duration, 10);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 1);
             EXPECT_EQ(p[0]->m_flags & 0x40, 0x40u);
             // Both bits of 0x202 have to be set, since the masked value is compared with the
             // whole mask; the other bits are left open.
             EXPECT_EQ(p[0]->m_renderFlags & 0x202, 0x202);
             EXPECT_FLOAT_EQ(p[0]->m_widthSpeed, 2.5f);
             EXPECT_EQ(p[0]->m_nextWidthSpeed, 0);
             EXPECT_EQ(p[0]->m_textures.size(), 1u);
             // p[1] comes from frame 10 and differs from the opening primitive: it lasts 300
             // frames against 10.
             EXPECT_EQ(p[1]->m_duration, 300);
             EXPECT_EQ(p[1]->m_motionCount, 5);
             EXPECT_EQ(p[1]->m_frameDelay, 1);
             EXPECT_FLOAT_EQ(p[1]->m_width, 7.5f);
             EXPECT_FLOAT_EQ(p[1]->m_ownerOffset.y, -5);
         }},
        {452,
         21,
         "0:15 10:15 20:15",
         {},
         [](const CQelEffect&, const Prims& p) { EXPECT_EQ(p[1]->m_motionCount, 5); }},
        {20,
         11,
         "0:5 5:5 10:5",
         {"effect\\shivman_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_NEAR(p[0]->m_ownerOffset.z, 3, 1e-4);
             EXPECT_FLOAT_EQ(p[0]->m_speed, 0.32f);
             EXPECT_FLOAT_EQ(p[0]->m_scale, 0.43f);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 32);
             EXPECT_EQ(p[0]->m_alpha, 0);
         }},
        {125, 6, "0:5 5:5", {"effect\\shivman_enchantpoison.wav", "effect\\EF_PoisonAttack.wav"}, nullptr},
        {772,
         19,
         "0:5 9:5 18:5",
         {},
         [](const CQelEffect&, const Prims& p) { EXPECT_FLOAT_EQ(p[0]->m_scale, 43.0f / 170); }},
        {924, 10, "0:5 9:5", {}, nullptr},
        {493,
         7,
         "0:5 3:5 6:5",
         {"effect\\shivman_enchantpoison.wav", "effect\\shivman_enchantpoison.wav"},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_FLOAT_EQ(p[0]->m_speed, 0.32f);
             EXPECT_FLOAT_EQ(p[0]->m_scale, 0.23f);
         }},
        {171,
         11,
         "0:5 5:5 10:5",
         {},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_FLOAT_EQ(p[0]->m_speed, 0.25f);
             EXPECT_FLOAT_EQ(p[0]->m_alpha, 70);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 8);
         }},
        {98,
         31,
         "0:3*20,7*4",
         {"effect\\anvil_vigourswelling_a.wav", "effect\\anvil_vigourswelling_b.wav"},
         [](const CQelEffect& e, const Prims& p) {
             // The loop below launches with a duration of 500, so 300 shows that the script sets
             // its own.
             EXPECT_EQ(e.m_duration, 300);
             EXPECT_FLOAT_EQ(p[0]->m_angleYSpeed, 1.1f);
             // 1.1 / 80 / -1.5 is about -0.0092, opposite in sign to the spin: added 80 times it
             // takes about 0.73 off the 1.1.
             EXPECT_FLOAT_EQ(p[0]->m_angleYAccel, 1.1f / 80 / -1.5f);
             EXPECT_FLOAT_EQ(p[0]->m_arcHalfAngle, 0.7f);
             EXPECT_FLOAT_EQ(p[0]->m_heightSpeed, 53.0f / 13);
             EXPECT_FLOAT_EQ(p[0]->m_nextSpeed, 1.9f);
             EXPECT_EQ(p[0]->m_changeFrame, 40);
             // The twenty primitives of kind 3 fill p[0] to p[19], so p[21] is the second of the
             // four of kind 7.
             EXPECT_FLOAT_EQ(p[21]->m_angleY, 90);
             EXPECT_FLOAT_EQ(p[21]->m_radius, 7);
             EXPECT_EQ(p[21]->m_fadeOutFrame, 90);
         }},
        {121,
         2,
         "0:4",
         {"effect\\EF_GraniteHex.wav"},
         [](const CQelEffect& e, const Prims& p) {
             EXPECT_EQ(p[0]->m_duration, e.m_duration);
             // Tied to the duration the effect really has, so it is read back here; a duration of
             // 500 would give 7 / 540 * -2, about -0.026.
             EXPECT_FLOAT_EQ(p[0]->m_radiusAccel, 7.0f / float(e.m_duration + 40) * -2);
         }},
        {128,
         2,
         "0:4",
         {"effect\\anvil_overforce.wav", "effect\\EF_GraniteHex.wav"},
         [](const CQelEffect& e, const Prims& p) {
             EXPECT_EQ(e.m_duration, 9999);
             EXPECT_EQ(p[0]->m_duration, 40);
             // This is row 121's formula with the primitive's own 40 frames: 7 / (40 + 40) * -2 =
             // -0.175. The effect's 9999 would give about -0.0014.
             EXPECT_FLOAT_EQ(p[0]->m_radiusAccel, -0.175f);
         }},
        {122,
         2,
         "0:13",
         {"effect\\shivman_bladegale.wav"},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_FLOAT_EQ(p[0]->m_angleY, 180);
             EXPECT_FLOAT_EQ(p[0]->m_ownerOffset.x, 0);
             EXPECT_FLOAT_EQ(p[0]->m_ownerOffset.y, -10);
             EXPECT_FLOAT_EQ(p[0]->m_sizeB, 7);
             EXPECT_FLOAT_EQ(p[0]->m_speedAccel, 0.4f / 12 * -0.5f);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 6);
         }},
        {212,
         2,
         "0:5",
         {},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_EQ(p[0]->m_green, 0);
             EXPECT_EQ(p[0]->m_blue, 0);
             EXPECT_EQ(p[0]->m_red, 255);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 60);
         }},
        {215,
         36,
         "0:3*20",
         {},
         [](const CQelEffect&, const Prims& p) {
             EXPECT_FLOAT_EQ(p[0]->m_height, 23);
             EXPECT_FLOAT_EQ(p[0]->m_heightSpeed, 2.4f);
             EXPECT_FLOAT_EQ(p[0]->m_alphaMax, 200);
             EXPECT_EQ(p[0]->m_fadeOutFrame, 27);
         }},
        {373,
         3,
         "0:5",
         {},
         [](const CQelEffect&, const Prims& p) {
             // The offset is the target point the loop sets, with the launch parameter as its
             // height: (4, -6, 8).
             EXPECT_FLOAT_EQ(p[0]->m_offset.x, 4);
             EXPECT_FLOAT_EQ(p[0]->m_offset.y, -6);
             EXPECT_FLOAT_EQ(p[0]->m_offset.z, 8);
             EXPECT_FLOAT_EQ(p[0]->m_speed, 0.5f);
             EXPECT_FLOAT_EQ(p[0]->m_ownerOffset.y, -9);
         }},
    };
    for (const Row& row : rows) {
        CQelEffect* effect = m_world.Launch(row.id, 500);
        effect->m_targetX = 4;
        effect->m_launchParam = -6;
        effect->m_targetZ = 8;
        // Reset after Launch and just before the first frame, so the script's first draw is 0
        // however many numbers earlier rows used up.
        s_nextRand = 0;
        s_heard.clear();
        EXPECT_EQ(LaunchLog(effect, row.frames), row.launches) << row.id;
        EXPECT_EQ(Heard(), row.waves) << row.id;
        // With nothing launched the log comparison has already failed, and p[0] would read past
        // the end of an empty list.
        if (row.check && !effect->m_prims.empty()) {
            SCOPED_TRACE(row.id);
            row.check(*effect, effect->m_prims);
        }
        // Comes last because the checks read primitives that belong to this effect.
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(Burst, HawkSparksComeEveryThirdFrameFromASharedCount) {
    struct Case {
        const char* what;
        // The sparks are limited by one count, not one per strike: {3, 3} yields three sparks in
        // all, two on frame 36 and one on 39, where separate counts would yield six. Each case
        // expects a fresh count, so nothing may carry over from the strikes of the case before.
        std::vector<intptr_t> levels;  // one strike per level, launched together
        std::vector<int> sparkFrames;  // the frames of every strike's sparks, first strike first
    } cases[] = {
        {"no level: streaks only", {0}, {}},
        {"three sparks", {3}, {36, 39, 42}},
        {"two strikes of three share one count", {3, 3}, {36, 36, 39}},
    };
    for (const Case& c : cases) {
        std::vector<CQelEffect*> strikes;
        for (intptr_t level : c.levels) {
            strikes.push_back(m_world.Launch(115, 500));
            // Message 44 carries the level and has to arrive before the first frame is run; level
            // 0 leaves the strike without sparks.
            strikes.back()->SendMsg(nullptr, 44, level, 0, 0, 0);
        }
        std::vector<int> sparkFrames;
        // The strikes take turns within a frame. Running one through all its frames first would
        // let it use up the shared count alone, giving 36, 39, 42 instead of 36, 36, 39.
        for (int f = 0; f < 120; ++f)
            for (CQelEffect* strike : strikes) {
                // The streaks land in the same list, so only primitives added by this step are
                // looked at, and of those only kind 13 counts as a spark.
                const size_t before = strike->m_prims.size();
                strike->OnProcess();
                for (size_t p = before; p < strike->m_prims.size(); ++p)
                    if (strike->m_prims[p]->m_primId == 13) sparkFrames.push_back(f);
            }
        EXPECT_EQ(sparkFrames, c.sparkFrames) << c.what;
        for (CQelEffect* strike : strikes) m_world.host.DeleteOwnedObject(strike);
    }
}

TEST_F(Burst, HawkStreaksStartFifteenUnitsOutAlongTheHeading) {
    m_world.owner.m_angle = 90;
    CQelEffect* strike = m_world.Launch(115, 500);
    s_nextRand = 0;
    strike->OnProcess();
    ASSERT_EQ(strike->m_prims.size(), 10u);
    const CEffectPrim* first = strike->m_prims[0];
    // The squared length on the ground is compared, 15 * 15 = 225; y takes no part.
    EXPECT_NEAR(first->m_velocity.x * first->m_velocity.x + first->m_velocity.z * first->m_velocity.z, 225,
                1e-2);
    EXPECT_NEAR(first->m_offset.x, first->m_velocity.x, 1e-4);
    EXPECT_NEAR(first->m_ownerOffset.z, -3.5f, 1e-4);
    EXPECT_FLOAT_EQ(first->m_width, 2.1f);
    EXPECT_FLOAT_EQ(strike->m_prims[1]->m_width, 2.3f);
    EXPECT_EQ(first->m_layers[0].state, 0);
}

TEST_F(Burst, ThePurpleBubblesFlashTheirOwnerUntilFrameEighty) {
    CQelEffect* effect = m_world.Launch(493, 500);
    std::vector<uint32_t> colours;
    for (int f = 0; f < 84; ++f) {
        effect->OnProcess();
        // The top byte is the alpha, so it is masked off and only red, green and blue are
        // compared. One entry a frame makes the index the frame number.
        colours.push_back(m_world.owner.m_color & 0xFFFFFF);
        if (f == 0) {
            EXPECT_EQ(m_world.owner.m_renderFlags & 1, 1u);
        }
    }
    EXPECT_EQ(colours[0], 0xFF00FFu);
    EXPECT_EQ(colours[1], 0xFFFFFFu);
    EXPECT_EQ(colours[80], 0xFF00FFu);
    // Frame 1 turns the owner white again after the flash of frame 0, but no such step follows the
    // flash of frame 80.
    EXPECT_EQ(colours[81], 0xFF00FFu) << "the last flash stays after frame 80";
    EXPECT_EQ(Heard().size(), 6u);
}

TEST_F(Burst, ThePillarBurstTellsItsOwnerAtFrameThirtyFiveWhenItHasOne) {
    for (bool owned : {true, false}) {
        m_world.owner.told.clear();
        CQelEffect* effect = m_world.Launch(215, 500);
        // The owner is taken away after the launch. The world's owner object still records
        // messages, so a stray one would show up in its list.
        if (!owned) effect->m_owner = nullptr;
        for (int f = 0; f < 40; ++f) {
            effect->OnProcess();
            // Nothing by frame 34 and one message by the end of the run place it on frame 35 or
            // later.
            if (owned && f == 34) {
                EXPECT_TRUE(m_world.owner.told.empty());
            }
        }
        // The whole list is compared, so a second message fails the test just as a lacking one
        // does.
        const std::vector<std::pair<CGameObject*, int32_t>> expected =
            owned ? std::vector<std::pair<CGameObject*, int32_t>>{{nullptr, 63}}
                  : std::vector<std::pair<CGameObject*, int32_t>>{};
        EXPECT_EQ(m_world.owner.told, expected) << owned;
        m_world.host.DeleteOwnedObject(effect);
    }
}
