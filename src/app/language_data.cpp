// Charset tags, language folders and the four language objects.
#include <array>
#include <memory>

#include "app/client_info.h"
#include "app/language.h"
#include "app/language_kinds.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "res/resource_cache.h"

// Owns one language object of each class and tracks which is current. SelectLanguageObject builds
// all four together on its first call and later only switches the pointer that GetLanguage
// returns, so each object keeps its own text and settings. The path and charset methods read the
// current object's language fields and the service settings.
struct LanguageObjects {
    CLanguage base;
    CLanguageTC tc;
    CLanguageTH th;
    CLanguageARB arb;
};

LanguageState::LanguageState() = default;
LanguageState::~LanguageState() = default;

CStaticObject<LanguageState> g_languageStateObject;

namespace {

constexpr size_t kPathBuffer = 260;

constinit LanguageState& g_languageState = g_languageStateObject.Object();

}  // namespace

std::string CLanguage::GetLocalizedPath(std::string_view name) const {
    if (g_serviceSettings.serviceType == 0 || g_serviceSettings.serviceType == 2) return std::string(name);
    const std::string candidate = m_languageFolder + std::string(name);
    // The limit leaves room for a terminating NUL: 259 characters pass, 260 fall back to the plain
    // name.
    if (candidate.size() >= kPathBuffer) return std::string(name);
    const bool isText =
        name.find(".txt") != std::string_view::npos || name.find(".xml") != std::string_view::npos;
    const bool exists =
        isText ? IsFileExist(candidate, false) : CResourceCache::GetInstance().IsExist(candidate.c_str());
    return exists ? candidate : std::string(name);
}

std::string CLanguage::GetCharsetTag(bool useUserLanguage) const {
    if (!g_serviceSettings.charsetTagging) return {};
    return FormatStr("|%02x", LangIdToCharset(useUserLanguage ? m_userLanguage : m_keyboardLanguage));
}

CLanguage* SelectLanguageObject(LanguageClass which) {
    if (!g_languageState.objects) g_languageState.objects = std::make_unique<LanguageObjects>();
    LanguageObjects& all = *g_languageState.objects;
    const std::array<CLanguage*, 4> objects = {&all.base, &all.tc, &all.th, &all.arb};
    // The enumerator is the index, so the array must keep the order of LanguageClass: Base, TC,
    // TH, ARB.
    g_languageState.language = objects[static_cast<size_t>(which)];
    return g_languageState.language;
}

CLanguage* GetLanguage() { return g_languageState.language; }
