// The main chat window's and the chat kind filter's pictures and the default chat layout scripts of
// the demo data.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoChatFiles();
