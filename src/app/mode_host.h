// The mode host: runs the login and game modes one after the other until the program quits.
#pragma once
#include "core/static_object.h"

class CMode;

class CModeHost {
public:
    void Run(int modeNumber, const char* mapName);
    void Switch(int modeNumber, const char* mapName);
    void Quit();
    // A quit gathers the settings saves from the last mode's exit on; this makes them one save, after
    // the shutdown's own.
    void EndQuitSaves();
    // The current mode while it is the game mode (number 1), else null; the game floor gives it its
    // own type.
    CMode* GetGameMode();
    // The current mode while it is the login mode (number 0), else null.
    CMode* GetLoginMode();

    // Builds the mode of a number (0 login, 1 game); null for other numbers. The modes sit above the
    // shell, so the composition root sets it when it builds the host.
    using ModeFactory = CMode* (*)(int modeNumber);
    ModeFactory m_createMode = nullptr;

    int m_isRunning = 1;
    CMode* m_curMode = nullptr;
    char m_curMapName[40] = {};
    char m_nextMapName[40] = {};
    int m_curModeNumber = 0;
    int m_isModeRunning = 0;  // the current mode is past its start and runs its frames
    int m_nextModeNumber = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CModeHost> g_modeHostObject;
extern CModeHost& g_modeHost;
