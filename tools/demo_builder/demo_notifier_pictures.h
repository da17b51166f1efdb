// The demo data's notifier buttons and the chat-macro window's view button.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoNotifierPictureFiles();
