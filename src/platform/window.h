// The one main window and its message queue: SDL events arrive as the window messages,
// virtual-key codes and parameters that the client's window procedure handles.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct MainWindowTag;
using WindowHandle = MainWindowTag*;  // null: no window (or another program's)
using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;
using WindowProc = LResult (*)(WindowHandle, uint32_t, WParam, LParam);

// Window messages, by their numbers.
constexpr uint32_t WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
                   WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_PAINT = 0x000F,
                   WM_CLOSE = 0x0010, WM_QUIT = 0x0012, WM_ERASEBKGND = 0x0014, WM_SETCURSOR = 0x0020,
                   WM_NCACTIVATE = 0x0086, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
                   WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106,
                   WM_IME_STARTCOMPOSITION = 0x010D, WM_IME_ENDCOMPOSITION = 0x010E,
                   WM_IME_COMPOSITION = 0x010F, WM_SYSCOMMAND = 0x0112, WM_MOUSEMOVE = 0x0200,
                   WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
                   WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206,
                   WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208, WM_MOUSEWHEEL = 0x020A,
                   WM_ENTERMENULOOP = 0x0211, WM_EXITMENULOOP = 0x0212, WM_ENTERSIZEMOVE = 0x0231,
                   WM_EXITSIZEMOVE = 0x0232, WM_IME_SETCONTEXT = 0x0281, WM_IME_NOTIFY = 0x0282;

// System commands (WM_SYSCOMMAND wParam with the low four bits cleared).
constexpr uint32_t SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030,
                   SC_CLOSE = 0xF060, SC_MOUSEMENU = 0xF090, SC_KEYMENU = 0xF100, SC_RESTORE = 0xF120,
                   SC_TASKLIST = 0xF130, SC_SCREENSAVE = 0xF140, SC_MONITORPOWER = 0xF170;

// Hit-test codes of WM_SETCURSOR.
constexpr uint32_t HTNOWHERE = 0, HTCLIENT = 1;

// Virtual-key codes.
constexpr uint32_t VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D,
                   VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
                   VK_HANGUL = 0x15, VK_HANJA = 0x19, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
                   VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
                   VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
                   VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
                   VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
                   VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
                   VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
                   VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_PROCESSKEY = 0xE5;

// Activation codes of WM_ACTIVATE.
constexpr uint32_t WA_INACTIVE = 0, WA_ACTIVE = 1;

struct Message {
    WindowHandle window = nullptr;
    uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

struct WindowCreateParams {
    std::string title;  // in the active code page
    int x = 0, y = 0;
    int clientWidth = 640, clientHeight = 480;
    WindowProc proc = nullptr;
};

// Creates the main window, hidden until ShowMainWindow; null on failure.
WindowHandle CreateMainWindow(const WindowCreateParams& params);
void DestroyMainWindow(WindowHandle window);
WindowHandle MainWindow();

enum class ShowCommand { Show, Hide, Maximize, Minimize, Restore };
void ShowMainWindow(WindowHandle window, ShowCommand command);
bool IsMinimized(WindowHandle window);
// Where the window stands on the screen, in the same terms as the creation position; false
// without that window.
bool GetWindowPosition(WindowHandle window, int& left, int& top);
// The window that has the input focus: the main window, or null for another program's.
WindowHandle ActiveWindow();
void SetFocus(WindowHandle window);
void ShowSystemCursor(bool show);

// The desktop size in pixels (640 x 480 when no display is known).
void GetScreenSize(int& width, int& height);

// The queue: Peek removes one message (filling the queue from pending events first).
bool PeekMessage(Message& out);
// Waits until a message can be removed or timeoutMs has passed, removing nothing; true when one can.
// On the manual clock the wait moves the time on at once.
bool WaitMessage(uint32_t timeoutMs);
// How many messages Peek has removed so far: a loop that compares it learns whether input came.
uint64_t MessagesRemoved();
// Whether the pointer is over the main window, where the client draws its own cursor.
bool IsPointerOverMainWindow();
// Tests place the pointer: 1 over the main window, 0 away from it, -1 gives the answer back to the system
// (the offscreen driver has no pointer to move).
void SetPointerOverMainWindowForTests(int over);
void PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
// The key's state as of the messages removed from the queue so far: bit 15 set while it is held.
int16_t GetKeyState(uint32_t virtualKey);
// Key-downs of keys with a character meaning (back space, tab, return, escape) queue a WM_CHAR.
void TranslateMessage(const Message& message);
LResult DispatchMessage(const Message& message);
LResult SendMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

inline uint32_t LoWord(uintptr_t v) { return static_cast<uint32_t>(v & 0xFFFF); }
inline uint32_t HiWord(uintptr_t v) { return static_cast<uint32_t>((v >> 16) & 0xFFFF); }
inline LParam MakeLParam(int lo, int hi) {
    return static_cast<LParam>(static_cast<uint32_t>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}

}  // namespace platform
