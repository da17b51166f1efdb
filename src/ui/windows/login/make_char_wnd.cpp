// The character creation window: its record, controls, the OK checks and the hair and turning choices.
#include "ui/windows/login/make_char_wnd.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/resource_names.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/make_char_name.h"

namespace {

// Lets the player shape a new character and hands the finished record to the login mode. The
// constructor fills m_newChar from parameters the mode kept, and CreateControls sets the hair bars
// from it. Bar and turn messages then change the record, the resource paths or m_direction. OnOk
// tests the name, copies the record into the login values and sends the creation request;
// StoreChoices gives the parameters back to the mode. The bars count from 0, while the head and
// palette numbers they set count from 1.
constexpr int kMakeCharTurnLeftId = 186, kMakeCharTurnRightId = 185;
constexpr int kMakeCharModeBackValue = 10004;
constexpr int kMakeCharMsgTooLong = 531;
// A name of this many bytes or more is refused; the record holds it zero-filled.
constexpr size_t kMakeCharNameBytes = 24;
constexpr int kMakeCharLastStyle = 22, kMakeCharLastColor = 7, kMakeCharDirections = 8;
// The six record values, the head palette and the head.
constexpr int kMakeCharStatCount = 6, kMakeCharParamCount = 8, kMakeCharParamPalette = 6,
              kMakeCharParamHead = 7;
constexpr int kMakeCharStartAlpha = 128;

void ShowMakeCharMessage(int message) {
    g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                         kLoginBoxHeight);
}

UIScrollBar* AddHairBar(UIWindow* parent, int y, int last, int position) {
    auto* bar = new UIScrollBar;
    bar->Setup(10, y, UIScrollBar::kHorizontal, 130);
    bar->SetRange(last, 1, last + 1);
    bar->SetPos(position);
    parent->AddChild(bar);
    return bar;
}

}  // namespace

// The record and the figure's paths are filled here, before OnCreate runs, because CreateControls
// reads the head from the record.
UIMakeCharWnd::UIMakeCharWnd() {
    m_alpha = kMakeCharStartAlpha;
    m_alphaTarget = 255;
    m_fadeStartTime = g_uiInput.Now();
    int32_t params[kMakeCharParamCount] = {};
    // The reply is the address of eight numbers; a zero reply leaves them all 0. Their layout is
    // the one StoreChoices writes: 0-5 the stats, 6 the head palette, 7 the head.
    if (const auto stored = g_uiMode.SendModeMsg(mode_msgs::kLoginGetMakingParams, 0, 0, 0, 0))
        std::memcpy(params, reinterpret_cast<const int32_t*>(stored), sizeof params);
    m_sex = g_clientContext.PlayerName().GetSex();
    CHARACTER_INFO& r = m_newChar;
    r.hp = r.maxHp = 100;
    r.sp = r.maxSp = 100;
    r.baseLevel = r.skillPoints = 1;
    int head = params[kMakeCharParamHead];
    if (m_sex == 1 && head == 13) head = 14;
    for (int i = 0; i < kMakeCharStatCount; ++i) r.stats[i] = uint8_t(params[i]);
    r.slot = g_clientContext.LoginValues().m_selectedSlot;
    const int job = r.job;
    m_body.actPath = g_clientContext.ResourceNames().GetBodyActPath(job, m_sex);
    m_body.sprPath = g_clientContext.ResourceNames().GetBodySprPath(job, m_sex);
    // The head and m_sex must be set before RebuildHeadPaths, which derives its file names from
    // them.
    r.head = int16_t(head);
    RebuildHeadPaths();
}

// Needed after a change of head, because the act, sprite and imf paths are kept as strings. The
// palette path depends on the head too, so a chosen colour is rebuilt with it; palette number 0
// means the sprite's own colours and needs no path.
void UIMakeCharWnd::RebuildHeadPaths() {
    int head = m_newChar.head;
    m_head.actPath = g_clientContext.ResourceNames().GetHeadActPath(head, m_sex);
    m_head.sprPath = g_clientContext.ResourceNames().GetHeadSprPath(head, m_sex);
    m_newChar.head = int16_t(head);
    m_imfPath = g_clientContext.ResourceNames().GetImfPath(m_newChar.job, m_sex, head);
    if (m_head.palette != 0) RebuildHeadPalette();
}

void UIMakeCharWnd::RebuildHeadPalette() {
    m_head.palettePath = g_clientContext.ResourceNames().GetHeadPalettePath(m_newChar.head, m_sex,
                                                                            m_head.palette, m_newChar.job);
}

void UIMakeCharWnd::OnCreate(int, int) {
    m_nameEdit = new UIBitmapEditCtrl;
    m_nameEdit->SetBitmap(std::string(kLoginInterfaceFolder) + "name-edit.bmp");
    // SetBitmap comes first, since the edit is created with the m_w and m_h it holds afterwards.
    m_nameEdit->Create(m_nameEdit->m_w, m_nameEdit->m_h);
    m_nameEdit->Move(40, 142);
    // One above the 23 bytes OnOk accepts, so a name that is too long can be typed and answered
    // with its own message.
    m_nameEdit->SetMaxLength(int(kMakeCharNameBytes));
    m_nameEdit->m_id = kIdOk;
    AddChild(m_nameEdit);
    CreateControls();
    g_windowMgr.SetFocusEdit(m_nameEdit);
    m_okId = kIdOk;
}

void UIMakeCharWnd::CreateControls() {
    const std::string folder = kLoginUIFolder;
    UIBitmapButton* ok = AddBitmapButton(this, folder + "btn_ok", kIdOk, 57, 0);
    // The button's height is read once it exists, so it is created at y 0 and then moved to end 5
    // pixels above the window's bottom edge.
    ok->Move(57, m_h - ok->m_h - 5);
    UIBitmapButton* cancel = AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 104, 0);
    cancel->Move(104, m_h - cancel->m_h - 5);
    AddOnePictureButton(this, folder + "scroll1left.bmp", kMakeCharTurnLeftId, 20, 80)
        ->SetToolTip(GetMsgStr(msg_texts::kMakeCharMsgLeftTip));
    AddOnePictureButton(this, folder + "scroll1right.bmp", kMakeCharTurnRightId, 110, 80)
        ->SetToolTip(GetMsgStr(msg_texts::kMakeCharMsgRightTip));
    // Head 5 gives index 4; head 0 is held at index 0 instead of becoming -1.
    m_hairStyle = std::max(m_newChar.head - 1, 0);
    m_hairColor = std::max(m_newChar.headPalette - 1, 0);
    m_hairStyleBar = AddHairBar(this, 190, kMakeCharLastStyle, m_hairStyle);
    m_hairColorBar = AddHairBar(this, 230, kMakeCharLastColor, m_hairColor);
}

void UIMakeCharWnd::ResetScrollRanges() {
    for (auto [bar, last] :
         {std::pair{m_hairStyleBar, kMakeCharLastStyle}, std::pair{m_hairColorBar, kMakeCharLastColor}}) {
        // The bars are null until CreateControls has run.
        if (!bar) continue;
        bar->SetRange(last, 1, last + 1);
        bar->Invalidate();
    }
}

int UIMakeCharWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgEnter: {
            // Zeroing the whole field and copying at most its size less one keeps the name
            // terminated. OnOk does not rely on this copy and reads the edit again.
            std::memset(m_newChar.name, 0, sizeof m_newChar.name);
            if (m_nameEdit) std::strncpy(m_newChar.name, m_nameEdit->GetText(), sizeof m_newChar.name - 1);
            return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        }
        case kMsgCommand:
            switch (val1) {
                case kIdOk: OnOk(); break;
                case kIdCancel: OnCancel(); break;
                case kMakeCharTurnRightId: Turn(-1); break;
                case kMakeCharTurnLeftId: Turn(1); break;
                default: break;
            }
            return 0;
        case kCtlScrollH:
        case kCtlPageLeft:
        case kCtlPageRight:
            // The null test keeps an absent sender from matching a bar that has not been created.
            if (sender && sender == m_hairStyleBar) return MoveHair(m_hairStyleBar, msg, val1);
            if (sender && sender == m_hairColorBar) return MoveHair(m_hairColorBar, msg, val1);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

// Page messages step by one, while a scroll message carries a signed distance in value. From style
// 20 a value of 5 is clamped to 22 and the 2 really moved are returned; a page left at index 0
// returns 0.
int UIMakeCharWnd::MoveHair(UIScrollBar* bar, int msg, intptr_t value) {
    const bool style = bar == m_hairStyleBar;
    int32_t& index = style ? m_hairStyle : m_hairColor;
    const int step = msg == kCtlPageLeft ? -1 : msg == kCtlPageRight ? 1 : int(value);
    const int old = index;
    index = std::clamp(old + step, 0, style ? kMakeCharLastStyle : kMakeCharLastColor);
    bar->SetPos(index);
    bar->Invalidate();
    Invalidate();
    if (style) {
        // Stored first because RebuildHeadPaths reads the head from the record; index 22 becomes
        // head 23.
        m_newChar.head = int16_t(index + 1);
        RebuildHeadPaths();
    } else {
        // Set before RebuildHeadPalette, which builds the path from it. Index 0 becomes palette 1,
        // since 0 stands for the sprite's own palette.
        m_head.palette = index + 1;
        RebuildHeadPalette();
        m_newChar.headPalette = int16_t(m_head.palette);
    }
    return index - old;
}

void UIMakeCharWnd::Turn(int step) {
    // Adding 8 keeps the left side of % from going negative: from 0 a step of -1 gives 7, and from
    // 7 a step of 1 gives 0.
    m_direction = (m_direction + step + kMakeCharDirections) % kMakeCharDirections;
    Invalidate();
}

void UIMakeCharWnd::OnOk() {
    // With no edit the name is empty and refused as too short, so the SetText below is not reached
    // with a null edit.
    const std::string name = m_nameEdit ? m_nameEdit->GetText() : "";
    const std::vector<int> refusals = MakeCharNameRefusals(name.c_str(), g_serviceSettings.serviceType);
    // Each refusal gets its own box and the window stays open; the choices are still stored at the
    // end.
    for (int message : refusals) ShowMakeCharMessage(message);
    if (refusals.empty()) {
        // This refusal empties the edit and returns without storing the choices.
        if (name.size() >= kMakeCharNameBytes) {
            ShowMakeCharMessage(kMakeCharMsgTooLong);
            m_nameEdit->SetText("");
            return;
        }
        std::memset(m_newChar.name, 0, sizeof m_newChar.name);
        std::memcpy(m_newChar.name, name.data(), name.size());
        g_clientContext.LoginValues().m_newCharacter = m_newChar;
        // The record is already in the login values here, but no request goes out and the window
        // stays open.
        if (IsReservedCharName(g_clientContext.LoginValues().m_newCharacter.name)) return;
        g_uiMode.SendModeMsg(mode_msgs::kLoginMakeCharacter, 0, 0, 0, 0);
        g_windowMgr.RemoveWindow(this);
    }
    StoreChoices(name);
}

void UIMakeCharWnd::StoreChoices(const std::string& name) {
    int32_t params[kMakeCharParamCount] = {};
    for (int i = 0; i < kMakeCharStatCount; ++i) params[i] = m_newChar.stats[i];
    params[kMakeCharParamPalette] = m_newChar.headPalette;
    params[kMakeCharParamHead] = m_newChar.head;
    g_uiMode.SendModeText(mode_msgs::kLoginShortText, name.c_str(), 0, 0, 0);
    // The address is that of a local array, so it is good only until this method returns.
    g_uiMode.SendModeMsg(mode_msgs::kLoginSetMakingParams, reinterpret_cast<intptr_t>(params), 0, 0, 0);
}

void UIMakeCharWnd::OnCancel() {
    g_windowMgr.RemoveWindow(this);
    g_uiMode.SendModeMsg(mode_msgs::kLoginCommand, kMakeCharModeBackValue, 0, 0, 0);
}
