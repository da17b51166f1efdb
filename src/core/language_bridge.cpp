// The lower floors' view of the language object, through the hooks the shell registers.
#include "core/language_bridge.h"

#include "core/service_settings.h"
#include "platform/codepage.h"

namespace {
// Forwards questions about language to a table of callbacks that starts out all null, so a
// callback's pointer is tested before it is called. Where the callback is unset or answers false,
// the result falls back on the plain name, an empty text, 0 or the service's code page.
LanguageHooks g_hooks;
}  // namespace

void SetLanguageHooks(const LanguageHooks& hooks) { g_hooks = hooks; }

std::string LocalizedPath(const char* name) {
    std::string path;
    return g_hooks.localizedPath && g_hooks.localizedPath(name, path) ? path : std::string(name);
}

std::string BookTextPath(std::string_view itemId) {
    constexpr int kFolderedBooksService = 10;
    std::string folder;
    // The hook's answer is not looked at: if folder stays empty, item 501 gives "book\\501.txt".
    if (g_serviceSettings.serviceType == kFolderedBooksService && g_hooks.languageFolder)
        g_hooks.languageFolder(folder);
    return folder + "book\\" + std::string(itemId) + ".txt";
}

bool IsCharsetTagging() { return g_serviceSettings.charsetTagging; }

std::string UserCharsetTag() {
    std::string tag;
    return g_hooks.userCharsetTag && g_hooks.userCharsetTag(tag) ? tag : std::string();
}

size_t NextTextChar(std::string_view text, size_t pos) {
    size_t next;
    if (g_hooks.charNext && g_hooks.charNext(text, pos, next)) return next;
    return platform::CharNextEx(g_serviceSettings.codePage, text, pos);
}

uint16_t UserLanguageId() {
    uint16_t langId;
    return g_hooks.userLanguage && g_hooks.userLanguage(langId) ? langId : 0;
}
