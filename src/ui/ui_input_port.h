// UIInputPort: the clock, the mouse, the cursor and the keys the window framework reads.
#pragma once
#include <cstdint>
#include <functional>

// The mouse of one frame as the manager routes it; primary is the left button unless swapped.
struct UIMouseInput {
    int x = -1, y = -1;
    int primary = 0, secondary = 0;  // 0 up, 1 pressed, 2 held, 3 released, 4 double click
    int wheel = 0;
    int dx = 0, dy = 0;  // this frame's movement
};

// Each hook may be empty: no mouse then, and the system's clock and key state.
struct UIInputPort {
    std::function<uint32_t()> now;
    std::function<UIMouseInput()> readMouse;
    std::function<void(int cursorType)> setCursor;
    // Whether a key is held now; the platform's key state when empty.
    std::function<bool(uint32_t vkey)> isKeyHeld;

    uint32_t Now() const;
    UIMouseInput ReadMouse() const { return readMouse ? readMouse() : UIMouseInput{}; }
    void SetCursor(int type) const {
        if (setCursor) setCursor(type);
    }
    bool IsKeyHeld(uint32_t vkey) const;
};

extern UIInputPort& g_uiInput;
