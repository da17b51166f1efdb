// Processes on posix_spawn; documents through SDL's URL opener.
#include "platform/process.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/fs.h"

// A command line is split into arguments and spawned with this process's environment, and the pid
// that comes back is what Wait needs to collect the exit code.
extern char** environ;

namespace platform::process {

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, any = false;
    for (char c : commandLine) {
        if (c == '"') {
            // The quote itself is dropped but begins an argument, so "" gives an empty one and a"b
            // c"d gives ab cd.
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) args.push_back(current);
    return args;
}

Handle Start(std::string_view commandLine) {
    std::vector<std::string> args = SplitCommandLine(commandLine);
    if (args.empty()) return kNoProcess;
    args[0] = fs::Resolve(args[0]);
    std::vector<char*> argv;
    // These pointers lead into args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return kNoProcess;
    return pid;
}

int Wait(Handle process) {
    // waitpid would take 0 to mean any child in the caller's process group.
    if (process == kNoProcess) return -1;
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A program ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

OpenDocumentHook g_openDocumentHook;

}  // namespace

void SetOpenDocumentHook(OpenDocumentHook hook) { g_openDocumentHook = std::move(hook); }

bool OpenDocument(std::string_view urlOrPath) {
    if (g_openDocumentHook) return g_openDocumentHook(urlOrPath);
    // SDL needs a closing zero, which a string_view need not have.
    const std::string target(urlOrPath);
    return SDL_OpenURL(target.c_str()) == 0;
}

}  // namespace platform::process
