// What characters ask of the effects: trail marks left behind a walk, and the player's marker effect
// attached again without stacking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/player.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "support/recording_actor_host.h"

namespace {

// Keeps the heading the launchers are given, as "id@heading".
class TrailHost : public testing_support::RecordingActorHost {
public:
    void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int life, int extra) override {
        marks.push_back(std::to_string(effectId) + "@" + std::to_string(extra));
        lives.push_back(life);
        if (position) at.push_back(*position);
    }
    std::vector<std::string> marks;
    std::vector<int> lives;
    std::vector<Vector3d> at;
};

class EffectHooks : public testing::Test {
protected:
    EffectHooks() { BuildTrigTables(); }

    TrailHost m_host;
};

}  // namespace

TEST_F(EffectHooks, TrailMarksFollowTheWalkOnTickedFramesOnly) {
    const struct {
        const char* what;
        uint32_t variant;
        float dx, dz;      // the step per drawn frame
        uint8_t trailAge;  // of the render flag's trail
        bool everyOtherFrameTicks;
        int frames;
        std::vector<std::string> marks;
    } cases[] = {
        {"standing still", 1, 0, 0, 0, false, 48, {}},
        {"along +x", 1, 1, 0, 0, false, 48, {"326@135", "327@135", "326@135", "327@135"}},
        {"along -z", 1, 0, -1, 0, false, 24, {"326@45", "327@45"}},
        {"along +z", 1, 0, 2, 0, false, 24, {"326@225", "327@225"}},
        {"along -x", 1, -1, 0, 0, false, 12, {"326@315"}},
        {"frames without a tick do not count", 1, 1, 0, 0, true, 24, {"326@135"}},
        {"a young render-flag trail", 2, 1, 0, 7, false, 28, {}},
        {"an older render-flag trail", 2, 1, 0, 8, false, 14, {"447@135", "448@135"}},
        {"another variant counts only", 3, 1, 0, 200, false, 28, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host.marks.clear();
        CPc pc;
        pc.m_pos = {500, 0, 300};
        pc.m_fxSpareStep = c.trailAge;
        for (int f = 0; f < c.frames; ++f) {
            m_host.frameTicks = c.everyOtherFrameTicks && f % 2 == 0 ? 0 : 1;
            pc.m_pos.x += c.dx;
            pc.m_pos.z += c.dz;
            pc.SpawnTrailMarks(c.variant);
        }
        EXPECT_EQ(m_host.marks, c.marks);
        if (!m_host.marks.empty()) {
            // At the character, in a launcher of 333 frames.
            EXPECT_EQ(m_host.lives.back(), 333);
            EXPECT_EQ(m_host.at.back().x, pc.m_pos.x);
        }
    }
}

TEST_F(EffectHooks, AttachingTheMarkerAgainLeavesOneLiveMarker) {
    m_host.madeEffectDuration = 1000;
    CPc pc;
    CQelEffect* first = pc.AttachMarkerEffect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pc.m_markerEffect, static_cast<CGameObject*>(first));
    // The interface hides (the marker removed) and shows twice; then shows once more without a hide.
    pc.SendMsg(nullptr, 109, 164, 0, 0, 0);
    pc.AttachMarkerEffect();
    m_host.StepEffects();
    CQelEffect* last = pc.AttachMarkerEffect();
    m_host.StepEffects();
    int live = 0;
    for (const auto& effect : m_host.effects) live += effect->m_effectId == 164;
    EXPECT_EQ(live, 1);
    ASSERT_EQ(pc.m_effectList.size(), 1u);
    EXPECT_EQ(pc.m_effectList[0].effect, last);
    EXPECT_EQ(pc.m_markerEffect, static_cast<CGameObject*>(last));
}
