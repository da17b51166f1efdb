// The cool-down clocks: the sweep's octants, the last-minute switch of status clocks, the
// triangles of a status and a bar clock at fixed times, and what is never queued.
#include <gtest/gtest.h>

#include <cmath>

#include "render/scene_renderer.h"
#include "ui/windows/status/cooltimer_mgr.h"
#include "ui_fixture.h"

namespace {

class CoolDownClocks : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_sceneRendererState.renderer = &m_renderer;
        // A fresh manager; the program-wide objects around the tests keep one.
        CCooltimerMgr::DestroyInstance();
        ASSERT_TRUE(CCooltimerMgr::CreateInstance());
    }
    void TearDown() override {
        g_sceneRendererState.renderer = nullptr;
        UITest::TearDown();
    }
    static CCooltimerMgr& Clocks() { return *CCooltimerMgr::GetInstance(); }
    static void ExpectAt(const TLVertex& v, float x, float y, const char* what) {
        EXPECT_NEAR(v.x, x, 1e-3f) << what;
        EXPECT_NEAR(v.y, y, 1e-3f) << what;
    }

    CSceneRenderer m_renderer{0, nullptr};
};

TEST_F(CoolDownClocks, TheSweepFindsItsOctantAndVertexCount) {
    struct Case {
        uint32_t elapsed;  // of 360 s: a thousandth of a degree per millisecond
        int32_t octant;
        float angle;
    };
    for (const Case& c : {Case{0, 0, 90}, Case{44'900, 0, 45.1f}, Case{45'000, 1, 90}, Case{315'000, 7, 90},
                          Case{360'000, 7, 45}, Case{400'000, 7, 5}}) {
        SCOPED_TRACE(c.elapsed);
        for (int32_t mode : {0, 1}) {
            CoolTimeSlot slot(0, 1, 1, 360'000, 0, 0, mode);
            slot.ComputeSweep(c.elapsed);
            EXPECT_EQ(slot.m_octant, c.octant);
            EXPECT_NEAR(slot.m_angle, c.angle, 1e-3f);
            EXPECT_EQ(slot.m_vertexCount, mode == 1 ? 3 * c.octant + 3 : 24 - 3 * c.octant);
        }
    }
    CoolTimeSlot empty(0, 1, 1, 0, 0, 0, 1);
    empty.ComputeSweep(1000);
    EXPECT_EQ(empty.m_vertexCount, 24) << "a clock without a total never sweeps";
}

TEST_F(CoolDownClocks, StatusClocksSwitchToAnOrangeLastMinute) {
    // 30 seconds left of 100: at once a half-swept orange one-minute clock.
    Clocks().AddTimer(1, 100'000, int32_t(m_now), 70'000);
    CoolTimeSlot& late = *Clocks().FindClock(1);
    late.Update(m_now);
    EXPECT_EQ(late.m_lastMinute, 1);
    EXPECT_EQ(late.m_colour, 0xAAFF6633u);
    EXPECT_EQ(late.m_total, 60'000u);
    EXPECT_EQ(late.m_offset, 30'000u);
    EXPECT_EQ(late.m_octant, 4);

    // Five minutes: a white wedge at 288 degrees after four, then orange from twelve o'clock.
    Clocks().AddTimer(2, 300'000, int32_t(m_now), 0);
    CoolTimeSlot& full = *Clocks().FindClock(2);
    full.Update(m_now + 239'999);
    EXPECT_EQ(full.m_colour, 0xAAFFFFFFu);
    EXPECT_EQ(full.m_octant, 6);
    EXPECT_NEAR(90 - full.m_angle + 45 * 6, 288, 1e-2);
    full.Update(m_now + 240'000);
    EXPECT_EQ(full.m_colour, 0xAAFF6633u);
    EXPECT_EQ(full.m_octant, 0);
    EXPECT_EQ(full.m_angle, 90);
    full.Update(m_now + 270'000);
    EXPECT_EQ(full.m_octant, 4) << "the whole square in the last minute";

    // A clock already past its end never switches; adding the key again restarts the switch.
    Clocks().AddTimer(3, 1000, int32_t(m_now - 5000), 0);
    Clocks().FindClock(3)->Update(m_now);
    EXPECT_EQ(Clocks().FindClock(3)->m_lastMinute, 0);
    Clocks().AddTimer(1, 100'000, int32_t(m_now), 0);
    EXPECT_EQ(Clocks().FindClock(1)->m_lastMinute, 0);
    EXPECT_EQ(Clocks().FindClock(1)->m_colour, 0xAAFFFFFFu);
}

TEST_F(CoolDownClocks, AStatusClockFillsItsSweptTrianglesAtItsIcon) {
    Clocks().AddTimer(1, 80'000, int32_t(m_now - 5000), 0);  // 22.5 degrees
    CoolTimeSlot& slot = *Clocks().FindClock(1);
    slot.m_x = 100;
    slot.m_y = 50;
    Clocks().LayoutClock(0, 0, 16, 16, slot, 0, 0, 0);
    ASSERT_EQ(Clocks().QueuedStatusClocks(), 1u);
    EXPECT_EQ(slot.m_vertexCount, 3);
    ExpectAt(slot.m_vertices[0], 100, 50, "centre");
    ExpectAt(slot.m_vertices[1], 100, 34, "twelve o'clock");
    ExpectAt(slot.m_vertices[2], 100 + 16 / std::tan(67.5f * 3.14159265f / 180), 34, "moving");
    EXPECT_FLOAT_EQ(slot.m_vertices[2].z, 1e-6f);
    EXPECT_FLOAT_EQ(slot.m_vertices[2].rhw, 0.999999f);
    EXPECT_EQ(slot.m_vertices[2].diffuse, 0xAAFFFFFFu);

    // Into the next octant: the finished triangle ends at the corner, the next starts flat.
    m_now += 5000;
    Clocks().LayoutClock(0, 0, 16, 16, slot, 0, 0, 0);
    EXPECT_EQ(slot.m_vertexCount, 6);
    ExpectAt(slot.m_vertices[2], 116, 34, "corner");
    ExpectAt(slot.m_vertices[5], 116, 34, "flat");
    Clocks().FlushStatusClocks();
    EXPECT_EQ(Clocks().QueuedStatusClocks(), 0u);
    const auto queued = m_renderer.Queued(kPrimScreen | kPrimBlended);
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[1]->vertexCount, 6u);
    ExpectAt(queued[1]->vertices[5], 116, 34, "submitted");
}

TEST_F(CoolDownClocks, ABarClockCoversWhatIsLeftAtItsSlot) {
    CoolTimeSlot slot(2, 63, 4, 16'000, m_now - 1000, 0, 0);  // 22.5 degrees
    Clocks().LayoutClock(0, 0, 12, 12, slot, 37, 200, 300);
    ASSERT_EQ(Clocks().QueuedWindowClocks(), 1u);
    EXPECT_EQ(slot.m_vertexCount, 24);
    // The window's corner + the slot's + half the icon.
    ExpectAt(slot.m_vertices[0], 275, 316, "centre");
    ExpectAt(slot.m_vertices[1], 275, 304, "twelve o'clock");
    ExpectAt(slot.m_vertices[2], 263, 304, "top left, counter-clockwise");
    ExpectAt(slot.m_vertices[22], 287, 304, "top right");
    ExpectAt(slot.m_vertices[23], 275 + 12 / std::tan(67.5f * 3.14159265f / 180), 304, "moving");
    EXPECT_EQ(slot.m_vertices[23].diffuse, 0xAA000000u);
    Clocks().FlushWindowClocks();
    EXPECT_EQ(m_renderer.Queued(kPrimScreen | kPrimBlended).size(), 1u);

    // A copy keeps its own edges: moving one leaves the other's alone.
    CoolTimeSlot copy = slot;
    copy.m_edges[0].base = 99;
    EXPECT_EQ(slot.m_edges[0].base, 0);
}

TEST_F(CoolDownClocks, ClocksThatAreNeverQueued) {
    struct Case {
        const char* what;
        CoolTimeSlot slot;
        int32_t rowLimit;
    };
    CoolTimeSlot clear(0, 5, 4, 1000, m_now, 0, 0);
    clear.m_colour = 0x00FFFFFF;
    for (const Case& c :
         {Case{"no total", CoolTimeSlot(0, 5, 4, 0, m_now, 0, 0), 37},
          Case{"no total in the last minute", CoolTimeSlot(0, 5, 4, 0, m_now, 0, 1), 0},
          Case{"x 0", CoolTimeSlot(0, 0, 4, 1000, m_now, 0, 0), 37},
          Case{"y 0", CoolTimeSlot(0, 5, 0, 1000, m_now, 0, 1), 0}, Case{"transparent", clear, 37},
          Case{"hidden row", CoolTimeSlot(9, 5, 37, 1000, m_now, 0, 0), 37},
          Case{"default limit", CoolTimeSlot(9, 5, 6, 1000, m_now, 0, 0), 0}}) {
        SCOPED_TRACE(c.what);
        CoolTimeSlot slot = c.slot;
        Clocks().LayoutClock(0, 0, 12, 12, slot, c.rowLimit, 0, 0);
        EXPECT_EQ(Clocks().QueuedWindowClocks() + Clocks().QueuedStatusClocks(), 0u);
        EXPECT_EQ(slot.m_lastMinute, 0);
    }
    // A hidden row's clock still runs.
    CoolTimeSlot hidden(9, 5, 37, 8000, m_now - 1000, 0, 0);
    Clocks().LayoutClock(0, 0, 12, 12, hidden, 37, 0, 0);
    EXPECT_EQ(hidden.m_octant, 1);
}

}  // namespace
