// Crash signals: handlers that run the client's crash report with async-signal-safe tools only,
// and a dialog shown by a fresh process of the program, since the crashed one cannot be trusted.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

namespace platform::crash {

struct CrashInfo {
    int signal = 0;
    const void* address = nullptr;  // the faulting address, where the signal has one
};

// Runs inside the signal handler; the process then ends by the signal's default action.
using Handler = void (*)(const CrashInfo& info);

// Catches segmentation faults, bus errors, illegal instructions, floating-point errors and aborts.
void InstallSignalHandlers(Handler handler);
// Puts back what was there before.
void RemoveSignalHandlers();

// The full path of the running program; empty when unknown.
std::string ProgramPath();

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// Safe inside a handler: the zone offset is the one measured when the handlers were installed.
LocalTime LocalTimeNow();
// "SIGSEGV" and so on; "signal" for others.
const char* SignalName(int signal);

// vsnprintf for handlers: %s %d %i %u %x %p %c %%, with '0' fill, a width and the l/z sizes.
// Always terminates the output; answers the length written.
size_t FormatSafe(char* out, size_t size, const char* format, va_list args);

// Report files for handlers: always a new file; -1 when it cannot be made, with errno EEXIST when
// the name is taken.
int CreateReportFile(const char* path);
bool WriteReport(int file, const char* text);
// The calling thread's stack, one frame a line with its symbol where known.
void WriteBacktrace(int file);
void CloseReportFile(int file);

// Starts the program again as `program switchText report` and waits until it ends.
void RunProgramAndWait(const char* switchText, const char* report);

}  // namespace platform::crash
