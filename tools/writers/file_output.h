// Writing whole files for the tools.
#pragma once
#include <string>

// Creates missing folders; false when the file could not be written.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
