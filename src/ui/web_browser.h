// The web browser of the interface: pages that game texts link to.
#pragma once
#include <string_view>

#include "platform/window.h"

// No browser control is embedded here: a page opens in the desktop's browser, so no browser
// window of the game is ever shown and no host window exists.
class CWebBrowser {
public:
    // The size the page was asked for; true, as nothing can fail without a host window.
    bool Create(int width, int height);
    // Opens http and https addresses in the desktop's browser; every other address is refused,
    // since a server's text must not start a local handler.
    bool Navigate(std::string_view url);
    void ShowAddressBar(int on) { m_isAddressBarOn = on; }
    void SetShow(int) {}
    void Resize(int width, int height);
    // The frame step: nothing to follow without a host window.
    void Update() {}
    bool IsOwnWindow(platform::WindowHandle window) const { return window && window == m_hostWindow; }
    bool IsShown() const { return false; }
    platform::WindowHandle GetHostWindow() const { return m_hostWindow; }

    int m_isAddressBarOn = 0;
    int m_controlWidth = 0, m_controlHeight = 0;

private:
    platform::WindowHandle m_hostWindow = nullptr;
};

// http:// or https://, the scheme in any letter case.
bool IsWebAddress(std::string_view url);
