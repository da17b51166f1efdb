// Texts made safe to use as file names.
#pragma once
#include <string>

// Replaces, in place, each character that a file name cannot hold (\ / : * ? " < > |) by '_'.
// The walk goes by characters of the service's code page, so a trail byte is never replaced.
void CheckFileName(std::string& text);
