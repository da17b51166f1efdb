// Start-up's held settings changes.
#include "app/startup_settings.h"

#include <optional>

#include "platform/display.h"
#include "platform/registry.h"

namespace {

// Ended by SaveStartupSettings before the program's end, never by static destruction.
std::optional<platform::registry::Batch> g_startupSettings;

}  // namespace

void HoldStartupSettings() {
    if (!g_startupSettings) g_startupSettings.emplace();
}

void SaveStartupSettingsOnceShown() {
    if (g_startupSettings && platform::FramesPresented() > 0) g_startupSettings.reset();
}

void SaveStartupSettings() { g_startupSettings.reset(); }

bool StartupSettingsHeld() { return g_startupSettings.has_value(); }
