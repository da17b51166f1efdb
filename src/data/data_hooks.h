// What the game data tables need of the floors above them: the client's script state, the windows
// they refresh or ask, the interface sound and the chat line. The shell registers the hooks at
// start-up; without them no script answers, no window is open and nothing is played or written.
#pragma once
#include <cstdint>

class CLuaHost;
struct PartyBookingRecord;

struct DataHooks {
    CLuaHost* (*scriptHost)() = nullptr;
    void (*refreshGuildWindows)() = nullptr;
    // The party-booking list window: whether it is open, its own filter, its alarm step.
    bool (*seekPartyListOpen)() = nullptr;
    bool (*seekPartyListAccepts)(const PartyBookingRecord& record) = nullptr;
    void (*seekPartyListAlarm)() = nullptr;
    // An interface sound by name, and a chat line (colour 0x00BBGGRR, kind).
    void (*playWave)(const char* name) = nullptr;
    void (*chatLine)(const char* text, uint32_t colour, int kind) = nullptr;
};
void SetDataHooks(const DataHooks& hooks);
const DataHooks& GetDataHooks();

// The client context's script state; null before it exists.
CLuaHost* SharedScriptHost();
// Message 60 to every open guild window.
void RefreshGuildWindows();
