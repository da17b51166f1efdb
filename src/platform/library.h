// Shared libraries loaded from a path, and their exports looked up by name.
#pragma once
#include <string>

namespace platform {

using LibraryHandle = void*;

// The library at path; a bare file name is taken in the current folder, never searched for along
// the system's library paths. Null when it cannot be loaded.
LibraryHandle LoadLibraryFile(const std::string& path);
// The export's address, or null when the library (or the handle) has none of that name.
void* FindExport(LibraryHandle library, const char* name);
void FreeLibraryFile(LibraryHandle library);

}  // namespace platform
