// The crash handler: what a crash writes and shows. Everything that runs at crash time keeps to
// fixed buffers and async-signal-safe calls; the dialog runs in a fresh process of the program.
#include "app/crash_dump.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "core/msg_string_table.h"
#include "platform/codepage.h"
#include "platform/crash.h"
#include "platform/dialog.h"

namespace {

namespace crash = platform::crash;

// Counts the terminator, so at most 259 characters of the folder and of the base name are kept.
constexpr size_t kPathSize = 260;
// Crashes within one second that keep a report each; past that many the report is lost.
constexpr int kDumpNamesPerSecond = 99;
constexpr int kCopyButton = 2, kExitButton = 7;
constexpr const char* kDialogCaption = "Solvane(tm) Error Handler";
constexpr const char* kDialogIntro =
    "Unexpected program error occured !!!\r\nQuarnell will be shutdown because of unexpected program error. "
    "Please report these errors to Solvane or Game Master.";

// Filled at install time, because finding and splitting the program path uses std::string, which
// may allocate and so has no place in a signal handler.
struct HandlerState {
    bool installed = false;
    void (*callback)() = nullptr;
    char folder[kPathSize] = {};
    char baseName[kPathSize] = {};
    // Ends with a terminator at reportLength, which leaves room for 8191 characters of text.
    char report[8192] = {};
    size_t reportLength = 0;
};
HandlerState g_state;

// out must hold kPathSize bytes; longer text is cut to fit.
void CopyLimited(char* out, const std::string& text) {
    const size_t n = std::min(text.size(), kPathSize - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Declared apart from the definition because GCC does not accept the attribute on a definition.
size_t FormatInto(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
size_t FormatInto(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const size_t length = crash::FormatSafe(out, size, format, args);
    va_end(args);
    return length;
}

// The report file: what happened, where, and the program that it happened to.
bool WriteDump(int file, const crash::CrashInfo& info, const crash::LocalTime& t) {
    char head[2048];
    FormatInto(head, sizeof head,
               "time: %04d-%02d-%02d %02d:%02d:%02d\nsignal: %d (%s)\naddress: %p\nprogram: %s/%s\n"
               "build date: %s\nbuild time: %s\nbacktrace:\n",
               t.year, t.month, t.day, t.hour, t.minute, t.second, info.signal,
               crash::SignalName(info.signal), info.address, g_state.folder, g_state.baseName, __DATE__,
               __TIME__);
    // A failed header write ends the dump; the backtrace's own outcome does not affect the result.
    if (!crash::WriteReport(file, head)) return false;
    crash::WriteBacktrace(file);
    return crash::WriteReport(file, "report:\n") && crash::WriteReport(file, g_state.report);
}

}  // namespace

// "/opt/game/client.bin" gives "/opt/game" and "client". The dot is looked for after the folder is
// cut off, so one in a folder name does not count, and only the last extension goes.
bool SplitProgramPath(const std::string& path, std::string& folder, std::string& baseName) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    folder = path.substr(0, slash);
    baseName = path.substr(slash + 1);
    const size_t dot = baseName.rfind('.');
    if (dot != std::string::npos) baseName.resize(dot);
    return true;
}

// Number 2 at 07:08:09 on 5 March 2024 gives "/opt/game/client.20240305070809-2.dmp".
bool MakeCrashDumpName(char* out, size_t size, const char* folder, const char* baseName,
                       const crash::LocalTime& t, int number) {
    const size_t length =
        number <= 1 ? FormatInto(out, size, "%s/%s.%04d%02d%02d%02d%02d%02d.dmp", folder, baseName, t.year,
                                 t.month, t.day, t.hour, t.minute, t.second)
                    : FormatInto(out, size, "%s/%s.%04d%02d%02d%02d%02d%02d-%d.dmp", folder, baseName, t.year,
                                 t.month, t.day, t.hour, t.minute, t.second, number);
    // A name that leaves only the terminator's byte counts as too long: with size 32, 30
    // characters pass and 31 do not.
    return length + 1 < size;
}

int CreateCrashDumpFile(char* out, size_t size, const char* folder, const char* baseName,
                        const crash::LocalTime& time) {
    for (int number = 1; number <= kDumpNamesPerSecond; ++number) {
        if (!MakeCrashDumpName(out, size, folder, baseName, time, number)) return -1;
        const int file = crash::CreateReportFile(out);
        // Only a name already taken moves on to the next number; any other error would likely
        // repeat, so it ends the search. errno has to be read before another call can change it.
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

bool InstallCrashHandler(void (*callback)()) {
    if (g_state.installed) return false;
    g_state.installed = true;
    g_state.callback = callback;
    std::string folder, baseName;
    // The names and callback are stored before the signal handlers go in, since a crash may come
    // right after.
    if (SplitProgramPath(crash::ProgramPath(), folder, baseName)) {
        CopyLimited(g_state.folder, folder);
        CopyLimited(g_state.baseName, baseName);
        crash::InstallSignalHandlers([](const crash::CrashInfo& info) { CrashExceptionFilter(info); });
    }
    return true;
}

// Unlike a bare flag, the signal handlers go too, so a later crash never reads a removed handler.
void RemoveCrashHandler() {
    if (!g_state.installed) return;
    crash::RemoveSignalHandlers();
    // Drops the callback and the collected report too, and lets InstallCrashHandler succeed again.
    g_state = HandlerState{};
}

void AppendCrashReport(const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    crash::FormatSafe(line, sizeof line, format, args);
    va_end(args);
    HandlerState& s = g_state;
    // The cast gives both list elements one type. The + 1 keeps a byte for the terminator, so a
    // full report silently drops the rest, line ending included.
    for (const char* p : {static_cast<const char*>(line), "\r\n"})
        for (; *p && s.reportLength + 1 < sizeof s.report; ++p) s.report[s.reportLength++] = *p;
    s.report[s.reportLength] = '\0';
}

// Points into the shared buffer, so later appends show through it and RemoveCrashHandler empties
// it.
const char* GetCrashReport() { return g_state.report; }

// Without a file the build lines are left out, but the callback still runs and text appended
// earlier still reaches the dialog.
int CrashExceptionFilter(const crash::CrashInfo& info) {
    const crash::LocalTime time = crash::LocalTimeNow();
    char dumpName[2 * kPathSize + 32];
    int result = 0;
    const int file = CreateCrashDumpFile(dumpName, sizeof dumpName, g_state.folder, g_state.baseName, time);
    if (file >= 0) {
        // The raw entry: charset tags would need allocation, and a plain report has no use for them.
        AppendCrashReport("%s", GetMsgTableEntry(1942));
        AppendCrashReport("%s", "");
        AppendCrashReport("build date: %s", __DATE__);
        AppendCrashReport("build time: %s", __TIME__);
        AppendCrashReport("%s", dumpName);
        // Comes after the appends because WriteDump copies the report as it stands; what the
        // callback appends reaches only the dialog.
        result = WriteDump(file, info, time) ? 1 : 0;
        crash::CloseReportFile(file);
    }
    if (g_state.callback) g_state.callback();
    if (g_state.reportLength > 0) crash::RunProgramAndWait(kCrashDialogSwitch, g_state.report);
    return result;
}

// Copy puts only the report on the clipboard, converted to UTF-8, without the introduction. Every
// answer but Copy ends the loop and counts as Exit.
int ShowCrashDialog(const std::string& report) {
    platform::MessageBoxRequest box;
    box.caption = kDialogCaption;
    box.text = std::string(kDialogIntro) + "\r\n\r\n" + report;
    box.icon = platform::BoxIcon::Error;
    const std::vector<platform::BoxButton> buttons = {{kCopyButton, "Copy"}, {kExitButton, "Exit"}};
    // Copy leaves the dialog up with Exit as its default, as the player expects to go on from there.
    while (platform::ShowButtonBox(box, buttons, kExitButton) == kCopyButton)
        platform::SetClipboardText(platform::CodePageToUtf8(report, platform::ActiveCodePage()));
    return kExitButton;
}
