// The client context: options, the player's state and the tables loaded at start.
#pragma once
#include <cstdint>
#include <string>

#include "core/static_object.h"

// Option values read by the shell.
struct ClientOptions {
    int isMouseExclusive = 1;
    int bgmVolume = 100;
    int isFullScreenMode = 0;
    int width = 640;  // the screen size: its one owner, read through g_clientWidth and g_clientHeight
    int height = 480;
    int bitPerPixel = 16;
};

// Least stand-in until the client context is built: options keep their defaults.
class CClientContext {
public:
    void Reset();
    void Create();
    int GetOptionInt(const char* name, int defaultValue);
    void SaveOptions() {}
    void LoadMapInfoTable() {}
    static void UnderscoreToSpace(const std::string& text, std::string& out);
    // Least stand-in until the name table is loaded: every entry is empty.
    const char* GetTextTableEntry(int) const { return ""; }

    // Least stand-in until the game mode's world is built: the flag it would read is kept here.
    int GetWorldFlagB() const { return m_worldFlagB; }

    ClientOptions m_options;
    uint32_t m_accountId = 0;  // 0 until the login is accepted
    std::string m_serverName;  // the server chosen at login
    int m_isEffectOn = 1;      // the "/effect" switch
    int m_worldFlagB = 0;      // 1 on battleground maps
};

// Built and destroyed by the static-object list.
extern CStaticObject<CClientContext> g_clientContextObject;
extern CClientContext& g_clientContext;
