// Crash signals on POSIX: alternate stack, async-signal-safe report writing, relaunch for the dialog.
#include "platform/crash.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace platform::crash {
namespace {

// Catches fatal signals, hands them to one registered handler and then lets the signal end the
// process. InstallSignalHandlers does ahead of time what a handler could not do safely, and leaves
// the results in the globals below. The rest are tools for the handler: they format into the
// caller's buffer, write through raw descriptors and take no heap memory. ProgramPath is the
// exception, since it returns a std::string; it must run before a crash, because RunProgramAndWait
// starts the path it stored.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

Handler g_handler = nullptr;
struct sigaction g_previous[kSignalCount];
long g_zoneOffset = 0;
char g_programPath[4096];
// A stack overflow leaves no room on the thread's own stack.
alignas(16) char g_altStack[64 * 1024];
// Which of kSignals our handler took (the others keep whoever held them).
bool g_taken[kSignalCount];

// A sanitizer build leaves a signal to the sanitizer when it already holds it: its report names
// the bad access, where our dump would only show where the program stood.
bool LeftToSanitizer(const struct sigaction& current) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // SA_SIGINFO tells which of the two handler fields holds the value, so only that one is read.
    return (current.sa_flags & SA_SIGINFO) ? current.sa_sigaction != nullptr
                                           : current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
#else
    (void)current;
    return false;
#endif
}

void OnSignal(int signal, siginfo_t* info, void*) {
    CrashInfo crash;
    crash.signal = signal;
    // Only a fault found by the processor has an address; a raised signal has none.
    if (info && info->si_code > 0 && signal != SIGABRT) crash.address = info->si_addr;
    if (g_handler) g_handler(crash);
    // The default action ends the process once this handler returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // The signal is blocked while its own handler runs, so this one stays pending and strikes on
    // return. A signal sent by raise or kill would not come again by itself.
    raise(signal);
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Counts from 0000-03-01 instead, which puts the leap day at the end of a year. Day 0 becomes
    // 719468: era 4, day 135080 of it, year 369, day 306 from March, mp 10, hence January 1, 1970.
    days += 719468;
    // Division truncates toward zero, so negative days are shifted first to round down to the
    // earlier 400-year era.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yearOfEra + era * 400 + (month <= 2));
}

// A bounded cursor: characters past end are dropped, so long output is cut short, never overrun.
struct Out {
    char* at;
    char* end;
    void Put(char c) {
        if (at < end) *at++ = c;
    }
};

void PutNumber(Out& out, uint64_t value, unsigned base, bool negative, int width, char fill) {
    // Digits are gathered lowest first and put out in reverse. The longest case, 20 decimal digits
    // of a 64-bit value and a sign, fits.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value);
    if (negative) digits[count++] = '-';
    for (int pad = width - count; pad > 0; --pad) out.Put(fill);
    while (count) out.Put(digits[--count]);
}

}  // namespace

void InstallSignalHandlers(Handler handler) {
    g_handler = handler;
    // Settled here, where it is safe: the zone, and the unwinder's library that backtrace loads.
    tzset();
    const time_t now = time(nullptr);
    struct tm local {};
    if (localtime_r(&now, &local)) g_zoneOffset = local.tm_gmtoff;
    void* frames[1];
    backtrace(frames, 1);
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    // The alternate stack is set for the calling thread alone; SA_ONSTACK below makes the handler
    // use it.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        // Reads the current holder without changing it, both to decide whether to take the signal
        // and to have something to put back.
        sigaction(kSignals[i], nullptr, &g_previous[i]);
        g_taken[i] = !LeftToSanitizer(g_previous[i]);
        if (g_taken[i]) sigaction(kSignals[i], &action, nullptr);
    }
}

void RemoveSignalHandlers() {
    for (int i = 0; i < kSignalCount; ++i)
        if (g_taken[i]) sigaction(kSignals[i], &g_previous[i], nullptr);
    g_handler = nullptr;
}

std::string ProgramPath() {
    // readlink adds no terminator, so one byte is kept for it; a failure leaves the path empty.
    const ssize_t length = readlink("/proc/self/exe", g_programPath, sizeof g_programPath - 1);
    g_programPath[length > 0 ? length : 0] = '\0';
    return g_programPath;
}

LocalTime LocalTimeNow() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t seconds = int64_t(now.tv_sec) + g_zoneOffset;
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Before 1970 the remainder is negative: -3600 s gives day 0 and rest -3600, which becomes day
    // -1 and 82800, that is 23:00 the day before.
    if (rest < 0) rest += 86400, --days;
    LocalTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    t.second = int(rest % 60);
    return t;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
        case SIGFPE: return "SIGFPE";
        case SIGABRT: return "SIGABRT";
        default: return "signal";
    }
}

size_t FormatSafe(char* out, size_t size, const char* format, va_list args) {
    if (size == 0) return 0;
    // The last byte is held back for the terminator.
    Out o{out, out + size - 1};
    for (const char* f = format; *f; ++f) {
        if (*f != '%') {
            o.Put(*f);
            continue;
        }
        ++f;
        // The zero is only looked at here and then read again as a width digit, which adds
        // nothing: %02d gives fill '0' and width 2.
        const char fill = *f == '0' ? '0' : ' ';
        int width = 0;
        while (*f >= '0' && *f <= '9') width = width * 10 + (*f++ - '0');
        bool wide = false;
        while (*f == 'l' || *f == 'z') wide = true, ++f;
        switch (*f) {
            case 'd':
            case 'i': {
                const int64_t v = wide ? va_arg(args, long) : va_arg(args, int);
                // Negated as unsigned, because the lowest 64-bit value has no positive counterpart
                // in int64_t.
                PutNumber(o, v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v), 10, v < 0, width, fill);
                break;
            }
            case 'u':
            case 'x': {
                const uint64_t v = wide ? va_arg(args, unsigned long) : va_arg(args, unsigned);
                PutNumber(o, v, *f == 'x' ? 16 : 10, false, width, fill);
                break;
            }
            case 'p':
                o.Put('0'), o.Put('x');
                PutNumber(o, uintptr_t(va_arg(args, void*)), 16, false, 16, '0');
                break;
            case 's': {
                const char* s = va_arg(args, const char*);
                for (s = s ? s : "(null)"; *s; ++s) o.Put(*s);
                break;
            }
            case 'c': o.Put(char(va_arg(args, int))); break;
            case '%': o.Put('%'); break;
            // The format ended after a '%': step back so that the loop's own step lands on the
            // terminator instead of past it.
            case '\0': --f; break;
            default: break;
        }
    }
    *o.at = '\0';
    return size_t(o.at - out);
}

// O_CLOEXEC keeps the open report out of the program that RunProgramAndWait starts.
int CreateReportFile(const char* path) { return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); }

bool WriteReport(int file, const char* text) {
    size_t left = strlen(text);
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t done = write(file, text, left);
        if (done <= 0) return false;
        text += done;
        left -= size_t(done);
    }
    return true;
}

void WriteBacktrace(int file) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, count, file);
}

void CloseReportFile(int file) { close(file); }

void RunProgramAndWait(const char* switchText, const char* report) {
    if (g_programPath[0] == '\0') return;
    const pid_t child = fork();
    if (child == 0) {
        char* const argv[] = {g_programPath, const_cast<char*>(switchText), const_cast<char*>(report),
                              nullptr};
        execv(g_programPath, argv);
        // Reached only when execv fails. _exit skips the exit handlers and stdio flushing that the
        // child copied from the crashed parent.
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace platform::crash
