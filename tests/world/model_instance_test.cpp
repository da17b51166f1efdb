// Placed scene models: animation, fade, bounds, volume boxes and their point queries.
#include <gtest/gtest.h>

#include <cmath>

#include "res/model_res.h"
#include "support/log_capture.h"
#include "world/model_instance.h"
#include "world/world_fixtures.h"

namespace {

class ModelInstance : public testing::Test {
protected:
    ModelInstance() {
        EXPECT_TRUE(ParseModel(m_model, BoxModelFile()));
        m_instance.SetModel(m_model);
    }

    // One volume box of half size 2 at the model's origin; the model's pivot lowers it by 1.
    void AddVolumeBox(int32_t topOnly) {
        // ComputeBounds comes after the copy and after any placement the test has set, so the box
        // is measured with the current position and scale. With the pivot at -1, y runs from -3 to
        // 1.
        ModelBox box;
        box.size = {2, 2, 2};
        box.flag = topOnly;
        m_instance.CopyVolumeBoxes({box});
        m_instance.ComputeBounds();
    }

    // The model's textures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    // Members are destroyed in reverse order, so the instance goes before the model it was set
    // from.
    C3dModelRes m_model;
    C3dModelInstance m_instance;
};

}  // namespace

TEST_F(ModelInstance, AnimationPlaysOnceLoopsAndTreatsLengthZeroAsOne) {
    // Play-once refuses a step past the end: 50 + 25 exceeds 60, so the frame stays 50. A loop
    // keeps the remainder and, on the step that wraps, returns the quotient instead of the frame:
    // 75 / 60 gives result 1, frame 15. Length 0 counts as 1, so 25 / 1 gives result 25, frame 0.
    // Mode 3 does not move.
    struct Case {
        int32_t mode, length;
        int32_t results[4], frames[4];
    };
    // The speed setter keeps a third: 0.75 advances 25 frames a step.
    // clang-format off
    const Case cases[] = {
        {C3dModelInstance::kPlayOnce, 60, {25, 50, 50, 50}, {25, 50, 50, 50}},
        {C3dModelInstance::kLoop,     60, {25, 50, 1, 40},  {25, 50, 15, 40}},
        {C3dModelInstance::kLoop,     0,  {25, 25, 25, 25}, {0, 0, 0, 0}},
        {3,                           60, {0, 0, 0, 0},     {0, 0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh instance for each case starts again at frame 0.
        C3dModelInstance instance;
        instance.SetModel(m_model);
        instance.m_playMode = c.mode;
        instance.m_frameCount = c.length;
        instance.SetAnimSpeed(0.75f);
        for (int step = 0; step < 4; ++step) {
            EXPECT_EQ(instance.UpdateFrame(), c.results[step])
                << c.mode << "/" << c.length << " step " << step;
            EXPECT_EQ(instance.m_frame, c.frames[step]) << c.mode << "/" << c.length << " step " << step;
        }
    }
}

TEST_F(ModelInstance, UnusableSpeedsLeaveTheFrame) {
    for (float speed : {NAN, INFINITY, -INFINITY}) {
        m_instance.m_frameCount = 10;
        m_instance.m_frame = 3;
        // Written directly, past the setter, because the update itself must cope: converting a
        // non-finite float to a whole number is undefined behaviour.
        m_instance.m_speed = speed;
        m_instance.UpdateFrame();
        EXPECT_EQ(m_instance.m_frame, 3) << speed;
    }
}

TEST_F(ModelInstance, FadesOverThirtyThreeDraws) {
    const Matrix view = IdentityMatrix;
    for (int draw = 0; draw < 3; ++draw) m_instance.Render(view, false);
    EXPECT_EQ(m_instance.m_alpha, 255);
    for (int draw = 0; draw < 40; ++draw) {
        // Render clears the request, so it has to be renewed before each draw to go on fading.
        // Each such draw takes off 5: 250 after the first, 90 after the 33rd, and 90 is the floor.
        m_instance.m_fadeRequest = 1;
        m_instance.Render(view, false);
        EXPECT_EQ(m_instance.m_alpha, draw < 33 ? 250 - 5 * draw : 90) << draw;
        EXPECT_EQ(m_instance.m_fadeRequest, 0);
    }
    // Draws without a request add 5 back: 90 + 33 * 5 = 255.
    for (int draw = 0; draw < 33; ++draw) m_instance.Render(view, false);
    EXPECT_EQ(m_instance.m_alpha, 255);
}

TEST_F(ModelInstance, BoundsSitOnTheBaseAtThePosition) {
    m_instance.SetPosition(10, 0, 5);
    m_instance.SetScale(2, 1, 1);
    m_instance.ComputeBounds();
    EXPECT_EQ(m_instance.m_pivot.y, -1.0f);
    // Minimum corner first, then maximum. The box has half size 1, doubled in x by the scale, so x
    // is 10 - 2 to 10 + 2. The pivot lifts the centre to y -1, which leaves the base at the
    // position's y of 0.
    const float box[6] = {8, -2, 4, 12, 0, 6};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(m_instance.m_box[i], box[i], 1e-5) << i;
    EXPECT_NEAR(m_instance.m_bounds.centre.x, 10, 1e-5);
    EXPECT_NEAR(m_instance.m_bounds.centre.y, -1, 1e-5);
    // The scale goes into the half extents, while the axes keep unit length.
    EXPECT_FLOAT_EQ(m_instance.m_bounds.e[0], 2);
    EXPECT_FLOAT_EQ(m_instance.m_bounds.e[1], 1);
    EXPECT_NEAR(m_instance.m_bounds.a[0].x, 1, 1e-6);  // unit axes
}

TEST_F(ModelInstance, PointsInsideVolumeBoxesArePushedOut) {
    AddVolumeBox(0);
    struct Case {
        Vector3d in, out;
        bool inside;
    };
    // The box spans x and z from -2 to 2 and y from -3 to 1.
    const Case cases[] = {
        {{1.5f, 0, 0.2f}, {2.5f, 0, 0.2f}, true},    // nearer the x side
        {{0.2f, 0, -1.5f}, {0.2f, 0, -2.5f}, true},  // nearer the z side
        {{-1.5f, 0, 0.2f}, {-2.5f, 0, 0.2f}, true},  // the sign follows the point
        {{5, 0, 0}, {5, 0, 0}, false},               // outside: unchanged
        {{0, 1.5f, 0}, {0, 1.5f, 0}, false},
    };
    // PushOut moves its argument in place, so it gets a copy. It goes out through the nearest side
    // and 0.5 beyond: x 1.5 is 0.5 from its side and z 0.2 is 1.8 from its own, so x becomes 2 +
    // 0.5 = 2.5.
    for (const Case& c : cases) {
        EXPECT_EQ(m_instance.IsInside(c.in), c.inside) << c.in.x << "," << c.in.z;
        Vector3d p = c.in;
        m_instance.PushOut(p);
        EXPECT_NEAR(p.x, c.out.x, 1e-5) << c.in.x << "," << c.in.z;
        EXPECT_NEAR(p.y, c.out.y, 1e-5) << c.in.x << "," << c.in.z;
        EXPECT_NEAR(p.z, c.out.z, 1e-5) << c.in.x << "," << c.in.z;
    }
}

TEST_F(ModelInstance, TopOnlyBoxesPushUpKeepingXAndZ) {
    AddVolumeBox(1);
    Vector3d p{1.5f, 0, 0.25f};
    m_instance.PushOut(p);
    EXPECT_EQ(p.x, 1.5f);
    EXPECT_EQ(p.z, 0.25f);
    // Up is negative y: the top at -3, less the same 0.5 margin, gives -3.5.
    EXPECT_NEAR(p.y, -3.5f, 1e-5);
}

TEST_F(ModelInstance, TopHeightWithPlainAndMirroredScale) {
    struct Case {
        float x, y, z, height;
    };
    // The search goes downward from the point. From -100 it meets the top at -3, from 0 inside the
    // box it meets the bottom at 1, and from 5 or beside the box it finds nothing and leaves the
    // 1000 passed in.
    const Case cases[] = {{0.3f, -100, 0.2f, -3}, {0.3f, 0, 0.2f, 1}, {0.3f, 5, 0.2f, 1000}, {9, 0, 9, 1000}};
    // A negative factor reverses the winding of the box's faces, which must not change the heights
    // found.
    for (float sx : {1.0f, -1.0f}) {
        C3dModelInstance& instance = m_instance;
        instance.SetScale(sx, 1, 1);
        // Clearing first leaves a single box in each pass, measured with the new scale.
        instance.m_volumeBoxes.clear();
        AddVolumeBox(0);
        for (const Case& c : cases) {
            float height = 1000;
            instance.GetTopHeight({c.x, c.y, c.z}, height);
            EXPECT_NEAR(height, c.height, 1e-4) << "scale " << sx << " y " << c.y;
        }
    }
}

TEST_F(ModelInstance, NonFinitePlacementsStayHarmless) {
    m_instance.SetPosition(NAN, INFINITY, -INFINITY);
    // 1e30 is finite but far outside the range of int32_t, so it tests the angle handling
    // differently from NaN.
    m_instance.SetRotation(NAN, 0, 1e30f);
    AddVolumeBox(0);
    m_instance.Render(IdentityMatrix, true);
    EXPECT_FALSE(m_instance.IsInside({0, 0, 0}));
    float height = 1000;
    // The results of these last two calls are not checked; they only have to return.
    m_instance.GetTopHeight({0, 0, 0}, height);
    Vector3d p{0, 0, 0};
    m_instance.PushOut(p);
}

TEST(ModelInstanceHelpers, InterpolationAndOrientation) {
    // 5 is halfway from 0 to 10, so the result is halfway from 1 to 3; at the start of the range
    // it is the first value.
    EXPECT_FLOAT_EQ(Interpolate(0, 10, 5, 1, 3), 2);
    EXPECT_FLOAT_EQ(Interpolate(2, 4, 2, 7, 9), 7);
    // The line runs from (0, 0) to (1, 0), and the side with negative second coordinate counts as
    // positive. The test is strict, so a point on the line fails, even past the segment's end.
    EXPECT_TRUE(IsPositiveSide(0, 0, 1, 0, 0.5f, -1));
    EXPECT_FALSE(IsPositiveSide(0, 0, 1, 0, 0.5f, 1));
    EXPECT_FALSE(IsPositiveSide(0, 0, 1, 0, 2, 0));  // on the line
}
