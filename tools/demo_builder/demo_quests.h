// The demo's quest scripts (the catalogue lists, the quest descriptions and the query functions), the
// quest window's pictures and its texts.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoQuestFiles();
// The quest window's tab captions and the tracker menu's first entry.
void AddDemoQuestTexts(std::vector<std::string>& texts);
