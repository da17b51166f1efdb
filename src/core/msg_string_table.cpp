// The message table, the interface image path builder and the Korean-service name helpers.
#include "core/msg_string_table.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/language_bridge.h"
#include "core/mode_bridge.h"
#include "core/msg_builtin_texts.h"
#include "core/service_settings.h"
#include "core/table_reader.h"
#include "platform/log.h"

namespace {

constexpr char kNoMsg[] = "NO MSG";
constexpr size_t kInterfaceFolderLength = 15;  // "유저인터페이스\\" in CP949
constexpr int kServiceKorea = 0;
constexpr int kServiceRebuildsTags = 19;

constexpr std::array<const char*, kMsgStringCount> MakeEmptyTable() {
    std::array<const char*, kMsgStringCount> table{};
    for (auto& entry : table) entry = kNoMsg;
    return table;
}

// Constant-initialised, so a lookup before the table is loaded answers "NO MSG".
constinit std::array<const char*, kMsgStringCount> g_msgTable = MakeEmptyTable();

// Whether a table file was read, so a number it leaves without a text is a fault of its data; and
// the numbers already reported, each once.
std::atomic<bool> g_tableFileRead{false};
std::array<std::atomic<bool>, kMsgStringCount> g_missingReported{};

void LoadFromFile() {
    std::vector<char*> tokens;
    if (!g_msgTableReaderObject.Get().ReadTokens(tokens, "msgStringTable.txt", 0)) return;
    for (size_t n = 0; n < tokens.size() && n < g_msgTable.size(); ++n) g_msgTable[n] = tokens[n];
    g_tableFileRead = !tokens.empty();
}

void ReportMissing(int number) {
    if (!g_tableFileRead || g_missingReported[size_t(number)].exchange(true)) return;
    platform::log::Printf(platform::log::Category::File, platform::log::Level::Warn,
                          "message %d has no text in msgStringTable.txt", number);
}

const char* TaggedCopy(int number) {
    std::vector<std::string>& tagged = g_msgTaggedCopiesObject.Get();
    if (tagged.empty()) tagged.resize(kMsgStringCount);
    std::string& copy = tagged[number];
    if (copy.empty() || g_serviceSettings.serviceType == kServiceRebuildsTags) {
        char buffer[260];
        std::snprintf(buffer, sizeof buffer, "%s%s", UserCharsetTag().c_str(), g_msgTable[number]);
        copy = buffer;
    }
    return copy.c_str();
}

UIPathHooks g_uiPathHooks;

bool ResourceExists(const std::string& name) {
    return g_uiPathHooks.resourceExists && g_uiPathHooks.resourceExists(name.c_str());
}

const char* SelectedSkinFolder() { return g_uiPathHooks.skinFolder ? g_uiPathHooks.skinFolder() : nullptr; }

}  // namespace

// Texts handed out stay valid until the static-object list destroys the reader, so it is never cleared.
CStaticObject<CTableReader> g_msgTableReaderObject;
CStaticObject<std::vector<std::string>> g_msgTaggedCopiesObject;

void SetUIPathHooks(const UIPathHooks& hooks) { g_uiPathHooks = hooks; }

void ResetMsgStringTable() {
    g_msgTable = MakeEmptyTable();
    g_tableFileRead = false;
    for (std::atomic<bool>& reported : g_missingReported) reported = false;
}

void LoadMsgStringTable() {
    ResetMsgStringTable();
    // The Korean texts known to the program win; a data folder's table fills the numbers whose
    // built-in text the program lacks, and "NO MSG" stays where neither has one.
    LoadFromFile();
    if (g_serviceSettings.serviceType != kServiceKorea) return;
    for (size_t i = 0; i < kMsgBuiltinTextCount; ++i)
        g_msgTable[kMsgBuiltinTexts[i].number] = kMsgBuiltinTexts[i].text;
}

const char* GetMsgStr(int number) {
    if (number < 0 || number >= kMsgStringCount) {
        static char outOfRange[24];  // room for "NO MSG : " and any 32-bit number
        std::snprintf(outOfRange, sizeof outOfRange, "NO MSG : %d", number);
        return outOfRange;
    }
    const char* entry = g_msgTable[number];
    if (std::strcmp(entry, kNoMsg) == 0) {
        ReportMissing(number);
        return entry;
    }
    if (!IsCharsetTagging() || entry[0] == '/') return entry;
    return TaggedCopy(number);
}

const char* GetMsgTableEntry(int number) {
    return number >= 0 && number < kMsgStringCount ? g_msgTable[number] : kNoMsg;
}

const char* GetUIResPath(const char* name) {
    static std::string skinCandidate, localized, fallback;
    if (!*name) return name;
    // Names shorter than the interface folder have no part below it to look for elsewhere.
    const bool inInterfaceFolder = std::strlen(name) >= kInterfaceFolderLength;
    // Skins dress the game only; the login screens keep the standard pictures. Asked only then,
    // as asking may unpack a zipped skin.
    const char* skin = inInterfaceFolder && IsGameModeRunning() ? SelectedSkinFolder() : nullptr;
    if (skin) {
        skinCandidate = std::string(skin) + (name + kInterfaceFolderLength);
        if (ResourceExists(skinCandidate)) return skinCandidate.c_str();
    }
    if (g_serviceSettings.serviceType == kServiceKorea) return name;
    localized = LocalizedPath(name);
    if (ResourceExists(localized)) return localized.c_str();
    if (inInterfaceFolder) {
        fallback = std::string("UI\\") + (name + kInterfaceFolderLength);
        if (ResourceExists(fallback)) return fallback.c_str();
    }
    return name;
}

// Inside the block of the built-in listed accounts.
bool IsOperatorAccount(uint32_t accountNumber) {
    static constexpr uint32_t kOperatorAccounts[] = {1900001, 1900002, 1900003, 1900004, 1900005};
    if (g_serviceSettings.serviceType != kServiceKorea) return false;
    for (uint32_t account : kOperatorAccounts) {
        if (account == accountNumber) return true;
    }
    return false;
}

char* MirrorNameLetters(char* text) {
    return g_serviceSettings.serviceType == kServiceKorea ? MirrorLetters(text) : text;
}

char* MirrorLetters(char* text) {
    // Each range is mirrored onto itself: A<->Z, a<->z, 176<->191.
    for (char* at = text; *at; ++at) {
        const auto byte = static_cast<uint8_t>(*at);
        if (byte >= 'A' && byte <= 'Z')
            *at = static_cast<char>('A' + 'Z' - byte);
        else if (byte >= 'a' && byte <= 'z')
            *at = static_cast<char>('a' + 'z' - byte);
        else if (byte >= 176 && byte <= 191)
            *at = static_cast<char>(176 + 191 - byte);
    }
    return text;
}
