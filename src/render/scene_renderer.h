// The scene renderer: render lists filled each frame and drawn once.
#pragma once

// Least stand-in until the scene renderer is built: frames are empty.
class CSceneRenderer {
public:
    CSceneRenderer(int width, int height) : m_width(width), m_height(height) {}
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void ClearFrame() {}
    bool DrawFrame() { return true; }
    long Flip(bool) { return 0; }

private:
    int m_width;
    int m_height;
};

// The process's renderer, created by the display device.
extern CSceneRenderer* g_renderer;
