// A window's retained drawing: redrawing the tree into the surfaces, fading, and the queued screen quads.
#include "render/dc.h"
#include "render/scene_renderer.h"
#include "ui/ui_services.h"
#include "ui/window.h"

void UIWindow::DoDraw(bool force) {
    if (m_isDirty) {
        OnDraw();
        m_isDirty = 0;
        force = true;
    }
    for (UIWindow* child : m_children)
        if (child->m_show) child->DoDraw(force);
    // Key-coloured pixels are copied like any other, so they stay transparent on the way up.
    if (force && m_parent && m_parent->m_dc && m_dc) m_parent->m_dc->BltFrom(m_x, m_y, m_w, m_h, m_dc);
}

uint32_t UIWindow::GetColor() {
    // Whole 16 ms periods since the fade began, not since the last call: the fade speeds up.
    const uint32_t step = (g_uiServices.Now() - m_fadeStartTime) >> 4;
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
