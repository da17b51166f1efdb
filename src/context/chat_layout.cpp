// The chat layout's maps and the hooks of the layout scripts' natives.
#include "context/chat_layout.h"

#include <cstring>

#include "context/client_context.h"
#include "core/chat_layout_bridge.h"

// Keeps tabs and sub-windows in two maps whose keys run from 0 without gaps, an order that Append
// and Erase maintain together. The script hooks at the end forward to the client context's layout,
// choosing the map by the state text. The comparison is exact, so "on" or null selects the
// sub-windows.
bool CChatLayout::IsTabState(const char* state) { return state && std::strcmp(state, "On") == 0; }

int CChatLayout::AddEntry(bool tab, const std::string& name, int x, int y, int w, int h) {
    ChatTabInfo entry;
    entry.name = name;
    entry.x = x, entry.y = y, entry.width = w, entry.height = h;
    return Append(tab, entry);
}

int CChatLayout::Append(bool tab, const ChatTabInfo& entry) {
    // The limit covers both maps together: six tabs and four sub-windows leave no room for either
    // kind.
    if (Count() >= kMaxEntries) return -1;
    std::map<int, ChatTabInfo>& entries = tab ? m_tabs : m_subWnds;
    // The size is the next free key only because the keys have no gaps; with one, this would
    // overwrite an existing entry.
    const int key = int(entries.size());
    entries[key] = entry;
    return key;
}

void CChatLayout::Erase(bool tab, int key) {
    std::map<int, ChatTabInfo>& entries = tab ? m_tabs : m_subWnds;
    if (!entries.erase(key)) return;
    // Rebuilds the map in key order: after erasing 1 from 0, 1, 2, 3, old 2 becomes 1 and old 3
    // becomes 2. Pointers from Find into this map no longer hold afterwards.
    std::map<int, ChatTabInfo> renumbered;
    for (auto& [old, entry] : entries) renumbered.emplace(int(renumbered.size()), std::move(entry));
    entries = std::move(renumbered);
}

void CChatLayout::SetOption(bool tab, int key, int option, int value) {
    ChatTabInfo* entry = Find(tab, key);
    // Any value other than 0 is stored as 1.
    if (entry && option >= 1 && option <= kChatLineKinds) entry->flags[size_t(option - 1)] = value != 0;
}

ChatTabInfo* CChatLayout::Find(bool tab, int key) {
    std::map<int, ChatTabInfo>& entries = tab ? m_tabs : m_subWnds;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

void CChatLayout::Clear() {
    m_tabs.clear();
    m_subWnds.clear();
}

ChatLayoutHooks ClientChatLayoutHooks() {
    // The name becomes a std::string and must not be null, whereas a null state is accepted.
    return {[](const char* state, const char* name, int x, int y, int w, int h) {
                return g_clientContext.ChatLayout().AddEntry(CChatLayout::IsTabState(state), name, x, y, w,
                                                             h);
            },
            [](const char* state, int key, int option, int value) {
                g_clientContext.ChatLayout().SetOption(CChatLayout::IsTabState(state), key, option, value);
            }};
}
