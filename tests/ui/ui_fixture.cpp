// The window tests' fixture and probe window.
#include "ui_fixture.h"

#include "core/file.h"
#include "render/dc.h"
#include "render/scene_renderer.h"

// Builds the probe windows, feeds them mouse input and turns what they logged into one text.
// Probes write to the fixture's log through a bare pointer, even from their destructor, so the log
// must outlive them; a null log records nothing.
void ProbeWnd::Log(const char* event, int x, int y) {
    if (m_log) m_log->push_back(m_name + ":" + event + " " + std::to_string(x) + "," + std::to_string(y));
}

void ProbeWnd::OnProcess() {
    if (m_removeSelfInProcess) g_windowMgr.RemoveWindow(this);
}

void ProbeWnd::OnDraw() {
    ++m_draws;
    // Swaps red and blue and keeps alpha and green: a fill of 0xFF112233 is cleared as 0xFF332211.
    if (m_dc) m_dc->Clear(nullptr, (m_fill & 0xFF00FF00) | (m_fill & 0xFF) << 16 | (m_fill >> 16 & 0xFF));
}

int ProbeWnd::SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
    Log(("msg" + std::to_string(msg)).c_str(), int(v1), int(v2));
    if (msg == 123) {
        // For message 123, v1 is an address and v2 a byte count. The bytes are copied, so tests
        // can read them after the call.
        const auto* bytes = reinterpret_cast<const uint8_t*>(v1);
        m_received.emplace_back(bytes, bytes + v2);
    }
    return UIWindow::SendMsg(sender, msg, v1, v2, v3, v4);
}

ProbeWnd* UITest::TopLevel(const std::string& name, int x, int y, int w, int h, int id) {
    auto* window = new ProbeWnd(name, &m_log);
    window->Create(w, h);
    window->Move(x, y);
    if (id >= 0) {
        window->m_id = id;
        g_windowMgr.RegisterWindow(id, window);
    } else {
        g_windowMgr.AddWindow(window);
    }
    return window;
}

ProbeWnd* UITest::Child(UIWindow* parent, const std::string& name, int x, int y, int w, int h) {
    auto* window = new ProbeWnd(name, &m_log);
    window->Create(w, h);
    window->Move(x, y);
    parent->AddChild(window);
    return window;
}

int UITest::Frame(int x, int y, int primary, int secondary, int wheel) {
    m_mouse = {x, y, primary, secondary, wheel};
    return g_windowMgr.ProcessInput();
}

std::string UITest::TakeLog() {
    std::string text;
    for (const std::string& line : m_log) text += (text.empty() ? "" : " | ") + line;
    m_log.clear();
    return text;
}

void UITest::MountDemo(CSceneRenderer& renderer) {
    // A failed assert returns from this function only; the calling test runs on, with no renderer
    // set here.
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    renderer.SetScreenSize(640, 480);
    g_sceneRendererState.renderer = &renderer;
}
