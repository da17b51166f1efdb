// The main window: creation, the window procedure's routing and the message pump.
#include "app/main_window.h"

#include <algorithm>
#include <vector>

#include "app/client_info.h"
#include "app/key_script.h"
#include "app/language.h"
#include "app/mouse_input.h"
#include "app/opening_movie.h"
#include "context/client_context.h"
#include "context/options.h"
#include "context/window_ids.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/ime.h"
#include "platform/process.h"
#include "render/display_device.h"
#include "ui/web_browser.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/ime_wnds.h"

using namespace platform;

// Creates the game window, routes its messages and pumps the queue. ProcessMessages dispatches
// what is queued to MainWndProc, where the language object sees each message first and only what
// it leaves unhandled reaches the switch. The handlers mostly record state in g_mainWindowState,
// and the mode loops act on it later; closing the window, for instance, only raises quitRequested.
// CreateMainWindow has to come first, because the activation code uses the handle it stores.
CStaticObject<MainWindowState> g_mainWindowStateObject;
constinit MainWindowState& g_mainWindowState = g_mainWindowStateObject.Object();
const char* const kService11HomePage = "https://www.quarnell.example/";

namespace {

constexpr int kCandidatePage = UICandidateWnd::kPageSize;

// The input method's candidate list and key-stroke windows follow the language object.
void RefreshImeWindows() {
    // Needs no null check: MainWndProc calls this only once handled is true, which only an
    // existing language object can have set.
    CLanguage* language = GetLanguage();
    const int count = language->GetCandidateCount();
    if (count > 0) {
        const int selected = language->GetSelectedCandidate();
        // Integer division rounds down to the first entry of the selected page. If a page held 9,
        // selection 13 of 20 would give pageStart 9, n = min(18, 20) - 9 = 9 and the record {4, 1,
        // 2, 9}: row, page, last page, rows shown.
        const int pageStart = selected / kCandidatePage * kCandidatePage;
        const int n = std::min(pageStart + kCandidatePage, count) - pageStart;
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) texts.push_back(language->GetCandidateText(pageStart + i).substr(0, 255));
        const int32_t record[4] = {selected - pageStart, selected / kCandidatePage,
                                   (count - 1) / kCandidatePage, n};
        // texts and record are locals passed by address, so the window may use them only until
        // SendMsg returns.
        if (UIWindow* window = g_windowMgr.MakeWindow(window_ids::kCandidateWnd))
            window->SendMsg(nullptr, UICandidateWnd::kMsgCandidates, reinterpret_cast<intptr_t>(&texts),
                            reinterpret_cast<intptr_t>(record), 0, 0);
    } else {
        g_windowMgr.DeleteWindow(window_ids::kCandidateWnd);
    }
    if (language->GetCompositionLength() != 0) {
        if (UIWindow* window = g_windowMgr.MakeWindow(window_ids::kKeyStrokeWnd)) window->Invalidate();
    } else {
        g_windowMgr.DeleteWindow(window_ids::kKeyStrokeWnd);
    }
}

// Relies on isAppActive as WM_NCACTIVATE last set it, not on the activation state carried by this
// message.
void OnActivate(LParam otherWindow) {
    if (g_displayDevice.IsFullScreen()) {
        if (g_mainWindowState.isAppActive) {
            g_mainWindowState.needDisplayRestore = 1;
            ShowMainWindow(g_mainWindowState.mainWindow, ShowCommand::Maximize);
            return;
        }
        // Focus moving into one of our embedded browsers keeps the game active.
        const auto other = reinterpret_cast<WindowHandle>(otherWindow);
        CWebBrowser* browser = other ? g_windowMgr.FindBrowser(other) : nullptr;
        if (browser && browser->IsOwnWindow(other)) {
            g_mainWindowState.isAppActive = 1;
            g_mouse.SetAcquired(1);
        } else {
            ShowMainWindow(g_mainWindowState.mainWindow, ShowCommand::Minimize);
        }
    } else if (g_mainWindowState.isAppActive) {
        g_mainWindowState.needDisplayRestore = 1;
    }
}

void OnKeyDown(WParam key, LParam lParam) {
    // The order decides who gets the key: the opening movie, the chat shortcuts, the window
    // manager, the focused edit and last the language object.
    if (g_openingMovie.OnKey(static_cast<uint32_t>(key)) == 0) return;
    // In the shortcut-key mode a letter typed in the chat line uses a shortcut slot instead.
    if (g_windowMgr.IsChatEditFocused() && g_serviceSettings.serviceType != 15) {
        g_windowMgr.SendShortcutGridKey(static_cast<uint32_t>(key), lParam);
        if (g_windowMgr.m_keyContext.shortcutKeyMode) g_windowMgr.ResetChatInput();
    }
    // Bit 30 of lParam is set when the key was already down, so auto-repeat gives 0 here.
    const int firstPress = (lParam & (1 << 30)) ? 0 : 1;
    if (g_windowMgr.OnKeyDown(static_cast<uint32_t>(key), lParam, firstPress)) return;
    // WM_CHAR tests the same flag, so a key refused here does not enter its character either.
    if (!g_windowMgr.m_keyPassesToEdit) {
        g_windowMgr.ResetChatInput();
        return;
    }
    UIWindow* edit = g_windowMgr.GetFocusEdit();
    CLanguage* language = GetLanguage();
    // With an edit focused, its answer 3 keeps the key from the language object; without one the
    // key goes there directly.
    if (language && (!edit || edit->SendMsg(nullptr, 0x100, static_cast<intptr_t>(key), lParam, 0, 0) != 3))
        language->OnKeyDown(static_cast<uint32_t>(key));
}

LResult OnSysCommand(WindowHandle window, WParam wParam, LParam lParam) {
    // The system uses the low four bits itself, so they must be masked before comparing: 0xF012, a
    // title-bar drag, becomes 0xF010, SC_MOVE.
    const uint32_t command = static_cast<uint32_t>(wParam) & 0xFFF0u;
    switch (command) {
        case SC_MOVE:
        case SC_MINIMIZE:
        case SC_MOUSEMENU:
        case SC_RESTORE:
        case SC_MONITORPOWER:
            return g_displayDevice.IsFullScreen() ? 0 : DefWindowProc(window, WM_SYSCOMMAND, wParam, lParam);
        case SC_CLOSE: return DefWindowProc(window, WM_SYSCOMMAND, wParam, lParam);
        // 32 is the space character: Alt+Space still opens the system menu, while a bare Alt is
        // swallowed so that it cannot enter menu mode.
        case SC_KEYMENU: return lParam == 32 ? DefWindowProc(window, WM_SYSCOMMAND, wParam, lParam) : 0;
        default: return 0;
    }
}

void OnSetCursor(LParam lParam) {
    if (g_displayDevice.IsFullScreen()) return;
    if (g_clientContext.Options().m_isMouseExclusive || LoWord(static_cast<uintptr_t>(lParam)) == HTCLIENT) {
        ShowSystemCursor(false);  // the program draws its own cursor
    } else {
        ShowSystemCursor(true);
        g_mouse.SetPosition(-100, -100);
    }
}

}  // namespace

void OpenWithShell(const std::string& target) { process::OpenDocument(target); }

// With screen 1920 and client 1024 the limit is 896: a saved 1000 becomes 448, 896 stays and -50
// becomes 0.
int ClampWindowPosition(int saved, int screen, int client) {
    if (saved > screen - client) return (screen - client) / 2;
    return saved < 0 ? 0 : saved;
}

bool CreateMainWindow() {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const int x = g_clientContext.Options().GetOptionInt("Window_XPos",
                                                         (screenW - g_clientContext.m_display.width) / 2);
    const int y = g_clientContext.Options().GetOptionInt("Window_YPos",
                                                         (screenH - g_clientContext.m_display.height) / 2);
    WindowCreateParams params;
    params.title = kProductName;
    params.x = ClampWindowPosition(x, screenW, g_clientContext.m_display.width);
    params.y = ClampWindowPosition(y, screenH, g_clientContext.m_display.height);
    params.clientWidth = g_clientContext.m_display.width;
    params.clientHeight = g_clientContext.m_display.height;
    params.proc = MainWndProc;
    g_mainWindowState.mainWindow = platform::CreateMainWindow(params);
    if (!g_mainWindowState.mainWindow) {
        MessageBoxRequest box;
        box.text = "Window Creation Failed";
        box.caption = "ERROR";
        ShowMessageBox(box);
        return false;
    }
    ShowMainWindow(g_mainWindowState.mainWindow, ShowCommand::Show);
    g_mainWindowState.programFolder = fs::CurrentDirectory();
    // A path longer than 127 characters is dropped whole rather than cut, so programFolder is then
    // empty.
    if (g_mainWindowState.programFolder.size() > 127) g_mainWindowState.programFolder.clear();
    return true;
}

LResult MainWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    bool handled = false;
    CLanguage* language = GetLanguage();
    const LResult hookResult =
        language ? language->OnImeMessage(window, message, wParam, lParam, handled) : 0;
    if (handled) {
        RefreshImeWindows();
        return hookResult;
    }
    switch (message) {
        case WM_CREATE: return 0;
        case WM_DESTROY:
            if (!g_clientInfoValues.viewHomePage.empty()) OpenWithShell(g_clientInfoValues.viewHomePage);
            return 0;
        case WM_MOVE:
            // Dragging the title bar clears isAppActive through WM_ENTERSIZEMOVE, so this also
            // runs while the window is being dragged.
            if (!g_mainWindowState.isAppActive && !g_displayDevice.IsFullScreen())
                g_displayDevice.ShowFrame(true);
            return 0;
        case WM_ACTIVATE: OnActivate(lParam); return 1;
        case WM_SETFOCUS:
            if (g_openingMovie.IsPlaying()) g_openingMovie.Pause(0);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_KILLFOCUS:
            if (g_openingMovie.IsPlaying()) g_openingMovie.Pause(1);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_PAINT: return 0;
        case WM_CLOSE:
            // Returning without DefWindowProc keeps the window alive; the loops see the flag and
            // end, and DestroyMainWindow removes the window later.
            g_mainWindowState.quitRequested = 1;
            if (g_serviceSettings.serviceType == 11) OpenWithShell(kService11HomePage);
            return 0;
        // Nonzero tells the system the background is already erased, so it does not paint over the
        // picture.
        case WM_ERASEBKGND: return 1;
        case WM_SETCURSOR: OnSetCursor(lParam); return 0;
        case WM_NCACTIVATE:
            SetAppActive(static_cast<int>(LoWord(wParam)));
            if (wParam) ResetFrameTimer();
            return DefWindowProc(window, message, wParam, lParam);
        case WM_KEYDOWN: OnKeyDown(wParam, lParam); return 0;
        case WM_KEYUP:
            // Print Screen normally produces no WM_KEYDOWN, so its release is passed on as a first
            // press.
            if (wParam == VK_SNAPSHOT) g_windowMgr.OnKeyDown(VK_SNAPSHOT, lParam, 1);
            return 0;
        case WM_CHAR:
            if (g_windowMgr.m_keyPassesToEdit && language) language->OnChar(static_cast<uint32_t>(wParam));
            return 0;
        case WM_SYSKEYDOWN: {
            const int firstPress = (lParam & (1 << 30)) ? 0 : 1;
            if (g_windowMgr.OnKeyDown(static_cast<uint32_t>(wParam), lParam, firstPress)) return 0;
            // Unused system keys must reach the default handling, which turns Alt+F4 into
            // SC_CLOSE.
            return DefWindowProc(window, message, wParam, lParam);
        }
        case WM_SYSCOMMAND: return OnSysCommand(window, wParam, lParam);
        case WM_MOUSEMOVE:
            if (!(g_clientContext.Options().m_isMouseExclusive &&
                  (g_mainWindowState.isAppActive || g_displayDevice.IsFullScreen()))) {
                const auto pos = static_cast<uintptr_t>(lParam);
                // The words are signed: left of the client area x may arrive as 0xFFF6, which the
                // cast turns into -10 instead of 65526.
                g_mouse.SetPosition(static_cast<int16_t>(LoWord(pos)), static_cast<int16_t>(HiWord(pos)));
            }
            return DefWindowProc(window, message, wParam, lParam);
        case WM_ENTERMENULOOP:
        case WM_ENTERSIZEMOVE:
            // The system runs its own message loop while a menu is open or the window is dragged,
            // so the game counts as inactive and lets go of the mouse until the matching exit
            // message.
            g_mainWindowState.isAppActive = 0;
            g_mouse.SetAcquired(0);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_EXITMENULOOP:
        case WM_EXITSIZEMOVE:
            // Gives 0 only if another window is active and this one is minimized; either condition
            // alone still gives 1.
            SetAppActive(ActiveWindow() != window && IsMinimized(window) ? 0 : 1);
            return DefWindowProc(window, message, wParam, lParam);
        // A zero lParam clears the show flags, so the system does not draw its own input method
        // windows beside those of RefreshImeWindows.
        case WM_IME_SETCONTEXT: return DefWindowProc(window, message, 1, 0);
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

int ProcessMessages() {
    if (g_keyScriptObject.IsBuilt()) g_keyScript.Advance();
    Message msg;
    while (PeekMessage(msg)) {
        // Fetched again for each message, since dispatching the previous one may have changed the
        // language object.
        CLanguage* language = GetLanguage();
        // The input method replaces the real key with VK_PROCESSKEY. ImmGetVirtualKey can recover
        // it only before TranslateMessage, so this step has to stay first.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_PROCESSKEY && language)
            language->OnImeVirtualKey(ImmGetVirtualKey(msg.window));
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return 0;
}

// Keeps the flag and the hold on the mouse in step; any nonzero value acquires the mouse.
void SetAppActive(int active) {
    g_mainWindowState.isAppActive = active;
    g_mouse.SetAcquired(active ? 1 : 0);
}

void DestroyMainWindow() {
    // Handles the messages still queued while the window handle is valid.
    ProcessMessages();
    platform::DestroyMainWindow(g_mainWindowState.mainWindow);
    g_mainWindowState.mainWindow = nullptr;
}
