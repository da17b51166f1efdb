// The demo data's texts of the server lists on the login road.
#pragma once
#include <string>
#include <vector>

// The list's caption and the user-count suffix of a character server, where the built-in texts
// have none, by number.
void AddDemoServerListTexts(std::vector<std::string>& texts);
