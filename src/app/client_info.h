// The client information: service and server type, registry key and companion programs.
#pragma once
#include <string>

// Least stand-in until the client-information reader is built: the Korean service, primary server.
extern int g_serviceType;
extern int g_serverType;
extern std::string g_regPath;             // the program's registry key under HKEY_LOCAL_MACHINE
extern std::string g_setupRegPath;        // the setup tool's registry key
extern std::string g_companionProgram;    // the companion program's file name
extern std::string g_companionNewCopy;    // the name of its new copy
extern std::string g_viewHomePage;        // the page opened when the main window goes; empty for none
extern const char* const kProductName;

bool LoadClientInfo(const char* fileName);
