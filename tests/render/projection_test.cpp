// Projection values, projected points, picking rays, fog factors and the fog set-up without vertex fog.
#include <gtest/gtest.h>

#include <cmath>

#include "math/matrix.h"
#include "math/picking.h"
#include "math/vector3d.h"
#include "platform/display.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "support/kept_values.h"
#include "support/test_env.h"

namespace {

// Checks the renderer's projection arithmetic on a 640 x 480 screen, without drawing a frame.
// Screen size yields the scales, the scales project points, and picking runs the same path
// backwards from a pixel to a ray. The fog tests turn reciprocal depth into a factor using the
// global fog settings, then follow the enable and set-up calls when vertex fog is unsupported.
// Expected numbers come from a near depth of 10 and a far depth of 1500.
Vector3d V(float x, float y, float z) {
    Vector3d v;
    v.Set(x, y, z);
    return v;
}

class ProjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer.SetScreenSize(640, 480);
        // Fog start, end and mode are global and the tests below overwrite them, so they are
        // handed to m_kept before the test body runs.
        m_kept.Keep(g_projectionValues.fog);
    }
    CSceneRenderer renderer{4, nullptr};
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(ProjectionTest, ValuesFollowTheScreenSize) {
    EXPECT_NEAR(renderer.XScale(), 1822.98f, 0.01f);  // 240 / tan(7.5 degrees)
    EXPECT_FLOAT_EQ(renderer.YScale(), renderer.XScale());
    EXPECT_FLOAT_EQ(renderer.GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(renderer.GetScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(g_projectionValues.spriteScaleX, 0.16f);
    EXPECT_FLOAT_EQ(g_projectionValues.spriteScaleY, 0.16f);
    EXPECT_FLOAT_EQ(g_projectionValues.actorSpriteDivisor, 480 * 1.34f / 768);
    EXPECT_NEAR(renderer.FrustumSlopeY(), 7.5958f, 0.001f);  // tan(82.5 degrees)
    // Each slope is the scale divided by half the screen on that axis: 1822.98 / 240 = 7.5958 down
    // and 1822.98 / 320 = 5.697 across, hence the factor 0.75.
    EXPECT_NEAR(renderer.FrustumSlopeX(), 0.75f * 7.5958f, 0.001f);
    EXPECT_NEAR(renderer.ScaleToScreen(7), 1822.98f, 0.01f);
    // The clip bounds reach a whole screen past the visible area: 640 + 640 on the right, 0 - 480
    // at the top.
    EXPECT_EQ(renderer.m_clipRight, 1280);
    EXPECT_EQ(renderer.m_clipTop, -480);

    // Halves are whole pixels: an odd height scales as the even one below it.
    CSceneRenderer odd(4, nullptr);
    // 801 / 2 and 481 / 2 truncate to 400 and 240. The scale follows the half height, so it equals
    // that of 480 rows even though the width differs.
    odd.SetScreenSize(801, 481);
    EXPECT_FLOAT_EQ(odd.XScale(), renderer.XScale());
    float out[4];
    odd.ProjectPoint(V(0, 0, 100), IdentityMatrix, out);
    EXPECT_FLOAT_EQ(out[0], 400);
    EXPECT_FLOAT_EQ(out[1], 240);
}

// Depth is (1 - 10 / z) * 1500 / 1490, which gives 0 at the near depth and 1 at the far one.
// Positive y points down the screen, and the last case shows that a point above the screen keeps
// its negative coordinate instead of being clamped.
TEST_F(ProjectionTest, PointsProjectToScreenAndDepth) {
    struct Case {
        Vector3d p;
        float x, y, z, rhw;
    } cases[] = {
        {V(0, 0, 10), 320, 240, 0, 0.1f},
        {V(0, 0, 1500), 320, 240, 1, 1 / 1500.0f},
        {V(0, 0, 100), 320, 240, 0.9060403f, 0.01f},  // 90 / 100 * 1500 / 1490
        {V(10, -20, 100), 502.298f, -124.596f, 0.9060403f,
         0.01f},  // 320 + 0.1 x 1822.98, 240 - 0.2 x 1822.98
    };
    for (const Case& c : cases) {
        float out[4];
        renderer.ProjectPoint(c.p, IdentityMatrix, out);
        EXPECT_NEAR(out[0], c.x, 0.01f) << c.p.z;
        EXPECT_NEAR(out[1], c.y, 0.01f) << c.p.z;
        EXPECT_NEAR(out[2], c.z, 1e-5f) << c.p.z;
        EXPECT_FLOAT_EQ(out[3], c.rhw) << c.p.z;
        float x, y, rhw;
        // ProjectVertex leaves out the depth value but must agree with ProjectPoint on the rest,
        // or the two would place the same point differently.
        renderer.ProjectVertex(c.p, IdentityMatrix, x, y, rhw);
        EXPECT_FLOAT_EQ(x, out[0]);
        EXPECT_FLOAT_EQ(y, out[1]);
        EXPECT_FLOAT_EQ(rhw, out[3]);
    }
    // The view matrix's third column gives the depth: a camera moved back by 50 sees the point at 150.
    Matrix view = IdentityMatrix;
    view.m[11] = 50;
    float out[4];
    renderer.ProjectPoint(V(0, 0, 100), view, out);
    EXPECT_FLOAT_EQ(out[3], 1 / 150.0f);
}

TEST_F(ProjectionTest, ScreenPointsBecomeRays) {
    Ray ray;
    const Vector3d eye = V(1, 2, 3);
    renderer.ScreenPointToRay(320, 240, eye, IdentityMatrix, ray);
    EXPECT_FLOAT_EQ(ray.direction.z, 1);
    EXPECT_FLOAT_EQ(ray.origin.y, 2);
    // 182 pixels right of the centre: u = 182 / 1822.98, direction (u, 0, 1) normalised.
    renderer.ScreenPointToRay(502, 240, eye, IdentityMatrix, ray);
    EXPECT_NEAR(ray.direction.x, 0.09934f, 1e-4f);
    EXPECT_NEAR(ray.direction.z, 0.99505f, 1e-4f);
    EXPECT_NEAR(ray.direction.y, 0, 1e-6f);

    // Through a turned camera, the ray of a projected point passes through the point.
    Matrix view;
    view.MakeYRotation(0.4f);
    // Elements 9 to 11 hold the translation; 120 along z keeps the point well in front of the
    // turned camera.
    view.m[9] = 5, view.m[10] = -8, view.m[11] = 120;
    Matrix camera;
    // Picking takes the camera's own matrix, the inverse of the view that projects. With the
    // identity used above the two are the same, so this is the case that tells them apart.
    MatrixInverse(camera, view);
    const Vector3d point = V(20, 15, 30);
    float screen[4];
    renderer.ProjectPoint(point, view, screen);
    Vector3d origin;
    // The view space origin carried through the inverse is the camera's position in the world,
    // where the ray has to start.
    origin.Transform(V(0, 0, 0), camera);
    renderer.ScreenPointToRay(int(std::lround(screen[0])), int(std::lround(screen[1])), origin, camera, ray);
    Vector3d toPoint;
    Vector3d::Subtract(toPoint, point, origin);
    toPoint.Normalize();
    // Rounding to whole pixels moves the ray by at most about 0.71 / 1822.98 = 0.0004 radians, far
    // inside this tolerance.
    EXPECT_GT(Dot(toPoint, ray.direction), 0.99999f);
}

// Depth is first made linear: d = (755 - 10) / 1490 = 0.5. The factor is (0.8 - 0.5) / (0.8 - 0.2)
// = 0.5, stored in the top byte as 127.5 cut to 0x7F. 0xFF means no fog and 0 full fog. With start
// equal to end the division is skipped and 1 - d is used.
TEST_F(ProjectionTest, FogFactorsByDepth) {
    struct Case {
        float start, end, depth;
        uint32_t want;
    } cases[] = {
        {0.2f, 0.8f, 755, 0x7F000000},   // d = 0.5
        {0.2f, 0.8f, 1400, 0x00000000},  // beyond the end
        {0.2f, 0.8f, 100, 0xFF000000},   // before the start
        {0.5f, 0.5f, 755, 0x7F000000},   // start = end: d unnormalised
        {0.5f, 0.5f, 1500, 0x00000000}, {0.2f, 0.8f, 1 / 0.99999f, 0xFF000000},  // a screen quad
    };
    for (const Case& c : cases) {
        g_projectionValues.fog.start = c.start;
        g_projectionValues.fog.end = c.end;
        EXPECT_EQ(FogFactor(1 / c.depth), c.want) << c.depth;
    }
    // A depth that is not a number counts as unfogged.
    EXPECT_EQ(FogFactor(std::nanf("")), 0xFF000000u);

    g_projectionValues.fog.start = 0.2f;
    g_projectionValues.fog.end = 0.8f;
    RenderPrim2Tex cell;
    for (TLVertex2& v : cell.quad) v.rhw = 1 / 755.0f;
    // The factor is worked out per corner, so one corner at reciprocal depth 1 stays clear while
    // its neighbours are half fogged.
    cell.quad[3].rhw = 1;
    ApplyFog2Tex(&cell);
    EXPECT_EQ(cell.quad[0].specular, 0x7F000000u);
    EXPECT_EQ(cell.quad[3].specular, 0xFF000000u);
}

TEST_F(ProjectionTest, FogWithoutVertexFog) {
    testing_support::BoxRecorder boxes;
    renderer.EnableFog(true);
    EXPECT_TRUE(renderer.IsFogOn());
    EXPECT_FALSE(renderer.IsVertexFogSupported());
    EXPECT_EQ(g_projectionValues.fog.mode, platform::D3DFOG_LINEAR);
    EXPECT_TRUE(g_projectionValues.fog.rangeFog);
    renderer.SetupFog();
    EXPECT_TRUE(boxes.boxes.empty());  // linear fog is quietly left off

    renderer.EnableFog(true);
    // Set after EnableFog so that the mode chosen there does not replace it; unlike linear fog,
    // this one reports the lack of support in a message box.
    g_projectionValues.fog.mode = platform::D3DFOG_EXP;
    renderer.SetupFog();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Your graphic accelerator does not support fog effect.");
    renderer.SetupFog();  // clean until the next EnableFog
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // Submissions keep their specular colours without vertex fog.
    RenderPrim* prim = renderer.AllocPrim();
    prim->quad[0].rhw = 0.001f;
    // FogFactor's results have no colour bits, so a fog value written here would wipe out 123456.
    prim->quad[0].specular = 0xFF123456;
    renderer.AddPrim(prim, 0x201);
    EXPECT_EQ(prim->quad[0].specular, 0xFF123456u);
}
