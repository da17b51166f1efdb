// Log files written under a name no file holds yet: the stem, or the stem with a counter.
#pragma once
#include <string>

// Writes text to "<stem>.txt", or when that name is taken to the first free of "<stem>001.txt",
// "<stem>002.txt", ... Each name is created exclusively, so a file that appears meanwhile under it
// is stepped over, never overwritten. The path written, or empty when no file could be made.
std::string WriteNumberedLogFile(const std::string& stem, const std::string& text);
