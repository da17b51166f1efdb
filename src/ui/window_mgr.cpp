// Least stand-in for the window manager.
#include "ui/window_mgr.h"

#include <algorithm>

#include "platform/dialog.h"
#include "ui/window.h"

CStaticObject<UIWindowMgr> g_windowMgrObject;
constinit UIWindowMgr& g_windowMgr = g_windowMgrObject.Object();
CStaticObject<CSkinMgr> g_skinMgrObject;
constinit CSkinMgr& g_skinMgr = g_skinMgrObject.Object();

UIWindowMgr::UIWindowMgr() = default;
UIWindowMgr::~UIWindowMgr() = default;

void UIWindowMgr::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
}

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

int UIWindowMgr::ErrorMsg(const char* text, int kind, int, int, int, const char* caption, int, int) {
    if (m_modalWindow) return 144;
    UIWindow box;
    m_modalWindow = &box;
    if (m_modalFrameHook) m_modalFrameHook();
    platform::MessageBoxRequest request;
    request.text = text ? text : "";
    request.caption = caption ? caption : "";
    request.buttons = kind == 2   ? platform::BoxButtons::YesNo
                      : kind == 1 ? platform::BoxButtons::OkCancel
                                  : platform::BoxButtons::Ok;
    request.hasOwner = true;
    const platform::BoxAnswer answer = platform::ShowMessageBox(request);
    m_modalWindow = nullptr;
    switch (answer) {
        case platform::BoxAnswer::Yes:
            return 146;
        case platform::BoxAnswer::No:
            return 147;
        case platform::BoxAnswer::Cancel:
            return 144;
        default:
            return 143;
    }
}
