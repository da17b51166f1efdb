// The ten chat macros of Alt+1 ... Alt+0, and the bridges to the Lua emotion and hot-key scripts.
#include <algorithm>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/lua_data_files.h"
#include "context/player_name.h"
#include "core/msg_string_table.h"
#include "core/text_utils.h"
#include "core/window_scripts.h"
#include "platform/registry.h"

namespace {

// Fills the ten chat macros from the registry or from the message table, and answers emotion and
// hot-key questions by calling window scripts. The defaults table is indexed by macro position, so
// its order is the order of the stored values "0" to "9". InitEmotionWords needs the message table
// loaded first, while the query methods go to the Lua host held by LuaDataFiles at the time of the
// call.
struct ChatMacroDefault {
    int message;
    const char* command;  // a stored macro equal to its own position's command means the default
};

// clang-format off
constexpr ChatMacroDefault kChatMacroDefaults[CChatMacros::kChatMacros] = {
    {544, "/!"},   {545, "/?"},   {546, "/기쁨"}, {547, "/하트"}, {549, "/땀"},
    {550, "/아하"}, {551, "/짜증"}, {552, "/화"},  {553, "/돈"},  {554, "/..."},
};
// clang-format on

// A stored value may lack its terminator: at most this many bytes are taken.
constexpr size_t kChatMacroValueLimit = 50;

// Yields an empty string when the value is missing, which the caller treats like an empty macro.
// Otherwise the text ends at the first zero byte or after 50 bytes, whichever comes first.
std::string StoredChatMacro(const std::string& key, int position) {
    const auto value =
        platform::registry::Query(platform::registry::Root::LocalMachine, key, std::to_string(position));
    if (!value) return {};
    const size_t limit = std::min(value->data.size(), kChatMacroValueLimit);
    const auto end = std::find(value->data.begin(), value->data.begin() + limit, 0);
    return std::string(value->data.begin(), end);
}

}  // namespace

// A stored macro that is its own position's command stands for the default; another position's
// command stays.
void CChatMacros::InitEmotionWords() {
    // Without the getProgramKey hook the key stays empty, no registry read happens and all ten
    // macros take their defaults.
    const std::string key = g_clientContext.Owners().getProgramKey
                                ? g_clientContext.Owners().getProgramKey() + "\\ShortCutList"
                                : std::string();
    const bool stored =
        !key.empty() && platform::registry::KeyExists(platform::registry::Root::LocalMachine, key);
    m_chatMacros.assign(kChatMacros, std::string());
    for (int i = 0; i < kChatMacros; ++i) {
        const std::string macro = stored ? StoredChatMacro(key, i) : std::string();
        // For example, "/!" stored at position 0 yields message 544, but "/!" stored at position 1
        // is kept, since that position's command is "/?".
        const bool keep = !macro.empty() && macro != kChatMacroDefaults[i].command;
        m_chatMacros[i] = keep ? macro : GetMsgStr(kChatMacroDefaults[i].message);
    }
}

// Only the first word of the line decides; the rest is ignored. Emotion 0 is a valid answer, so
// the result starts at -1 and a script that leaves it negative means no emotion.
bool CChatMacros::ReqEmotionByMsgStr(const char* line) {
    if (!line) return false;
    CTokenizer words;
    words.Parse(line);
    if (words.tokens.empty()) return false;
    MakeLowerAscii(words.tokens[0]);
    int emotion = -1;
    return CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(),
                            &window_scripts::kReqEmotionByMsgStr, words.tokens[0].c_str(), &emotion) &&
           emotion >= 0;
}

HotKeyInfo CChatMacros::GetHotKey(int list, int position) const {
    HotKeyInfo key;
    int first = 0, second = 0;
    const char *firstText = nullptr, *secondText = nullptr;
    // Scripts count lists from 1 and callers from 0, so list 0 is asked for as 1; the position
    // goes through unchanged. If the call fails, the key is returned as default-built.
    if (CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(), &window_scripts::kGetHotKey,
                         list + 1, position, &first, &second, &firstText, &secondText)) {
        key.first = first;
        key.second = second;
        key.firstText = firstText ? firstText : "";
        key.secondText = secondText ? secondText : "";
    }
    return key;
}

int CChatMacros::GetOriginalHotKeyListSize(int list) const {
    int count = 0;
    if (!CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(),
                          &window_scripts::kGetOriginalHotKeyListSize, list + 1, &count))
        return 0;
    // The script counts hidden rows too, so they are subtracted here: 12 rows with 2 hidden give
    // 10. CountHiddenHotKeyRows takes the caller's zero-based list, not list + 1.
    return count - g_clientContext.PlayerName().CountHiddenHotKeyRows(list, count);
}

int CChatMacros::GetOriginalHotKeyListSize2(int list, int shownRow) const {
    return g_clientContext.PlayerName().GetOriginalHotKeyRow(list, shownRow);
}
