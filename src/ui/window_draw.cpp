// A window's retained drawing: redrawing the tree into the surfaces, fading, and the queued screen quads.
#include <algorithm>

#include "render/dc.h"
#include "render/scene_renderer.h"
#include "ui/ui_input_port.h"
#include "ui/window.h"

namespace {

bool HasKeyPixels(const CDCBitmap* dc) {
    if (!dc || !dc->Pixels()) return false;
    const uint32_t* pixels = dc->Pixels();
    return std::any_of(pixels, pixels + size_t(dc->Width()) * dc->Height(), IsKeyPixel);
}

}  // namespace

void UIWindow::DoDraw(bool force) {
    const bool repainted = m_isDirty != 0;
    if (repainted) {
        OnDraw();
        m_isDirty = 0;
        force = true;
    }
    bool stale = false;
    for (UIWindow* child : m_children) {
        if (!child->m_show) continue;
        const bool redraws = !repainted && child->WantsRedraw();
        child->DoDraw(force);
        stale = stale || (redraws && HasKeyPixels(child->m_dc));
    }
    // A see-through child that redrew left what it copied up before under its transparent pixels:
    // this window paints itself anew and takes its children again.
    if (stale) {
        OnDraw();
        force = true;
        for (UIWindow* child : m_children)
            if (child->m_show) child->DoDraw(true);
    }
    // The key is left out, so a transparent control shows its parent there, not a hole through it.
    if (force && m_parent && m_parent->m_dc && m_dc) m_parent->m_dc->BltKeyedFrom(m_x, m_y, m_w, m_h, m_dc);
}

uint32_t UIWindow::GetColor() {
    // Whole 16 ms periods since the fade began, not since the last call: the fade speeds up.
    const uint32_t step = (g_uiInput.Now() - m_fadeStartTime) >> 4;
    if (m_alpha < m_alphaTarget)
        m_alpha = m_alpha + step > m_alphaTarget ? m_alphaTarget : m_alpha + step;
    else if (m_alpha > m_alphaTarget)
        m_alpha = step > m_alpha || m_alpha - step < m_alphaTarget ? m_alphaTarget : m_alpha - step;
    return m_alpha << 24 | 0x00FFFFFF;
}

void UIWindow::InvalidateAll() {
    m_isDirty = 1;
    OnRefresh();
    for (UIWindow* child : m_children)
        if (child->m_show) child->InvalidateAll();
}

bool UIWindow::WantsRedraw() const {
    if (m_isDirty) return true;
    for (const UIWindow* child : m_children)
        if (child->m_show && child->WantsRedraw()) return true;
    return false;
}

void UIWindow::ResetStates() {
    m_state = 0;
    Invalidate();
    for (UIWindow* child : m_children) child->ResetStates();
}

void UIWindow::FlushScreenDraws() {
    if (g_sceneRendererState.renderer)
        for (RenderPrim* prim : m_screenDraws)
            g_sceneRendererState.renderer->AddPrim(prim, kPrimScreen | kPrimBlended);
    m_screenDraws.clear();
}
