// Least stand-in for the scene renderer.
#include "render/scene_renderer.h"

#include "platform/display.h"
#include "render/display_device.h"
#include "render/texture.h"

CSceneRenderer* g_renderer = nullptr;

CSceneRenderer::CSceneRenderer(int pixelFormatKind, platform::Device3D* device)
    : m_pixelFormatKind(pixelFormatKind), m_device(device) {}

void CSceneRenderer::SetScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
    m_clipLeft = -640, m_clipRight = width + 640, m_clipTop = -480, m_clipBottom = height + 480;
}

RenderPrim* CSceneRenderer::AllocPrim() {
    if (m_cursor == m_quads.size()) m_quads.emplace_back();
    return &m_quads[m_cursor++];
}

void CSceneRenderer::AddPrim(RenderPrim* prim, uint32_t) { m_list.push_back(prim); }

int32_t CSceneRenderer::ClearFrame(bool clearColor) {
    return clearColor ? g_displayDevice.Clear(0xFF000000) : g_displayDevice.ClearZ();
}

bool CSceneRenderer::DrawFrame() {
    const bool began = m_device && m_device->BeginScene() >= 0;
    if (began) {
        // The screen list's states: one texture stage, blended over the frame without depth.
        m_device->SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
        m_device->SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
        m_device->SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
        m_device->SetTextureStageState(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
        m_device->SetRenderState(platform::D3DRENDERSTATE_ZENABLE, 0);
        m_device->SetRenderState(platform::D3DRENDERSTATE_ALPHATESTENABLE, 1);
        m_device->SetRenderState(platform::D3DRENDERSTATE_ALPHAREF, 1);
        m_device->SetRenderState(platform::D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    }
    for (RenderPrim* p : began ? m_list : std::vector<RenderPrim*>{}) {
        m_device->SetTexture(0, p->texture ? p->texture->GetSurface() : nullptr);
        m_device->DrawPrimitive(p->primType, platform::D3DFVF_TLVERTEX, p->vertices, p->vertexCount, 0);
    }
    if (began) m_device->EndScene();
    m_list.clear();
    m_cursor = 0;
    return began;
}

int32_t CSceneRenderer::Flip(bool wait) { return g_displayDevice.ShowFrame(wait); }
