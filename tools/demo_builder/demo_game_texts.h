// The demo data's texts of play on the map that the built-in texts do not know.
#pragma once
#include <string>
#include <vector>

// The notices, menu entries and questions of play whose text is not known, by number.
void AddDemoGameTexts(std::vector<std::string>& texts);
