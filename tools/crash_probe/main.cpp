// Crashes on purpose, with the client's crash handler installed, in the way its argument names
// (segv, bus, ill, fpe, abort); given the dialog switch it shows the crash dialog instead.
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "app/crash_dump.h"
#include "core/msg_string_table.h"
#include "main/static_initialisers.h"

namespace {

void OnCrash() {
    static const char text[] = "crash callback ran\n";
    [[maybe_unused]] const ssize_t written = write(1, text, sizeof text - 1);
}

}  // namespace

int main(int argc, char** argv) {
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Tool);
    if (argc >= 3 && std::strcmp(argv[1], kCrashDialogSwitch) == 0)
        return ShowCrashDialog(argv[2]) == 7 ? 0 : 1;
    LoadMsgStringTable();
    if (!InstallCrashHandler(OnCrash)) return 2;
    const std::string how = argc > 1 ? argv[1] : "segv";
    if (how == "segv") {
        // Not null, which the sanitizer would report first; nothing is mapped there either.
        volatile uintptr_t nowhere = 16;
        *reinterpret_cast<volatile int*>(nowhere) = 1;
    }
    if (how == "abort") std::abort();
    if (how == "bus") std::raise(SIGBUS);
    if (how == "ill") std::raise(SIGILL);
    if (how == "fpe") std::raise(SIGFPE);
    return 3;
}
