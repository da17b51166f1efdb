// Charset and code-page tables, charset tags, language folders and the four language objects.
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
constinit bool& g_charsetTagging = g_languageStateObject.Object().charsetTagging;

namespace {

constexpr size_t kPathBuffer = 260;

constinit std::unique_ptr<LanguageObjects>& g_languageObjects = g_languageStateObject.Object().objects;
constinit CLanguage*& g_language = g_languageStateObject.Object().language;

}  // namespace

int LangIdToCharset(uint16_t langId) {
    const int primary = langId & 0x3FF;
    const int sub = langId >> 10;
    switch (primary) {
        case 1:
            return 178;
        case 2:
        case 25:
        case 34:
        case 35:
            return 204;
        // Simplified for the mainland and Singapore, traditional for the others.
        case 4:
            return sub == 2 || sub == 4 ? 134 : 136;
        case 5:
        case 14:
        case 21:
        case 24:
        case 26:
        case 27:
        case 36:
        case 47:
            return 238;
        case 8:
            return 161;
        case 13:
            return 177;
        case 17:
            return 128;
        case 18:
            return 129;
        case 30:
            return 222;
        case 31:
            return 162;
        case 37:
        case 38:
        case 39:
            return 186;
        case 42:
            return 163;
        default:
            return 0;
    }
}

int CharsetToCodePage(int charset) {
    switch (charset) {
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        default:
            return 1252;
    }
}

int LangIdToCodePage(uint16_t langId) { return CharsetToCodePage(LangIdToCharset(langId)); }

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
