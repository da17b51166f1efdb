// The program's mouse (position, deltas, per-frame button events) and the frame timer that
// counts the game's logic ticks.
#pragma once
#include <cstdint>
#include <memory>

#include "core/static_object.h"

namespace platform {
class MouseDevice;
struct MouseState;
}  // namespace platform

// Per-frame states of a button.
enum MouseButtonState : int {
    MOUSE_NONE = 0,
    MOUSE_PRESSED = 1,
    MOUSE_HELD = 2,
    MOUSE_RELEASED = 3,
    MOUSE_DOUBLECLICK = 4,
};

class CDirectInputMouse {
public:
    CDirectInputMouse();
    ~CDirectInputMouse();
    CDirectInputMouse(const CDirectInputMouse&) = delete;
    CDirectInputMouse& operator=(const CDirectInputMouse&) = delete;

    // The option "MouseExclusive"; Init and every frame follow it.
    void SetExclusive(bool exclusive) { m_exclusive = exclusive; }
    // Failures are shown in an error box; the program then goes on without a mouse.
    void Init();
    void Release();
    // Reads the device once per frame and advances the button states.
    void Poll();
    // One frame from a device read (null: nothing could be read) at time now on a screen of that size.
    void Update(const platform::MouseState* read, uint32_t now, int screenWidth, int screenHeight);
    // Follows every activation change; 1 without a device, else 0.
    int SetAcquired(int flag);
    void CenterPosition();
    void ClearButtons();
    // The window's pointer position, when the mouse is not exclusive.
    void SetPosition(int x, int y) {
        m_x = x;
        m_y = y;
    }

    int m_deltaX = 0;
    int m_deltaY = 0;
    // Client pixels; the window procedure writes them unless the mouse is exclusive.
    int m_x = 0;
    int m_y = 0;
    int m_deltaWheel = 0;
    int m_leftDown = 0;
    int m_rightDown = 0;
    int m_leftState = MOUSE_NONE;
    int m_rightState = MOUSE_NONE;
    uint32_t m_leftTime = 0;  // the last press, reference of a double click
    uint32_t m_rightTime = 0;
    uint32_t m_doubleClickTime = 500;
    // When set, users take the right button as the primary one.
    int m_buttonsSwapped = 0;

private:
    int NextButtonState(bool down, bool wasDown, uint32_t now, uint32_t& pressTime) const;

    std::unique_ptr<platform::MouseDevice> m_device;
    bool m_exclusive = false;
    // The active flag as the last activation change gave it; a lost device is acquired again only while it is
    // set.
    bool m_appActive = true;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CDirectInputMouse> g_mouseObject;
extern CDirectInputMouse& g_mouse;

// The millisecond clock of the frame timer and the mouse.
using MillisecondClock = uint32_t (*)();

// The frame timer: logic ticks at a fixed rate on the millisecond clock.
struct FrameTimerState {
    int frameSkip = 1;                 // on, a frame runs every tick that is due; off, exactly one
    MillisecondClock clock = nullptr;  // null: the system clock
    uint32_t frameBase = 0;
    uint32_t framePeriod = 1000 / 60;
};

// Built and destroyed by the static-object list.
extern CStaticObject<FrameTimerState> g_frameTimerObject;
extern FrameTimerState& g_frameTimer;
uint32_t ResetFrameTimer();
void SetFrameRate(int framesPerSecond);
int CanRender();
// The whole periods since the base, which moves on by them.
int GetElapsedFrames();

// Null restores the system clock.
void SetTimerClock(MillisecondClock clock);
