// The server lists' caption and user-count texts of the demo message table.
#include "demo_server_list_texts.h"

#include <utility>

void AddDemoServerListTexts(std::vector<std::string>& texts) {
    const std::pair<size_t, const char*> kServerListTexts[] = {
        {483, " (%d players)"},  // a character server open as usual
        {2082, "Select a server"},
    };
    for (const auto& [number, text] : kServerListTexts)
        if (number < texts.size()) texts[number] = text;
}
