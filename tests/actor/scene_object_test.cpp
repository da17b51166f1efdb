// Scene objects: the camera-relative direction, the colour bytes, the world's ownership of a plain sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "actor/render_object.h"
#include "support/recording_actor_host.h"

using testing_support::RecordingActorHost;

// Sets the host's camera longitude, then asks the object for a direction; the object isn't handed
// the host but finds it by itself. The sum of longitude and angle is negated, folded into 0 to 360
// and cut into sectors of 45 degrees: an angle of 10 gives 350, and 350 / 45 is sector 7. Input
// that is NaN or infinite gives 0, so the result can always index eight directions.
TEST(SceneObjectDirection, FoldsAnyAngleIntoEightSectors) {
    RecordingActorHost host;
    CRenderObject object;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float longitude, angle;
        int32_t direction;
    } cases[] = {
        {0, 0, 0},
        {0, 350, 0},
        {0, 10, 7},
        {90, 0, 6},
        {-45, 0, 1},
        {0, -720, 0},
        // Huge ones fold by their exact remainder: 1e10 leaves 280, so a = 80; 8999999488 leaves 208.
        {0, 1e10f, 1},
        {0, -9e9f, 4},
        {0, nan, 0},
        {0, inf, 0},
        {nan, 30, 0},
        {1e30f, 0, 5},
    };
    for (const Case& c : cases) {
        host.longitude = c.longitude;
        const int32_t dir = object.GetDirection(c.angle);
        EXPECT_EQ(dir, c.direction) << c.longitude << " " << c.angle;
        EXPECT_GE(dir, 0);
        EXPECT_LE(dir, 7);
    }
}

TEST(SceneObjectDirection, RoundedSplitsAtTheHalfSector) {
    RecordingActorHost host;
    CRenderObject object;
    // Rounding adds half a sector, 22.5, before the cut: 22.4 stays below 45, 22.5 reaches it, and
    // 337.6 passes 360 and wraps to 0. Without rounding, 22.5 stays in sector 0.
    EXPECT_EQ(object.GetDirectionRounded(-22.4f, true), 0);
    EXPECT_EQ(object.GetDirectionRounded(-22.5f, true), 1);
    EXPECT_EQ(object.GetDirectionRounded(-337.6f, true), 0);
    EXPECT_EQ(object.GetDirectionRounded(-22.5f, false), 0);
    EXPECT_EQ(object.GetScreenAngle(10), 350);
    EXPECT_EQ(object.GetScreenAngle(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(SceneObjectColor, BytesChangeAloneAndClamp) {
    CRenderObject object;
    object.SetArgb(-1, 128, -1, -1);
    EXPECT_EQ(object.m_color, 0xFF80FFFFu);
    object.m_color = 0xC8102030;
    // Bytes clamp without carrying into a neighbour: alpha 200 + 300 stops at 255, red 16 - 300 at
    // 0, green 0x20 + 5 is 0x25.
    object.AddColor(300, -300, 5, 0);
    EXPECT_EQ(object.m_color, 0xFF002530u);
    object.m_colorLocked = 1;
    object.AddColor(-255, 0, 0, 0);
    EXPECT_EQ(object.m_color, 0xFF002530u);
}

TEST(SceneObjectGeometry, AnglesAndTheMirroredTarget) {
    RecordingActorHost host;
    CRenderObject object;
    object.m_pos = {10, 0, 10};
    object.SetAngleTowards(10, 0);  // straight ahead: -z
    EXPECT_NEAR(object.m_angle, 0, 1e-3);
    object.SetAngleTowards(0, 10);
    EXPECT_NEAR(object.m_angle, 270, 1e-3);
    // The offsets are 3, 12 and 4, and the root of 9 + 144 + 16 is 13.
    EXPECT_FLOAT_EQ(object.Distance3(13, 12, 14), 13);
    Vector3d target;
    // No actor 5 is registered, so the call returns false, yet it still fills target: twice the
    // object's own 10 in x and z.
    EXPECT_FALSE(object.GetTargetPos(5, target));
    EXPECT_FLOAT_EQ(target.x, 20);
    EXPECT_FLOAT_EQ(target.z, 20);
}
