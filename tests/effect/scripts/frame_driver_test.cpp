// The effect's frame driver and its message entry.
#include <gtest/gtest.h>

#include <climits>

#include "core/error_box.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "support/log_capture.h"

using testing_support::EffectWorld;

namespace {

class FrameDriver : public testing::Test {
protected:
    EffectWorld m_world;
};

}  // namespace

TEST_F(FrameDriver, RunsCountsAndEndsByTicksAndDuration) {
    // A duration of -1 keeps the table's life. The same ticks are due at each call, and calls is
    // the most steps made, as stepping stops once the effect ends. Ticks only matter as zero or
    // not: with 2 due, three calls still count three frames.
    struct Case {
        const char* what;
        int32_t id, duration, ticks, calls;
        bool goesOn;
        int32_t frame;
    } cases[] = {
        {"an ordinary id keeps still without a tick", 16, -1, 0, 3, true, 0},
        {"an always-run id counts without a tick", 37, -1, 0, 3, true, 3},
        {"an always-run id from a range", 530, -1, 0, 1, true, 1},
        {"ticks count frames", 16, -1, 2, 3, true, 3},
        {"the table's 0 runs once", 161, -1, 1, 1, false, 1},
        {"duration 1 runs once", 16, 1, 1, 1, false, 1},
        {"the last frame ends the effect", 16, 3, 1, 3, false, 3},
        {"a mid-range id", 330, 5, 1, 2, true, 2},
        {"a high id", 700, 5, 1, 2, true, 2},
        {"an id above the high table only counts", 1058, -1, 1, 2, true, 2},
        {"an id past the table lasts one frame", 61000, -1, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        // The effect is stepped directly and not through Pass, which would delete it as it ends;
        // its frame can then still be read.
        CQelEffect* effect = m_world.Launch(c.id, c.duration);
        m_world.host.frameTicks = c.ticks;
        bool goesOn = true;
        // The frame is counted before the life is compared: with a duration of 3 the third call
        // reaches 3 and returns false. A life of 0 therefore still gets one step.
        for (int i = 0; i < c.calls && goesOn; ++i) goesOn = effect->OnProcess();
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        EXPECT_EQ(effect->m_frame, c.frame) << c.what;
        m_world.host.DeleteOwnedObject(effect);
    }
}

TEST_F(FrameDriver, AnOwnerThatHasGoneEndsTheEffectUnrun) {
    CQelEffect* effect = m_world.Launch(16);
    // Message 24 drops the owner, and the next step returns false before the script runs or the
    // frame is counted.
    effect->SendMsg(nullptr, 24, 0, 0, 0, 0);
    EXPECT_FALSE(effect->OnProcess());
    EXPECT_EQ(effect->m_frame, 0);
    m_world.host.DeleteOwnedObject(effect);
    EXPECT_TRUE(m_world.owner.told.empty()) << "no 23 to an owner that has gone";
}

TEST_F(FrameDriver, InvalidIdsShowOneBoxEachPerRunAndEnd) {
    CErrorBoxesToLog toLog;
    // The boxes go to the log while toLog lives, and the filter keeps every line, so the counts
    // below see them all.
    testing_support::LogCapture boxes([](const testing_support::LogLine&) { return true; });
    // 19 and -7 come twice to show that a repeated id adds no second box. 1058 is the valid one
    // for contrast. The life of 50 makes sure that the others end because of their id and not
    // their duration.
    for (int32_t id : {19, 19, 243, -7, -7, 1058}) {
        CQelEffect* effect = m_world.Launch(id, 50);
        EXPECT_EQ(effect->OnProcess(), id == 1058) << id;
        m_world.host.DeleteOwnedObject(effect);
    }
    EXPECT_EQ(boxes.Count("Invalid Effect Id 19"), 1u);
    EXPECT_EQ(boxes.Count("Invalid Effect Id 243"), 1u);
    EXPECT_EQ(boxes.Count("Invalid Effect Id -7"), 1u);
    // The shorter text matches the box of each id, so 3 means one each for 19, 243 and -7, and
    // none for 1058.
    EXPECT_EQ(boxes.Count("Invalid Effect Id"), 3u);
}

TEST_F(FrameDriver, ATickClearsTheOwnersRenderRequestOnceItWasDrawn) {
    CQelEffect* effect = m_world.Launch(16);
    // Flag 0x40 goes only when a tick is due and the owner has been drawn; with either missing it
    // stays for a later step.
    struct Case {
        int32_t ticks;
        uint8_t drawn;
        uint32_t flagsAfter;
    } cases[] = {{1, 1, 0}, {0, 1, 0x40}, {1, 0, 0x40}};
    for (const Case& c : cases) {
        // Both fields are set again for each case, because the step before may have cleared them.
        m_world.owner.m_renderFlags = 0x40;
        m_world.owner.m_drawn = c.drawn;
        m_world.host.frameTicks = c.ticks;
        effect->OnProcess();
        EXPECT_EQ(m_world.owner.m_renderFlags, c.flagsAfter) << c.ticks << int(c.drawn);
        // The drawn mark is cleared together with the flag and otherwise left as it was.
        EXPECT_EQ(m_world.owner.m_drawn, c.flagsAfter ? c.drawn : 0) << c.ticks << int(c.drawn);
    }
}

TEST_F(FrameDriver, LaunchTakesTheOwnersPlaceAndTheTargetPoint) {
    m_world.owner.m_pos = {4, -2, 9};
    m_world.owner.m_angle = 135;
    auto* effect = new CQelEffect;
    // The effect is set up by hand because EffectWorld's Launch passes an empty target. The
    // target's middle value is not kept as a height: it lands in m_launchParam.
    effect->InitStrEffect(&m_world.owner, 13, {1, 2, 3});
    m_world.host.AddOwnedObject(effect);
    EXPECT_EQ(effect->m_pos.z, 9);
    EXPECT_EQ(effect->m_ownerAngle, 135);
    EXPECT_EQ(effect->m_duration, 9999);
    EXPECT_EQ(effect->m_targetX, 1);
    EXPECT_EQ(effect->m_launchParam, 2);
    EXPECT_EQ(effect->m_targetZ, 3);
}

TEST_F(FrameDriver, MessagesSetTheirFields) {
    const Vector3d point{1, 2, 3}, second{7, 8, 9};
    const float floats[4] = {0.5f, 1.5f, 2.5f, 3.5f};
    // For message 44 the first argument is a level unless it is 65535 or 65534; those take a
    // preset or a mode from the second argument. The three resulting values are stored in m_pos.
    // The third argument becomes the life for presets 243 and 1058, but 169 ignores it.
    struct Case {
        const char* what;
        int32_t message;
        intptr_t a, b, c;
        Vector3d pos;
        int32_t level, duration;
    } cases[] = {
        {"a level", 44, 7, 0, 0, {}, 7, 100},
        {"a level is capped at 50", 44, 120, 0, 0, {}, 50, 100},
        {"a preset colour", 44, 65535, 169, 60, {180, 180, 250}, 0, 100},
        {"a preset colour and life", 44, 65535, 243, 60, {250, 250, 250}, 0, 60},
        {"the other preset with a life", 44, 65535, 1058, 60, {250, 150, 150}, 0, 60},
        {"an unknown preset", 44, 65535, 5, 60, {}, 0, 100},
        {"a colour mode", 44, 65534, 130, 0, {-2, -2, -2}, 0, 100},
        {"an unknown mode", 44, 65534, 250, 0, {}, 0, 100},
        {"a life", 80, 12, 0, 0, {}, 0, 12},
    };
    for (const Case& c : cases) {
        CQelEffect effect;
        // A starting life of 100 differs from the lives sent, so an untouched duration can be told
        // from one that was set.
        effect.m_duration = 100;
        effect.SendMsg(nullptr, c.message, c.a, c.b, c.c, 0);
        EXPECT_EQ(effect.m_pos.x, c.pos.x) << c.what;
        EXPECT_EQ(effect.m_pos.y, c.pos.y) << c.what;
        EXPECT_EQ(effect.m_pos.z, c.pos.z) << c.what;
        EXPECT_EQ(effect.m_scriptInt2, c.level) << c.what;
        EXPECT_EQ(effect.m_duration, c.duration) << c.what;
    }

    CQelEffect effect;
    effect.SendMsg(nullptr, 14, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
    // The two points travel in separate arguments, and a zero one is skipped: this second message
    // sets m_savedPos and must leave the target from the first alone.
    effect.SendMsg(nullptr, 14, 0, reinterpret_cast<intptr_t>(&second), 0, 0);
    EXPECT_EQ(effect.m_targetX, 1);
    EXPECT_EQ(effect.m_launchParam, 2);
    EXPECT_EQ(effect.m_targetZ, 3);
    EXPECT_EQ(effect.m_savedPos.x, 7);
    EXPECT_EQ(effect.m_savedPos.z, 9);
    // The four floats go in order to m_scriptFloat and then to 3, 4 and 5; m_scriptFloat2 is not
    // among them.
    effect.SendMsg(nullptr, 46, reinterpret_cast<intptr_t>(floats), 0, 0, 0);
    EXPECT_EQ(effect.m_scriptFloat, 0.5f);
    EXPECT_EQ(effect.m_scriptFloat3, 1.5f);
    EXPECT_EQ(effect.m_scriptFloat4, 2.5f);
    EXPECT_EQ(effect.m_scriptFloat5, 3.5f);
}

TEST_F(FrameDriver, PrimitiveMessagesKeepTheListExact) {
    CQelEffect* effect = m_world.Launch(16);
    CEffectPrim* first = effect->LaunchPrim(17, 0, 0, 0);
    CEffectPrim* second = effect->LaunchPrim(17, 0, 0, 0);
    // The test sets m_lastPrim itself, since the messages below reach only that primitive.
    CEffectPrim* third = effect->m_lastPrim = effect->LaunchPrim(17, 0, 0, 0);

    effect->SendMsg(nullptr, 143, 736, 4, 0, 0);
    // 739 is just past the accepted range, so its 9 must not replace the 4.
    effect->SendMsg(nullptr, 143, 739, 9, 0, 0);
    EXPECT_EQ(third->m_spawnState, 4) << "only 735..738 reach the last primitive";

    m_world.host.DeleteOwnedObject(second);
    effect->SendMsg(nullptr, 25, 0, 0, 0, 0);
    EXPECT_EQ(effect->m_prims, (std::vector<CEffectPrim*>{first, third}));
    m_world.host.DeleteOwnedObject(third);
    EXPECT_EQ(effect->m_lastPrim, nullptr) << "a deleted last primitive is not reached any more";
    // With no last primitive there is nobody to receive this, and the message must pass without
    // effect.
    effect->SendMsg(nullptr, 143, 735, 2, 0, 0);

    // With 1 as its argument, message 25 empties the list and cuts the links; with 0, as above,
    // the live primitives stay in it. The first primitive is still owned by the world, so reading
    // its owner here is valid.
    effect->SendMsg(nullptr, 25, 1, 0, 0, 0);
    EXPECT_TRUE(effect->m_prims.empty());
    EXPECT_EQ(first->m_owner, nullptr);
}
