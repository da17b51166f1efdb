// The program's mouse and the frame timer.
#include "app/mouse_input.h"

#include <algorithm>

#include "core/error_box.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "render/display_device.h"

// Keeps the mouse's position, movement and button events, and counts the logic ticks that are due.
// Poll reads the device once, retries after acquiring it again, and hands the result to Update,
// which works out the deltas and lets NextButtonState turn each button's old and new level into an
// event. Button times and frame ticks share the clock behind Now, so SetTimerClock switches both
// at once.
CStaticObject<CDirectInputMouse> g_mouseObject;
// constinit binds the reference at compile time, so code that runs during static initialization
// never meets an unbound one.
constinit CDirectInputMouse& g_mouse = g_mouseObject.Object();
CStaticObject<FrameTimerState> g_frameTimerObject;
constinit FrameTimerState& g_frameTimer = g_frameTimerObject.Object();

namespace {

uint32_t Now() {
    const MillisecondClock clock = g_frameTimerObject.Object().clock;
    return clock ? clock() : platform::NowMs();
}

}  // namespace

void SetTimerClock(MillisecondClock clock) { g_frameTimerObject.Object().clock = clock; }

CDirectInputMouse::CDirectInputMouse() = default;
CDirectInputMouse::~CDirectInputMouse() = default;

void CDirectInputMouse::Init() {
    if (!platform::MouseInputAvailable()) {
        ShowErrorBox("DirectInput not available");
        return;
    }
    m_device = platform::CreateSystemMouse();
    if (!m_device) {
        ShowErrorBox("ErrorMsg :: CreateDevice(SysMouse)");
        return;
    }
    if (!m_device->SetCooperativeLevel(platform::MainWindow(), m_exclusive)) {
        ShowErrorBox("ErrorMsg :: SetCooperativeLevel(SysMouse)");
        m_device.reset();  // an unusable device counts as none: nothing is read, nothing acquired
        return;
    }
    m_device->Acquire();
    m_x = 320;
    m_y = 240;
    m_leftDown = m_rightDown = 0;
    m_leftState = m_rightState = MOUSE_NONE;
    m_doubleClickTime = 500;
    m_buttonsSwapped = platform::MouseButtonsSwapped();
}

void CDirectInputMouse::Release() {
    if (!m_device) return;
    m_device->Unacquire();
    m_device.reset();
}

void CDirectInputMouse::Poll() {
    platform::MouseState state;
    bool read = m_device && m_device->GetState(state);
    if (!read && m_device && m_appActive) {
        m_device->Acquire();
        read = m_device->GetState(state);
    }
    // Update runs even when nothing could be read, so the deltas drop to zero and a MOUSE_PRESSED
    // of the last frame does not last into this one.
    Update(read ? &state : nullptr, Now(), g_displayDevice.Width(), g_displayDevice.Height());
}

void CDirectInputMouse::Update(const platform::MouseState* read, uint32_t now, int screenWidth,
                               int screenHeight) {
    const bool wasLeft = m_leftDown, wasRight = m_rightDown;
    // Without a read the buttons keep their last level, so a failed read does not look like a
    // release.
    bool left = wasLeft, right = wasRight;
    m_deltaX = m_deltaY = m_deltaWheel = 0;
    if (read) {
        m_deltaX = read->dx;
        m_deltaY = read->dy;
        // The cursor stands where the system pointer is, however the pointer got there.
        if (m_exclusive) {
            m_x = read->x;
            m_y = read->y;
        }
        m_deltaWheel = read->wheel;
        left = read->buttons[0];
        right = read->buttons[1];
    }
    if (m_exclusive) {
        // The upper limit is applied first and zero last, so a screen size of 0 gives 0 and not
        // -1.
        m_x = std::max(0, std::min(m_x, screenWidth - 1));
        m_y = std::max(0, std::min(m_y, screenHeight - 1));
    }
    // A moved mouse cannot complete a double click.
    if (m_deltaX || m_deltaY) m_leftTime = m_rightTime = now - m_doubleClickTime;
    m_leftState = NextButtonState(left, wasLeft, now, m_leftTime);
    m_rightState = NextButtonState(right, wasRight, now, m_rightTime);
    m_leftDown = left;
    m_rightDown = right;
}

int CDirectInputMouse::NextButtonState(bool down, bool wasDown, uint32_t now, uint32_t& pressTime) const {
    if (!down) return wasDown ? MOUSE_RELEASED : MOUSE_NONE;
    if (wasDown) return MOUSE_HELD;
    // A press at 1000 and another at 1300 make a double click with an interval of 500. The press
    // time then becomes 800, so a third press at 1350 is a plain MOUSE_PRESSED.
    if (now < pressTime + m_doubleClickTime) {
        pressTime = now - m_doubleClickTime;  // a third click starts over
        return MOUSE_DOUBLECLICK;
    }
    pressTime = now;
    return MOUSE_PRESSED;
}

int CDirectInputMouse::SetAcquired(int flag) {
    // Recorded even without a device; Poll reads it before it tries to acquire again.
    m_appActive = flag != 0;
    if (!m_device) return 1;
    if (flag)
        m_device->Acquire();
    else
        m_device->Unacquire();
    return 0;
}

void CDirectInputMouse::CenterPosition() {
    m_x = g_displayDevice.Width() / 2;
    m_y = g_displayDevice.Height() / 2;
    m_deltaX = m_deltaY = 0;
    ClearButtons();
}

void CDirectInputMouse::ClearButtons() {
    // With the down flags cleared, a button still held at the next read counts as a new press.
    m_leftDown = m_rightDown = 0;
    m_leftState = m_rightState = MOUSE_NONE;
    m_leftTime = m_rightTime = 0;
}

uint32_t ResetFrameTimer() {
    g_frameTimer.frameBase = Now();
    return g_frameTimer.frameBase;
}

void SetFrameRate(int framesPerSecond) {
    g_frameTimer.frameBase = Now();
    // Above 1000 frames the period would be 0 ms, and the tick count a division by zero.
    if (framesPerSecond > 0) g_frameTimer.framePeriod = std::max(1000 / framesPerSecond, 1);
}

int CanRender() { return 1; }

int GetElapsedFrames() {
    const uint32_t frames = (Now() - g_frameTimer.frameBase) / g_frameTimer.framePeriod;
    // The base moves by whole periods only, so the remainder counts towards the next call: 50 ms
    // at a period of 16 gives 3 ticks and carries 2 ms over. It moves with frameSkip off as well,
    // so no backlog builds up.
    g_frameTimer.frameBase += frames * g_frameTimer.framePeriod;
    return g_frameTimer.frameSkip ? static_cast<int>(frames) : 1;
}
