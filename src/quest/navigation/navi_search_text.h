// How the navigation window's search text falls into words.
#pragma once
#include <string>
#include <vector>

// The maximal runs of bytes other than the blank (0x20); other white space stays inside words.
std::vector<std::string> SplitSearchWords(const std::string& text);
