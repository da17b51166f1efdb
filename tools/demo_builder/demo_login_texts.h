// The demo data's texts of the login road and the first map.
#pragma once
#include <string>
#include <vector>

// The texts the login road and the first map show where the built-in texts have none, by number.
void AddDemoLoginTexts(std::vector<std::string>& texts);
