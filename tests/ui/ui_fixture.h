// The window tests' fixture: a fresh window manager per test, a fake clock and a scripted mouse
// behind the framework's hooks, and a probe window that logs what reaches it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/window_harness.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

class CSceneRenderer;

// Logs each handler call as "name:event x,y" into a shared log.
class ProbeWnd : public UIWindow {
public:
    ProbeWnd(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    ~ProbeWnd() override { Log("deleted", 0, 0); }

    bool IsFrameWnd() override { return m_frame; }
    bool CanTakeFocus() override { return m_focusable; }
    bool IsHitTarget() override { return m_hitTarget; }
    bool IsClickThrough() override { return m_clickThrough; }
    bool IsRefreshTarget() override { return m_refreshTarget; }
    void StoreInfo() override { Log("store", 0, 0); }
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override { Log("ldown", x, y); }
    void OnLBtnDblClk(int x, int y) override { Log("ldbl", x, y); }
    void OnLBtnUp(int x, int y) override { Log("lup", x, y); }
    void OnRBtnDown(int x, int y) override { Log("rdown", x, y); }
    void OnRBtnUp(int x, int y) override { Log("rup", x, y); }
    void OnRBtnDblClk(int x, int y) override { Log("rdbl", x, y); }
    void OnMouseMove(int x, int y) override { Log("move", x, y); }
    void OnMouseHover(int x, int y) override { Log("hover", x, y); }
    void OnMouseShape(int x, int y) override { Log("shape", x, y); }
    void OnWheel(int delta) override { Log("wheel", delta, 0); }
    void OnSetFocus() override { Log("focus", 0, 0); }
    void OnKillFocus() override { Log("unfocus", 0, 0); }
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override;
    std::vector<uint8_t> GetReplayState() override { return m_replayState; }

    void Log(const char* event, int x, int y);

    std::string m_name;
    std::vector<std::string>* m_log;
    bool m_frame = false, m_focusable = false, m_hitTarget = true, m_clickThrough = false,
         m_refreshTarget = false;
    uint32_t m_fill = 0xFF000000;  // OnDraw clears the surface to it (ARGB)
    bool m_removeSelfInProcess = false;
    std::vector<uint8_t> m_replayState;
    std::vector<std::vector<uint8_t>> m_received;  // payloads of message 123
    int m_draws = 0;
};

// The window tests' fixture on the harness of tests/support (the hooks, the drag, the mode messages).
class UITest : public ::testing::Test, protected testing_support::UIHarness {
protected:
    void SetUp() override { Install(); }
    void TearDown() override { Uninstall(); }

    // A probe of that size and place, made top-level under an id when id >= 0.
    ProbeWnd* TopLevel(const std::string& name, int x, int y, int w, int h, int id = -1);
    ProbeWnd* Child(UIWindow* parent, const std::string& name, int x, int y, int w, int h);
    // One ProcessInput with the mouse at (x, y) and these button states.
    int Frame(int x, int y, int primary = 0, int secondary = 0, int wheel = 0);
    // The log since the last call, as one text.
    std::string TakeLog();
    // Mounts the demo archive and makes renderer the 640 x 480 one the windows read; asserts.
    static void MountDemo(CSceneRenderer& renderer);

    // The windows' pictures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    std::vector<std::string> m_log;
};
