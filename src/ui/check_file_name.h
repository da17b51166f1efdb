// Texts made safe to use as file names.
#pragma once
#include <string>

// Replaces, in place, each character that a file name cannot hold (\ / : * ? " < > |) by '_'.
void CheckFileName(std::string& text);
