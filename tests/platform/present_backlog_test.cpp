// Presenting faster than the renderer draws: the frames queued behind the swap stay bounded.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"
#include "render/display_device.h"
#include "support/display_fixture.h"

using PresentBacklogTest = DisplayTest;

TEST_F(PresentBacklogTest, NoMoreThanTwoPresentsAreUnfinished) {
    Open();
    platform::Surface* target = g_displayDevice.RenderTarget();
    platform::BltFx fill;
    uint32_t most = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Many whole-screen fills make each frame cost the renderer far more than submitting it.
        for (int pass = 0; pass < 150; ++pass) {
            fill.fillColor = uint32_t(frame * 150 + pass) * 0x010203;
            ASSERT_EQ(target->Blt(nullptr, nullptr, nullptr, platform::DDBLT_COLORFILL | platform::DDBLT_WAIT,
                                  &fill),
                      0);
        }
        ASSERT_EQ(g_displayDevice.ShowFrame(false), 0);
        most = std::max(most, platform::PresentsInFlight());
    }
    EXPECT_LE(most, 2u);
}
