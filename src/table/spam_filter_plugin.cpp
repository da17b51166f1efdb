// Loading the spam-filter plug-in and handing it received text.
#include "table/spam_filter_plugin.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/dialog.h"
#include "platform/fs.h"

namespace {

constexpr const char* kPluginName = "data\\nospam.dll";

std::unique_ptr<CSpamFilterPlugin> g_spamFilterPlugin;

}  // namespace

CSpamFilterPlugin::CSpamFilterPlugin() {
    // Through the client's own file lookup, to a path with a folder: the system's library search
    // never gets a bare name to find somewhere else.
    m_module = platform::LoadLibraryFile(platform::fs::Resolve(kPluginName));
    if (!m_module) {
        platform::MessageBoxRequest box;
        box.text = "Could not laod NoSpam.dll";
        box.caption = "Error";
        platform::ShowMessageBox(box);
    } else if (auto loadConfig =
                   reinterpret_cast<LoadConfigFunction>(platform::FindExport(m_module, "LoadConfig"))) {
        loadConfig();
    }
    m_ready = true;
}

CSpamFilterPlugin::~CSpamFilterPlugin() { Unload(); }

void CSpamFilterPlugin::Unload() {
    platform::FreeLibraryFile(m_module);
    m_module = nullptr;
}

void CSpamFilterPlugin::BuildPath() {
    std::snprintf(m_path, sizeof m_path, "%s\\data\\nospam.dll", platform::fs::ProgramDirectory().c_str());
}

int32_t CSpamFilterPlugin::FilterReceived(char* text) {
    auto onRecv = reinterpret_cast<OnRecvFunction>(platform::FindExport(m_module, "OnRecv"));
    if (!onRecv) return 0;
    // The plug-in may change the pointer and the length through their addresses; neither goes on.
    char* passed = text;
    uint32_t length = uint32_t(std::strlen(text));
    return onRecv(&passed, &length, kChatPacketId);
}

bool CreateSpamFilterPlugin() {
    if (g_spamFilterPlugin) return false;
    g_spamFilterPlugin = std::make_unique<CSpamFilterPlugin>();
    return true;
}

void DestroySpamFilterPlugin() {
    if (!g_spamFilterPlugin) return;
    g_spamFilterPlugin->Unload();
    g_spamFilterPlugin.reset();
}

CSpamFilterPlugin* GetSpamFilterPlugin() { return g_spamFilterPlugin.get(); }
