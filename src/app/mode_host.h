// The mode host: runs the login and game modes one after the other until the program quits.
#pragma once
#include <cstdint>

#include "core/static_object.h"

class CMode;
class CLoginMode;
class CGameMode;

class CModeHost {
public:
    void Run(int modeNumber, const char* mapName);
    void Switch(int modeNumber, const char* mapName);
    void Quit();
    CGameMode* GetGameMode();
    CLoginMode* GetLoginMode();

    // Builds the mode of a number (0 login, 1 game); null for other numbers.
    using ModeFactory = CMode* (*)(int modeNumber);
    static CMode* CreateModeByNumber(int modeNumber);
    ModeFactory m_createMode = &CModeHost::CreateModeByNumber;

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

// The running game mode's ground grid around (x, z); nothing outside the game mode. Defined with the
// mode factory, which knows the modes.
void DrawGameModeGroundGrid(float x, float z, int columns, int rows, uint32_t color);
