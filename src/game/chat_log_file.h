// The chat log's current file, chosen when automatic saving starts.
#pragma once
#include <string>

// Empty until a log was chosen.
const std::string& GetChatLogPath();
