// Shared libraries over dlopen.
#include "platform/library.h"

#include <dlfcn.h>

namespace platform {

// Loads libraries through dlopen, which searches the system's paths for a name without a slash;
// "./" prevents that, and RTLD_NOW makes unresolved symbols fail the load.
LibraryHandle LoadLibraryFile(const std::string& path) {
    const std::string withFolder = path.find('/') == std::string::npos ? "./" + path : path;
    return dlopen(withFolder.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* FindExport(LibraryHandle library, const char* name) { return library ? dlsym(library, name) : nullptr; }

void FreeLibraryFile(LibraryHandle library) {
    if (library) dlclose(library);
}

}  // namespace platform
