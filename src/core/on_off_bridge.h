// The scripts' road to the on/off command switches that the client context keeps above this floor:
// start-up registers the hooks. Without them no word is a command.
#pragma once

struct OnOffHooks {
    // Stores the value in the command's switch and lists it; nothing for a word without one.
    void (*set)(const char* word, int value) = nullptr;
    // The switch's first byte; false for a word that is no command or has no switch.
    bool (*get)(const char* word, int& value) = nullptr;
};
void SetOnOffHooks(const OnOffHooks& hooks);

void SetCmdOnOff(const char* word, int value);
// -1 for a word without a switch.
int GetCmdOnOffValue(const char* word);
