// The graphics detail window: sprite and texture levels applied on closing, the switches applied at
// once, and the skin list.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "res/sprite_detail.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/skin_mgr.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/settings_wnds.h"

namespace {

// Shows the sprite, texture and trilinear settings for editing and applies them only when the
// window closes, while the other check boxes write their option at once. OnCreate copies the three
// display settings into members; the two bars and the trilinear box change only those copies until
// CloseAndApply writes them back and reloads textures if needed. Skins are chosen in a separate
// combo box window that is told to answer this one, and the picked row comes back through SendMsg.
// In every skin row number, row 0 is the basic skin and row i + 1 is entry i of the skin names.
constexpr int kDetailTop = 2, kDetailSwitchId = 172;
constexpr int kSkinListMaxHeight = 80, kSkinBoxX = 58, kSkinBoxY = 97, kSkinBoxW = 181;
constexpr uint32_t kDetailWhite = 0xFFFFFF, kDetailBlack = 0x000000;

struct DetailLabel {
    int msg, x, y;
};
// Each row is a message id and the position of its text. The labels at y 22 and 54 sit 16 pixels
// above the bars at 38 and 70; those at 100 and 125 share a line with the skin box and the snap
// check boxes.
constexpr DetailLabel kDetailLabels[] = {
    {324, 18, 22}, {325, 18, 54}, {1497, 18, 100}, {278, 18, 125}, {1591, 18, 150}};

COptions& DetailOptions() { return g_clientContext.Options(); }
// Returned by reference so that OnSwitch can assign through it and ReadSwitches sees the same
// field.
int& NoCtrlSwitch() { return g_clientContext.GameOptionFlags().m_switches.noCtrl; }

}  // namespace

void UIDetailLevelWnd::OnCreate(int w, int h) {
    MakeBaseButton();
    MakeCloseButton("Alt+D", w);
    const DisplayOptions& display = g_clientContext.m_display;
    m_trilinear = static_cast<int32_t>(g_displaySettings.trilinearFilter);
    // The stored mode is forced into the bar's range of 0 to 2, so a saved 5 opens as 2 and a
    // saved -1 as 0. CloseAndApply then stores the clamped value even if nobody touched the bar.
    m_spriteLevel = std::clamp(display.spriteMode, 0, kDetailTop);
    m_textureLevel = std::clamp(display.textureMode, 0, kDetailTop);
    m_spriteBar = MakeSettingsBar(this, 58, 38, 181, kDetailTop, m_spriteLevel);
    m_textureBar = MakeSettingsBar(this, 58, 70, 181, kDetailTop, m_textureLevel);
    const COptions& options = DetailOptions();
    m_trilinearCheck = MakeSettingsCheckBox(this, w / 2, 6, h - 20, "Trilinear", m_trilinear);
    m_attackSnapCheck = MakeSettingsCheckBox(this, 48, 60, 125, "attack", options.m_monsterSnapOn_NoSkill);
    m_skillSnapCheck = MakeSettingsCheckBox(this, 48, 110, 125, "skill", options.m_monsterSnapOn_Skill);
    m_itemSnapCheck = MakeSettingsCheckBox(this, 48, 152, 125, "item", options.m_isItemSnap);
    m_noCtrlCheck = MakeSettingsCheckBox(this, 52, w - 55, h - 20, "NoCtrl", NoCtrlSwitch());
    m_battleFieldCheck = MakeSettingsCheckBox(this, 52, 90, 150, "전장", options.m_bShowBattleFieldIcon);
    // The button has no picture of its own: OnDraw paints the frame, the arrow and the skin name
    // at the same kSkinBox position, so the two must be moved together.
    m_skinBox = new UINoneVisibleButton;
    m_skinBox->Create(kSkinBoxW, 16);
    m_skinBox->Move(kSkinBoxX, kSkinBoxY);
    m_skinBox->m_id = kSkinCommand;
    m_skinBox->SetToolTip("Select Skin");
    AddChild(m_skinBox);
}

void UIDetailLevelWnd::StoreInfo() {
    // m_layout is set by kMsgApplyLayout; while it is null there is no record to save into.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

void UIDetailLevelWnd::OnDraw() {
    const int top = DrawTitleBar(0, nullptr, 0);
    // When the title bar reports no height, the body starts at 17.
    DrawBody(top > 0 ? top : 17, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    const char* caption = GetMsgStr(msg_texts::kGraphicsSettingsText);
    // The white copy goes first, one pixel right and down, so that the black caption lands on top
    // of it.
    TextOut(17, 4, caption, 0, 0, 12, kDetailWhite);
    TextOut(16, 3, caption, 0, 0, 12, kDetailBlack);
    for (const DetailLabel& label : kDetailLabels)
        TextOut(label.x, label.y, GetMsgStr(label.msg), 0, 0, 12, kDetailBlack);
    DrawRectFrame(kSkinBoxX, kSkinBoxY, kSkinBoxW, 18, 0xFFC0C0C0);
    DrawBitmap(221, kSkinBoxY, LoadUIBitmap("유저인터페이스\\basic_interface\\txtbox_btn_a.bmp"), 1);
    TextOut(61, 101, g_skinMgr.GetCurrentSkinName().c_str(), 0, 0, 12, kDetailBlack);
}

void UIDetailLevelWnd::CloseAndApply() {
    g_windowMgr.DeleteWindow(window_ids::kDetailLevelWnd);
    DisplayOptions& display = g_clientContext.m_display;
    display.spriteMode = m_spriteLevel;
    // Level 0 halves both width and height, level 1 halves only the height, and level 2 leaves
    // sprites at full size.
    g_spriteDetail.halveWidth = m_spriteLevel == 0 ? 1 : 0;
    g_spriteDetail.halveHeight = m_spriteLevel < 2 ? 1 : 0;
    display.textureMode = m_textureLevel;
    // The divisor must be read before SetTextureDetail, which may change it; comparing the two
    // values afterwards shows whether loaded textures still have the right scale.
    const int oldDivisor = g_textureDetail.divisor;
    SetTextureDetail(m_textureLevel);
    const bool scaleChanged = g_textureDetail.divisor != oldDivisor;
    // A filter change reloads every texture, which also covers a changed divisor, so ReloadAll
    // runs at most once per closing. If neither the filter nor the divisor changed, nothing is
    // reloaded, even when the sprite level did change.
    if (static_cast<uint32_t>(m_trilinear) != g_displaySettings.trilinearFilter) {
        g_displaySettings.trilinearFilter = static_cast<uint32_t>(m_trilinear);
        g_displayDevice.UpdateMipmapFlags();
        g_textureCache.ReloadAll();
    } else if (scaleChanged) {
        g_textureCache.ReloadAll();
    }
}

// The boxes are told apart by the sender pointer, since SendMsg brings them all here under one
// command id. A sender that matches none of them returns before the command list is redrawn.
void UIDetailLevelWnd::OnSwitch(UIWindow* sender, int state) {
    COptions& options = DetailOptions();
    if (sender == m_trilinearCheck) {
        // Only the pending copy changes here; the display settings follow in CloseAndApply.
        m_trilinear = state;
    } else if (sender == m_attackSnapCheck) {
        options.m_monsterSnapOn_NoSkill = state;
    } else if (sender == m_skillSnapCheck) {
        options.m_monsterSnapOn_Skill = state;
    } else if (sender == m_itemSnapCheck) {
        options.m_isItemSnap = state;
    } else if (sender == m_noCtrlCheck) {
        NoCtrlSwitch() = state;
    } else if (sender == m_battleFieldCheck) {
        options.m_bShowBattleFieldIcon = state != 0;
        // The button strip shows the effect of this option, so it is told to refresh if it is
        // open.
        if (UIWindow* strip = g_windowMgr.GetWindow(window_ids::kButtonsOfBasicWnd))
            strip->SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
    } else {
        return;
    }
    if (UIWindow* list = g_windowMgr.GetWindow(window_ids::kCommandListWnd)) list->Invalidate();
}

void UIDetailLevelWnd::OpenSkinList() {
    // Any open combo box is removed first, so the rows below go into a fresh list and are not
    // appended to an old one.
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    UIWindow* list = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (!list) return;
    list->SendMsg(nullptr, kCtlAddRow, reinterpret_cast<intptr_t>(kBasicSkinName), 0, 0, 0);
    for (const std::string& name : g_skinMgr.m_skinNames)
        list->SendMsg(nullptr, kCtlAddRow, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
    // The current index counts from the first named skin, so -1 selects row 0, the basic skin, and
    // 2 selects row 3.
    list->SendMsg(nullptr, kCtlSelectRow, g_skinMgr.m_currentIndex + 1, 0, 0, 0);
    // The extra row is the basic skin, which GetSkinCount leaves out. The height stops growing at
    // 80 pixels however many skins there are.
    list->Resize(kSkinBoxW, std::min((g_skinMgr.GetSkinCount() + 1) * kSkinRowHeight, kSkinListMaxHeight));
    list->SendMsg(nullptr, kCtlSetTarget, window_ids::kDetailLevelWnd, 0, 0, 0);
    int x = kSkinBoxX, y = kSkinBoxY;
    // The list is a window of its own and is placed in screen coordinates; the 18 added to y puts
    // it just below the 18 pixel high frame.
    ClientToScreen(&x, &y);
    list->Move(x + 1, y + 18);
}

void UIDetailLevelWnd::PickSkin(int row) {
    // Picking the skin already in use does nothing. With index 1 in use, row 2 returns here, while
    // row 0 goes on and passes -1 for the basic skin.
    if (row == g_skinMgr.m_currentIndex + 1) return;
    g_windowMgr.InvalidateAllWindows();
    g_skinMgr.FlushBitmaps(row - 1);
}

// Brings the boxes in line with options changed elsewhere by setting their state directly, without
// going through OnSwitch. The trilinear box and both bars are left out because they hold choices
// not yet applied.
void UIDetailLevelWnd::ReadSwitches() {
    const COptions& options = DetailOptions();
    m_attackSnapCheck->m_state = options.m_monsterSnapOn_NoSkill;
    m_skillSnapCheck->m_state = options.m_monsterSnapOn_Skill;
    m_itemSnapCheck->m_state = options.m_isItemSnap;
    m_noCtrlCheck->m_state = NoCtrlSwitch();
    m_battleFieldCheck->m_state = options.m_bShowBattleFieldIcon;
    InvalidateAll();
}

int UIDetailLevelWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCancel || val1 == kIdCloseButton)
                CloseAndApply();
            else if (val1 == kDetailSwitchId)
                OnSwitch(sender, static_cast<int>(val2));
            else if (val1 == kSkinCommand)
                OpenSkinList();
            return 0;
        case kCtlScrollH:
        case kCtlPageLeft:
        case kCtlPageRight: {
            if (sender != m_spriteBar && sender != m_textureBar) return 0;
            // A reference to the member, so that StepLevel changes the level CloseAndApply will
            // later read.
            int32_t& level = sender == m_spriteBar ? m_spriteLevel : m_textureLevel;
            return StepLevel(*this, *static_cast<UIScrollBar*>(sender), level, msg, val1, 1, kDetailTop);
        }
        // The returned record is kept because StoreInfo writes the window's place and size back
        // into it.
        case kMsgApplyLayout: m_layout = ApplySettingsLayout(this, val1); return 0;
        case kCtlComboPick: PickSkin(static_cast<int>(val1)); return 0;
        case kMsgRefresh: ReadSwitches(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
