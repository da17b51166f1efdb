// The text tables' view of the language object.
#include "core/language_bridge.h"

#include "app/language.h"

std::string LocalizedPath(const char* name) {
    const CLanguage* language = GetLanguage();
    return language ? language->GetLocalizedPath(name) : std::string(name);
}

bool IsCharsetTagging() { return g_charsetTagging; }

std::string UserCharsetTag() {
    const CLanguage* language = GetLanguage();
    return language ? language->GetCharsetTag(true) : std::string();
}
