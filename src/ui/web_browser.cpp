// The web browser: pages open in the desktop's browser, and the manager's registry of browsers.
#include "ui/web_browser.h"
#include "core/msg_text_ids.h"
#include "ui/window_mgr_msgs.h"

#include <cctype>

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "platform/process.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/new_chat_msgs.h"

namespace {

// Opens web pages in the desktop's browser and keeps the window manager's registry of browser
// objects, keyed by host window handle. GetWebBrowser and MakePopupBrowser both create through
// MakeBrowser, which registers the object, and DeleteBrowser takes it out and frees it. Navigate
// lets an address through to the platform only after IsWebAddress accepts its scheme.
constexpr size_t kMaxBrowsers = 5;
constexpr uint32_t kBrowserLimitColour = 255;

bool BrowserStartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return BrowserStartsWithNoCase(url, "http://") || BrowserStartsWithNoCase(url, "https://");
}

bool CWebBrowser::Create(int width, int height) {
    Resize(width, height);
    return true;
}

bool CWebBrowser::Navigate(std::string_view url) {
    if (!IsWebAddress(url)) return false;
    return platform::process::OpenDocument(url);
}

void CWebBrowser::Resize(int width, int height) {
    m_controlWidth = width;
    m_controlHeight = height;
}

CWebBrowser* UIWindowMgr::GetWebBrowser(int width, int height) {
    // An existing main browser is returned as it is, so the size counts only on the call that
    // creates it. After a failure the pointer stays null and the next call tries again.
    if (m_mainBrowser) return m_mainBrowser;
    m_mainBrowser = MakeBrowser(width, height);
    return m_mainBrowser;
}

CWebBrowser* UIWindowMgr::MakeBrowser(int width, int height) {
    auto* browser = new CWebBrowser;
    // A host window of another browser under the same handle would be lost: refused as a failure.
    if (!browser->Create(width, height) || !m_browsers.emplace(browser->GetHostWindow(), browser).second) {
        // A refused browser has no registry entry, so nothing else would free it.
        delete browser;
        return nullptr;
    }
    return browser;
}

CWebBrowser* UIWindowMgr::MakePopupBrowser(int width, int height) {
    if (m_browsers.size() >= kMaxBrowsers) {
        if (UIWindow* chat = GetWindow(window_ids::kChatWnd)) {
            chat->SetShow(1);
            chat->SendMsg(nullptr, MsgNo(NewChatMsg::kShowOneLine), 0, 0, 0, 0);
        }
        SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kLimitReachedMsg), kBrowserLimitColour,
                 0, 0);
        return nullptr;
    }
    return MakeBrowser(width, height);
}

void UIWindowMgr::DeleteBrowser(platform::WindowHandle window) {
    auto it = m_browsers.find(window);
    if (it == m_browsers.end()) return;
    // Both shortcuts are cleared before the object is freed so that neither dangles. The erase
    // comes last because the delete still reads the entry.
    if (m_currentBrowser == it->second) m_currentBrowser = nullptr;
    if (m_mainBrowser == it->second) m_mainBrowser = nullptr;
    delete it->second;
    m_browsers.erase(it);
}

void UIWindowMgr::ProcessBrowsers() {
    for (const auto& [window, browser] : m_browsers) browser->Update();
}
