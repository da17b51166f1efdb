// The system mouse, read once per frame: the pointer's position, its motion, wheel and four buttons.
#pragma once
#include <memory>

#include "platform/window.h"

namespace platform {

// One read: the pointer's position in the window's client pixels, movement and wheel since the
// previous read; for each button its next change since the previous read, or its state now when it
// did not change (a press and release between two reads show as pressed, then released).
struct MouseState {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int wheel = 0;         // 120 per notch, positive away from the user
    bool buttons[4] = {};  // left, right, middle, fourth
};

class MouseDevice {
public:
    ~MouseDevice();
    MouseDevice(const MouseDevice&) = delete;
    MouseDevice& operator=(const MouseDevice&) = delete;

    // Exclusive: only the focused window acquires, and the pointer is held within it while acquired.
    // Otherwise the device reads in the background. Fails without the main window.
    bool SetCooperativeLevel(WindowHandle window, bool exclusive);
    // Movement and wheel turns made while not acquired are dropped.
    bool Acquire();
    void Unacquire();
    // False when not acquired, or when an exclusive device lost the focus (acquire it again).
    bool GetState(MouseState& out);

private:
    friend std::unique_ptr<MouseDevice> CreateSystemMouse();
    MouseDevice();

    bool m_exclusive = false;
    bool m_acquired = false;
};

// Whether the pointer is held within the main window now (an exclusive device is acquired there).
bool IsPointerHeld();

// While one lives the pointer is free to leave the main window, so a box of the system's own can be
// answered with the mouse; a hold it found is taken back when it ends.
class PointerHoldPause {
public:
    PointerHoldPause();
    ~PointerHoldPause();
    PointerHoldPause(const PointerHoldPause&) = delete;
    PointerHoldPause& operator=(const PointerHoldPause&) = delete;

private:
    bool m_wasHeld = false;
};

// Whether mouse input can be had at all: the video subsystem runs.
bool MouseInputAvailable();
// The one system mouse; null when mouse input is not available.
std::unique_ptr<MouseDevice> CreateSystemMouse();
// The desktop's left-handed setting as a client sees it.
bool MouseButtonsSwapped();

}  // namespace platform
