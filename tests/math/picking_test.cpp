// Ray against triangle and ray against oriented box: hits, misses, edge-on rays, hits behind the origin.
#include "math/picking.h"

#include <gtest/gtest.h>

namespace {

// A right triangle in the plane z = 0. With these corners u and v equal the x and y of the hit
// point: (0.25, 0.5) gives u = 0.25 and v = 0.5.
const Vector3d kP0{0, 0, 0}, kP1{1, 0, 0}, kP2{0, 1, 0};

OrientedBox UnitBoxAt(const Vector3d& centre) {
    OrientedBox box;
    // Extents are measured from the centre, so the box is two units wide: centred at z = 10 it
    // reaches from 9 to 11.
    box.e[0] = box.e[1] = box.e[2] = 1;
    box.centre = centre;
    box.a[0] = {1, 0, 0};
    box.a[1] = {0, 1, 0};
    box.a[2] = {0, 0, 1};
    return box;
}

}  // namespace

TEST(RayTriangleIntersect, HitsAndMisses) {
    struct Case {
        const char* name;
        Ray ray;
        int hit;
        // t counts in lengths of the direction vector, so one unit along (0, 0, 2) is t = 0.5. A
        // triangle behind the origin still counts as a hit, with t negative; a caller that wants
        // only forward hits must look at the sign.
        float u, v, t;
    } cases[] = {
        {"front face", {{0.25f, 0.5f, -1}, {0, 0, 1}}, 1, 0.25f, 0.5f, 1},
        {"back face", {{0.25f, 0.5f, 1}, {0, 0, -1}}, 1, 0.25f, 0.5f, 1},
        {"behind the origin", {{0.25f, 0.5f, 1}, {0, 0, 1}}, 1, 0.25f, 0.5f, -1},
        {"long direction", {{0.25f, 0.5f, -1}, {0, 0, 2}}, 1, 0.25f, 0.5f, 0.5f},
        {"on the long edge", {{0.5f, 0.5f, -1}, {0, 0, 1}}, 1, 0.5f, 0.5f, 1},
        {"at a corner", {{1, 0, -1}, {0, 0, 1}}, 1, 1, 0, 1},
        {"beside p1", {{1.5f, 0.1f, -1}, {0, 0, 1}}, 0, 0, 0, 0},
        {"below p0", {{0.5f, -0.1f, -1}, {0, 0, 1}}, 0, 0, 0, 0},
        {"past the long edge", {{0.6f, 0.6f, -1}, {0, 0, 1}}, 0, 0, 0, 0},
        {"edge-on in the plane", {{-1, 0.25f, 0}, {1, 0, 0}}, 0, 0, 0, 0},
        {"parallel above", {{-1, 0.25f, 1}, {1, 0, 0}}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -9, so an output left unwritten on a hit fails the comparison.
        float u = -9, v = -9, t = -9;
        ASSERT_EQ(RayTriangleIntersect(c.ray, kP0, kP1, kP2, u, v, t), c.hit);
        // Only the return value is checked on a miss; u, v and t are left open.
        if (!c.hit) continue;
        EXPECT_NEAR(u, c.u, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_NEAR(t, c.t, 1e-6f);
    }
}

TEST(RayOrientedBoxIntersect, LengthLimitsTheHit) {
    const OrientedBox box = UnitBoxAt({0, 0, 10});
    struct Case {
        const char* name;
        // The ray's third member is its length, again in multiples of the direction: 4.5 times (0,
        // 0, 2) just reaches the near face at z = 9. A ray that starts inside must reach the far
        // side to count.
        Ray ray;
        int hit;
    } cases[] = {
        {"reaches the entry", {{0, 0, 0}, {0, 0, 1}, 9}, 1},
        {"stops short", {{0, 0, 0}, {0, 0, 1}, 8.9f}, 0},
        {"long direction", {{0, 0, 0}, {0, 0, 2}, 4.5f}, 1},
        {"points away", {{0, 0, 0}, {0, 0, -1}, 100}, 0},
        {"passes beside", {{1.5f, 0, 0}, {0, 0, 1}, 100}, 0},
        {"slanted through", {{0, 0, 0}, {0.05f, 0.05f, 1}, 100}, 1},
        {"inside, reaches the exit", {{0, 0, 10}, {0, 0, 1}, 1}, 1},
        {"inside, short of the exit", {{0, 0, 10}, {0, 0, 1}, 0.5f}, 0},
        {"parallel within the slab", {{0.5f, 0, 0}, {0, 0, 1}, 100}, 1},
        {"parallel outside the slab", {{5, 0, 0}, {0, 0, 1}, 100}, 0},
        {"parallel outside, negative side", {{-5, 0, 0}, {0, 0, 1}, 100}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RayOrientedBoxIntersect(c.ray, box), c.hit) << c.name;
    }
}

TEST(RayOrientedBoxIntersect, FollowsTheBoxAxes) {
    // A long thin box along the diagonal of the xy plane.
    const float k = 0.70710678f;
    // Measured along the box's axes, (1, 1) lies 1.41 along the first, within 2, and 0 along the
    // second. (1, -1) lies 1.41 off along the second, far beyond 0.1.
    OrientedBox box;
    box.e[0] = 2;
    box.e[1] = 0.1f;
    box.e[2] = 1;
    box.a[0] = {k, k, 0};
    box.a[1] = {-k, k, 0};
    box.a[2] = {0, 0, 1};
    EXPECT_EQ(RayOrientedBoxIntersect({{1, 1, -5}, {0, 0, 1}, 10}, box), 1);
    // Inside the box's axis-aligned bounds, but off its diagonal.
    EXPECT_EQ(RayOrientedBoxIntersect({{1, -1, -5}, {0, 0, 1}, 10}, box), 0);
}
