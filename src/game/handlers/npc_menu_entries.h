// The entries of an NPC menu text: split at every ':', empty entries left out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitMenuEntries(std::string_view menu);
