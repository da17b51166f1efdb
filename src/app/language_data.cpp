// Charset tags, language folders and the four language objects.
#include <array>
#include <memory>

#include "app/client_info.h"
#include "app/language.h"
#include "app/language_kinds.h"
#include "core/file.h"
#include "core/text_utils.h"
#include "res/resource_cache.h"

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

constinit std::unique_ptr<LanguageObjects>& g_languageObjects = g_languageStateObject.Object().objects;
constinit CLanguage*& g_language = g_languageStateObject.Object().language;

}  // namespace

std::string CLanguage::GetLocalizedPath(std::string_view name) const {
    if (g_serviceType == 0 || g_serviceType == 2) return std::string(name);
    const std::string candidate = m_languageFolder + std::string(name);
    if (candidate.size() >= kPathBuffer) return std::string(name);
    const bool isText =
        name.find(".txt") != std::string_view::npos || name.find(".xml") != std::string_view::npos;
    const bool exists =
        isText ? IsFileExist(candidate, false) : CResourceCache::GetInstance().IsExist(candidate.c_str());
    return exists ? candidate : std::string(name);
}

std::string CLanguage::GetCharsetTag(bool useUserLanguage) const {
    if (!g_charsetTagging) return {};
    return FormatStr("|%02x", LangIdToCharset(useUserLanguage ? m_userLanguage : m_keyboardLanguage));
}

CLanguage* SelectLanguageObject(LanguageClass which) {
    if (!g_languageObjects) g_languageObjects = std::make_unique<LanguageObjects>();
    LanguageObjects& all = *g_languageObjects;
    const std::array<CLanguage*, 4> objects = {&all.base, &all.tc, &all.th, &all.arb};
    g_language = objects[static_cast<size_t>(which)];
    return g_language;
}

CLanguage* GetLanguage() { return g_language; }
