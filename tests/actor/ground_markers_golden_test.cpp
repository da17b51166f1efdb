// Drawn on a flat ground: a graffiti text, the target circle of a ground skill with a caster's cast bar
// half run above it, and the pick record a shown skill unit leaves.
#include <gtest/gtest.h>

#include <vector>

#include "actor/graffiti_msgs.h"
#include "actor/graffiti_skill.h"
#include "actor/ground_scope.h"
#include "actor/ground_scope_msgs.h"
#include "actor/skill_unit_msgs.h"
#include "render/scene_renderer.h"
#include "support/actor_stage.h"
#include "support/bare_actor.h"
#include "support/golden_image.h"
#include "ui/window_mgr.h"
#include "world/ground.h"

namespace {

// A flat ground at height 0 whose ground cells are 10 units, cell (0, 0) at the origin.
class FlatGround : public C3dGround {
public:
    bool GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const override {
        const float x0 = float(Half(a)) * 10, z0 = float(Half(b)) * 10;
        for (int k = 0; k < 4; ++k) corners[k] = {x0 + float(k & 1) * 10, 0, z0 + float(k >> 1) * 10};
        return true;
    }

private:
    static int32_t Half(int32_t a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }
};

// The camera straight above the ground, world x running right to left as the players' camera shows it
// by default, and z down the screen.
class GroundMarkers : public testing_support::ActorStage {
protected:
    void SetUp() override {
        ActorStage::SetUp();
        m_host.Register();
        m_view.m[0] = -1, m_view.m[4] = 0, m_view.m[5] = -1, m_view.m[7] = 1, m_view.m[8] = 0;
        m_view.m[11] = 380;
        m_host.ground = &m_ground;
    }
    FlatGround m_ground;
};

TEST_F(GroundMarkers, GraffitiLiesOnTheCellsAroundItsCentre) {
    CGraffiSkill graffiti;
    graffiti.HandleMsg(nullptr, MsgNo(GraffitiMsg::kId), 12, 0, 0);
    const char text[] = "HI 2!";
    // Written twice: the second texture replaces the first.
    for (int k = 0; k < 2; ++k)
        graffiti.HandleMsg(nullptr, MsgNo(GraffitiMsg::kText), reinterpret_cast<intptr_t>(text), 0, 0);
    ASSERT_NE(graffiti.m_textTexture, nullptr);
    const std::vector<uint32_t> screen = DrawAsTheyStand({&graffiti});
    EXPECT_EQ(m_host.cellQuads.size(), 18u * 18u);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/actor/golden/graffiti.png", screen, kWidth, kHeight));
}

TEST_F(GroundMarkers, TheScopeOfSkill85CoversThirteenCellsASide) {
    CGroundScope scope;
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kCell), 0, 0, 0, 0);
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kSkill), 85, 0, 0, 0);
    ASSERT_EQ(scope.m_size, 13);
    const std::vector<uint32_t> screen = DrawAsTheyStand({&scope});
    EXPECT_EQ(m_host.cellQuads.size(), 13u * 13u);
    EXPECT_EQ(m_host.cellQuads.front().a, -6);
    EXPECT_EQ(m_host.cellQuads.front().colour, 0x80FFFFFFu);
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/actor/golden/ground_scope.png", screen, kWidth, kHeight));
}

TEST_F(GroundMarkers, ACastBarHalfRunStandsOverItsCircle) {
    constexpr int kCastBarMsg = 82;
    testing_support::ActorClock::now = 40000;
    testing_support::BareActor caster;
    // Over the circle's top edge, lifted as a character of half the usual size would be.
    caster.m_screenScale = 0.5f;
    caster.m_screenX = kWidth / 2;
    caster.m_screenY = kHeight / 2 + 10;
    caster.SendMsg(nullptr, kCastBarMsg, 2000, 0, 0, 0);
    ASSERT_NE(caster.m_castGage, nullptr);
    testing_support::ActorClock::now += 1000;
    caster.UpdateOverlays();
    CGroundScope scope;
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kCell), 0, 0, 0, 0);
    scope.SendMsg(nullptr, MsgNo(GroundScopeMsg::kSkill), 21, 0, 0, 0);
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    renderer->ClearFrame(true);
    scope.Render(m_view);
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    ASSERT_TRUE(renderer->DrawFrame());
    EXPECT_TRUE(testing_support::MatchesGolden("tests/actor/golden/cast_bar_and_circle.png", ReadScreen(),
                                               kWidth, kHeight));
}

TEST_F(GroundMarkers, AHiddenUnitLeavesNoPickRecordUntilShown) {
    CSkill unit(50);
    const SkillUnitRecord record{50, 2, 149, 0, 0, 0, 0};
    SendSkillUnitRecord(unit, record);
    unit.Render(m_view);
    EXPECT_TRUE(m_host.picks.empty());
    unit.SendMsg(nullptr, MsgNo(SkillUnitMsg::kShown), 0, 0, 0, 0);
    unit.Render(m_view);
    ASSERT_EQ(m_host.picks.size(), 1u);
    const PickInfo& pick = m_host.picks[0];
    EXPECT_EQ(pick.kind, 2);
    EXPECT_EQ(pick.id, 50u);
    EXPECT_EQ(pick.job, 149);
    EXPECT_GT(pick.priority1, 350);
    EXPECT_GE(pick.right - pick.left, 33);  // widened by whole halves
    EXPECT_GE(pick.bottom - pick.top, 33);
}

}  // namespace
