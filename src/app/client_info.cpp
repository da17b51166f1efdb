// Least stand-in for the client-information reader.
#include "app/client_info.h"

int g_serviceType = 0;
int g_serverType = 0;
std::string g_regPath = "Software\\Solvane Soft\\Quarnell";
std::string g_setupRegPath = "Software\\Solvane Soft\\Quarnell Setup";
std::string g_companionProgram;
std::string g_companionNewCopy;
std::string g_viewHomePage;
const char* const kProductName = "Quarnell";

bool LoadClientInfo(const char*) { return true; }
