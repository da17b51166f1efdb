// The main loop over modes.
#include "app/mode_host.h"

#include <cstring>
#include <optional>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "platform/registry.h"

CStaticObject<CModeHost> g_modeHostObject;
constinit CModeHost& g_modeHost = g_modeHostObject.Object();

namespace {

// From the last mode's exit to the shutdown's window layout: both write the settings file, and each
// save is a write and two syncs a quitting player waits for.
std::optional<platform::registry::Batch> g_quitSaves;

void CopyMapName(char (&dst)[40], const char* src) {
    std::strncpy(dst, src ? src : "", sizeof dst - 1);
    dst[sizeof dst - 1] = '\0';
}

}  // namespace

void CModeHost::Run(int modeNumber, const char* mapName) {
    m_curModeNumber = m_nextModeNumber = modeNumber;
    CopyMapName(m_curMapName, mapName);
    CopyMapName(m_nextMapName, mapName);
    while (m_isRunning && !g_mainWindowState.quitRequested) {
        m_curModeNumber = m_nextModeNumber;
        std::memcpy(m_curMapName, m_nextMapName, sizeof m_curMapName);
        m_curMode = m_createMode ? m_createMode(m_curModeNumber) : nullptr;
        if (!m_curMode) {
            // No mode of that number: nothing could ever run, so the program ends.
            m_isRunning = 0;
            break;
        }
        m_curMode->OnInit(m_curMapName);
        m_isModeRunning = 1;
        m_curMode->Run();
        m_isModeRunning = 0;
        if ((!m_isRunning || g_mainWindowState.quitRequested) && !g_quitSaves) g_quitSaves.emplace();
        m_curMode->OnExit();
        delete m_curMode;
        m_curMode = nullptr;
    }
}

void CModeHost::EndQuitSaves() { g_quitSaves.reset(); }

void CModeHost::Switch(int modeNumber, const char* mapName) {
    if (m_curMode) m_curMode->m_loopCond = 0;
    CopyMapName(m_nextMapName, mapName);
    m_nextModeNumber = modeNumber;
}

CMode* CModeHost::GetGameMode() { return m_curModeNumber == 1 ? m_curMode : nullptr; }

CMode* CModeHost::GetLoginMode() { return m_curModeNumber == 0 ? m_curMode : nullptr; }

void CModeHost::Quit() {
    if (m_curMode) m_curMode->m_loopCond = 0;
    if (g_serviceSettings.serviceType == 11) OpenWithShell(kService11HomePage);
    m_isRunning = 0;
}
