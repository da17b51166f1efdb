// The chat log's current file, chosen when automatic saving starts, and its lines.
#pragma once
#include <string>

#include "core/static_object.h"

class CGameMode;

// Built and destroyed by the static-object list.
extern CStaticObject<std::string> g_chatLogPathObject;

// Empty until a log was chosen.
const std::string& GetChatLogPath();

void OpenChatLogFile(CGameMode& mode);
void WriteChatLog(CGameMode& mode, const char* line);
void CloseChatLog();
