// Least stand-in for the window manager.
#include "ui/window_mgr.h"

#include <algorithm>

#include "render/scene_renderer.h"
#include "ui/window.h"

CStaticObject<UIWindowMgr> g_windowMgrObject;
constinit UIWindowMgr& g_windowMgr = g_windowMgrObject.Object();
CStaticObject<CSkinMgr> g_skinMgrObject;
constinit CSkinMgr& g_skinMgr = g_skinMgrObject.Object();

UIWindowMgr::UIWindowMgr() = default;
UIWindowMgr::~UIWindowMgr() = default;

// Least stand-in until the chat window's layout record is built: the size itself is read from the
// renderer, so nothing is kept.
void UIWindowMgr::SetScreenSize(int, int) {}

int UIWindowMgr::GetScreenWidth() const { return g_renderer ? g_renderer->GetWidth() : 640; }
int UIWindowMgr::GetScreenHeight() const { return g_renderer ? g_renderer->GetHeight() : 480; }

void UIWindowMgr::RemoveAllWindows() {
    m_byId.clear();
    m_windows.clear();
}

UIWindow* UIWindowMgr::MakeWindow(int id) {
    if (UIWindow* existing = FindWindowById(id)) return existing;
    auto* window = new UIWindow();
    AddWindow(window);
    m_byId[id] = window;
    return window;
}

void UIWindowMgr::DeleteWindow(int id) {
    if (UIWindow* window = FindWindowById(id)) RemoveWindow(window);
}

UIWindow* UIWindowMgr::FindWindowById(int id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

bool UIWindowMgr::OnKeyDown(uint32_t, platform::LParam, int) {
    m_isTextInput = 1;
    return false;
}

void UIWindowMgr::AddWindow(UIWindow* window) { m_windows.emplace_back(window); }

void UIWindowMgr::RemoveWindow(UIWindow* window) {
    for (auto it = m_byId.begin(); it != m_byId.end();)
        it = it->second == window ? m_byId.erase(it) : std::next(it);
    std::erase_if(m_windows, [window](const auto& w) { return w.get() == window; });
}

void UIWindowMgr::BringToFront(UIWindow* window) {
    auto it = std::find_if(m_windows.begin(), m_windows.end(),
                           [window](const auto& w) { return w.get() == window; });
    if (it != m_windows.end()) std::rotate(it, it + 1, m_windows.end());
}
