// The command words of the chat line with their talk types, the parser of a typed line, and the
// lists of the command-list window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A command word and its talk type. The word is a copy: message texts change when the message
// table is reloaded.
struct SlashCommandEntry {
    std::string word;
    uint32_t number;
};

// The argument record of a chat command (talk type): its first, second and third argument texts,
// empty where not given. Mode message 42 carries its address in a2.
struct TalkArgs {
    std::string text[3];
};

// A window of the command-list window and the letter of its Alt short-cut.
struct WindowShortcutEntry {
    const char* name;
    uint32_t keyCode;
};

class CSlashCommands {
public:
    void InitSlashCommands();
    // The talk type of a command word; 3 when the table does not hold it.
    int FindSlashCommand(const char* word) const;
    // Classifies a typed line: the talk type, up to three argument texts and the index of the
    // message text in the line (-1 for none).
    int ParseSlashCommand(const char* line, int& talkType, std::string (&args)[3]);

    std::vector<SlashCommandEntry> m_slashCommands;
    std::vector<SlashCommandEntry> m_commandList;
    std::vector<WindowShortcutEntry> m_windowShortcuts;
    std::vector<const char*> m_windowShortcutKeyTexts;
};
