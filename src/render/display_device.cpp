// Least stand-in for the display device.
#include "render/display_device.h"

#include "render/scene_renderer.h"

CDisplayDevice g_displayDevice;

long CDisplayDevice::Init(platform::MainWindowTag*, const void*, const void*, int width, int height, int, unsigned flags) {
    m_width = width;
    m_height = height;
    m_fullScreen = (flags & 1) != 0;
    return 0;
}

long CDisplayDevice::Release() { return 0; }
long CDisplayDevice::ShowFrame(bool) { return 0; }
void CDisplayDevice::SaveBackBuffer() {}
long CDisplayDevice::RestoreBackBuffer() { return 0; }
CSceneRenderer* CDisplayDevice::CreateRenderer() { return new CSceneRenderer(m_width, m_height); }
