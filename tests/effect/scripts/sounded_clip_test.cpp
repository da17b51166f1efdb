// The sound-and-clip effects: which waves sound and when the view shakes, on which frames, and
// what their clips make of the effect's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/qel_effect.h"

using clip_scripts_testing::ClipWorld;

namespace {

class SoundedClip : public ClipWorld {
protected:
    // Runs the effect for up to passes world passes: each wave heard and each shake asked for, as
    // "frame name" or "frame shake".
    std::vector<std::string> Run(CQelEffect* effect, int passes) {
        // Events are listed pass by pass, and within a pass the waves come before the shakes
        // whatever order they were raised in. The expected lists must follow that, as in "50
        // meteo" before "50 shake".
        std::vector<std::string> events;
        // The check comes before each pass because the pass may have deleted the effect, and the
        // body reads m_frame from it.
        for (int i = 0; i < passes && m_world.Alive(effect); ++i) {
            // Both lists keep growing across passes and cases. Remembering their sizes before the
            // pass makes only the new entries count.
            const size_t heard = s_heard.size(), shakes = m_world.host.modeMessages.size();
            // The frame is read before the pass, which may advance it or end the effect.
            const std::string frame = std::to_string(effect->m_frame) + " ";
            m_world.Pass();
            for (size_t w = heard; w < s_heard.size(); ++w) events.push_back(frame + s_heard[w].name);
            for (size_t m = shakes; m < m_world.host.modeMessages.size(); ++m)
                if (m_world.host.modeMessages[m].message == 122) events.push_back(frame + "shake");
        }
        return events;
    }
};

}  // namespace

TEST_F(SoundedClip, WavesAndShakesOnTheirFrames) {
    const std::string meteo = "effect\\vizrel_meteo.wav", boom = "effect\\fowler_boomsnare.wav";
    struct Case {
        int32_t id;
        const char* clip;
        // The frame on which the written clip ends. Events due after it must not appear, which is
        // how 84 is silent with a clip of 40 and heard on frame 60 with one of 80.
        int clipEnd;
        std::vector<std::string> events;
    } cases[] = {
        {90,
         "Lord.str",
         300,
         {"0 " + meteo, "0 " + boom, "10 " + boom, "20 " + meteo, "50 " + meteo, "50 shake", "80 " + meteo,
          "100 " + meteo, "100 shake", "130 " + meteo, "140 " + meteo, "150 shake", "180 " + meteo,
          "200 " + meteo, "200 shake", "250 shake"}},
        {67, "Provoke.str", 40, {"5 effect\\sabreman_provoke.wav", "30 effect\\sabreman_provoke.wav"}},
        {84, "Imbuatio.str", 80, {"60 effect\\orisan_imbuatio.wav"}},
        // A clip that ends before frame 60 ends the effect silently.
        {84, "Imbuatio.str", 40, {}},
        {795, "mightsweep.str", 40, {"30 effect\\vizrel_flame_spire_b.wav", "35 shake"}},
    };
    for (const Case& c : cases) {
        clip_scripts_testing::WritePlainClip(*this, c.clip, c.clipEnd);
        // Imbuatio.str is written twice with different lengths. Without emptying the cache, the
        // second case could still play the longer clip loaded for the first.
        CResourceCache::GetInstance().UnloadAll();
        // The duration of 5000 is far beyond the 400 passes, so an effect that is gone afterwards
        // was ended by its clip and not by its own time.
        CQelEffect* effect = m_world.Launch(c.id, 5000);
        EXPECT_EQ(Run(effect, 400), c.events) << c.id << " " << c.clipEnd;
        EXPECT_FALSE(m_world.Alive(effect)) << c.id << " ends with its clip";
        m_world.host.modeMessages.clear();
    }
}

TEST_F(SoundedClip, OneLaunchInTwelveHearsTheMudFromAbove) {
    clip_scripts_testing::WritePlainClip(*this, "Mudsnare.str");
    m_world.owner.m_pos = {30, 0, -20};
    // 0 and 12 are multiples of twelve and must be heard; 1 and 11 are the nearest draws that must
    // stay silent.
    for (int draw : {0, 1, 11, 12}) {
        // The draw is set before the launch, so it is the first number the effect can get.
        s_nextRand = draw;
        s_heard.clear();
        CQelEffect* effect = m_world.Launch(95, 100);
        Run(effect, 100);
        if (draw % 12 != 0) {
            EXPECT_TRUE(s_heard.empty()) << draw;
            continue;
        }
        ASSERT_EQ(s_heard.size(), 1u) << draw;
        EXPECT_EQ(s_heard[0].name, "effect\\vizrel_mudsnare.wav");
        EXPECT_EQ(s_heard[0].at.x, 30);
        // The wave keeps the owner's x and z, while its y is -100 against the owner's 0.
        EXPECT_EQ(s_heard[0].at.y, -100);
        EXPECT_EQ(s_heard[0].at.z, -20);
    }
}

TEST_F(SoundedClip, TheDualGripAuraOutlastsItsClipAndTheMindforceSitsOnTheFoot) {
    clip_scripts_testing::WritePlainClip(*this, "DualGrip.str");
    for (int32_t id : {130, 250}) {
        // The launch asks for 40 frames and 50 passes follow, so the effect lives on only because
        // its duration has been raised to 9999.
        CQelEffect* effect = m_world.Launch(id, 40);
        EXPECT_EQ(Run(effect, 50), std::vector<std::string>{"0 effect\\gallant_dualgripspur.wav"}) << id;
        EXPECT_TRUE(m_world.Alive(effect)) << id;
        EXPECT_EQ(effect->m_duration, 9999) << id;
        // The effect does not end within the run, so it is removed by hand before the next id is
        // launched.
        m_world.host.DeleteOwnedObject(effect);
    }

    clip_scripts_testing::WritePlainClip(*this, "HX_MINDFORCE_FERVENT.str");
    clip_scripts_testing::WritePlainClip(*this, "Cure.str");
    CQelEffect* onFoot = m_world.Launch(1048, 100);
    CQelEffect* above = m_world.Launch(66, 100);
    // One pass places both effects, so they share owner and view and their screen positions can be
    // compared. Screen y grows downwards, so 80 less is higher up.
    m_world.Pass();
    EXPECT_FLOAT_EQ(above->m_screenY, onFoot->m_screenY - 80);
    EXPECT_FLOAT_EQ(above->m_screenX, onFoot->m_screenX);
}
