// The sound settings window and the pieces both settings windows share.
#include "ui/windows/status/settings_wnds.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/options.h"
#include "context/sound_effect_option.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

// Lets the player set music and effect volume and switch each on or off, applying changes at once.
// Bars and check boxes report to UIOptionWnd::SendMsg, which updates the member level through
// StepLevel and then passes it to the callbacks held here. Each callback may be null and is tested
// before use. The layout record received by message is kept as a pointer, and StoreInfo later
// writes the window's rectangle back into it.
UISoundVolumes g_uiSoundVolumes;

namespace {

constexpr int kSwitchId = 172, kVolumePage = 10;
constexpr uint32_t kSettingsWhite = 0xFFFFFF, kSettingsBlack = 0x000000;

// Called after a switch changes; does nothing while the command list is closed.
void RedrawCommandList() {
    if (UIWindow* list = g_windowMgr.GetWindow(window_ids::kCommandListWnd)) list->Invalidate();
}

}  // namespace

int StepLevel(UIWindow& window, UIScrollBar& bar, int32_t& level, int msg, intptr_t delta, int page,
              int top) {
    // Only the two page messages use page; any other message moves by delta, which may be
    // negative.
    const int64_t step = msg == kCtlPageLeft ? -page : msg == kCtlPageRight ? page : delta;
    const int32_t old = level;
    // The sum is made in 64 bits so a large delta cannot overflow before the clamp. From level
    // 125, a page of 10 with top 127 ends at 127.
    level = static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + step, 0, top));
    bar.SetPos(level);
    bar.Invalidate();
    window.Invalidate();
    // Returns the movement left after clamping, 2 in that case, not the step asked for.
    return level - old;
}

UICheckBox* MakeSettingsCheckBox(UIWindow* parent, int w, int x, int y, const char* caption, int state) {
    auto* box = new UICheckBox;
    box->Create(w, 12);
    box->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp", caption);
    // Every box made here has the same id, so a receiver has to tell them apart by the sender
    // pointer.
    box->m_id = kSwitchId;
    box->m_state = state;
    box->Move(x, y);
    parent->AddChild(box);
    return box;
}

UIScrollBar* MakeSettingsBar(UIWindow* parent, int x, int y, int length, int top, int pos) {
    auto* bar = new UIScrollBar;
    parent->AddChild(bar);
    bar->Setup(x, y, UIScrollBar::kHorizontal, length);
    bar->SetRange(top, 1, top + 1);
    bar->SetPos(pos);
    return bar;
}

WndInfo* ApplySettingsLayout(UIWindow* window, intptr_t record) {
    auto* layout = reinterpret_cast<WndInfo*>(record);
    // A null record leaves the window where it is, and the null returned makes StoreInfo do
    // nothing.
    if (!layout) return nullptr;
    // The reset has to come before the move, which reads the record's position.
    if (!layout->IsValid()) layout->Reset();
    window->Move(layout->x, layout->y);
    return layout;
}

void UIOptionWnd::OnCreate(int w, int h) {
    MakeBaseButton();
    MakeCloseButton("Alt+O", w);
    m_fullHeight = h;
    m_bgmVolume = std::clamp(g_clientContext.Options().m_bgmVolume, 0, kMaxVolume);
    // With no sound system registered the effect bar starts at full volume.
    m_effectVolume = g_uiSoundVolumes.getEffectVolume ? g_uiSoundVolumes.getEffectVolume() : kMaxVolume;
    // A bar starting at 58 with length w - 101 ends at w - 43, the column where its check box
    // begins.
    m_bgmBar = MakeSettingsBar(this, 58, 21, w - 101, kMaxVolume, m_bgmVolume);
    m_effectBar = MakeSettingsBar(this, 58, 40, w - 101, kMaxVolume, m_effectVolume);
    m_bgmCheck =
        MakeSettingsCheckBox(this, 26, w - 43, 22, "on", g_clientContext.GameOptionFlags().m_isBgmOn);
    m_effectCheck = MakeSettingsCheckBox(this, 26, w - 43, 41, "on", g_soundEffectOption.isSoundOn);
}

void UIOptionWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
    // The full height is stored apart from the current height and only if the record has that
    // field.
    if (int32_t* full = m_layout->Field("ORGHEIGHT")) *full = m_fullHeight;
}

void UIOptionWnd::OnDraw() {
    const int top = DrawTitleBar(0, nullptr, 0);
    // A title bar that reports no height still leaves the body starting at row 17, the same limit
    // the mouse handler uses.
    DrawBody(top > 0 ? top : 17, 0, nullptr);
    const char* caption = GetMsgStr(msg_texts::kSoundCaptionMsg);
    // The white copy goes first, one pixel right and down, so the black text lies over it with a
    // light edge.
    TextOut(17, 4, caption, 0, 0, 12, kSettingsWhite);
    TextOut(16, 3, caption, 0, 0, 12, kSettingsBlack);
    TextOut(18, 20, GetMsgStr(msg_texts::kBgmLabelMsg), 0, 0, 12, kSettingsBlack);
    TextOut(18, 40, GetMsgStr(msg_texts::kEffectLabelMsg), 0, 0, 12, kSettingsBlack);
}

void UIOptionWnd::OnLBtnDown(int x, int y) {
    // Presses below the title strip are dropped and never reach the frame.
    if (y < 17) UIFrameWnd::OnLBtnDown(x, y);
}

void UIOptionWnd::OnLBtnDblClk(int, int y) {
    if (y < 17) SendMsg(this, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
}

void UIOptionWnd::ReadValues() {
    m_bgmVolume = std::clamp(g_clientContext.Options().m_bgmVolume, 0, kMaxVolume);
    // Unlike at creation, a missing callback keeps the level already shown instead of going to
    // full.
    if (g_uiSoundVolumes.getEffectVolume) m_effectVolume = g_uiSoundVolumes.getEffectVolume();
    // The controls are set directly, so re-reading sends nothing back to the sound system.
    m_bgmBar->SetPos(m_bgmVolume);
    m_effectBar->SetPos(m_effectVolume);
    m_bgmCheck->m_state = g_clientContext.GameOptionFlags().m_isBgmOn;
    m_effectCheck->m_state = g_soundEffectOption.isSoundOn;
    InvalidateAll();
}

int UIOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kOptionWnd);
            } else if (val1 == kSwitchId && (sender == m_effectCheck || sender == m_bgmCheck)) {
                if (sender == m_effectCheck) {
                    // val2 carries the box's new state.
                    g_soundEffectOption.isSoundOn = static_cast<int32_t>(val2);
                } else {
                    g_clientContext.GameOptionFlags().m_isBgmOn = static_cast<int>(val2);
                    // The flag is stored before the message goes out, so whoever handles it can
                    // read the new state.
                    g_uiMode.SendModeMsg(mode_msgs::kBgmSwitch, 0, 0, 0, 0);
                }
                RedrawCommandList();
            }
            return 0;
        case kCtlScrollH:
        case kCtlPageLeft:
        case kCtlPageRight: {
            if (sender != m_bgmBar && sender != m_effectBar) return 0;
            const bool bgm = sender == m_bgmBar;
            // A reference, so StepLevel changes the member itself and the lines after it see the
            // clamped volume.
            int32_t& volume = bgm ? m_bgmVolume : m_effectVolume;
            const int change = StepLevel(*this, *static_cast<UIScrollBar*>(sender), volume, msg, val1,
                                         kVolumePage, kMaxVolume);
            if (bgm) {
                if (g_uiSoundVolumes.setBgmVolume) g_uiSoundVolumes.setBgmVolume(volume);
                g_clientContext.Options().m_bgmVolume = volume;
            } else {
                // Effects have two outputs, plain and 3D, and both get the same volume to stay in
                // step.
                if (g_uiSoundVolumes.setEffectVolume) g_uiSoundVolumes.setEffectVolume(volume);
                if (g_uiSoundVolumes.set3dEffectVolume) g_uiSoundVolumes.set3dEffectVolume(volume);
            }
            return change;
        }
        case kMsgApplyLayout: m_layout = ApplySettingsLayout(this, val1); return 0;
        case kMsgRefresh: ReadValues(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
