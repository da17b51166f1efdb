// The crash handler: dump names, the report, and real crashes of a probe program.
#include "app/crash_dump.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/crash.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above under -fsanitize=address, so this is settled at compile time
// and a plain build skips the sanitizer test when it runs.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// status is the raw word from waitpid and needs WIFSIGNALED and WTERMSIG to read it; it is not an
// exit code. dump stays empty when the run left no .dmp file.
struct ProbeRun {
    int status = 0;
    std::string dump, out, err;
};

// Runs a copy of the crash probe in folder; sanitizerSignals false takes the signals from the
// sanitizer, so the client's own handler meets them.
ProbeRun RunProbe(const testing_support::TempDir& folder, const char* how, bool sanitizerSignals) {
    const char* binary = std::getenv("QN_BINARY_DIR");
    const std::string probe = folder / "probe.bin";
    // copy_file throws when the target already exists, so each run needs a folder of its own.
    fs::copy_file(fs::path(binary) / "crash_probe", probe);
    const std::string out = folder / "out.txt", err = folder / "err.txt";
    const pid_t child = fork();
    if (child == 0) {
        // Only the child is redirected, and its descriptors 1 and 2 stay open across exec. _exit
        // ends it without running the exit handlers or flushing the stream buffers inherited from
        // the test process.
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(126);
        if (!sanitizerSignals) {
            const char* options = std::getenv("ASAN_OPTIONS");
            // The overrides go last because the sanitizer reads its options in order and a later
            // setting replaces an earlier one, so inherited options cannot undo them.
            const std::string mine =
                std::string(options ? options : "") + ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0";
            // This has to happen before exec, since the sanitizer runtime reads the variable at
            // start-up. Being in the child, it leaves the test process's environment alone.
            setenv("ASAN_OPTIONS", mine.c_str(), 1);
        }
        // execl returns only on failure. Exit code 127 is then no death by signal, so the crash
        // test stops at its WIFSIGNALED check.
        execl(probe.c_str(), probe.c_str(), how, nullptr);
        _exit(127);
    }
    ProbeRun run;
    // The files are read only after the child has ended, so the dump and both outputs are
    // complete.
    waitpid(child, &run.status, 0);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".dmp") run.dump = entry.path().string();
    run.out = testing_support::ReadFile(out);
    run.err = testing_support::ReadFile(err);
    return run;
}

}  // namespace

TEST(CrashDump, DumpNameFromProgramPathAndLocalTime) {
    // The third path has its only dot in the folder, so an extension may be cut only from the part
    // after the last slash.
    struct Case {
        std::string path, folder, base;
    } cases[] = {
        {"/game/Client.exe", "/game", "Client"},
        {"/game/quarnell", "/game", "quarnell"},
        {"/a.b/c", "/a.b", "c"},
    };
    for (const auto& c : cases) {
        std::string folder, base;
        ASSERT_TRUE(SplitProgramPath(c.path, folder, base)) << c.path;
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(base, c.base);
    }
    std::string folder, base;
    // A path with no folder part is refused.
    EXPECT_FALSE(SplitProgramPath("Client.exe", folder, base));

    char name[64];
    const platform::crash::LocalTime t{2020, 1, 2, 3, 4, 5};
    ASSERT_TRUE(MakeCrashDumpName(name, sizeof name, "/game", "Client", t));
    EXPECT_STREQ(name, "/game/Client.20200102030405.dmp");
    ASSERT_TRUE(MakeCrashDumpName(name, sizeof name, "/game", "Client", t, 3));
    EXPECT_STREQ(name, "/game/Client.20200102030405-3.dmp");
    // The full name has 31 characters and needs 32 bytes with its terminator. A 20-byte buffer
    // makes the call fail instead of giving a cut name.
    EXPECT_FALSE(MakeCrashDumpName(name, 20, "/game", "Client", t));
}

// Crashes within one second each keep their report; none replaces an earlier one.
TEST(CrashDump, DumpsOfTheSameSecondGetNamesOfTheirOwn) {
    testing_support::TempDir folder;
    const platform::crash::LocalTime t{2020, 1, 2, 3, 4, 5};
    std::vector<std::string> names;
    for (const char* report : {"first", "second", "third"}) {
        char name[256];
        // The same time is passed on each round, so only the files already in the folder can make
        // the names differ.
        const int file = CreateCrashDumpFile(name, sizeof name, folder.path().c_str(), "Client", t);
        ASSERT_GE(file, 0) << report;
        EXPECT_TRUE(platform::crash::WriteReport(file, report));
        platform::crash::CloseReportFile(file);
        names.push_back(name);
    }
    const std::string stem = folder / "Client.20200102030405";
    // The first dump has no suffix and the numbering goes on from 2.
    EXPECT_EQ(names, (std::vector<std::string>{stem + ".dmp", stem + "-2.dmp", stem + "-3.dmp"}));
    EXPECT_EQ(testing_support::ReadFile(names[0]), "first");
    EXPECT_EQ(testing_support::ReadFile(names[2]), "third");
}

TEST(CrashDump, SecondInstallFailsAndRemoveAllowsANewOne) {
    EXPECT_TRUE(InstallCrashHandler(nullptr));
    EXPECT_FALSE(InstallCrashHandler(nullptr));
    RemoveCrashHandler();
    EXPECT_TRUE(InstallCrashHandler(nullptr));
    AppendCrashReport("line %d", 1);
    AppendCrashReport("%s", "");
    // Each append ends its text with \r\n, so the empty string adds a bare line end.
    EXPECT_STREQ(GetCrashReport(), "line 1\r\n\r\n");
    RemoveCrashHandler();
    // Removing the handler also empties the collected report.
    EXPECT_STREQ(GetCrashReport(), "");
}

TEST(CrashDump, DialogShowsTheReportUnderItsCaption) {
    testing_support::BoxRecorder boxes;
    EXPECT_EQ(ShowCrashDialog("report text\r\n"), 7);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Solvane(tm) Error Handler");
    EXPECT_NE(boxes.boxes[0].text.find("Unexpected program error occured !!!"), std::string::npos);
    EXPECT_NE(boxes.boxes[0].text.find("report text\r\n"), std::string::npos);
}

TEST(CrashDump, SafeFormatterMatchesPrintfForTheFormsItKnows) {
    // Turns a plain argument list into the va_list that FormatSafe takes, and copies the result
    // into a string before the local buffer goes away.
    auto format = [](const char* f, ...) {
        char out[64];
        va_list args;
        va_start(args, f);
        platform::crash::FormatSafe(out, sizeof out, f, args);
        va_end(args);
        return std::string(out);
    };
    // For example, 7 under %04d is padded to 0007, 3 under %02d to 03, and 255 under %x gives ff
    // in lower case.
    EXPECT_EQ(format("%04d-%02d %d %u %x %s %c%%", 7, 3, -42, 42u, 255u, "s", 'c'), "0007-03 -42 42 ff s c%");
    EXPECT_EQ(format("%ld %zu", -5L, size_t{9}), "-5 9");
}

// The probe crashes in a copy of itself, so its report lands in a folder of the test's own.
TEST(CrashDump, CrashedProgramWritesACompleteReportAndShowsTheDialog) {
    // Checked before the loop because RunProbe builds a path from this variable.
    const char* binary = std::getenv("QN_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    struct Case {
        const char* how;
        int signal;
        const char* name;
    } cases[] = {{"segv", SIGSEGV, "SIGSEGV"},
                 {"bus", SIGBUS, "SIGBUS"},
                 {"ill", SIGILL, "SIGILL"},
                 {"fpe", SIGFPE, "SIGFPE"},
                 {"abort", SIGABRT, "SIGABRT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        testing_support::TempDir folder;
        const ProbeRun run = RunProbe(folder, c.how, false);
        // The handler must let the program die of the signal itself; a handler that ended with a
        // normal exit would fail here.
        ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
        EXPECT_EQ(WTERMSIG(run.status), c.signal);
        const std::string& dump = run.dump;
        ASSERT_FALSE(dump.empty());
        // stem() takes off .dmp and extension() then takes the last dot and the 14 digits after
        // it, which makes 15. A numbered name such as one ending in -2 would be longer.
        EXPECT_EQ(fs::path(dump).stem().extension().string().size(), 15u) << dump;  // ".YYYYMMDDhhmmss"
        const std::string report = testing_support::ReadFile(dump);
        // Each part is looked for anywhere in the report, so their order is not checked.
        const std::vector<std::string> parts = {
            "time: ",
            std::string("signal: ") + std::to_string(c.signal) + " (" + c.name + ")",
            std::string("address: 0x"),
            std::string("program: ") + folder.path() + "/probe",
            std::string("build date: "),
            std::string("backtrace:\n"),
            std::string("probe.bin("),
            std::string("report:\n")};
        for (const std::string& part : parts)
            EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
        // The 2 is the length of \r\n. For a report shorter than the name the subtraction wraps
        // round and substr throws, which fails the test as well.
        EXPECT_EQ(report.substr(report.size() - dump.size() - 2), dump + "\r\n");
        // Only the segv case has a known address, 0x10, printed with 16 digits.
        if (c.signal == SIGSEGV) {
            EXPECT_NE(report.find("address: 0x0000000000000010"), std::string::npos);
        }

        // The whole output is compared, so the callback must have run exactly once.
        EXPECT_EQ(run.out, "crash callback ran\n");
        const std::string& dialog = run.err;
        EXPECT_NE(dialog.find("[Solvane(tm) Error Handler] Unexpected program error occured !!!"),
                  std::string::npos)
            << dialog;
        // The log line of the box ends where its text does, with the dump's name.
        EXPECT_NE(dialog.find(dump + "\n"), std::string::npos) << dialog;
    }
}

// A wild pointer in a sanitizer build is the sanitizer's to report: no dump, no dialog.
TEST(CrashDump, SanitizerBuildLeavesAWildPointerToTheSanitizer) {
    if (!kAddressSanitizer) GTEST_SKIP() << "not a sanitizer build";
    testing_support::TempDir folder;
    const ProbeRun run = RunProbe(folder, "segv", true);
    // The sanitizer may end the program with an exit code or with another signal; only death by
    // SIGSEGV is ruled out.
    EXPECT_FALSE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGSEGV);
    EXPECT_TRUE(run.dump.empty()) << run.dump;
    EXPECT_NE(run.err.find("AddressSanitizer: SEGV"), std::string::npos) << run.err;
    // Empty output means that the crash callback did not run.
    EXPECT_EQ(run.out, "");
}
