// Writes message-text files ("msgStringTable.txt"): text n is the n-th '#'-ended field.
#pragma once
#include <string>
#include <vector>

// One text per line; line breaks and '#' inside a text, which the format cannot hold, become blanks.
std::string WriteMsgTable(const std::vector<std::string>& texts);
