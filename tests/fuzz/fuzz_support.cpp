// The fuzz targets' game folder, silent message boxes and a silent log.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "main/static_initialisers.h"
#include "platform/dialog.h"
#include "platform/log.h"
#include "platform/process.h"

namespace fuzz {
namespace {

std::string& FolderPath() {
    static std::string path;
    return path;
}

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(FolderPath(), ec);
}

}  // namespace

void PrepareGameFolder() {
    if (!FolderPath().empty()) return;
    // In memory where the machine offers it: every input is written there.
    char pattern[] = "/dev/shm/quarnell-fuzz-XXXXXX";
    char fallback[] = "/tmp/quarnell-fuzz-XXXXXX";
    const char* folder = mkdtemp(pattern) ? pattern : mkdtemp(fallback);
    if (!folder || chdir(folder) != 0) {
        std::perror("fuzz: game folder");
        std::abort();
    }
    FolderPath() = folder;
    std::filesystem::create_directories("data");
    std::atexit(RemoveFolder);
    // Millions of inputs each failing with a box or a log line would drown the fuzzer's own output.
    platform::SetMessageBoxHook([](const platform::MessageBoxRequest&) { return platform::BoxAnswer::Ok; });
    for (platform::log::Category category : platform::log::kCategories)
        platform::log::SetLevel(category, platform::log::Level::Off);
    // The program-wide objects exist around every reader, as around the client's start-up.
    BuildStaticObjects();
    std::atexit(DestroyStaticObjects);
    // Links in the inputs open nowhere: a page opened would start the desktop's browser per input.
    platform::process::SetOpenDocumentHook([](std::string_view) { return true; });
}

void PutGameFile(std::string_view path, const uint8_t* data, size_t size) {
    std::ofstream out(std::string(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
