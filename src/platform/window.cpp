// The main window on SDL2. SDL events are turned into window messages in the order the client's
// window procedure expects them (activation before focus, WM_SETCURSOR before WM_MOUSEMOVE).
#include "platform/window.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <deque>
#include <functional>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/ime.h"
#include "platform/scan_codes.h"
#include "platform/window_internal.h"
#include "platform/window_keys.h"

namespace platform {
namespace {

// The handle is a tag, never dereferenced: there is exactly one window.
MainWindowTag* const kMainHandle = reinterpret_cast<MainWindowTag*>(static_cast<uintptr_t>(0x1000));

// A queued message and what the input method holds once it is removed from the queue.
struct Queued {
    Message message;
    // Run by PeekMessage just before it hands the message out, so the input method's state matches
    // the message being handled and not later ones still in the queue.
    std::function<void()> onRemove;
};

// DestroyMainWindow puts everything here back to its defaults except videoStarted, since the video
// subsystem outlives the window.
struct State {
    SDL_Window* window = nullptr;
    WindowProc proc = nullptr;
    std::deque<Queued> queue;
    bool videoStarted = false;
    bool focused = false;
    bool composing = false;  // as of the events translated so far
    uint64_t removed = 0;
    // Where tests put the pointer: 1 over the main window, 0 away from it, -1 where the system says.
    int pointerOverForTests = -1;
} g_state;

std::array<bool, 256> g_keyDown{};  // as of the messages removed so far

bool StartVideo() {
    if (g_state.videoStarted) return true;
    // Zero keeps SDL's own signal handlers, which turn SIGINT and SIGTERM into SDL_QUIT and so
    // into WM_CLOSE. The hint has to be set before the subsystem starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    g_state.videoStarted = true;
    return true;
}

void Post(uint32_t message, WParam w, LParam l, std::function<void()> onRemove = {}) {
    g_state.queue.push_back({{kMainHandle, message, w, l}, std::move(onRemove)});
}

std::u16string Utf8ToWide(const char* utf8) { return CodePageToWide(utf8, 65001); }

// An open composition takes the keys, as the input method does: they arrive as VK_PROCESSKEY.
void PostKey(uint32_t message, uint32_t vk, LParam l) {
    // Only plain key-downs are replaced; releases and Alt combinations keep their own codes. The
    // real key is given to ImmSetVirtualKey when the message is removed.
    if (message == WM_KEYDOWN && g_state.composing) {
        Post(message, VK_PROCESSKEY, l, [vk] { ImmSetVirtualKey(vk); });
        return;
    }
    Post(message, vk, l);
}

void TranslateEditing(const SDL_TextEditingEvent& e) {
    std::u16string text = Utf8ToWide(e.text);
    // An empty edit with no composition open has nothing to end, so it posts nothing.
    if (text.empty() && !g_state.composing) return;
    if (!g_state.composing) {
        g_state.composing = true;
        Post(WM_IME_STARTCOMPOSITION, 0, 0);
    }
    const int cursor = e.start;
    // Read before the text is moved into the closure below, after which it could no longer be
    // tested. Two edits with text and then an empty one give a start, three WM_IME_COMPOSITION
    // messages and an end.
    const bool ends = text.empty();
    Post(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS,
         [text = std::move(text), cursor] { ImmSetComposition(text, cursor); });
    if (ends) {
        g_state.composing = false;
        Post(WM_IME_ENDCOMPOSITION, 0, 0);
    }
}

void TranslateTextInput(const SDL_TextInputEvent& e) {
    // Text that arrives during a composition is its result: the composition string is cleared, the
    // result set and the composition ended. The characters then travel as GCS_RESULTSTR and not as
    // WM_CHAR.
    if (g_state.composing) {
        g_state.composing = false;
        Post(WM_IME_COMPOSITION, 0, GCS_RESULTSTR, [result = Utf8ToWide(e.text)] {
            ImmSetComposition({}, 0);
            ImmSetResult(result);
        });
        Post(WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    // One WM_CHAR per byte of the text in the active code page, lead byte first.
    const std::string bytes = Utf8ToCodePage(e.text, ActiveCodePage());
    // The unsigned type keeps bytes from 0x80 up from being sign-extended in wParam. In code page
    // 949 the syllable 가 posts 0xB0 and then 0xA1.
    for (unsigned char c : bytes) Post(WM_CHAR, c, 1);
}

void TrackKeyState(const Message& m) {
    // wParam indexes the table directly, so codes of 256 and above must stop here.
    if (m.wParam >= g_keyDown.size()) return;
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) g_keyDown[m.wParam] = true;
    if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) g_keyDown[m.wParam] = false;
}

// Key lParam: repeat count 1, scan code, extended bit, previous state, transition state.
LParam KeyLParam(const SDL_KeyboardEvent& key, bool up) {
    const Set1Key set1 = Set1FromUsage(static_cast<int>(key.keysym.scancode));
    // For a key with scan code 0x4B and the extended bit, a first press gives 0x014B0001, a repeat
    // 0x414B0001 and the release 0xC14B0001.
    uint32_t l = 1u | uint32_t(set1.code) << 16;
    if (set1.extended) l |= 1u << 24;
    if (key.repeat || up) l |= 1u << 30;
    if (up) l |= 1u << 31;
    return static_cast<LParam>(l);
}

WParam MouseKeyFlags() {
    const uint32_t buttons = PointerState(nullptr, nullptr);
    // Injected keys do not change SDL's own modifier state, so both sources are joined. The flags
    // are those at translation, not at removal: Shift with the right button gives 0x0006.
    const uint16_t modifiers = SDL_GetModState() | InjectedModifiers();
    WParam flags = 0;
    if (buttons & SDL_BUTTON_LMASK) flags |= 0x0001;
    if (buttons & SDL_BUTTON_RMASK) flags |= 0x0002;
    if (buttons & SDL_BUTTON_MMASK) flags |= 0x0010;
    if (modifiers & KMOD_SHIFT) flags |= 0x0004;
    if (modifiers & KMOD_CTRL) flags |= 0x0008;
    return flags;
}

void TranslateWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Changes at translation, so ActiveWindow can answer for the new state while the
            // activation messages are still queued.
            g_state.focused = true;
            Post(WM_NCACTIVATE, 1, 0);
            Post(WM_ACTIVATE, WA_ACTIVE, 0);
            Post(WM_SETFOCUS, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            g_state.focused = false;
            Post(WM_NCACTIVATE, 0, 0);
            Post(WM_ACTIVATE, WA_INACTIVE, 0);
            Post(WM_KILLFOCUS, 0, 0);
            break;
        case SDL_WINDOWEVENT_MOVED: Post(WM_MOVE, 0, MakeLParam(e.data1, e.data2)); break;
        case SDL_WINDOWEVENT_EXPOSED: Post(WM_PAINT, 0, 0); break;
        case SDL_WINDOWEVENT_CLOSE: Post(WM_CLOSE, 0, 0); break;
        // Low word the hit-test code, high word the mouse message: entering gives 0x02000001 and
        // leaving 0x02000000.
        case SDL_WINDOWEVENT_ENTER: Post(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, WM_MOUSEMOVE)); break;
        case SDL_WINDOWEVENT_LEAVE: Post(WM_SETCURSOR, 0, MakeLParam(HTNOWHERE, WM_MOUSEMOVE)); break;
        default: break;
    }
}

// Only the second press of a series becomes a double-click; a third has clicks 3 and is an
// ordinary press again. The middle button has no double-click message, and other buttons leave msg
// at 0 and post nothing.
void TranslateButton(const SDL_MouseButtonEvent& b, bool down) {
    uint32_t msg = 0;
    if (b.button == SDL_BUTTON_LEFT)
        msg = down ? (b.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
    else if (b.button == SDL_BUTTON_RIGHT)
        msg = down ? (b.clicks == 2 ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
    else if (b.button == SDL_BUTTON_MIDDLE)
        msg = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    if (msg) Post(msg, MouseKeyFlags(), MakeLParam(b.x, b.y));
}

void TranslateEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: Post(WM_CLOSE, 0, 0); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const uint32_t vk = VirtualKeyFromSdl(e.key.keysym.sym);
            // Keys without a virtual-key code are dropped.
            if (!vk) break;
            const bool up = e.type == SDL_KEYUP;
            // The system keeps Print Screen's press: windows hear only its release, so one press
            // takes one screenshot.
            if (vk == VK_SNAPSHOT && !up) break;
            // Alt itself is tested by its code because the modifier state no longer has it at its
            // own release, which must still arrive as WM_SYSKEYUP.
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
            const uint32_t msg = up ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
            PostKey(msg, vk, KeyLParam(e.key, up));
            break;
        }
        case SDL_TEXTEDITING: TranslateEditing(e.edit); break;
        case SDL_TEXTINPUT: TranslateTextInput(e.text); break;
        case SDL_MOUSEMOTION:
            Post(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, WM_MOUSEMOVE));
            Post(WM_MOUSEMOVE, MouseKeyFlags(), MakeLParam(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN: TranslateButton(e.button, true); break;
        case SDL_MOUSEBUTTONUP: TranslateButton(e.button, false); break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            PointerState(&x, &y);
            // One notch is 120, carried as a signed 16-bit value in the high word: one notch down
            // is -120, stored as 0xFF88.
            const int delta = e.wheel.y * 120;
            Post(WM_MOUSEWHEEL, MouseKeyFlags() | (static_cast<WParam>(delta & 0xFFFF) << 16),
                 MakeLParam(x, y));
            break;
        }
        default: break;
    }
}

}  // namespace

SDL_Window* MainSdlWindow() { return g_state.window; }

WindowHandle CreateMainWindow(const WindowCreateParams& params) {
    // A second window is refused while the first exists, since all state and the handle are
    // shared.
    if (g_state.window || !StartVideo()) return nullptr;
    // SDL reads these attributes when it creates an OpenGL window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const std::string title = CodePageToUtf8(params.title, ActiveCodePage());
    g_state.window = SDL_CreateWindow(title.c_str(), params.x, params.y, params.clientWidth,
                                      params.clientHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!g_state.window) return nullptr;
    // Set before WM_CREATE is sent; otherwise SendMessage would pass that message to DefWindowProc
    // and the client would not see it.
    g_state.proc = params.proc;
    SDL_StartTextInput();
    SendMessage(kMainHandle, WM_CREATE, 0, 0);
    return kMainHandle;
}

void DestroyMainWindow(WindowHandle window) {
    if (window != kMainHandle || !g_state.window) return;
    // Sent while the SDL window and the procedure still exist, so the client can release what
    // depends on them.
    SendMessage(kMainHandle, WM_DESTROY, 0, 0);
    SDL_StopTextInput();
    SDL_DestroyWindow(g_state.window);
    // This also drops the messages still queued and sets the removal count back to 0. With window
    // now null, a second call returns at the top.
    g_state = State{nullptr, nullptr, {}, g_state.videoStarted, false, false};
}

WindowHandle MainWindow() { return g_state.window ? kMainHandle : nullptr; }

void ShowMainWindow(WindowHandle window, ShowCommand command) {
    if (window != kMainHandle || !g_state.window) return;
    switch (command) {
        case ShowCommand::Show: SDL_ShowWindow(g_state.window); break;
        case ShowCommand::Hide: SDL_HideWindow(g_state.window); break;
        case ShowCommand::Maximize:
            // The window is created hidden, so maximizing has to show it as well.
            SDL_ShowWindow(g_state.window);
            SDL_MaximizeWindow(g_state.window);
            break;
        case ShowCommand::Minimize: SDL_MinimizeWindow(g_state.window); break;
        case ShowCommand::Restore: SDL_RestoreWindow(g_state.window); break;
    }
}

bool IsMinimized(WindowHandle window) {
    return window == kMainHandle && g_state.window &&
           (SDL_GetWindowFlags(g_state.window) & SDL_WINDOW_MINIMIZED);
}

bool GetWindowPosition(WindowHandle window, int& left, int& top) {
    if (window != kMainHandle || !g_state.window) return false;
    SDL_GetWindowPosition(g_state.window, &left, &top);
    return true;
}

WindowHandle ActiveWindow() { return g_state.window && g_state.focused ? kMainHandle : nullptr; }

void SetFocus(WindowHandle window) {
    // This only asks for the focus; ActiveWindow changes once the focus event has been translated.
    if (window == kMainHandle && g_state.window) SDL_RaiseWindow(g_state.window);
}

void ShowSystemCursor(bool show) {
    if (g_state.videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void GetScreenSize(int& width, int& height) {
    SDL_DisplayMode mode{};
    // Starts video itself, so the size can be asked for before a window is created.
    if (StartVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = 640;
        height = 480;
    }
}

namespace {

// Turns the pending events into messages when the queue has run dry.
void FillQueue() {
    // New events wait until the queue is empty, so messages already posted are removed before
    // anything SDL has gathered since. Without video there is nothing to poll.
    if (!g_state.queue.empty() || !g_state.videoStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) TranslateEvent(e);
}

}  // namespace

bool PeekMessage(Message& out) {
    FillQueue();
    if (g_state.queue.empty()) return false;
    Queued front = std::move(g_state.queue.front());
    g_state.queue.pop_front();
    ++g_state.removed;
    // Input method state and key state are both brought up to this message before the caller sees
    // it, so GetKeyState during its handling already counts the key it reports.
    if (front.onRemove) front.onRemove();
    TrackKeyState(front.message);
    out = front.message;
    return true;
}

bool WaitMessage(uint32_t timeoutMs) {
    FillQueue();
    if (!g_state.queue.empty()) return true;
    // The library's stand-in for a driver's event wait wakes every millisecond, which costs more than
    // the idle loop it serves; nobody types at a driver without a display, so the loop sleeps. A signal
    // ends the sleep: the library turns SIGTERM into its quit event at the next pump, seen at once.
    if (UsesManualClock() || !g_state.videoStarted || !DriverHasDisplay()) {
        SleepMsUnlessSignalled(timeoutMs);
        FillQueue();
        return !g_state.queue.empty();
    }
    // Some events translate to no message (a mouse motion outside the window); the caller's next
    // Peek finds out, and the wait is only ever a pause before that.
    return SDL_WaitEventTimeout(nullptr, int(timeoutMs)) == 1;
}

uint64_t MessagesRemoved() { return g_state.removed; }

bool DriverHasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver before video starts, and that counts as no display.
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

bool IsPointerOverMainWindow() {
    if (g_state.pointerOverForTests >= 0) return g_state.pointerOverForTests == 1;
    return g_state.window && SDL_GetMouseFocus() == g_state.window;
}

// Any negative value becomes -1 and any positive one 1, so 5 means over the window.
void SetPointerOverMainWindowForTests(int over) { g_state.pointerOverForTests = over < 0 ? -1 : over != 0; }

void PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    g_state.queue.push_back({{window, message, wParam, lParam}, {}});
}

int16_t GetKeyState(uint32_t virtualKey) {
    // As a signed 16-bit value 0x8000 is negative, so callers may test either the sign or bit 15.
    return virtualKey < g_keyDown.size() && g_keyDown[virtualKey] ? static_cast<int16_t>(0x8000) : 0;
}

void TranslateMessage(const Message& m) {
    if (m.message != WM_KEYDOWN) return;
    switch (m.wParam) {
        case VK_BACK:
        case VK_TAB:
        case VK_RETURN:
        // Put at the front so the character is the next message removed, ahead of a key-up already
        // queued. Other characters come from SDL's text events, and a key taken by a composition
        // arrives as VK_PROCESSKEY and gets none here.
        case VK_ESCAPE: g_state.queue.push_front({{m.window, WM_CHAR, m.wParam, m.lParam}, {}}); break;
        default: break;
    }
}

LResult DispatchMessage(const Message& m) { return SendMessage(m.window, m.message, m.wParam, m.lParam); }

LResult SendMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    // Calls the procedure directly, past the queue. Without a procedure, or for another handle,
    // the default handling answers.
    if (window == kMainHandle && g_state.proc) return g_state.proc(window, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam) {
    switch (message) {
        case WM_CLOSE: DestroyMainWindow(window); return 0;
        case WM_SYSKEYDOWN:
            // VK_F1 + 3 is 0x73, the code of F4. The close goes on as WM_SYSCOMMAND and then
            // WM_CLOSE, each through the queue, so the client's procedure can handle either before
            // the window is destroyed.
            if (wParam == VK_F1 + 3) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are not part of the command: 0xF063 is still SC_CLOSE.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE: ShowMainWindow(window, ShowCommand::Minimize); break;
                case SC_MAXIMIZE: ShowMainWindow(window, ShowCommand::Maximize); break;
                case SC_RESTORE: ShowMainWindow(window, ShowCommand::Restore); break;
                case SC_CLOSE: PostMessage(window, WM_CLOSE, 0, 0); break;
                default: break;
            }
            return 0;
        // By the Win32 convention a nonzero answer lets the activation change go ahead.
        case WM_NCACTIVATE: return 1;
        default: return 0;
    }
}

}  // namespace platform
