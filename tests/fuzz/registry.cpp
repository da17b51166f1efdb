// Fuzz target: the settings file, read as at the first use, queried, then saved with one change.
#include <cstdlib>
#include <filesystem>

#include "fuzz_support.h"
#include "platform/registry.h"

// One-time set-up points the configuration home at a local folder; after that each input replaces
// the settings file and is reloaded before the queries, because the process outlives a single
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    // Runs on the first input only, and its result is kept: if setenv fails, every later input
    // returns early too.
    static const bool home = [] {
        std::filesystem::create_directories("config/quarnell");
        return setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / "config").c_str(), 1) == 0;
    }();
    if (!home) return 0;
    using platform::registry::Root;
    fuzz::PutGameFile("config/quarnell/registry.txt", data, size);
    platform::registry::Reload();
    platform::registry::KeyExists(Root::LocalMachine, "Software\\Fuzz");
    platform::registry::QueryDword(Root::LocalMachine, "Software\\Fuzz", "WIDTH");
    platform::registry::QueryString(Root::CurrentUser, "Software\\Fuzz", "Name");
    platform::registry::SetDword(Root::LocalMachine, "Software\\Fuzz", "Seen", 1);
    return 0;
}
