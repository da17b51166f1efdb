// The sound (13) and graphics detail (57) windows: volume bars clamped and handed on, the levels
// applied on closing, the switches at once and the skin picks.
#include "ui/windows/status/settings_wnds.h"

#include "context/client_context.h"
#include "context/options.h"
#include "core/mode_msgs.h"
#include "render/texture_cache.h"
#include "res/sprite_detail.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/scroll_bar.h"
#include "ui/skin_mgr.h"
#include "ui/ui_fixture.h"

namespace settings_wnds_test {
namespace {

// Works the sound and graphics windows by messages sent as if from their bars and boxes, then
// compares the options, the detail settings and the sound callbacks. These three numbers record
// the last volume given to each callback, with -1 for none so far. SetUp swaps in the recording
// callbacks and resets the numbers. Volumes reach the options and the callbacks at each change of
// a bar, whereas the detail levels wait in the window until it closes.
int g_bgmSet = -1, g_effectSet = -1, g_effect3dSet = -1;

class SettingsWnds : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Comes before the callbacks below are replaced, so that m_kept is given the values from
        // before the test.
        m_kept.Keep(g_clientContext.Options(), g_clientContext.m_display, g_spriteDetail, g_textureDetail,
                    g_uiSoundVolumes, g_skinMgr.m_currentIndex);
        // The first entry is the reading side: its 64 is where the effect bar stands when the
        // window opens. The others take the music, effect and 3D effect volumes.
        g_uiSoundVolumes = {[] { return 64; }, [](int v) { g_bgmSet = v; }, [](int v) { g_effectSet = v; },
                            [](int v) { g_effect3dSet = v; }};
        g_bgmSet = g_effectSet = g_effect3dSet = -1;
    }
};

TEST_F(SettingsWnds, VolumeBarsStayInRangeAndReturnTheChange) {
    g_clientContext.Options().m_bgmVolume = 120;
    auto* wnd = static_cast<UIOptionWnd*>(g_windowMgr.MakeWindow(13));
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(std::pair(wnd->m_bgmBar->GetPos(), wnd->m_effectBar->GetPos()), std::pair(120, 64));
    // The answer is the change made and not the step asked for: from 120 only 7 are left up to
    // 127. At the end of the range the next step returns 0.
    EXPECT_EQ(wnd->SendMsg(wnd->m_bgmBar, 12, 0, 0, 0, 0), 7);
    EXPECT_EQ(std::tuple(wnd->m_bgmVolume, g_bgmSet, g_clientContext.Options().m_bgmVolume),
              std::tuple(127, 127, 127));
    EXPECT_EQ(wnd->m_bgmBar->GetPos(), 127);
    EXPECT_EQ(wnd->SendMsg(wnd->m_bgmBar, 8, 1, 0, 0, 0), 0);
    // The effect bar sets both effect volumes and leaves the music alone.
    EXPECT_EQ(wnd->SendMsg(wnd->m_effectBar, 11, 0, 0, 0, 0), -10);
    EXPECT_EQ(std::tuple(g_effectSet, g_effect3dSet, g_clientContext.Options().m_bgmVolume),
              std::tuple(54, 54, 127));
    // The bar stood at 64 - 10 = 54, so a step of -100 stops at 0 and reports -54.
    EXPECT_EQ(wnd->SendMsg(wnd->m_effectBar, 8, -100, 0, 0, 0), -54);
    // Switching the music asks the mode to start or stop the map's music.
    wnd->m_bgmCheck->SetCheck(0);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kBgmSwitch});
}

TEST_F(SettingsWnds, LevelsAreClampedWhenOpenedAndAppliedWhenClosed) {
    g_clientContext.m_display.spriteMode = 5;
    g_clientContext.m_display.textureMode = -3;
    auto* wnd = static_cast<UIDetailLevelWnd*>(g_windowMgr.MakeWindow(57));
    ASSERT_NE(wnd, nullptr);
    // The levels run from 0 to 2, so 5 opens as 2 and -3 as 0.
    EXPECT_EQ(std::pair(wnd->m_spriteBar->GetPos(), wnd->m_textureBar->GetPos()), std::pair(2, 0));
    EXPECT_EQ(wnd->SendMsg(wnd->m_spriteBar, 11, 0, 0, 0, 0), -1);
    EXPECT_EQ(wnd->SendMsg(wnd->m_textureBar, 8, 5, 0, 0, 0), 2);
    wnd->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(57), nullptr);
    const DisplayOptions& display = g_clientContext.m_display;
    EXPECT_EQ(std::pair(display.spriteMode, display.textureMode), std::pair(1, 2));
    // Level 1 halves the height only; the loop below adds level 0, which halves both, and level 2,
    // which halves neither.
    EXPECT_EQ(std::pair(g_spriteDetail.halveWidth, g_spriteDetail.halveHeight), std::pair(0, 1));
    EXPECT_EQ(g_textureDetail.divisor, 1);
    // The sprite levels' flags by level.
    for (const auto& [level, width, height] : {std::tuple(0, 1, 1), std::tuple(2, 0, 0)}) {
        auto* again = static_cast<UIDetailLevelWnd*>(g_windowMgr.MakeWindow(57));
        again->m_spriteLevel = level;
        // Cancel does not discard the level: it applies it just as the close button does.
        again->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
        EXPECT_EQ(std::pair(g_spriteDetail.halveWidth, g_spriteDetail.halveHeight), std::pair(width, height));
    }
}

TEST_F(SettingsWnds, SwitchesApplyAtOnceAndTheBasicSkinTwiceChangesNothing) {
    auto* wnd = static_cast<UIDetailLevelWnd*>(g_windowMgr.MakeWindow(57));
    ASSERT_NE(wnd, nullptr);
    COptions& options = g_clientContext.Options();
    options.m_isItemSnap = 0;
    // Setting the box is enough: the window stores the option at once, with no closing or
    // confirming.
    wnd->m_itemSnapCheck->SetCheck(1);
    EXPECT_EQ(options.m_isItemSnap, 1);
    // Stands in under window id 182, to which the switch below sends message 60; its log shows
    // that the message arrived.
    ProbeWnd* strip = TopLevel("strip", 0, 0, 10, 10, 182);
    wnd->m_battleFieldCheck->SetCheck(0);
    EXPECT_EQ(options.m_bShowBattleFieldIcon, 0);
    EXPECT_NE(TakeLog().find("strip:msg60"), std::string::npos);
    (void)strip;
    g_skinMgr.m_currentIndex = -1;
    ProbeWnd* other = TopLevel("other", 0, 0, 10, 10);
    // Cleared by hand, so any repaint caused by the skin pick would show as a set flag.
    other->m_isDirty = 0;
    // Row 0 is the basic skin, held as index -1. It is already in use, so the index stays and no
    // window is marked for redrawing.
    wnd->SendMsg(nullptr, 39, 0, 0, 0, 0);
    EXPECT_EQ(g_skinMgr.m_currentIndex, -1);
    EXPECT_EQ(other->m_isDirty, 0);
}

}  // namespace
}  // namespace settings_wnds_test
