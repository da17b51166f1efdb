// What the lower floors need of the language object, which lives in the shell above them: the
// shell registers the hooks at start-up. Without them, or while no language object is chosen,
// names stay as they are, no tag is added and text steps by the service's code page.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Each hook answers false while there is no language object.
struct LanguageHooks {
    bool (*localizedPath)(const char* name, std::string& path) = nullptr;
    bool (*userCharsetTag)(std::string& tag) = nullptr;
    bool (*charNext)(std::string_view text, size_t pos, size_t& next) = nullptr;
    bool (*userLanguage)(uint16_t& langId) = nullptr;
    bool (*languageFolder)(std::string& folder) = nullptr;
};
void SetLanguageHooks(const LanguageHooks& hooks);

// The language folder's copy of name when it exists, else name.
std::string LocalizedPath(const char* name);
// The item's book text, "book\\<id>.txt", which service type 10 keeps in the language folder.
std::string BookTextPath(std::string_view itemId);
// Whether texts carry charset tags on this service.
bool IsCharsetTagging();
// The charset tag of the user's default language ("|%02x"); empty while tagging is off.
std::string UserCharsetTag();
// The start of the character after the one at pos (the language object's stepping, or the
// service's code page before one is chosen); pos itself at the end or on a NUL.
size_t NextTextChar(std::string_view text, size_t pos);
// The user's language id; 0 without a language object.
uint16_t UserLanguageId();
