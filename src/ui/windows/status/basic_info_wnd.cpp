// The basic information window's children, heights, saved layout, level limits and commands.
#include "ui/windows/status/basic_info_wnd.h"

#include <cstdio>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/snap_mgr.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Builds the window's name label, bars and companion button strip, switches it between two heights
// and turns command numbers into windows opened or closed. Creation, a restored layout, the
// minimise command and the close-all command go through ApplyHeight, which places the children for
// the new height. Clicks on the view corner and double clicks on the title are sent as messages to
// the window itself, so SendMsg handles them like messages from outside. The saved layout record
// arrives by message, and StoreInfo writes the current place and size back into it.
constexpr int kBarW = 135, kBarH = 9, kExpBarW = 112, kExpBarH = 6;
constexpr int kMinimisedTitle = 17, kViewCorner = 12;
// An experience bar 112 wide ends at -88 when put at -200, so it lies wholly left of the window.
// The compact face puts both coordinates of its bars at -100 instead.
constexpr int kHiddenBarX = -200, kOffscreen = -100;

// The windows the hide-all key closes, in its order.
constexpr int kMainWindows[] = {11, 13, 8, 134, 10, 69, 27, 30, 37, 38, 88, 86, 87, 40, 59};

struct BasicToggle {
    int command, id;
};
// Commands may share a window: 151 and 154 both toggle window 10. OnCommand searches this table
// before its switch, so a number listed here never reaches a case there.
constexpr BasicToggle kBasicToggles[] = {{151, 10}, {154, 10},  {152, 155}, {153, 8},   {155, 37},
                                         {158, 69}, {178, 140}, {229, 57},  {320, 205}, {332, 59}};

CPlayerStatus& BasicStatus() { return g_clientContext.PlayerStatus(); }

void ToggleBasicWindow(int id) {
    if (!g_windowMgr.DeleteWindow(id)) g_windowMgr.MakeWindow(id);
}

}  // namespace

int UIBasicInfoWnd::HighestBaseLevel(int job) {
    // Tested first, so a job that passes gets 175 whatever the later tests would say.
    if (CIdClasses::IsAdvancedJob(job)) return 175;
    if (CIdClasses::IsSuperTyrelExJob(job) || CIdClasses::IsHazumiYomiraJob(job)) return 160;
    return 99;
}

int UIBasicInfoWnd::HighestJobLevel(int job) {
    if (CIdClasses::IsSuperTyrelJob(job)) return 99;
    // Tested before the advanced check, so a job listed here keeps 70, or 10 on the next line,
    // even if it also counts as advanced.
    if ((job >= 4008 && job <= 4022) || job == 24 || job == 25) return 70;
    if (job == 0 || job == 4023 || job == 4001) return 10;
    if (CIdClasses::IsAdvancedJob(job)) return 60;
    return 50;
}

float UIBasicInfoWnd::ExperiencePercent(int32_t exp, int32_t next, bool atHighestLevel) {
    if (atHighestLevel) return 100.0f;
    const int64_t have = exp < 0 ? 0 : exp;
    // Without a next count, need becomes one more than have, which avoids dividing by 0 and keeps
    // the result below 100: 500 gives 500000 / 501 = 998, or 99.8 percent.
    const int64_t need = next <= 0 ? have + 1 : next;
    // Whole tenths of a percent, counted in integers so no rounding of the quotient adds one.
    return static_cast<float>(have * 1000 / need) * 0.1f;
}

float UIBasicInfoWnd::PlayerExperiencePercent() {
    const CPlayerStatus& status = BasicStatus();
    const int job = g_clientContext.JobRules().GetEffectiveJob();
    return ExperiencePercent(static_cast<int32_t>(status.m_baseExp),
                             static_cast<int32_t>(status.m_nextBaseExp),
                             status.m_baseLevel == HighestBaseLevel(job));
}

// The children and the strip window must exist before ApplyHeight runs at the end, because it
// moves the bars and the label without null checks and looks the strip up by id.
void UIBasicInfoWnd::OnCreate(int w, int h) {
    MakeBaseButton();
    UIBitmapButton* mini = MakeMiniButton("Alt+V, Ctrl+V", w);
    mini->Move(w - 14, 3);
    m_nameText = new UIStaticText;
    m_nameText->Create(w - 20, 15);
    m_nameText->SetFont(0, 12);
    m_nameText->Move(9, 23);
    AddChild(m_nameText);
    CPlayerStatus& status = BasicStatus();
    m_hpBar = new UIBarGraphPlayerHp;
    m_hpBar->Create(kBarW, kBarH);
    m_hpBar->SetValues(status.HpValue(), status.MaxHpValue());
    AddChild(m_hpBar);
    m_spBar = new UIBarGraphPlayerSp;
    m_spBar->Create(kBarW, kBarH);
    m_spBar->SetValues(status.SpValue(), status.MaxSpValue());
    AddChild(m_spBar);
    // The experience counts are unsigned in the status block; the bars read them as the server's
    // signed values.
    const auto asSigned = [](const uint32_t& value) { return reinterpret_cast<const int32_t*>(&value); };
    const std::pair<UIBarGraph4**, std::pair<const uint32_t*, const uint32_t*>> bars[] = {
        {&m_baseExpBar, {&status.m_baseExp, &status.m_nextBaseExp}},
        {&m_jobExpBar, {&status.m_jobExp, &status.m_nextJobExp}}};
    // The bars start at y 89 and 99; ApplyHeight then moves them, unless h is neither of its two
    // heights.
    int y = kLowerOffset + 76;
    for (const auto& [bar, values] : bars) {
        *bar = new UIBarGraph4;
        (*bar)->Create(kExpBarW, kExpBarH);
        (*bar)->m_noLowColor = 1;
        (*bar)->SetValues(asSigned(*values.first), asSigned(*values.second));
        (*bar)->Move(84, y);
        AddChild(*bar);
        y += 10;
    }
    g_windowMgr.MakeWindow(window_ids::kButtonsOfBasicWnd);
    ApplyHeight(h);
}

void UIBasicInfoWnd::SetName(int width, int x, int y) {
    // Sized first, so the label has its new width when the ellipsis text is set.
    m_nameText->Resize(width, 15);
    m_nameText->SetTextEllipsis(g_clientContext.PlayerName().GetPlayerName());
    m_nameText->Move(x, y);
}

void UIBasicInfoWnd::ShowButtonStrip(bool show) {
    UIWindow* strip = g_windowMgr.GetWindow(window_ids::kButtonsOfBasicWnd);
    if (!strip) return;
    // The strip goes to the point just below the window's left edge, so a change of height must
    // come before this call.
    int x = 0, y = m_h;
    ClientToScreen(&x, &y);
    strip->SetShow(show);
    strip->Move(x, y);
}

void UIBasicInfoWnd::ApplyHeight(int height) {
    if (height == kCompactHeight) {
        Resize(m_w, kCompactHeight);
        ShowButtonStrip(false);
        SetName(m_w - 30, 17, 3);
        for (UIWindow* bar : {static_cast<UIWindow*>(m_hpBar), static_cast<UIWindow*>(m_spBar),
                              static_cast<UIWindow*>(m_baseExpBar), static_cast<UIWindow*>(m_jobExpBar)})
            bar->Move(kOffscreen, kOffscreen);
    } else if (height == kFullHeight) {
        Resize(m_w, kFullHeight);
        ShowButtonStrip(true);
        m_hpBar->Move(35, 53);
        m_spBar->Move(35, 68);
        SetName(m_w - 20, 9, 22);
        const CPlayerStatus& status = BasicStatus();
        const int job = g_clientContext.JobRules().GetEffectiveJob();
        // At the level limit the bar is put out of view and the experience numbers no longer
        // matter; PlayerExperiencePercent then reports 100.
        if (status.m_baseLevel == HighestBaseLevel(job))
            m_baseExpBar->Move(kHiddenBarX, 78);
        else
            m_baseExpBar->Move(85, kLowerOffset + 76);
        if (static_cast<int>(status.m_jobLevel) >= HighestJobLevel(job))
            m_jobExpBar->Move(kHiddenBarX, 88);
        else
            m_jobExpBar->Move(85, kLowerOffset + 88);
    }
    Invalidate();
}

void UIBasicInfoWnd::StoreInfo() {
    // Null until a layout message has come. The record is written in place and not freed here, so
    // it must stay alive while this window may store to it.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UIBasicInfoWnd::OnLBtnDown(int x, int y) {
    if (y < kMinimisedTitle) return UIFrameWnd::OnLBtnDown(x, y);
    if (m_h != kCompactHeight) return;
    // At width 220 and height 55 this is x from 208 and y from 38 to 49, where the compact face
    // draws its view picture.
    if (x >= m_w - kViewCorner && y >= m_h - 17 && y <= m_h - 6) {
        m_buttonsShown = !m_buttonsShown;
        // The refresh shows or hides the strip by the new flag and repaints the picture.
        SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
    }
}

void UIBasicInfoWnd::OnLBtnDblClk(int, int y) {
    if (y < kMinimisedTitle) SendMsg(this, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
}

void UIBasicInfoWnd::OnMouseHover(int x, int y) {
    // Only the lower left of the full panel reacts: at height 134 that is x 0 to 99 and y 114 to
    // 133.
    if (m_h != kFullHeight || x < 0 || x > 99 || y < m_h - 20 || y > m_h - 1) return;
    const CPlayerStatus& status = BasicStatus();
    const int64_t percent =
        status.m_maxWeight == 0 ? 0 : int64_t{status.m_weight} * 100 / int64_t{status.m_maxWeight};
    char text[48];
    std::snprintf(text, sizeof text, "Weight %lld%%", static_cast<long long>(percent));
    int sx = 0, sy = m_h - 39;
    ClientToScreen(&sx, &sy);
    g_uiMode.ShowBalloonText(text, sx, sy, 0xFFFFFFFF);
}

void UIBasicInfoWnd::ToggleHeight() {
    // Kept for the snap manager, which is told the change in height: going from 134 to 55 passes
    // -79.
    const int old = m_h;
    ApplyHeight(m_h == kCompactHeight ? kFullHeight : kCompactHeight);
    g_windowMgr.UpdateWindowRect(this);
    g_windowMgr.BringToFront(this);
    if (m_h != old) g_snapMgr.UpdateWindow(this, 0, m_h - old, 3);
}

void UIBasicInfoWnd::CloseMainWindows() {
    for (int id : kMainWindows) g_windowMgr.DeleteWindow(id);
    // Hidden rather than deleted, unlike the windows in the list.
    g_windowMgr.ShowWindow(window_ids::kShortCutWnd, 0);
    ApplyHeight(kCompactHeight);
    g_windowMgr.UpdateWindowRect(this);
}

void UIBasicInfoWnd::OnCommand(int command) {
    for (const BasicToggle& toggle : kBasicToggles)
        if (toggle.command == command) return ToggleBasicWindow(toggle.id);
    switch (command) {
        case kIdMinimiseButton: return ToggleHeight();
        case 173:
            if (g_windowMgr.GetWindow(window_ids::kMerchantShopMakeWnd) ||
                g_windowMgr.GetWindow(window_ids::kMerchantItemMyShopWnd)) {
                g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kShopAndChatMsg), 0, 1, 0, 0, "메시지", 280, 120);
                return;
            }
            // An open make window is closed; otherwise one is made only if no chat room window
            // exists.
            if (!g_windowMgr.DeleteWindow(window_ids::kChatRoomMakeWnd) &&
                !g_windowMgr.GetWindow(window_ids::kChatRoomWnd))
                g_windowMgr.MakeWindow(window_ids::kChatRoomMakeWnd);
            return;
        case 181: return CloseMainWindows();
        case 206:
            if (g_windowMgr.GetWindow(window_ids::kMergeItemWnd)) return;
            // Closing works without a cart, while opening needs a cart kind above 0.
            if (!g_windowMgr.DeleteWindow(window_ids::kMerchantItemWnd) && BasicStatus().GetCartKind() > 0)
                g_windowMgr.MakeWindow(window_ids::kMerchantItemWnd);
            return;
        default: return;
    }
}

int UIBasicInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(static_cast<int>(val1)); return 0;
        case kMsgApplyLayout: {
            // Kept for StoreInfo. A null clears the record and leaves the window as it is.
            m_layout = reinterpret_cast<WndInfo*>(val1);
            if (!m_layout) return 0;
            if (!m_layout->IsValid()) m_layout->Reset();
            ApplyHeight(m_layout->h);
            Move(m_layout->x, m_layout->y);
            return 0;
        }
        case kMsgRefresh:
            // Only the compact height follows m_buttonsShown; ApplyHeight shows the strip itself
            // for the full one.
            if (m_h == kCompactHeight) {
                ShowButtonStrip(m_buttonsShown);
                Invalidate();
            }
            return 0;
        default: UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4); return 0;
    }
}
