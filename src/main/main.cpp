// Process entry: joins the arguments into the one command line the client reads.
#include <cstring>
#include <string>

#include "main/startup.h"
#include "platform/allocator.h"
#include "platform/display.h"

int main(int argc, char** argv) {
    platform::TuneAllocator();
    std::string commandLine, keyScriptFile;
    bool first = true;
    for (int i = 1; i < argc; ++i) {
        // Start-up timing: quit once the first frame is on screen, and say when that was.
        if (std::strcmp(argv[i], "--quit-after-first-frame") == 0) {
            platform::QuitAfterFirstFrame();
            continue;
        }
        // Whole-client tests: keys typed from a script (see app/key_script.h).
        if (std::strcmp(argv[i], "--key-script") == 0 && i + 1 < argc) {
            keyScriptFile = argv[++i];
            continue;
        }
        if (!first) commandLine += ' ';
        first = false;
        commandLine += argv[i];
    }
    return WinMain(commandLine, keyScriptFile);
}
