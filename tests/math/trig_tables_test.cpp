// Whole-degree tables: exact entries, the float stand-in for pi, folding and negative angles.
#include "math/trig_tables.h"

#include <gtest/gtest.h>

class TrigTableTest : public testing::Test {
protected:
    static void SetUpTestSuite() { BuildTrigTables(); }
};

TEST_F(TrigTableTest, EntriesAtQuarterTurns) {
    EXPECT_EQ(SinDeg(0), 0.0f);
    EXPECT_EQ(CosDeg(0), 1.0f);
    EXPECT_EQ(SinDeg(90), 1.0f);
    EXPECT_EQ(CosDeg(180), -1.0f);
    // 3.141592 stands for pi, so the zeros of sine and cosine are a little off.
    EXPECT_NEAR(SinDeg(180), 6.28e-7f, 0.01e-7f);
    EXPECT_NEAR(CosDeg(90), 3.14e-7f, 0.01e-7f);
    EXPECT_NEAR(SinDeg(360), -1.256e-6f, 0.01e-6f);
    EXPECT_EQ(DegToRad(360), 6.283184f);
    EXPECT_EQ(DegToRad(180), 3.141592f);
    EXPECT_EQ(g_trigTables.negRad[90], -g_trigTables.rad[90]);
}

TEST_F(TrigTableTest, FoldsOnlyBeyondOneTurnAndReadsNegativeAngles) {
    EXPECT_EQ(SinDeg(-90), -1.0f);
    EXPECT_EQ(SinDeg(450), SinDeg(90));
    EXPECT_EQ(SinDeg(-450), SinDeg(-90));
    EXPECT_EQ(DegToRad(725), DegToRad(5));
    EXPECT_EQ(DegToRad(-720), 0.0f);
    EXPECT_EQ(DegToRad(-30), -g_trigTables.rad[30]);
    // -360 and 360 are table entries, not folded to 0.
    EXPECT_EQ(SinDeg(-360), g_trigTables.negSin[360]);
    EXPECT_NEAR(SinDeg(-360), 1.26e-6f, 0.01e-6f);
    EXPECT_EQ(DegToRad(360), g_trigTables.rad[360]);
}

TEST_F(TrigTableTest, CosineOfNegativeAngleEqualsCosineOfPositive) {
    for (int deg : {-1, -60, -90, -180, -300, -360, -400}) {
        EXPECT_EQ(CosDeg(deg), CosDeg(-deg)) << deg;
    }
    EXPECT_NEAR(CosDeg(-60), 0.5f, 1e-6f);
    EXPECT_EQ(CosDeg(-180), -1.0f);
}
