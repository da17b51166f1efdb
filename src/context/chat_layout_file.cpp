// The chat layout file written from the client context's layout.
#include "context/chat_layout_file.h"

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/lua_text.h"
#include "core/file.h"

namespace {

// Writes the chat layout as Lua text: first the drag setting, then one table per entry, tabs
// before sub-windows. The formatting works on any layout passed in, while saving takes the client
// context's layout and hands the finished text to the file writer in one piece.
constexpr char kChatLayoutFile[] = "SaveData\\ChatWndInfo_U.lua";

void AddTable(std::string& out, int number, const ChatTabInfo& entry, bool tab) {
    const auto field = [&out](const char* name, const std::string& value) {
        out += std::string("\t") + name + " = " + value + ",\r\n";
    };
    out += "ChatSubWnd_" + std::to_string(number) + " = {\r\n";
    // A tab gets zeros whatever its entry holds, because position and size have a meaning for
    // sub-windows only.
    field("XPos", std::to_string(tab ? 0 : entry.x));
    field("YPos", std::to_string(tab ? 0 : entry.y));
    field("Width", std::to_string(tab ? 0 : entry.width));
    field("Height", std::to_string(tab ? 0 : entry.height));
    field("TabState", tab ? "\"On\"" : "\"Off\"");
    field("TabName", tab ? LongBracketLuaText(entry.name) : QuotedLuaText(entry.name));
    // The options count from 1 as CChatLayout::SetOption expects them: option1 is flag 0 and
    // option20 is flag 19.
    for (int k = 1; k <= kChatLineKinds; ++k)
        field(("option" + std::to_string(k)).c_str(), entry.flags[size_t(k - 1)] ? "1" : "0");
    out += "}\r\n\r\n";
}

}  // namespace

std::string FormatChatWndInfo(const CChatLayout& layout, bool canDragWnd) {
    std::string out = std::string("CanDragWnd = ") + (canDragWnd ? "1" : "0") + "\r\n\r\n";
    // One number runs through both loops: with two tabs and one sub-window, ChatSubWnd_1 and
    // ChatSubWnd_2 are the tabs and ChatSubWnd_3 is the sub-window.
    int number = 1;
    for (const auto& [key, entry] : layout.m_tabs) AddTable(out, number++, entry, true);
    for (const auto& [key, entry] : layout.m_subWnds) AddTable(out, number++, entry, false);
    return out;
}

bool SaveChatWndInfo() {
    // Only the exact value 1 counts as draggable; anything else is written as 0.
    const std::string text =
        FormatChatWndInfo(g_clientContext.ChatLayout(), g_clientContext.LuaDataFiles().m_canDragWnd == 1);
    return WriteFileUnlessSame(kChatLayoutFile, text);
}
