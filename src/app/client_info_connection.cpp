// The connection entries of the client information, the Korean service's built-in servers and
// the language chosen by the service.
#include <algorithm>
#include <climits>

#include "app/client_info.h"
#include "app/client_info_internal.h"
#include "app/language.h"
#include "app/startup_state.h"
#include "core/error_box.h"
#include "core/xml_reader.h"
#include "platform/codepage.h"

// Settles which server the client connects to, which account ids are listed and which language
// applies. ApplyServiceConnection takes the built-in server for service type 0 and the first
// connection entry for the other known types; SelectConnection and SelectSubConnection apply an
// entry by its number. Both ways end in SelectLanguage, which must follow a change of service or
// server type because it derives the language type, code page, charset tagging and language object
// from them.
CStaticObject<std::vector<uint32_t>> g_adminAidsObject;
constinit std::vector<uint32_t>& g_adminAids = g_adminAidsObject.Object();
CStaticObject<std::vector<uint32_t>> g_yellowAidsObject;
constinit std::vector<uint32_t>& g_yellowAids = g_yellowAidsObject.Object();

namespace {

constexpr const char* kRegistrationPage = "https://www.quarnell.example/register";
// The built-in account ids: admins, then three more that only the yellow list holds. They lie in a
// block below 2000000, where servers start handing out accounts, so that no player's account is
// listed by them: a replay, which chooses no connection, keeps these lists.
constexpr uint32_t kFirstBuiltInAid = 1900000;
// The built-in admins are 1900000 to 1900044 and the yellow ids 1900000 to 1900047, so the yellow
// list holds the admins too.
constexpr uint32_t kAdminCount = 45;
constexpr uint32_t kYellowCount = 48;
constexpr uint32_t kFirstListedAid = 2000100;
constexpr uint32_t kListedCount = 10;

struct BuiltInServer {
    int version;
    const char* editionMark;  // chooses the first address when the token edition contains it
    const char* firstAddress;
    const char* secondAddress;
    bool builtInIds;
};

// Server types 0 to 3 index the table directly, so its order must not change; any other type, such
// as 5 for pk, has no built-in server and gives null.
const BuiltInServer* BuiltInServerOf(int serverType) {
    static constexpr BuiltInServer kServers[] = {
        {19, "Dev", "127.0.0.2", "127.0.0.1", true},
        {29, "QmVindel", "127.0.0.3", "127.0.0.4", true},
        {14, nullptr, "192.168.0.10", "192.168.0.10", false},
        {29, nullptr, "127.0.0.5", "127.0.0.5", true},
    };
    return serverType >= 0 && serverType < 4 ? &kServers[serverType] : nullptr;
}

std::vector<uint32_t> BuiltInAids(uint32_t count) {
    std::vector<uint32_t> aids(count);
    for (uint32_t i = 0; i < count; ++i) aids[i] = kFirstBuiltInAid + i;
    return aids;
}

void ReadAids(CXmlNode* list, std::vector<uint32_t>& aids) {
    for (CXmlNode* admin = list->FindChild("admin"); admin; admin = admin->FindNextSibling("admin"))
        aids.push_back(static_cast<uint32_t>(ParseIntText(admin->GetText())));
    std::sort(aids.begin(), aids.end());
}

}  // namespace

bool HasServerAddress(const CXmlNode& connection) {
    if (connection.FindChild("address")) return true;
    for (CXmlNode* sub = connection.FindChild("subconnection"); sub;
         sub = sub->FindNextSibling("subconnection"))
        if (sub->FindChild("address")) return true;
    return false;
}

namespace {

// Counts from 0, so n = 2 steps over two siblings to the third entry; past the last one, or
// without a root, the answer is null.
CXmlNode* FindConnection(int n) {
    CXmlNode* root = GetClientInfoRoot();
    CXmlNode* entry = root ? root->FindChild("connection") : nullptr;
    for (int i = 0; i < n && entry; ++i) entry = entry->FindNextSibling("connection");
    return entry;
}

// Steps 2 to 6 of choosing a connection entry.
void ApplyConnection(CXmlNode* entry) {
    // A null entry leaves the connection as it was and only selects the language again. Fields the
    // entry lacks also keep their former value, such as the port of an entry applied before.
    if (entry) {
        ParseClientInfo(entry);
        if (CXmlNode* node = entry->FindChild("address")) g_clientInfoValues.accountAddress = node->GetText();
        if (CXmlNode* node = entry->FindChild("port")) g_clientInfoValues.accountPort = node->GetText();
        if (CXmlNode* node = entry->FindChild("version"))
            g_clientInfoValues.version = ParseIntText(node->GetText());
        // Read after ParseClientInfo, so a langtype number wins over the entry's servicetype name.
        if (CXmlNode* node = entry->FindChild("langtype"))
            g_serviceSettings.serviceType = ParseIntText(node->GetText());
        if (CXmlNode* node = entry->FindChild("registrationweb"))
            g_clientInfoValues.registrationWeb = node->GetText();
        // Cleared even when the entry has no aid list, so no admin of an earlier entry stays.
        g_adminAids.clear();
        if (CXmlNode* aid = entry->FindChild("aid")) ReadAids(aid, g_adminAids);
        if (CXmlNode* yellow = entry->FindChild("yellow")) {
            g_yellowAids.clear();
            ReadAids(yellow, g_yellowAids);
        } else {
            // Without a yellow list of its own the entry's admins are the yellow ids; with one,
            // the admins are not added to it.
            g_yellowAids = g_adminAids;
        }
    }
    SelectLanguage();
}

struct LanguageSetting {
    int languageType;
    int codePage;
    LanguageClass object;
    int tagging;  // -1 unchanged
};

// The language of a service type; null for a service without one.
const LanguageSetting* LanguageOf(int serviceType) {
    static constexpr LanguageSetting kBase = {1, 0, LanguageClass::Base, -1};
    switch (serviceType) {
        case 0: {
            static constexpr LanguageSetting s = {0, 949, LanguageClass::Base, -1};
            return &s;
        }
        case 1:
        case 6:
        case 7:
        case 8:
        case 9:
        case 13: return &kBase;
        case 2: {
            static constexpr LanguageSetting s = {2, 932, LanguageClass::Base, -1};
            return &s;
        }
        case 3: {
            static constexpr LanguageSetting s = {3, 936, LanguageClass::TC, -1};
            return &s;
        }
        case 4: {
            static constexpr LanguageSetting s = {4, 950, LanguageClass::TC, -1};
            return &s;
        }
        case 5: {
            static constexpr LanguageSetting s = {5, 874, LanguageClass::TH, -1};
            return &s;
        }
        case 10: {
            static constexpr LanguageSetting s = {1, 0, LanguageClass::Base, 1};
            return &s;
        }
        case 11: {
            static constexpr LanguageSetting s = {1, 0, LanguageClass::Base, 0};
            return &s;
        }
        case 12:
        case 18: {
            static constexpr LanguageSetting s = {6, 1252, LanguageClass::Base, 0};
            return &s;
        }
        case 14: {
            static constexpr LanguageSetting s = {1, 1251, LanguageClass::Base, 0};
            return &s;
        }
        case 15: {
            static constexpr LanguageSetting s = {7, 1258, LanguageClass::Base, 0};
            return &s;
        }
        // Latin America reads Western European text.
        case 17: {
            static constexpr LanguageSetting s = {1, 1252, LanguageClass::Base, 0};
            return &s;
        }
        case 19: {
            static constexpr LanguageSetting s = {11, 1256, LanguageClass::ARB, -1};
            return &s;
        }
        default: return nullptr;
    }
}

}  // namespace

void ResetConnectionInfo() {
    g_serviceSettings.languageType = g_serviceSettings.codePage = 0;
    g_serviceSettings.charsetTagging = false;
    g_clientInfoValues.accountAddress.clear();
    g_clientInfoValues.accountPort.clear();
    g_clientInfoValues.version = 0;
    g_clientInfoValues.registrationWeb.clear();
    g_adminAids.clear();
    g_yellowAids.clear();
    // The page LanguageOf gives service type 0, which ResetClientInfo has just put back.
    platform::SetActiveCodePage(949);
}

void SelectConnection(int n) { ApplyConnection(FindConnection(n)); }

void SelectSubConnection(int n, int m) {
    CXmlNode* entry = FindConnection(n);
    // A connection without subconnections is applied itself. Where m runs past the last
    // subconnection, entry becomes null and only the language is selected. A subconnection that is
    // found is applied alone, so values standing only in its parent are not read here.
    if (CXmlNode* sub = entry ? entry->FindChild("subconnection") : nullptr) {
        for (int i = 0; i < m && sub; ++i) sub = sub->FindNextSibling("subconnection");
        entry = sub;
    }
    ApplyConnection(entry);
}

// Type 16, types above 19 and negative ones get an error box and no connection; SelectLanguage
// then finds no language for them either and falls back on that of type 1.
void ApplyServiceConnection() {
    if (g_serviceSettings.serviceType == 0)
        SetDefaultServerAddress();
    else if ((g_serviceSettings.serviceType >= 1 && g_serviceSettings.serviceType <= 15) ||
             (g_serviceSettings.serviceType >= 17 && g_serviceSettings.serviceType <= 19))
        SelectConnection(0);
    else
        ShowErrorBox("Unknown ServiceType !!!");
    SelectLanguage();
}

void SetDefaultServerAddress() {
    g_clientInfoValues.accountPort = "6900";
    g_clientInfoValues.registrationWeb = kRegistrationPage;
    g_clientInfoValues.extendedSlot = true;
    const BuiltInServer* server = BuiltInServerOf(g_serviceSettings.serverType);
    // A server type without a built-in server keeps the address, version and id lists held before;
    // only the port, registration page and extended slot have changed.
    if (!server) return;
    g_clientInfoValues.version = server->version;
    // With server type 0 the first address is taken when the token edition contains Dev; a null
    // mark skips the search and gives the second address.
    const bool first =
        server->editionMark && g_startupState.tokenEdition.find(server->editionMark) != std::string::npos;
    g_clientInfoValues.accountAddress = first ? server->firstAddress : server->secondAddress;
    g_adminAids = server->builtInIds ? BuiltInAids(kAdminCount) : std::vector<uint32_t>();
    g_yellowAids = server->builtInIds ? BuiltInAids(kYellowCount) : std::vector<uint32_t>();
}

void SelectLanguage() {
    const LanguageSetting* setting = LanguageOf(g_serviceSettings.serviceType);
    if (!setting) {
        ShowErrorBox("no language setting !!!");
        // Type 1 has a language, so setting is not null from here on; the service type itself
        // stays as it was.
        setting = LanguageOf(1);
    }
    g_serviceSettings.languageType = setting->languageType;
    g_serviceSettings.codePage = setting->codePage;
    // A tagging of -1 leaves the flag as it stood, so choosing type 10 and then type 1 keeps it
    // on.
    if (setting->tagging >= 0) g_serviceSettings.charsetTagging = setting->tagging != 0;
    // Comes after the table's value, so server type 3 has tagging on whatever the service says.
    if (g_serviceSettings.serverType == 3) g_serviceSettings.charsetTagging = true;
    platform::SetActiveCodePage(g_serviceSettings.codePage);
    SelectLanguageObject(setting->object);
}

bool IsAdminAid(uint32_t aid) {
    return std::find(g_adminAids.begin(), g_adminAids.end(), aid) != g_adminAids.end();
}
bool IsYellowAid(uint32_t aid) {
    return std::find(g_yellowAids.begin(), g_yellowAids.end(), aid) != g_yellowAids.end();
}

// Heeded only for service types 0, 6, 10 and 12. LoadClientInfo sets the same two values, so flags
// given before it runs are lost.
void SetServiceFeatureFlags(int flag1, int flag2) {
    if (g_serviceSettings.serviceType != 0 && g_serviceSettings.serviceType != 6 &&
        g_serviceSettings.serviceType != 10 && g_serviceSettings.serviceType != 12)
        return;
    g_clientInfoValues.nameBalloonLayout = flag1 != 0;
    g_clientInfoValues.nameBalloonBold = flag2 != 0;
}

// Answers 255 for ids 2000100 to 2000109 under service type 6 and 0 otherwise.
int IsServiceListedId(uint32_t aid) {
    return g_serviceSettings.serviceType == 6 && aid >= kFirstListedAid &&
                   aid < kFirstListedAid + kListedCount
               ? 255
               : 0;
}
