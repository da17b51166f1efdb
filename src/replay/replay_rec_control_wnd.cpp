// The recording window: its controls and layouts, the start, stop and panel commands, and the clock.
#include "replay/replay_rec_control_wnd.h"

#include <cstdio>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "replay/replay_controls.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/replay_window_msgs.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Runs a small bar with four layouts: idle, recording, options and name entry. OnCreate builds the
// controls once, out of sight, and Layout moves in those that m_layoutState calls for, so a change
// of state has to be followed by Layout. Clicks arrive in SendMsg and go to OnCommand or
// OnCheckBox; starting and stopping are sent on as mode messages, and the window reads the replay
// manager's mode to learn whether recording began. Option changes go straight to the replay
// manager and the file manager.
constexpr int kRecStartId = 378, kRecStopId = 379, kRecNameStartId = 380, kRecOpenOptionsId = 381,
              kRecCloseOptionsId = 382, kRecEndId = 383;
constexpr int kRecWidth = 194, kBarHeight = 34, kOptionsHeight = 200;
constexpr int kMaxNameLength = 80;
// The clock text is renewed at most once in 201 ms, while the blinking picture changes every 250
// ms.
constexpr uint32_t kClockStepMs = 201, kBlinkStepMs = 250;
constexpr char kRecBitmapFormat[] = "유저인터페이스\\replay_interface\\replay_recrun_%d.bmp";
constexpr char kChecked[] = "유저인터페이스\\checkbox_1.bmp", kUnchecked[] = "유저인터페이스\\checkbox_0.bmp";

// The order is that of the replay manager's option bytes: box i shows and sets byte i.
constexpr const char* kDataCaptions[UIReplayRECControlWnd::kDataBoxes] = {
    "Basicinfo", "Equip", "Item", "Skill", "Guild", "Party", "Chatting", "Shortcut", "ALL"};
// Where each data box stands in the options panel; the Guild box is never shown.
constexpr int kDataPlaces[UIReplayRECControlWnd::kDataBoxes][2] = {
    {17, 63},  {17, 81},  {17, 99},   {17, 117}, {kReplayOutOfSight, kReplayOutOfSight},
    {104, 81}, {104, 99}, {104, 117}, {104, 63}};
constexpr const char* kFileCaptions[UIReplayRECControlWnd::kFileBoxes] = {"User Defined File Name",
                                                                          "Repeated File Check"};

// Controls are put away by moving them, so showing one again takes no more than a Move to its
// place.
void Hide(UIWindow* control) { control->Move(kReplayOutOfSight, kReplayOutOfSight); }

UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, const char* name, int id, int tipMsg) {
    AddReplayButton(parent, button, name, id, kReplayOutOfSight, kReplayOutOfSight);
    button->SetToolTip(GetMsgStr(tipMsg));
    return button;
}

UIStaticText* AddWhiteText(UIWindow* parent, int w, const std::string& text) {
    auto* label = new UIStaticText;
    label->Create(w, 12);
    label->SetTextColor(255, 255, 255);
    label->SetText(text, 0);
    Hide(label);
    parent->AddChild(label);
    return label;
}

UICheckBox* AddCheckBox(UIWindow* parent, int w, const char* caption, int state) {
    auto* box = new UICheckBox;
    box->Create(w, 12);
    box->SetBitmapsAndCaption(kChecked, kUnchecked, caption);
    // Set directly, because SetCheck reports a change like a click and would run the option rules
    // while the boxes are still being built.
    box->m_state = state;
    Hide(box);
    parent->AddChild(box);
    return box;
}

}  // namespace

void UIReplayRECControlWnd::OnCreate(int, int) {
    m_startButton = AddButton(this, new UIReplayButton, "btn_start_", kRecStartId, 1977);
    m_stopButton = AddButton(this, new UIReplayButton, "btn_stop_", kRecStopId, 1978);
    m_nameStartButton = AddButton(this, new UIBitmapButton, "btn_start_", kRecNameStartId, 1979);
    m_openOptionsButton = AddButton(this, new UIBitmapButton, "btn_save_", kRecOpenOptionsId, 1980);
    m_closeOptionsButton = AddButton(this, new UIBitmapButton, "btn_setup_", kRecCloseOptionsId, 1981);
    m_endButton = AddButton(this, new UIBitmapButton, "btn_close_", kRecEndId, 1982);
    for (int i = 0; i < kRecBitmaps; ++i) {
        char name[96];
        // The pictures are numbered from 1, so index 0 loads replay_recrun_1.bmp.
        std::snprintf(name, sizeof name, kRecBitmapFormat, i + 1);
        m_recBitmaps[i] = new UIStaticBitmap;
        m_recBitmaps[i]->SetBitmap(name);
        Hide(m_recBitmaps[i]);
        AddChild(m_recBitmaps[i]);
    }
    m_clockText = AddWhiteText(this, 50, "000:00:00");
    m_optionsTitle = AddWhiteText(this, 80, GetMsgStr(msg_texts::kOptionsTitleMsg));
    const CReplayMgr* replay = GetReplayMgr();
    for (int i = 0; i < kDataBoxes; ++i) {
        // Starts from the manager's options, so a window opened again shows the choices made
        // before.
        m_options[i] = replay->m_optionBlock[i];
        m_dataBoxes[i] = AddCheckBox(this, 70, kDataCaptions[i], m_options[i]);
    }
    const CReplayFileMgr* files = GetReplayFileMgr();
    m_fileFlags[kUserDefinedName] = files->m_isUserDefinedName;
    m_fileFlags[kRepeatedFileCheck] = files->m_isRepeatedFileCheck;
    for (int i = 0; i < kFileBoxes; ++i)
        m_fileBoxes[i] = AddCheckBox(this, 150, kFileCaptions[i], m_fileFlags[i]);
    m_nameEdit = new UIEditCtrl;
    m_nameEdit->Create(151, 18);
    m_nameEdit->SetMaxLength(kMaxNameLength);
    m_nameEdit->SetBackColor(232, 232, 232);
    m_nameEdit->SetToolTip(GetMsgStr(msg_texts::kFileNameMissingMsg));
    Hide(m_nameEdit);
    AddChild(m_nameEdit);
    // Must come after the controls are built, since it moves them through their pointers.
    Layout();
    InvalidateAll();
}

void UIReplayRECControlWnd::OnDraw() {
    ClearDC(kKeyColour);
    FillRoundRect(0, 0, m_w, kBarHeight, ColourRefToArgb(0xF5B899));
    // Four nested frames, each one pixel further in and so two pixels smaller both ways.
    DrawRoundFrame(0, 0, m_w, kBarHeight, ColourRefToArgb(0x945A63));
    DrawRoundFrame(1, 1, m_w - 2, kBarHeight - 2, ColourRefToArgb(0xF7C6AD));
    DrawRoundFrame(2, 2, m_w - 4, kBarHeight - 4, ColourRefToArgb(0xFFFFFF));
    DrawRoundFrame(3, 3, m_w - 6, kBarHeight - 6, ColourRefToArgb(0xAD7B84));
    // The other layouts are just the bar, so the panel below it is drawn for the options alone.
    if (m_layoutState != kOptions) return;
    FillRoundRect(0, kBarHeight, m_w, m_h - kBarHeight, ColourRefToArgb(0xDEDEDE));
    // This field spans 38 to 133, behind the data boxes at 63 to 117; the next spans 138 to 195,
    // behind the file boxes at 160 and 178.
    FillRoundRect(4, 38, m_w - 8, 95, ColourRefToArgb(0xFFFFFF));
    FillRoundRect(4, 138, m_w - 8, 57, ColourRefToArgb(0xFFFFFF));
    TextOutWithOutline(10, 42, GetMsgStr(msg_texts::kSaveDataTitleMsg), 0, 0x7F3C00, 0xFFFFFF, 0, 12, 0);
    TextOutWithOutline(10, 142, GetMsgStr(msg_texts::kRecOptionTitleMsg), 0, 0x7F3C00, 0xFFFFFF, 0, 12, 0);
}

void UIReplayRECControlWnd::Layout() {
    // Noted before anything moves, to tell below whether the keyboard has to be given back.
    const bool nameHadFocus = g_windowMgr.GetFocusEdit() == m_nameEdit;
    // With everything put away first, a state lists just what it shows and nothing of the former
    // layout stays.
    for (UIWindow* child : m_children) Hide(child);
    Resize(kRecWidth, m_layoutState == kOptions ? kOptionsHeight : kBarHeight);
    switch (m_layoutState) {
        case kIdle:
        case kRecording: {
            const bool recording = m_layoutState == kRecording;
            // Recording places no picture here, as ShowBlinkBitmap does that on the clock message.
            // Taking the time now puts the first text update at least 201 ms away.
            if (recording)
                m_lastClockUpdate = g_uiInput.Now();
            else
                m_recBitmaps[0]->Move(6, 5);
            m_clockText->Move(32, 12);
            (recording ? m_stopButton : m_startButton)->Move(110, 5);
            m_openOptionsButton->Move(136, 5);
            m_endButton->Move(162, 5);
            // Both buttons stay in sight but are disabled while recording, so the options cannot
            // be opened nor the window closed by them until it stops.
            m_openOptionsButton->SetDisabled(recording);
            m_endButton->SetDisabled(recording);
            break;
        }
        case kOptions:
            // The last picture belongs to the options layout; the blinking uses those before it.
            m_recBitmaps[kRecBitmaps - 1]->Move(6, 5);
            m_closeOptionsButton->Move(162, 5);
            m_optionsTitle->Move(42, 12);
            for (int i = 0; i < kDataBoxes; ++i) m_dataBoxes[i]->Move(kDataPlaces[i][0], kDataPlaces[i][1]);
            m_fileBoxes[kUserDefinedName]->Move(17, 160);
            m_fileBoxes[kRepeatedFileCheck]->Move(17, 178);
            break;
        case kNameEntry:
            m_nameStartButton->Move(162, 5);
            m_nameEdit->Move(7, 8);
            g_windowMgr.SetFocusEdit(m_nameEdit);
            break;
        default: break;
    }
    // A hidden name box never keeps the keyboard: it goes back to an edit on screen (the chat line's
    // while that is open), so what is typed while recording reaches the chat.
    if (nameHadFocus && m_layoutState != kNameEntry) {
        g_windowMgr.SetFocusEdit(nullptr);
        g_windowMgr.RestoreFocus();
    }
    SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
}

void UIReplayRECControlWnd::ShowBlinkBitmap(uint32_t now) {
    for (int i = 0; i < kRecBitmaps - 1; ++i) Hide(m_recBitmaps[i]);
    // The part of the second picks the picture: at 1620 ms, 620 / 250 gives 2, the third one.
    m_recBitmaps[now % 1000 / kBlinkStepMs]->Move(6, 5);
}

// The layout state is not looked at, so the message should come only while recording; otherwise a
// blinking picture would appear over another layout.
void UIReplayRECControlWnd::UpdateClock() {
    const uint32_t now = g_uiInput.Now();
    ShowBlinkBitmap(now);
    if (now - m_lastClockUpdate < kClockStepMs) return;
    // Measured from the manager's start time, so the window's clock and the record stamps share
    // one origin.
    const uint32_t elapsed = now - static_cast<uint32_t>(GetReplayMgr()->m_startTime);
    char text[32];
    // 3725000 ms is shown as 001:02:05.
    std::snprintf(text, sizeof text, "%03u:%02u:%02u", elapsed / 3600000, elapsed / 60000 % 60,
                  elapsed / 1000 % 60);
    m_clockText->SetText(text, 0);
    InvalidateAll();
    m_lastClockUpdate = now;
}

void UIReplayRECControlWnd::StoreInfo() {
    // No record is held until a layout has been applied.
    if (!m_info) return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->w = m_w;
    m_info->h = m_h;
}

void UIReplayRECControlWnd::ApplyLayoutRecord(intptr_t record) {
    // The pointer is kept and StoreInfo writes through it, so the record has to outlive its use
    // here.
    m_info = reinterpret_cast<WndInfo*>(record);
    if (!m_info) return;
    if (!m_info->IsValid()) m_info->Reset();
    // Only the place is taken from the record; the size comes from Layout.
    Move(m_info->x, m_info->y);
}

int UIReplayRECControlWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case kMsgApplyReplayState:
        case MsgNo(ReplayRecControlMsg::kSilent): return 0;
        case kMsgCommand:
            // Check boxes share the command message: val1 marks them, val2 is the new state and
            // the sender tells which box it was.
            if (val1 == kIdCheckBox)
                OnCheckBox(sender, int(val2));
            else
                OnCommand(int(val1));
            return 0;
        case kMsgApplyLayout: ApplyLayoutRecord(val1); return 0;
        case kMsgRefresh: InvalidateAll(); return 0;
        case MsgNo(ReplayRecControlMsg::kKeepPlace):
            // The place is kept in the manager, where it outlasts this window.
            GetReplayMgr()->m_recordWindowX = m_x;
            GetReplayMgr()->m_recordWindowY = m_y;
            return 0;
        case MsgNo(ReplayRecControlMsg::kUpdateClock): UpdateClock(); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIReplayRECControlWnd::OnCommand(int id) {
    switch (id) {
        case kRecStartId:
            // With typed names the start button only opens the name box; recording begins from
            // that box's own button.
            if (GetReplayFileMgr()->m_isUserDefinedName) {
                m_layoutState = kNameEntry;
                Layout();
            } else {
                StartRecording(kIdle);
            }
            break;
        case kRecStopId:
            m_layoutState = kIdle;
            Layout();
            g_uiMode.SendModeMsg(mode_msgs::kReplayRecordStop, 0, 0, 0, 0);
            break;
        case kRecNameStartId:
            // An empty name shows the message and leaves the name box open for another try.
            if (m_nameEdit->GetTextLength() == 0) {
                g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kFileNameMissingMsg), 0, 1, 0, 0,
                                     kLoginMessageCaption, kLoginBoxWidth, kLoginBoxHeight);
                break;
            }
            // The name is handed over before the box is emptied and before the start message goes
            // out.
            GetReplayFileMgr()->SetSaveName(m_nameEdit->GetText());
            m_nameEdit->SetText("");
            StartRecording(kNameEntry);
            break;
        case kRecOpenOptionsId:
        case kRecCloseOptionsId:
            m_layoutState = id == kRecOpenOptionsId ? kOptions : kIdle;
            Layout();
            break;
        case kRecEndId:
            m_layoutState = kIdle;
            // The last step of the command: no member is used after it.
            g_windowMgr.DeleteWindow(window_ids::kReplayRecControlWnd);
            break;
        default: break;
    }
}

void UIReplayRECControlWnd::StartRecording(int stateIfNotStarted) {
    g_uiMode.SendModeMsg(mode_msgs::kReplayRecordStart, 0, 0, 0, 0);
    // A manager still idle means the start failed, and the window goes back to the state given:
    // idle, or the name box so another name can be typed.
    m_layoutState = GetReplayMgr()->m_mode != CReplayMgr::kIdle ? kRecording : stateIfNotStarted;
    Layout();
}

void UIReplayRECControlWnd::OnCheckBox(const UIWindow* sender, int state) {
    for (int i = 0; i < kFileBoxes; ++i) {
        // The box is known by its pointer; a sender that is neither a file box nor a data box
        // changes nothing.
        if (sender != m_fileBoxes[i]) continue;
        m_fileFlags[i] = uint8_t(state);
        CReplayFileMgr* files = GetReplayFileMgr();
        (i == kUserDefinedName ? files->m_isUserDefinedName : files->m_isRepeatedFileCheck) = state != 0;
        return;
    }
    for (int i = 0; i < kDataBoxes; ++i)
        if (sender == m_dataBoxes[i]) OnDataBox(i, state);
}

void UIReplayRECControlWnd::OnDataBox(int box, int state) {
    // Stored before the rules run, because the calls they set off read these values.
    m_options[box] = uint8_t(state);
    // Each box set here reports its change like a click, so the rules chain.
    if (box == kAll && state) {
        // Basicinfo is ticked first, so the boxes after it find it on. This also ticks the Guild
        // box, which is out of sight.
        for (int i = kBasicInfo; i < kAll; ++i) m_dataBoxes[i]->SetCheck(1);
    } else if (box == kBasicInfo && !state) {
        // The other data depends on Basicinfo, so clearing it clears the rest, ALL included.
        for (int i = kEquip; i < kDataBoxes; ++i) m_dataBoxes[i]->SetCheck(0);
    } else if (box != kBasicInfo && box != kAll) {
        // Ticking Equip with Basicinfo off ticks Basicinfo too; clearing Equip with ALL on clears
        // ALL but leaves the other boxes ticked.
        if (state && !m_options[kBasicInfo]) m_dataBoxes[kBasicInfo]->SetCheck(1);
        if (!state && m_options[kAll]) m_dataBoxes[kAll]->SetCheck(0);
    }
    // The outermost call gets here last, so the manager ends up with the options as they stand
    // after the whole chain.
    GetReplayMgr()->SetOptionBlock(m_options);
}
