// The skeletal player character: its part names, five parts from one fixture, motions by action,
// the turn in steps of 16 degrees, the ground shadow kept inside its image, and the sprite
// character's records and states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/actor_records.h"
#include "actor/actor_states.h"
#include "actor/granny/granny_pc.h"
#include "actor/granny_fixture.h"
#include "ui/controls/gauge.h"

using granny_test::GrannyActorTest;

TEST(GrannyPcNames, HairAndBodyPartsAreNamedFromTheBase) {
    struct Case {
        const char* base;
        const char* hair;
        const char* body;
    } cases[] = {
        {"SWM@hd기본_3.gr2", "hr기본_99.gr2", "SWM@bd기본_3.gr2"},
        {"SWM@hdplain.gr2", "hrplain_99.gr2", "SWM@bdplain.gr2"},  // no '_'
        {"hdplain_4.gr2", "hrplain_99.gr2", ""},                   // no '@': no body
        {"SWM@h", "h_99.gr2", ""},                                 // too short for the letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGrannyPc::HairPartName(c.base), c.hair) << c.base;
        EXPECT_EQ(CGrannyPc::PartName(c.base, "bd"), c.body) << c.base;
    }
}

TEST(GrannyPcShadow, PointsMarkTheirCellsAndThoseOffTheImageAreLeftOut) {
    const Vector3d centre{100, 0, 100};
    // Scaled by 0.35: 10 units to the right is 3.5 cells; the far ones lie outside or nowhere.
    const std::vector<Vector3d> points = {{100, 0, 100},   {110, 0, 100},     {100, 0, 160},
                                          {1e30f, 0, 100}, {-1e9f, 0, -1e9f}, {100, 0, 150}};
    std::vector<uint8_t> alpha;
    CGrannyPc::MarkShadow(points, centre, 0, alpha);
    ASSERT_EQ(alpha.size(), 35u * 35u);
    const auto at = [&](int x, int y) { return alpha[size_t(y * 35 + x)]; };
    EXPECT_EQ(at(17, 17), 0x5F);
    EXPECT_EQ(at(16, 16), 0x2F);
    EXPECT_EQ(at(20, 17), 0x5F);
    EXPECT_EQ(at(17, 34), 0x5F);  // 50 units down: the last row, its lower ring cut off
    int marked = 0;
    for (uint8_t a : alpha) marked += a != 0;
    EXPECT_EQ(marked, 9 + 9 + 6);  // two whole rings and a cut one
}

namespace {

struct GrannyPcTest : GrannyActorTest {
    void SetUp() override {
        GrannyActorTest::SetUp();
        GltfModel base = granny_test::TentModel();
        GltfMesh pivot{"hair_pivot", 1, {}, {0, 1, 2}, -1};
        pivot.vertices.resize(3);
        base.meshes.push_back(pivot);
        PutData("model\\3dmob\\SWM@hd기본_3.gr2", WriteGltfBinary(base));
        for (const char* part : {"hr기본_99.gr2", "SWM@bd기본_3.gr2", "SWM@pt기본_3.gr2", "SWM@le기본_3.gr2"})
            PutTent(part);
        m_pc.SetAppearance(1, 1, 5, 2, 0, 0, 0, 0, 3, 0);
    }
    CGrannyPc m_pc;
};

}  // namespace

TEST_F(GrannyPcTest, FivePartsLoadAndTheHairHangsOnThePivot) {
    for (size_t part = 0; part < CGrannyPc::kPartCount; ++part)
        EXPECT_NE(m_pc.m_partModels[part], nullptr) << part;
    EXPECT_EQ(m_pc.m_hairPart, 1);
    EXPECT_EQ(m_pc.m_hairPivot.meshIndex, 1);
    EXPECT_EQ(m_pc.m_head, 5);
    EXPECT_EQ(m_pc.GetWeapon(), 2);
    EXPECT_EQ(m_pc.m_headPalette, 3);
    EXPECT_EQ(m_pc.m_sex, 1);
    EXPECT_EQ(m_pc.m_partMeshes[CGrannyPc::kBasePart].Count(), 2);
}

TEST_F(GrannyPcTest, ActionsChooseMotionsAndSittingAlwaysLoops) {
    struct Case {
        int32_t action, playOnce, motion;
        bool loops;
    } cases[] = {{16, 1, 6, true}, {80, 1, 2, false}, {0, 0, 0, true}, {64, 1, 3, false}, {8, 0, 1, true}};
    for (const Case& c : cases) {
        m_pc.SetAction(c.action, 0, c.playOnce);
        EXPECT_EQ(m_pc.m_motion, c.motion) << c.action;
        EXPECT_EQ(m_pc.m_state, kStateStand) << c.action;
        if (const auto* control = m_pc.m_controls[size_t(c.motion)]) {
            EXPECT_EQ(platform::GrannyGetControlDurationLeft(control) > 10, c.loops) << c.action;
        }
    }
}

TEST_F(GrannyPcTest, TheModelTurnsSixteenDegreesAFrame) {
    m_pc.m_angle = 90;
    m_pc.OnProcess();
    EXPECT_EQ(m_pc.m_yaw, 90);
    m_pc.m_angle = 0;  // target 180
    // From 170 (d = 350) one more step up; at 186 d = 6 is within the 16 of rest.
    const float expected[] = {106, 122, 138, 154, 170, 186, 186};
    for (float yaw : expected) {
        m_pc.OnProcess();
        EXPECT_FLOAT_EQ(m_pc.m_yaw, yaw);
    }
}

// The sprite character's records: 124 refreshes as 3 does, the look through SetAppearance; the
// hit-point bar comes and goes, and message 114 keeps the rank values.
TEST_F(GrannyPcTest, RecordsPlaceTheCharacterAndTheBarAndRankValuesAreKept) {
    for (int32_t message : {3, 124}) {
        CGrannyPc pc;
        ActorAppearInfo r;
        r.id = 601;
        r.job = 1;
        r.cellX = 3;
        r.cellY = 4;
        r.posture = 2;
        r.objectType = 7;  // the head
        r.unused1[0] = 2;  // the weapon
        r.unused2[1] = 1;  // the head turn
        pc.SendMsg(nullptr, message, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
        EXPECT_EQ(pc.m_state, kStateSit) << message;
        EXPECT_EQ(pc.m_headDir, 1) << message;
        EXPECT_EQ(pc.m_curMotion, 1) << message;
        EXPECT_EQ(pc.m_head, 7) << message;
        EXPECT_EQ(pc.GetWeapon(), 2) << message;
        EXPECT_EQ(pc.m_cellX, 3) << message;
        EXPECT_NE(pc.m_partModels[CGrannyPc::kBasePart], nullptr) << message;
        EXPECT_EQ(pc.m_motion, 6) << "sitting, " << message;
    }
    m_pc.SendMsg(nullptr, 34, 40, 90, 0, 0);
    const auto* gauge = dynamic_cast<const UIPcGage*>(m_pc.m_hpGauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->m_cur1, 40);
    EXPECT_EQ(gauge->m_max1, 90);
    m_pc.SendMsg(nullptr, 34, 30, 90, 0, 0);
    EXPECT_EQ(m_pc.m_hpGauge, gauge) << "one bar, updated";
    m_pc.SendMsg(nullptr, 35, 0, 0, 0, 0);
    EXPECT_EQ(m_pc.m_hpGauge, nullptr);
    m_pc.SendMsg(nullptr, 114, 4, 1200, 0, 0);
    EXPECT_EQ(m_pc.m_counterKind, 4);
    EXPECT_EQ(m_pc.m_counterValue, 1200);
}

TEST(GrannyPcStates, StatesPlayTheirFixedActionGroups) {
    struct Case {
        int32_t state, job, sex, action;
    } cases[] = {
        {kStateStand, 1, 0, 32}, {kStateSit, 1, 0, 16}, {kStateFacingPose, 1, 0, 96},
        {7, 1, 0, 96},           {7, 4068, 0, 32},      {7, 4015, 1, 32},
        {7, 15, 0, 32},          {7, 15, 1, 96},        {7, 24, 0, 96},
        {kStateAttack, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGrannyPc::StateAction(c.state, c.job, c.sex), c.action) << c.state << " job " << c.job;
}

// Sitting plays the sit motion; death plays the fall and no later state leaves it.
TEST_F(GrannyPcTest, SittingLoopsAndDeathHoldsItsMotion) {
    m_pc.SetState(kStateSit, 1);
    EXPECT_EQ(m_pc.m_state, kStateSit);
    EXPECT_EQ(m_pc.m_motion, 6);
    m_pc.SetState(kStateDead, 1);
    EXPECT_EQ(m_pc.m_state, kStateDead);
    EXPECT_EQ(m_pc.m_motion, 3);
    m_pc.SetState(kStateStand, 1);
    EXPECT_EQ(m_pc.m_state, kStateDead);
    EXPECT_TRUE(m_pc.OnProcess());
}
