// The crash handler: a report file next to the program and the error dialog with Copy and Exit.
#pragma once
#include <string>

namespace platform::crash {
struct CrashInfo;
struct LocalTime;
}  // namespace platform::crash

// The program's switch that shows the error dialog of a crashed run: `program <switch> <report>`.
constexpr const char* kCrashDialogSwitch = "--crash-report";

// False when a handler is installed already. The callback runs after the report is written,
// inside the signal handler, so it may use only async-signal-safe calls.
bool InstallCrashHandler(void (*callback)());
void RemoveCrashHandler();
// 1 when the report file was written, else 0; shows the error dialog when there is a report.
int CrashExceptionFilter(const platform::crash::CrashInfo& info);
// Appends the formatted text (at most 2047 characters) and "\r\n" to the report.
void AppendCrashReport(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* GetCrashReport();

// The error dialog; answers the id of the button that ended it (7, "Exit").
int ShowCrashDialog(const std::string& report);

// The program folder and base name (no folder, no extension) of a program path; false without a '/'.
bool SplitProgramPath(const std::string& path, std::string& folder, std::string& baseName);
// "<folder>/<base>.<YYYYMMDDhhmmss>.dmp", with "-<number>" before ".dmp" from the second name of a
// second on; false when it does not fit.
bool MakeCrashDumpName(char* out, size_t size, const char* folder, const char* baseName,
                       const platform::crash::LocalTime& time, int number = 1);
// Creates the report file under the first of those names not taken yet, so a crash never replaces an
// earlier report of the same second; out holds its name. -1 when none could be made.
int CreateCrashDumpFile(char* out, size_t size, const char* folder, const char* baseName,
                        const platform::crash::LocalTime& time);
