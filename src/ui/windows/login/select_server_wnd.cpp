// The server selection window: its list and buttons, the remembered choice and the requests it sends.
#include "ui/windows/login/select_server_wnd.h"
#include "core/mode_msgs.h"

#include "context/play_wave.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "platform/registry.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/server_list_box.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace reg = platform::registry;

namespace {

// Shows a list of servers or zones and hands the chosen row number to the login mode. The request
// message stores which mode message will carry the answer and which settings value remembers the
// row, and the select-row message then gives that remembered row to the list, so the request has
// to come first. AddEntry fills the rows. Commands from the buttons or the list end in OK, cancel,
// quit or replay, and OK also writes the row back under the same settings value.
constexpr int kServerExitId = 180, kServerReplayId = 358;
constexpr int kServerMsgRequest = 80, kServerMsgShowExit = 89;
constexpr int kServerCaption = 2082, kServerZoneCaption = 2083;
// The zone list is the only one answered with this request.

}  // namespace

void UISelectServerWnd::OnCreate(int w, int h) {
    m_list = new UIServerListBox;
    // The list keeps 12 pixels free at each side and ends 33 above the bottom edge, clear of the
    // buttons at h - 24. With h = 120 it covers 22 to 87 and the buttons start at 96.
    m_list->Create(12, 22, w - 24, h - 55, 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->m_id = kIdOk;  // a double click is OK on the clicked entry
    AddChild(m_list);
    const std::string folder = kLoginUIFolder;
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 189, h - 24);
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, 234, h - 24);
    m_exitButton = AddBitmapButton(this, folder + "login_interface\\btn_exit", kServerExitId, -100, -100);
    AddBitmapButton(this, folder + "replay_interface\\btn_replay", kServerReplayId, -100, -100);
    m_okId = kIdOk;
}

void UISelectServerWnd::OnDraw() {
    // Any request other than the zone choice, including the initial 0 before a request has
    // arrived, falls back to the server caption unless it equals the zone value.
    const int caption = m_request == mode_msgs::kLoginChooseZone ? kServerZoneCaption : kServerCaption;
    const int top = DrawTitleBar(1, GetMsgStr(caption), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
}

void UISelectServerWnd::AddEntry(const std::string& text, const std::string& balloon) {
    // Row and balloon are appended together, so balloon n belongs to row n. An empty balloon is
    // pushed too, or the later ones would slip to the wrong rows.
    m_list->AddItem(text);
    m_list->m_balloonTexts.push_back(balloon);
}

int UISelectServerWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgEnter:
        case kMsgCancel: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        case kCtlDownArrowUp:
        case kCtlDownArrowDown: return m_list->SendMsg(this, msg, 0, 0, 0, 0);
        // The incoming values are ignored; the row is the one the request message left in
        // m_savedIndex.
        case kCtlSelectRow: return m_list->SendMsg(this, kCtlSelectRow, m_savedIndex, 0, 0, 0);
        case kServerMsgRequest: {
            m_request = int32_t(val1);
            // The text is copied into the string, so the sender's buffer need not outlive this
            // call. A null val2 gives an empty name.
            m_valueName = val2 ? reinterpret_cast<const char*>(val2) : "";
            // The service type is the fallback, replaced only when the key exists and the value
            // can be read: with service type 1 and a saved 3 the index is 3, without a saved value
            // it stays 1.
            m_savedIndex = g_serviceSettings.serviceType;
            const std::string key = g_uiShell.ProgramKey();
            if (reg::KeyExists(reg::Root::LocalMachine, key))
                if (const auto saved = reg::QueryDword(reg::Root::LocalMachine, key, m_valueName))
                    m_savedIndex = int32_t(*saved);
            return 0;
        }
        case kServerMsgShowExit: m_exitButton->Move(234, m_exitButton->m_y); return 0;
        // Only a command leaves this switch; the second one then picks the action by the id in
        // val1.
        case kMsgCommand: break;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    switch (val1) {
        case kIdOk: OnOk(); break;
        case kIdCancel:
            g_windowMgr.RemoveWindow(this);
            g_uiMode.SendModeMsg(mode_msgs::kLoginCancel, 0, 0, 0, 0);
            break;
        case kServerExitId:
            if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kQuitQuestionMsg), 2, 1, 0, 0, kLoginMessageCaption,
                                     kLoginBoxWidth, kLoginBoxHeight) == kIdAnswerA) {
                g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
                g_windowMgr.RemoveWindow(this);
            }
            break;
        case kServerReplayId:
            g_uiShell.PrepareReplayList();
            g_uiMode.SendModeMsg(mode_msgs::kLoginReplayFiles, 0, 0, 0, 0);
            g_windowMgr.RemoveWindow(this);
            break;
        default: break;
    }
    return 0;
}

void UISelectServerWnd::OnOk() {
    const int selected = m_list->m_selected;
    // Without a valid selection, as with an empty list, nothing is sent or saved and the window
    // stays open.
    if (selected < 0 || selected >= m_list->RowCount()) return;
    g_windowMgr.RemoveWindow(this);
    g_uiMode.SendModeMsg(m_request, selected, 0, 0, 0);
    PlayWave(kLoginButtonSound);
    // The check above rules out negative rows, so the unsigned cast keeps the number and the next
    // request reads back the same index.
    reg::SetDword(reg::Root::LocalMachine, g_uiShell.ProgramKey(), m_valueName, uint32_t(selected));
}
