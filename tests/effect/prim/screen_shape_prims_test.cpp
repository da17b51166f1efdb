// The screen-space primitives: sprites, orbit, wedge and ring steps, their triangles, and the state
// icon mode with its remaining seconds and cool-down clocks.
#include <gtest/gtest.h>

#include <vector>

#include "actor/darkness_flag.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/state_timers.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "render/scene_renderer.h"
#include "support/effect_stage.h"
#include "ui/windows/status/cooltimer_mgr.h"

using testing_support::EffectStage;

namespace {

// Steps and draws the primitives that live in screen pixels and checks their fields and queued
// triangles. The fixture pins the owner's screen point and the clock, so positions and remaining
// seconds come out as fixed numbers. State icons additionally read the player's timed states from
// the global client context and have their clocks queued by the cool-down manager. Those globals
// outlive a test, so the fixture or the test itself has to put them back.
constexpr uint32_t kScreenFlags = 1, kNow = 100'500;
constexpr int32_t kIconState = 7;

// 10.5 seconds behind kNow, so an end at kNow - 1 is past on the manual clock but still 10 seconds
// ahead on this one. That shows which clock was read.
uint32_t ReplayClock() { return 90'000; }

// The player's timed states, which the state icons read.
std::vector<ActiveStatus>& States() { return g_clientContext.PlayerStatus().m_activeStatuses; }

class ScreenShapes : public testing::Test {
protected:
    ScreenShapes() {
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        // With the clock held still, the seconds left do not depend on how fast the test runs.
        platform::UseManualClock(true, kNow);
        m_stage.effect.m_screenX = 300;
        m_stage.effect.m_screenY = 200;
    }
    ~ScreenShapes() override {
        // The list belongs to the global context, so records left in it would reach the next test.
        States().clear();
        g_sceneRendererState.renderer = nullptr;
        platform::UseManualClock(false);
    }

    CEffectPrim* Launch(int32_t id) {
        CEffectPrim* prim = m_stage.Launch(id);
        // One empty entry, so that there is a texture slot to read although nothing is loaded.
        prim->m_textures = {nullptr};
        return prim;
    }
    // A sprite whose layer 0 has state 'b' works as a state icon, and the layer's turn holds the
    // id of the state it shows.
    CEffectPrim* StateIcon() {
        CEffectPrim* icon = Launch(0);
        icon->m_layers[0].state = 'b';
        icon->m_layers[0].turn = kIconState;
        return icon;
    }
    // Returns only the plain screen queue. An icon's clocks go to another queue, which the same
    // Render call fills.
    std::vector<const RenderPrim*> Drawn(CEffectPrim* prim) {
        m_renderer.ClearLists();
        prim->Render(Matrix{});
        return m_renderer.Queued(kScreenFlags);
    }

    CSceneRenderer m_renderer{0, nullptr};
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
};

}  // namespace

// The follower is placed anew from the screen point at every step: 400 + 5 and 200 + 6. With flag
// 0x4 the offset itself is the position, and two steps at speed 2 move it up by 4, as screen y
// grows downwards.
TEST_F(ScreenShapes, SpriteFollowsTheOwnersScreenPointUnlessFixed) {
    CEffectPrim* follows = Launch(0);
    follows->m_ownerOffset = {5, 6, 0};
    CEffectPrim* fixed = Launch(0);
    fixed->m_flags = 0x4;
    fixed->m_ownerOffset = {5, 6, 0};
    fixed->m_speed = 2;  // angle 0 travels up the screen
    m_stage.Run(1);
    m_stage.effect.m_screenX = 400;
    m_stage.Run(1);
    EXPECT_EQ(follows->m_pos.x, 405);
    EXPECT_EQ(follows->m_pos.y, 206);
    EXPECT_EQ(fixed->m_pos.x, 5);
    EXPECT_EQ(fixed->m_pos.y, 6 - 4);
}

// Red passes 255 in the first step and starts again from 0, so the second leaves 10; a wrap modulo
// 256 would give 14. Green stays at 255, and blue, 5 - 10, at 0.
TEST_F(ScreenShapes, SpriteRedWrapsWhileGreenAndBlueClamp) {
    CEffectPrim* sprite = Launch(2);
    sprite->m_red = sprite->m_green = 250;
    sprite->m_blue = 5;
    sprite->m_redSpeed = sprite->m_greenSpeed = 10;
    sprite->m_blueSpeed = -10;
    m_stage.Run(2);
    EXPECT_EQ(sprite->m_red, 10);
    EXPECT_EQ(sprite->m_green, 255);
    EXPECT_EQ(sprite->m_blue, 0);
}

// The width starts at 2. The speed is added before the acceleration raises it, so the two steps of
// the period add 1 and 2, and the other three add nothing.
TEST_F(ScreenShapes, SpriteGrowthStopsForGoodAtItsPeriod) {
    CEffectPrim* sprite = Launch(0);
    sprite->m_flags = 0x2;
    sprite->m_period = 2;
    sprite->m_widthSpeed = 1;
    sprite->m_widthAccel = 1;
    m_stage.Run(5);
    EXPECT_EQ(sprite->m_width, 2 + 3);
}

// A ring has 360 / step segments of two triangles each: 36 gives 10 segments. A step of 0 or above
// 360 gives none, and a step of 1 is held at 256 segments instead of 360.
TEST_F(ScreenShapes, RingSegmentCountFollowsItsStep) {
    const struct {
        float step;
        size_t triangles;
    } cases[] = {{36, 20}, {90, 8}, {400, 0}, {0, 0}, {1, 512}};
    for (const auto& c : cases) {
        CEffectPrim* ring = Launch(4);
        ring->m_radius = 50;
        ring->m_arcHalfAngle = c.step;
        EXPECT_EQ(Drawn(ring).size(), c.triangles) << c.step;
    }
}

// Two steps of 10 bring the radius and the thickness to 20. Without the flag, m_sizeA caps the
// thickness at 4, which leaves an inner radius of 16; a disc keeps all 20 and closes to its
// centre.
TEST_F(ScreenShapes, RingThicknessIsCappedUnlessADisc) {
    for (const uint32_t flags : {0u, 1u}) {
        CEffectPrim* ring = Launch(4);
        ring->m_flags = flags;
        ring->m_radiusSpeed = 10;
        ring->m_sizeA = 4;
        m_stage.Run(2);
        EXPECT_EQ(ring->m_scale, flags ? 20 : 4) << flags;
        const auto drawn = Drawn(ring);
        ASSERT_EQ(drawn.size(), 20u);
        // Segment 0's inner corner lies on the x axis at the inner radius.
        EXPECT_FLOAT_EQ(drawn[0]->vertices[0].x, 300 + (flags ? 0 : 16)) << flags;
        EXPECT_EQ(drawn[0]->vertices[0].z, 0.000001f);
        EXPECT_EQ(drawn[0]->vertices[0].rhw, 0.999999f);
    }
}

// The sign is tested before the move, so the first step leaves -3 standing. The second finds it
// negative and goes on from 0 with the speed turned to 5, or with both at 0 when the flag is set.
TEST_F(ScreenShapes, WedgeRadiusBouncesAtZeroOrStopsThere) {
    for (const uint32_t flags : {0u, 1u}) {
        CEffectPrim* wedge = Launch(3);
        wedge->m_flags = flags;
        wedge->m_height = 2;
        wedge->m_heightSpeed = -5;
        m_stage.Run(1);
        EXPECT_EQ(wedge->m_height, -3);
        m_stage.Run(1);
        EXPECT_EQ(wedge->m_height, flags ? 0 : 5) << flags;
        EXPECT_EQ(wedge->m_heightSpeed, flags ? 0 : 5) << flags;
    }
}

// 999 stands for no countdown: no limit, no record, or an end already past on the normal clock. On
// the replay clock a past end gives 0 instead.
TEST_F(ScreenShapes, StateIconCountsTheSecondsItsStateHasLeft) {
    const struct {
        const char* name;
        uint32_t end;
        bool replay;
        int32_t seconds;
    } cases[] = {
        {"ten seconds on", kNow + 10'000, false, 110 - 100},
        {"no limit 0", 0, false, 999},
        {"no limit 999999", kStatusUntilRemoved, false, 999},
        {"already past", kNow - 1, false, 999},
        {"replay clock", kNow - 1, true, (kNow - 1 - 90'000) / 1000},
        {"replay, no limit", 0, true, 999},
        {"replay clock past the end", 80'000, true, 0},
    };
    for (const auto& c : cases) {
        // The first record is for another state and the last repeats the same state with 60
        // seconds, so the result shows that the first matching record counts.
        States() = {{kIconState + 1, kNow + 50'000}, {kIconState, c.end}, {kIconState, kNow + 60'000}};
        g_replayFlag = c.replay;
        g_replayClockMs = ReplayClock;
        CEffectPrim* icon = StateIcon();
        m_stage.RunTicklessFrame();
        EXPECT_EQ(icon->m_frame, 1) << "steps without a tick";
        EXPECT_EQ(icon->m_layers[0].counter, c.seconds) << c.name;
    }
    States().clear();
    // The flag is global and the destructor does not touch it, so it is put back here.
    g_replayFlag = 0;
    CEffectPrim* icon = StateIcon();
    m_stage.Run(1);
    EXPECT_EQ(icon->m_layers[0].counter, 999) << "no record";
}

TEST_F(ScreenShapes, StateIconClocksShowUnlessThePlayerIsBlind) {
    // The manager is one per process, and an earlier test may have created it already.
    if (!CCooltimerMgr::GetInstance()) {
        ASSERT_TRUE(CCooltimerMgr::CreateInstance());
    }
    CCooltimerMgr& clocks = *CCooltimerMgr::GetInstance();
    clocks.AddTimer(kIconState, 600'000, int32_t(kNow), 0);
    // Reads what the latest Drawn call queued, so it has to be called after one.
    const auto queuedClocks = [this] { return m_renderer.Queued(kPrimScreen | kPrimBlended).size(); };
    // Of the three, one is live and timed, one has no limit, and one is for a state that has no
    // clock in the manager.
    States() = {{kIconState, kNow + 5'000}, {kIconState, 0}, {kIconState + 1, kNow + 5'000}};
    CEffectPrim* icon = StateIcon();
    icon->m_ownerOffset = {0.75f, 0.25f, 0};
    icon->m_curMotion = 3;
    m_stage.Run(1);
    EXPECT_EQ(Drawn(icon).size(), 2u);
    EXPECT_EQ(icon->m_curMotion, 0);
    EXPECT_EQ(queuedClocks(), 1u) << "only the live timed record";
    // The fractions of the offset are cut: 300.75 becomes 300.
    EXPECT_EQ(clocks.FindClock(kIconState)->m_x, 300);
    EXPECT_EQ(clocks.FindClock(kIconState)->m_y, 200);
    EXPECT_EQ(clocks.QueuedStatusClocks(), 0u) << "flushed";

    SetDarknessFromHealth(0x10);  // the blind bit of the player's health word
    // Clocks waiting in the manager are dropped as well as not drawn, so none is left over for a
    // later frame.
    Drawn(icon);
    EXPECT_EQ(queuedClocks(), 0u) << "discarded";
    EXPECT_EQ(clocks.QueuedStatusClocks(), 0u);

    // The flag is global too, and the checks below need the player to see.
    SetDarknessFromHealth(0);
    States() = {{kIconState, kNow - 5'000}};
    Drawn(icon);
    EXPECT_EQ(queuedClocks(), 0u) << "a state past its end shows no clock";
    icon->m_layers[0].turn = kIconState + 1;
    States() = {{kIconState + 1, kNow + 5'000}};
    EXPECT_EQ(Drawn(icon).size(), 2u) << "a state without a clock still shows its icon";
    EXPECT_EQ(queuedClocks(), 0u);
}

// About the centre (300, 200) the left wing's corner is at (-10, -2) and the right one's at (10,
// 2), the same point after half a turn. The tip lies half the height of 24 below the centre.
TEST_F(ScreenShapes, BladeWingsHaveHalfTurnSymmetryAndAWhiteTip) {
    CEffectPrim* blade = Launch(2);
    blade->m_width = 20;
    blade->m_height = 24;
    m_stage.Run(1);
    const auto drawn = Drawn(blade);
    ASSERT_EQ(drawn.size(), 2u);
    const TLVertex* left = drawn[0]->vertices;
    const TLVertex* right = drawn[1]->vertices;
    EXPECT_FLOAT_EQ(left[0].x, 290);
    EXPECT_FLOAT_EQ(left[0].y, 198);
    EXPECT_FLOAT_EQ(right[0].x, 310);
    EXPECT_FLOAT_EQ(right[0].y, 202);
    EXPECT_EQ(left[1].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(left[1].y, 212);
}
