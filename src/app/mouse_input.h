// The mouse and the frame timer.
#pragma once
#include <cstdint>

// Least stand-in until mouse input is built: the window tells it the position, buttons stay up.
class CDirectInputMouse {
public:
    bool Init() { return true; }
    void Release() {}
    void Poll() {}
    int SetAcquired(int) { return 1; }
    void SetPosition(int x, int y) {
        m_x = x;
        m_y = y;
    }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

private:
    int m_x = 320, m_y = 240;
};

extern CDirectInputMouse g_mouse;

uint32_t ResetFrameTimer();
void SetFrameRate(int framesPerSecond);
