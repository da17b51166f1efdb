// The main window, its window procedure and the message pump.
#pragma once
#include <string>

#include "context/client_context.h"
#include "core/static_object.h"
#include "platform/window.h"

struct MainWindowState {
    platform::WindowHandle mainWindow = nullptr;
    std::string programFolder;  // the working folder at window creation
    int isAppActive = 0;
    int needDisplayRestore = 0;  // set on reactivation; the modes restore surfaces and redraw
    int quitRequested = 0;       // set by WM_CLOSE
};

// Built and destroyed by the static-object list.
extern CStaticObject<MainWindowState> g_mainWindowStateObject;
extern MainWindowState& g_mainWindowState;

bool CreateMainWindow();
platform::LResult MainWndProc(platform::WindowHandle window, uint32_t message, platform::WParam wParam,
                              platform::LParam lParam);
int ProcessMessages();
void SetAppActive(int active);
void DestroyMainWindow();
// A saved window position off the screen goes back to the centred default, a negative one to 0.
int ClampWindowPosition(int saved, int screen, int client);

// Opens a page or document with the desktop's handler (the shell's "open" verb).
void OpenWithShell(const std::string& target);
// The address opened on WM_CLOSE and at quit on service type 11.
extern const char* const kService11HomePage;
