// The chat log's current file, chosen when automatic saving starts.
#pragma once
#include <string>

#include "core/static_object.h"

// Built and destroyed by the static-object list.
extern CStaticObject<std::string> g_chatLogPathObject;

// Empty until a log was chosen.
const std::string& GetChatLogPath();
