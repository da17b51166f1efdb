// The window manager: every interface window, focus, input and drawing.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/static_object.h"
#include "platform/window.h"

class UIWindow;
class CRes;
class CWebBrowser;

// Least stand-in until the window framework is built: windows by id and a draw list, nothing drawn.
class UIWindowMgr {
public:
    UIWindowMgr();
    ~UIWindowMgr();
    void SetScreenSize(int width, int height);
    void LoadRectInfo() {}
    void SaveRectInfo() {}
    void RemoveAllWindows();
    void ReleaseCenterPicture() {}
    UIWindow* MakeWindow(int id);
    void DeleteWindow(int id);
    UIWindow* FindWindowById(int id) const;
    bool OnKeyDown(uint32_t key, platform::LParam lParam, int firstPress);
    UIWindow* GetFocusEdit() const { return nullptr; }
    void RefreshChatEdit() {}
    CWebBrowser* FindBrowser(platform::WindowHandle) const { return nullptr; }
    void SendMsg(int, intptr_t, intptr_t, intptr_t, intptr_t) {}
    void AddWindow(UIWindow* window);
    void RemoveWindow(UIWindow* window);
    void BringToFront(UIWindow* window);
    void DrawBitmapAt(int, int, CRes*) {}
    // The renderer's size; 640 x 480 before there is a renderer.
    int GetScreenWidth() const;
    int GetScreenHeight() const;

    uint8_t m_isTextInput = 0;  // set per key by OnKeyDown; WM_CHAR reaches the language only while set
    UIWindow* m_modalWindow = nullptr;  // the running modal message box, if any

private:
    std::map<int, UIWindow*> m_byId;
    std::vector<std::unique_ptr<UIWindow>> m_windows;
};

class CWebBrowser {
public:
    bool IsOwnWindow(platform::WindowHandle) const { return false; }
};

class CSkinMgr {
public:
    void ScanSkins() {}
};

// The skin manager's name for the interface without a skin.
inline constexpr const char* kBasicSkinName = "<Basic Skin>";

// Built and destroyed by the static-object list.
extern CStaticObject<UIWindowMgr> g_windowMgrObject;
extern UIWindowMgr& g_windowMgr;
extern CStaticObject<CSkinMgr> g_skinMgrObject;
extern CSkinMgr& g_skinMgr;
