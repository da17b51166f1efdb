// The shortcut bar's named slots and their levels, kept per server, service type and character
// slot under the program key's "\ShortcutItem\<server>".
#include <cstring>
#include <optional>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/shortcut_slots.h"
#include "core/service_settings.h"
#include "platform/registry.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"

namespace {

namespace reg = platform::registry;

constexpr int kShortcutStoreSlotsPerBar = 9;
constexpr size_t kShortcutStoreTextBytes = 32;
constexpr char kShortcutStoreEmpty[] = "nothing";
// Every test server shares one set of bars.
constexpr char kShortcutStoreTestServer[] = "빈델";

std::string ShortcutStoreKey() {
    const std::string& server = g_clientContext.LoginValues().m_serverName;
    const bool testServer = server.find(kShortcutStoreTestServer) != std::string::npos;
    return g_uiShell.ProgramKey() + "\\ShortcutItem\\" + (testServer ? kShortcutStoreTestServer : server);
}

// The three numbers joined without separators are ambiguous once the character slot has two digits
// (slot 1 of character 12 and slot 11 of character 2 both give "1112"), so from character slot 10
// on they are separated; slots 0-9 keep the names their bars were stored under.
std::string ShortcutStoreValueName(const char* prefix, int slot, int charSlot) {
    const char* sep = charSlot < 10 ? "" : "_";
    return prefix + std::to_string(slot) + sep + std::to_string(g_serviceSettings.serviceType) + sep +
           std::to_string(charSlot);
}

// A text value of at most 32 bytes, cut at its first zero; anything else is a failed read.
std::optional<std::string> ReadShortcutStoreText(const std::string& key, const std::string& name) {
    const auto value = reg::Query(reg::Root::LocalMachine, key, name);
    if (!value || value->type != reg::kString || value->data.size() > kShortcutStoreTextBytes)
        return std::nullopt;
    std::string text(value->data.begin(), value->data.end());
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

void UIWindowMgr::LoadShortcutSlots() {
    CClientContext& context = g_clientContext;
    const std::string key = ShortcutStoreKey();
    if (reg::KeyExists(reg::Root::LocalMachine, key)) {
        const int charSlot = context.LoginValues().m_playerSlot;
        context.ShortcutSlots().ResetShortcutTexts();
        context.ShortcutSlots().ClearNamedSlotLevels();
        for (int slot = 0; slot < CShortcutSlots::kShortcutSlots; ++slot) {
            context.ShortcutSlots().m_shortcutPage = uint8_t(slot / kShortcutStoreSlotsPerBar);
            const auto text = ReadShortcutStoreText(key, ShortcutStoreValueName("SITEM", slot, charSlot));
            const bool skill = text && text->starts_with('#');
            if (!skill) context.ShortcutSlots().SetShortcutText(text ? *text : kShortcutStoreEmpty, slot);
            const auto level = reg::QueryDword(reg::Root::LocalMachine, key,
                                               ShortcutStoreValueName("S_SKILL_USE_LEVEL", slot, charSlot));
            context.ShortcutSlots().SetNamedSlotLevel(level ? int(*level) : 0, slot);
            if (skill) context.ShortcutSlots().SetNamedSlot(*text, level ? int(*level) : 0, slot);
        }
    }
    context.ShortcutSlots().m_shortcutPage = 0;
}

void UIWindowMgr::SaveShortcutSlots() {
    const CClientContext& context = g_clientContext;
    const std::string key = ShortcutStoreKey();
    reg::Batch batch;
    if (!reg::CreateKey(reg::Root::LocalMachine, key)) return;
    const int charSlot = context.LoginValues().m_playerSlot;
    for (int slot = 0; slot < CShortcutSlots::kShortcutSlots; ++slot) {
        // Always 32 bytes: the text, cut to fit, then zeros.
        std::string text = context.ShortcutSlots().GetShortcutText(slot).substr(0, kShortcutStoreTextBytes);
        text.resize(kShortcutStoreTextBytes, '\0');
        reg::SetString(reg::Root::LocalMachine, key, ShortcutStoreValueName("SITEM", slot, charSlot), text);
        reg::SetDword(reg::Root::LocalMachine, key,
                      ShortcutStoreValueName("S_SKILL_USE_LEVEL", slot, charSlot),
                      uint32_t(context.ShortcutSlots().GetNamedSlotLevel(slot)));
    }
}
