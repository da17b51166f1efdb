// Ground skill units: their effects by kind, a trap set off, scattered effects, hits they queue,
// trap models, and the graffiti's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/graffiti_msgs.h"
#include "actor/graffiti_skill.h"
#include "actor/skill_unit.h"
#include "actor/skill_unit_msgs.h"
#include "actor_fixture.h"
#include "effect/qel_effect.h"

namespace {

using testing_support::ActorClock;

// Records the hits queued on it.
class HitTarget : public TestActor {
public:
    // Message 27 carries the address of a record that belongs to the sender, so the record is
    // copied here, before the call returns. Everything else goes on to TestActor, so the target
    // otherwise behaves like any actor.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override {
        if (message == 27)
            hits.push_back({*reinterpret_cast<const DamageRecord*>(a1), int32_t(a2)});
        else
            TestActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
    struct Hit {
        DamageRecord record;
        int32_t total;
    };
    std::vector<Hit> hits;
};

class SkillUnits : public ActorTest {
protected:
    SkillUnits() {
        m_player.m_gid = 1;
        m_host.player = &m_player;
    }
    // A unit of the kind at cell (4, 6) as message 45 makes it.
    void Arrive(CSkill& unit, int32_t kind, int32_t visible = 1, int32_t range = 0, int32_t creator = 2) {
        // The player's gid is 1, so the default creator 2 makes the unit someone else's, which
        // decides whether a hidden unit shows. Cell (4, 6) ends up at the centre of a 5 unit cell:
        // 4 * 5 + 2.5 = 22.5 and 6 * 5 + 2.5 = 32.5.
        unit.m_creatorId = creator;
        const SkillUnitRecord record{50, creator, kind, 4, 6, visible, range};
        SendSkillUnitRecord(unit, record);
    }
    std::vector<int32_t> LaunchedIds() const {
        std::vector<int32_t> ids;
        for (const auto& effect : m_host.effects) ids.push_back(effect->m_effectId);
        return ids;
    }

    TestActor m_player;
};

TEST_F(SkillUnits, ARepeatedEffectLaunchesOnTheFirstFrameThenEveryDurationLessItsMargin) {
    struct Case {
        int32_t kind, effect, margin;
        const char* sound;
    };
    const Case cases[] = {{126, 315, 7, nullptr},
                          {128, 36, 8, nullptr},
                          {218, 856, 8, "effect\\RESONANCEWAVE.wav"},
                          {142, 95, 20, nullptr},
                          {190, 638, 1, nullptr}};
    // With this duration and a margin of 7 the period is 23 frames, so launches fall on frames 1,
    // 24 and 47, and the loop stops at 47. Ending on a launch frame is what makes m_frameCount 1
    // below: the count starts over with each launch.
    m_host.effectDuration = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_host.effects.clear();
        ActorClock::sounds.clear();
        CSkill unit(50);
        Arrive(unit, c.kind);
        std::vector<int> launchFrames;
        for (int frame = 1; frame <= 2 * (30 - c.margin) + 1; ++frame) {
            const size_t before = m_host.effects.size();
            EXPECT_TRUE(unit.OnProcess());
            // Effects aren't stepped in this test, so the list only grows, and a longer list means
            // a launch in this frame.
            if (m_host.effects.size() > before) launchFrames.push_back(frame);
        }
        const int period = 30 - c.margin;
        EXPECT_EQ(launchFrames, (std::vector<int>{1, 1 + period, 1 + 2 * period}));
        EXPECT_EQ(LaunchedIds().back(), c.effect);
        EXPECT_EQ(unit.m_frameCount, 1u);
        EXPECT_EQ(ActorClock::sounds.size(), c.sound ? 3u : 0u);
    }
}

TEST_F(SkillUnits, CountersAndOtherKindsLaunchNothing) {
    m_host.effectDuration = 10;
    for (int32_t kind : {210, 133, 223}) {
        CSkill unit(50);
        Arrive(unit, kind);
        // 25 frames are more than twice the effect's duration, enough for a repeated effect to
        // have shown itself.
        for (int frame = 0; frame < 25; ++frame) unit.OnProcess();
        EXPECT_TRUE(m_host.effects.empty()) << kind;
    }
}

TEST_F(SkillUnits, ATrapSetOffLaunchesItsTriggerEffectAtItsPlace) {
    struct Case {
        int32_t kind, trigger;
    };
    for (const Case& c : {Case{149, 139}, Case{190, 107}, Case{141, -1}}) {
        SCOPED_TRACE(c.kind);
        m_host.effects.clear();
        CSkill unit(50);
        Arrive(unit, c.kind);
        EXPECT_EQ(unit.m_triggerEffect, c.trigger);
        // Setting the trap off launches the effect inside this call; no frame is run. The unit
        // takes on kind 140, and its counter jumps to 36000.
        unit.SendMsg(nullptr, MsgNo(SkillUnitMsg::kKind), 140, 0, 0, 0);
        EXPECT_EQ(unit.GetEffectiveJob(), 140);
        EXPECT_EQ(unit.m_frameCount, 36000u);
        if (c.trigger == -1) {
            EXPECT_TRUE(m_host.effects.empty());
            continue;
        }
        ASSERT_EQ(LaunchedIds(), std::vector<int32_t>{c.trigger});
        const auto& placed = m_host.effects[0]->m_messages;
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0].message, 14);
        const auto* at = reinterpret_cast<const Vector3d*>(placed[0].args[0]);
        // Compares addresses, not values: the effect is given a pointer to the unit's own
        // position, which is valid only as long as the unit exists.
        EXPECT_EQ(at, &unit.m_pos);
        EXPECT_EQ(unit.m_pos.x, 22.5f);
        EXPECT_EQ(unit.m_pos.z, 32.5f);
    }
}

TEST_F(SkillUnits, ScatteredEffectsCoverTheRangeSixUnitsApartEachPeriod) {
    m_host.effectDuration = 40;  // a period of 20 frames
    m_host.groundHeight = 3;
    CSkill unit(50);
    Arrive(unit, 245, 1, 1);  // effect 959, raised by 20
    // Nine effects take three draws each, in the order x, z, y, and each draw is from 0 to 10. The
    // first effect draws 0, 1 and 2, so it lands at x 22.5 - 6 + 0 - 1 = 15.5, z 32.5 - 6 + 0.2 -
    // 1 = 25.7 and y 3 + 20 - 0.8 = 22.2. These 27 draws are used up by the first wave, so the
    // second is checked only by its count.
    for (int k = 0; k < 27; ++k) ActorClock::randoms.push_back(k % 11);
    unit.OnProcess();
    ASSERT_EQ(m_host.spawnPositions.size(), 9u);
    EXPECT_EQ(m_host.makerCalls.front(), "spawn 959 40");
    size_t n = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j, ++n) {
            const Vector3d& at = m_host.spawnPositions[n];
            const int rx = int(3 * n) % 11, rz = int(3 * n + 1) % 11, ry = int(3 * n + 2) % 11;
            EXPECT_FLOAT_EQ(at.x, 22.5f + 6.0f * float(i) + 0.2f * float(rx) - 1);
            EXPECT_FLOAT_EQ(at.z, 32.5f + 6.0f * float(j) + 0.2f * float(rz) - 1);
            EXPECT_FLOAT_EQ(at.y, 3 + 20 - 0.4f * float(ry));
        }
    // Nothing until the period has passed again.
    for (int frame = 0; frame < 19; ++frame) unit.OnProcess();
    EXPECT_EQ(m_host.spawnPositions.size(), 9u);
    unit.OnProcess();
    EXPECT_EQ(m_host.spawnPositions.size(), 18u);
}

TEST_F(SkillUnits, AServerRangeWiderThanAnyAreaIsCutToEighteen) {
    m_host.effectDuration = 40;
    CSkill unit(50);
    Arrive(unit, 246, 1, 1 << 30);
    unit.OnProcess();
    // A range of 18 covers 2 * 18 + 1 = 37 places a side. Uncut, 2 * (1 << 30) alone would
    // overflow int32_t.
    EXPECT_EQ(m_host.spawnPositions.size(), 37u * 37u);
}

TEST_F(SkillUnits, HitsAreQueuedOnTheTargetTwoHundredMsApart) {
    struct Case {
        int32_t count, damage;
        std::vector<int32_t> totals;
    };
    // The damage is split by whole division and the rest is dropped: 100 over 3 hits gives 33 each
    // and a total of 99. A count of 0 or one far too large gives a single hit with the full
    // damage.
    const Case cases[] = {{3, 100, {33, 66, 99}}, {0, 100, {100}}, {1000, 100, {100}}, {65535, 7, {7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        HitTarget target;
        target.m_gid = 9;
        // The unit finds its target in this list by the record's targetId, so the gid has to
        // match.
        m_host.actors = {&target};
        CSkill unit(50);
        Arrive(unit, 127);
        ActorClock::now = 5000;
        SkillDamageRecord record;
        record.skillId = 85;
        record.damage = c.damage;
        record.targetId = 9;
        record.level = 4;
        record.hitCount = c.count;
        record.valueA = 11;
        record.valueB = 12;
        record.hitMotionTime = 576;
        unit.SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
        ASSERT_EQ(target.hits.size(), c.totals.size());
        for (size_t k = 0; k < target.hits.size(); ++k) {
            const DamageRecord& hit = target.hits[k].record;
            EXPECT_EQ(target.hits[k].total, c.totals[k]);
            EXPECT_EQ(hit.damage, c.totals[0]);
            // Hits aren't spread over frames: all are queued at once, each with its own due time,
            // here 5000, 5200 and 5400.
            EXPECT_EQ(hit.time, 5000u + 200u * k);
            EXPECT_EQ(hit.messageId, 26);
            EXPECT_EQ(hit.attackerId, 50);
            EXPECT_EQ(hit.hitEffectId, 52);
            EXPECT_EQ(hit.secondEffectId, -1);
            EXPECT_EQ(hit.secondValue, 4);
            EXPECT_EQ(hit.sourceCellX, 11);
            EXPECT_EQ(hit.hitMotionSpeed, 2.0f);
        }
    }
    // The last target was destroyed with the loop body, so the list must not keep its address.
    m_host.actors.clear();
}

TEST_F(SkillUnits, AHiddenUnitLoadsItsTrapModelOnlyOnceShown) {
    // Only the model of kind 149 can be loaded, so the unit of kind 145 below finds none.
    m_host.knownModels = {CSkill::GetTrapModelName(149)};
    CSkill unit(50);
    Arrive(unit, 149, 0);
    EXPECT_EQ(unit.m_showBody, 0);
    EXPECT_EQ(unit.m_collectPickRect, 1);
    EXPECT_TRUE(m_host.trapModels.empty());
    // Until this message the hidden unit asks for no model, though it already collects its pick
    // rectangle.
    unit.SendMsg(nullptr, MsgNo(SkillUnitMsg::kShown), 0, 0, 0, 0);
    EXPECT_EQ(unit.m_showBody, 1);
    ASSERT_EQ(m_host.trapModels.size(), 1u);
    EXPECT_EQ(m_host.trapModels[0]->playMode, 0);
    // Set off, a kind without a model of its own keeps the one it has, animated.
    unit.SendMsg(nullptr, MsgNo(SkillUnitMsg::kKind), 140, 0, 0, 0);
    ASSERT_EQ(m_host.trapModels.size(), 1u);
    EXPECT_EQ(m_host.trapModels[0]->playMode, 1);
    // A unit of the player's, or of a party member, shows at once; a missing model is no fault.
    CSkill own(51);
    // Creator 1 is the player, so the unit shows although the record says hidden.
    Arrive(own, 145, 0, 0, 1);
    EXPECT_EQ(own.m_showBody, 1);
    EXPECT_EQ(m_host.trapModels.size(), 1u);
}

TEST_F(SkillUnits, TrapModelNamesByKind) {
    EXPECT_STREQ(CSkill::GetTrapModelName(230), "외부소품\\트랩03_3.rsm");
    EXPECT_STREQ(CSkill::GetTrapModelName(203), "외부소품\\트랩01.rsm");
    EXPECT_STREQ(CSkill::GetTrapModelName(229), "event\\3차트랩_가시01.rsm");
    // Null means the kind has no model, which the code that sets off a trap relies on to keep the
    // model it has.
    EXPECT_EQ(CSkill::GetTrapModelName(0), nullptr);
    EXPECT_EQ(CSkill::GetTrapModelName(140), nullptr);
}

// The kept effect is raised each frame, so it ends at most 21 frames after the unit goes; one that
// ends first is forgotten and launched again.
TEST_F(SkillUnits, ASustainedEffectOutlivesItsUnitByAtMostTwentyOneFrames) {
    m_host.effectDuration = 5;
    m_host.madeEffectDuration = 5;
    // Held by pointer so that the test can end the unit while the host and its effects go on.
    auto unit = std::make_unique<CSkill>(50);
    Arrive(*unit, 131);
    // The effect lasts 5 frames on its own, so finding the same single one after 30 shows that the
    // unit prolongs it every frame.
    for (int frame = 0; frame < 30; ++frame) {
        unit->OnProcess();
        m_host.StepEffects();
    }
    ASSERT_EQ(m_host.effects.size(), 1u);
    EXPECT_EQ(unit->m_effect, m_host.effects[0].get());
    // The unit's end tells the effect its owner is gone: it ends on its next frame.
    unit.reset();
    m_host.StepEffects();
    EXPECT_TRUE(m_host.effects.empty());

    // An effect that ends on its own leaves the unit's field, and the next frame launches another.
    CSkill other(52);
    Arrive(other, 131);
    other.OnProcess();
    // Destroying the effect must clear the unit's raw pointer to it; otherwise the next frame
    // would use freed memory instead of launching anew.
    m_host.effects.clear();
    EXPECT_EQ(other.m_effect, nullptr);
    other.OnProcess();
    EXPECT_EQ(m_host.effects.size(), 1u);
}

// A trap with a kept effect, set off: the effect is let go and leaves the list before it ends.
TEST_F(SkillUnits, ATrapSetOffLetsItsKeptEffectGo) {
    m_host.knownModels = {CSkill::GetTrapModelName(203)};
    auto unit = std::make_unique<CSkill>(50);
    Arrive(*unit, 203);
    unit->OnProcess();
    ASSERT_NE(unit->m_effect, nullptr);
    EXPECT_EQ(m_host.modeMessages.back().message, 122);
    // The kind is the one the unit already has, so it is the message itself that sets the trap
    // off, not a change of kind.
    unit->SendMsg(nullptr, MsgNo(SkillUnitMsg::kKind), 203, 0, 0, 0);
    EXPECT_EQ(unit->m_effect, nullptr);
    EXPECT_TRUE(unit->m_effectList.empty());
    EXPECT_EQ(m_host.trapModels.size(), 1u);
    EXPECT_EQ(m_host.trapModels[0]->playMode, 1);
    // The effect goes while the unit still lives, which works because the unit has dropped both
    // its pointer and its list entry. Ending the unit then takes its trap model out of the host.
    m_host.effects.clear();
    unit.reset();
    EXPECT_TRUE(m_host.trapModels.empty());
}

TEST_F(SkillUnits, GraffitiLettersAdvanceAndWrapByWords) {
    const GraffitiLayout short_ = CGraffiSkill::LayOutText("HI 2!");
    // Five bytes: five rows down. The space moves on by the advance of I.
    const std::vector<std::vector<int32_t>> expected = {{7, 0, 32}, {8, 32, 32}, {56, 96, 32}, {54, 128, 16}};
    ASSERT_EQ(short_.glyphs.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(short_.glyphs[k].glyph, expected[k][0]);
        EXPECT_EQ(short_.glyphs[k].x, expected[k][1]);
        EXPECT_EQ(short_.glyphs[k].y, 180);
        EXPECT_EQ(short_.glyphs[k].width, expected[k][2]);
    }
    // A word that would pass the line's end starts the next line.
    const GraffitiLayout wrapped = CGraffiSkill::LayOutText("abcdefgh xyz");
    // Lower case letters follow the 26 capitals, and x is 23 after a. It is glyph 8 because the
    // space before it moves the pen but leaves no glyph.
    EXPECT_EQ(wrapped.glyphs[8].glyph, 26 + 23);
    EXPECT_EQ(wrapped.glyphs[8].x, 32) << "the space itself still moves on";
    EXPECT_EQ(wrapped.glyphs[8].y, wrapped.glyphs[0].y + 36);
}

TEST_F(SkillUnits, LongGraffitiStartsAboveTheTextureAndStopsAtItsLastRow) {
    // A single word without spaces still has to break over rows. From -144 to 360 is 14 steps of
    // 36, so the rows above the texture are laid out too.
    const GraffitiLayout layout = CGraffiSkill::LayOutText(std::string(255, 'W'));
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_EQ(layout.glyphs.front().y, -144);
    EXPECT_LT(layout.glyphs.back().y, CGraffiSkill::kTextureSize);
    EXPECT_EQ(layout.glyphs.back().y, 360);
    // Any bytes: those without a letter only move on.
    const GraffitiLayout bytes = CGraffiSkill::LayOutText(std::string("\xff\x01\x80Z", 4));
    ASSERT_EQ(bytes.glyphs.size(), 1u);
    EXPECT_EQ(bytes.glyphs[0].x, 48);
}

TEST_F(SkillUnits, GraffitiTextIsCutAt255Bytes) {
    CGraffiSkill unit;
    unit.HandleMsg(nullptr, MsgNo(GraffitiMsg::kId), 77, 0, 0);
    EXPECT_EQ(unit.m_unitId, 77);
    const std::string text(300, 'A');
    // The text takes its angle from the player as the message arrives, so this has to be set
    // before it is sent.
    m_player.m_angle = 30;
    unit.HandleMsg(nullptr, MsgNo(GraffitiMsg::kText), reinterpret_cast<intptr_t>(text.c_str()), 5, 6);
    // Building a string from m_text stops at the terminator, so a size of 255 also shows that the
    // cut text is terminated.
    EXPECT_EQ(std::string(unit.m_text).size(), 255u);
    EXPECT_EQ(unit.m_textCellX, 5);
    EXPECT_EQ(unit.m_textAngle, 30);
    // A null text pointer is accepted and empties the text set before.
    unit.HandleMsg(nullptr, MsgNo(GraffitiMsg::kText), 0, 5, 6);
    EXPECT_STREQ(unit.m_text, "");
}

}  // namespace
