// The login window: its controls, the account settings it remembers and its commands.
#include "ui/windows/login/login_wnd.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "context/play_wave.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace reg = platform::registry;

namespace {

// Builds the login window, carries the remembered account id between the registry and its edit,
// and turns button commands into messages for the login mode. OnCreate adds the controls and fills
// them through LoadAccountSettings; SendMsg then routes the command ids. m_isSaveId links the
// parts: it is read from the registry, sets the check box, changes with the box's command, and
// decides whether SaveAccountSettings writes the id or blanks it. The typed password goes to the
// login mode and is not written to the registry.
constexpr int kLoginConnectId = 145, kLoginExitId = 180, kLoginRequestId = 226, kLoginIntroId = 244;
constexpr int kLoginCheckBoxId = 172, kLoginTransLeftId = 318, kLoginTransRightId = 319;
constexpr int kLoginMsgMoveCancel = 88;
constexpr int kLoginMsgQuit = 17, kLoginMsgRegister = 662;
constexpr int kLoginMinLength = 4;
// The stored id: 50 characters and a terminator.
constexpr size_t kLoginIdBytes = 51;
constexpr int kLoginIdMax = 50, kLoginPasswordMax = 24;

// Decides whether OnCreate offers the request button and, with it, the intro button: type 3 is in
// the list, type 1 is not.
bool LoginServiceHasRequest(int serviceType) {
    static constexpr int kTypes[] = {0, 3, 10, 11, 13, 14};
    return std::find(std::begin(kTypes), std::end(kTypes), serviceType) != std::end(kTypes);
}

// Both login edits share this size, column and background, so a caller gives just the row and the
// length limit. The parent takes the edit as a child; the returned pointer is for later access.
UIEditCtrl* AddLoginEdit(UIWindow* parent, int y, int maxLength) {
    auto* edit = new UIEditCtrl;
    edit->Create(100, 16);
    edit->Move(92, y);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(242, 242, 242);
    parent->AddChild(edit);
    return edit;
}

// Callers go on only when the result is kIdAnswerA, so anything else counts as a no.
int AskLoginQuestion(int message) {
    return g_windowMgr.ErrorMsg(GetMsgStr(message), 2, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                                kLoginBoxHeight);
}

}  // namespace

void UILoginWnd::OnCreate(int, int) {
    const std::string folder = kLoginInterfaceFolder;
    AddBitmapButton(this, folder + "btn_connect", kLoginConnectId, 189, 96);
    AddBitmapButton(this, folder + "btn_exit", kLoginExitId, 234, 96);
    // Starts at x 434; message 88 later moves it to x 234, the place given to the Exit button.
    m_cancelButton = AddBitmapButton(this, std::string(kLoginUIFolder) + "btn_cancel", kIdCancel, 434, 96);
    if (LoginServiceHasRequest(g_serviceSettings.serviceType)) {
        AddBitmapButton(this, folder + "btn_request", kLoginRequestId, 4, 96)
            ->SetToolTip(GetMsgStr(msg_texts::kLoginMsgRequestTip));
        // The intro button needs both a listed service type and the movie file, looked for one
        // folder up.
        if (IsFileExist("..\\openning.bik", true))
            AddBitmapButton(this, folder + "btn_intro", kLoginIntroId, 137, 96);
    }
    m_okId = kLoginConnectId;

    m_passwordEdit = AddLoginEdit(this, 62, kLoginPasswordMax);
    m_passwordEdit->m_passwordChar = '*';
    m_idEdit = AddLoginEdit(this, 30, kLoginIdMax);
    // Has to run once both edits exist, because it calls SetText on them without a null test, and
    // before the check box takes its state from m_isSaveId.
    LoadAccountSettings();
    m_passwordEdit->SetText("");

    auto* box = new UICheckBox;
    box->SetBitmaps(folder + "chk_saveon.bmp", folder + "chk_saveoff.bmp");
    box->SetCheck(m_isSaveId);  // before it joins, so nothing is reported
    box->Move(232, 33);
    AddChild(box);

    // A remembered id leaves just the password to type, so the focus goes there; with an empty id
    // field it starts at the id.
    g_windowMgr.SetFocusEdit(m_idEdit->GetTextLength() > 0 ? m_passwordEdit : m_idEdit);
}

void UILoginWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kLoginInterfaceFolder) + "win_login.bmp").c_str()), 0);
}

void UILoginWnd::AddTransparentButtons() {
    const std::string name = std::string(kLoginInterfaceFolder) + "win_transbtn.bmp";
    for (const auto& [id, x] : {std::pair{kLoginTransLeftId, 1}, std::pair{kLoginTransRightId, 141}})
        AddOnePictureButton(this, name, id, x, 1);
}

void UILoginWnd::LoadAccountSettings() {
    const std::string key = g_uiShell.ProgramKey();
    // Without the program's key both fields are emptied and m_isSaveId keeps its value, which is 0
    // in a new window.
    if (!reg::KeyExists(reg::Root::LocalMachine, key)) {
        m_idEdit->SetText("");
        m_passwordEdit->SetText("");
        return;
    }
    // A missing value counts as 0, and a stored number other than 1 also reads as off.
    m_isSaveId = reg::QueryDword(reg::Root::LocalMachine, key, "CHECKSAVE").value_or(0) == 1 ? 1 : 0;
    // The buffer starts zeroed and its last byte is forced to 0, so the text is terminated
    // whatever the registry holds. Three stored bytes without a terminator give three characters;
    // 80 stored bytes are cut to 51 and the last of those is overwritten, leaving 50.
    char id[kLoginIdBytes] = {};
    if (const auto stored = reg::Query(reg::Root::LocalMachine, key, "ID"))
        std::memcpy(id, stored->data.data(), std::min(stored->data.size(), sizeof id));
    id[kLoginIdBytes - 1] = 0;
    if (m_isSaveId) {
        m_idEdit->SetText(id);
        m_passwordEdit->SetText("");
    }
}

void UILoginWnd::SaveAccountSettings() {
    const std::string key = g_uiShell.ProgramKey();
    if (!reg::CreateKey(reg::Root::LocalMachine, key)) return;
    // The full 51 bytes are written each time. With saving off they stay zero, which replaces an
    // id stored earlier instead of leaving it behind. A longer text is cut to 50 bytes so that the
    // terminator stays.
    std::vector<uint8_t> id(kLoginIdBytes, 0);
    if (m_isSaveId && m_idEdit) {
        const char* text = m_idEdit->GetText();
        std::memcpy(id.data(), text, std::min(std::strlen(text), kLoginIdBytes - 1));
    }
    const reg::Batch batch;
    reg::Set(reg::Root::LocalMachine, key, "ID", reg::Value{reg::kString, id});
    reg::SetDword(reg::Root::LocalMachine, key, "CHECKSAVE", m_isSaveId ? 1 : 0);
    reg::SetDword(reg::Root::LocalMachine, key, "BITWISE", 1);
}

void UILoginWnd::OpenRegistrationPage() { g_uiShell.OpenRegistrationPage(); }

int UILoginWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                        intptr_t val4) {
    if (msg == kLoginMsgMoveCancel) {
        if (m_cancelButton) m_cancelButton->Move(234, 96);
        return 0;
    }
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kLoginConnectId: OnConnect(); break;
        case kIdCancel: g_uiMode.SendModeMsg(mode_msgs::kLoginBackToList, 0, 0, 0, 0); break;
        case kLoginCheckBoxId:
            // The new choice is stored at once, so clearing the box blanks the stored id without
            // waiting for a login.
            m_isSaveId = val2 != 0 ? 1 : 0;
            SaveAccountSettings();
            break;
        case kLoginExitId: OnExit(); break;
        case kLoginRequestId: OnRequest(); break;
        case kLoginIntroId: g_uiShell.PlayOpeningMovie(); break;
        default: break;
    }
    return 0;
}

void UILoginWnd::OnConnect() {
    PlayWave(kLoginButtonSound);
    // A length under 4 in either field stops here, with the window still open and nothing sent to
    // the login mode.
    if (m_passwordEdit->GetTextLength() < kLoginMinLength || m_idEdit->GetTextLength() < kLoginMinLength) {
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kLoginMsgTooShort), 0, 1, 0, 0, kLoginMessageCaption,
                             kLoginBoxWidth, kLoginBoxHeight);
        return;
    }
    // The texts go before the window does: the edits are its children.
    const std::string password = m_passwordEdit->GetText(), id = m_idEdit->GetText();
    // Both texts are handed over before kLoginStart, so the login mode has them when the start
    // message arrives.
    g_uiMode.SendModeText(mode_msgs::kLoginPassword, password.c_str(), 0, 0, 0);
    g_uiMode.SendModeText(mode_msgs::kLoginAccountName, id.c_str(), 0, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kLoginStart, 0, 0, 0, 0);
    g_windowMgr.RemoveWindow(this);
    SaveAccountSettings();
}

void UILoginWnd::OnExit() {
    // Stored before the question, so the settings are kept even when the player decides to stay.
    SaveAccountSettings();
    if (AskLoginQuestion(kLoginMsgQuit) != kIdAnswerA) return;
    g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    g_windowMgr.RemoveWindow(this);
}

void UILoginWnd::OnRequest() {
    // Service type 0 asks first, and a refusal changes nothing. Other types skip the question
    // through the short-circuit and go straight on to quitting and the registration page.
    if (g_serviceSettings.serviceType == 0 && AskLoginQuestion(kLoginMsgRegister) != kIdAnswerA) return;
    g_uiShell.QuitProgram();
    OpenRegistrationPage();
}
