// The base of every window and control.
#pragma once
#include <cstdint>

// Least stand-in until the window framework is built: a sized, placed window that takes messages.
class UIWindow {
public:
    virtual ~UIWindow() = default;
    virtual void Create(int width, int height) {
        m_w = width;
        m_h = height;
    }
    virtual void Move(int x, int y) {
        m_x = x;
        m_y = y;
    }
    virtual void Invalidate() {}
    virtual int SendMsg(UIWindow*, int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_w; }
    int GetHeight() const { return m_h; }

protected:
    int m_x = 0, m_y = 0, m_w = 0, m_h = 0;
};
