// The chat layout: the main chat window's tabs and the detached chat sub-windows, each with the
// kinds of lines it shows, as the layout scripts fill it and the chat windows edit it.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

struct ChatLayoutHooks;

// Kinds 0 to 19 index a tab's flags; kind 20 reaches every tab.
constexpr int kChatLineKinds = 20;
constexpr int kChatLineEveryTab = 20;

struct ChatTabInfo {
    std::string name;
    std::array<uint8_t, kChatLineKinds> flags{};
    int32_t x = 0, y = 0, width = 0, height = 0;  // sub-windows only

    bool Shows(int kind) const { return kind >= 0 && kind < kChatLineKinds && flags[size_t(kind)] != 0; }
    bool ShowsAll() const {
        for (uint8_t flag : flags)
            if (!flag) return false;
        return true;
    }
};

class CChatLayout {
public:
    static constexpr int kMaxEntries = 10;

    // The map of a layout state: "On" the tabs, anything else the sub-windows.
    static bool IsTabState(const char* state);
    // Appends under the next key; -1 when tabs and sub-windows already number kMaxEntries.
    int AddEntry(bool tab, const std::string& name, int x, int y, int w, int h);
    // Appends a copy under the next key; -1 when the layout is full.
    int Append(bool tab, const ChatTabInfo& entry);
    // Erases the entry of a key; the later entries move down one key, keeping their order.
    void Erase(bool tab, int key);
    int Count() const { return int(m_tabs.size() + m_subWnds.size()); }
    // Option numbers 1 .. 20 set kind flag (option - 1); other numbers and missing keys are ignored.
    void SetOption(bool tab, int key, int option, int value);
    // The entry of a key, or null.
    ChatTabInfo* Find(bool tab, int key);
    void Clear();

    std::map<int, ChatTabInfo> m_tabs;
    std::map<int, ChatTabInfo> m_subWnds;
};

// The hooks through which the layout scripts fill the client context's layout.
ChatLayoutHooks ClientChatLayoutHooks();
