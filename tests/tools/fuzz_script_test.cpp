// The fuzz run script over planted targets: a crash fails the run and prints a replay command
// with the run's limits; a target that never ran is named as such.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/test_env.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// Stand-ins for libFuzzer programs: each reports what a real one would, then leaves an artifact
// where the run asked for one, or not.
constexpr char kFakeFuzzer[] = R"sh(#!/usr/bin/env bash
for a in "$@"; do case $a in -artifact_prefix=*) prefix=${a#-artifact_prefix=};; esac; done
name=$(basename "$0")
case $name in
  fuzz_clean) echo "#2 INITED cov: 5"; echo "#900 DONE cov: 7"; echo "Done 900 runs in 1 second(s)";;
  fuzz_planted) echo "#2 INITED cov: 5"; echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow";
                echo x > "${prefix}crash-0123"; exit 1;;
  fuzz_hangs) echo "#2 INITED cov: 5"; echo x > "${prefix}timeout-4567"; exit 70;;
  fuzz_broken) echo "ERROR: something refused before the run"; exit 1;;
  fuzz_grows) for a in "$@"; do [ "${a#-}" = "$a" ] && { echo new > "$a/grown-input"; break; }; done
              echo "#2 INITED cov: 5"; echo "#9 DONE cov: 6"; echo "Done 9 runs in 1 second(s)";;
esac
)sh";

// The outcome of one run of the script: its exit code, or -1 if it did not exit by itself, and its
// standard output and error together.
struct ScriptRun {
    int status = -1;
    std::string out;
};

// Runs the script on the programs in build instead of building real ones, with one second asked
// for per target. The single quotes keep a list such as "clean planted" one value. Output goes to
// out.txt in the same directory and is overwritten by the next run.
ScriptRun RunScript(const TempDir& build, const std::string& targets) {
    const char* source = std::getenv("QN_SOURCE_DIR");
    const std::string out = build / "out.txt";
    const std::string command = "FUZZ_SKIP_BUILD=1 FUZZ_BUILD_DIR=" + build.path() + " FUZZ_TARGETS='" +
                                targets + "' FUZZ_SECONDS=1 bash " + std::string(source ? source : ".") +
                                "/scripts/fuzz.sh >" + out + " 2>&1";
    ScriptRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code; an end by signal has no code and
    // becomes -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    return run;
}

}  // namespace

TEST(FuzzScript, NewArtifactsAndTargetsThatDidNotRunFailTheRun) {
    TempDir build;
    for (const char* name : {"clean", "planted", "hangs", "broken", "grows"}) {
        const std::string program = build / (std::string("fuzz_") + name);
        WriteFile(program, kFakeFuzzer);
        // The script starts these files as programs, so they need the execute bit.
        ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    }
    // The replay command must appear as one piece: program, limits, artifact. With other limits a
    // timeout or memory finding might not show again.
    const std::string limits = " -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=3 ";
    // Each expected text is searched for literally, so the bar in the first case is a character of
    // the output. Planted and broken both exit with 1; what sets them apart is that broken prints
    // no INITED line and leaves no artifact.
    struct Case {
        const char* targets;
        int status;
        std::string expected;
    } cases[] = {
        {"clean", 0, "clean: #900 DONE cov: 7|Done 900 runs in 1 second(s)\n"},
        {"clean planted", 1, "planted CRASH: "},
        {"planted", 1, build / "fuzz_planted" + limits + build / "crashes/planted/crash-0123\n"},
        {"hangs", 1, build / "fuzz_hangs" + limits + build / "crashes/hangs/timeout-4567\n"},
        {"broken", 1, "broken: DID NOT RUN: see " + build / "logs/broken.log\n"},
        {"absent", 1, "absent: DID NOT RUN: no program " + build / "fuzz_absent\n"},
    };
    // The cases share one build directory, so the third must report crash-0123 again, whatever the
    // second left there.
    for (const Case& c : cases) {
        const ScriptRun run = RunScript(build, c.targets);
        EXPECT_EQ(run.status, c.status) << c.targets << "\n" << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.targets << "\n" << run.out;
    }
}

// Whatever happened, the run ends with one line that counts the targets, the executions and the
// findings by kind.
TEST(FuzzScript, TheRunEndsWithOneLineOfCounts) {
    TempDir build;
    // No fuzz_absent is written: its absence is part of the second case.
    for (const char* name : {"clean", "planted", "hangs", "broken"}) {
        const std::string program = build / (std::string("fuzz_") + name);
        WriteFile(program, kFakeFuzzer);
        ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    }
    // In the second case clean passes; planted and hangs have one finding each, the timeout
    // counting as a slow unit; broken and absent did not run. That gives 2 + 2 = 4 failed. Clean
    // alone prints a "Done" line, so the executions stay at 900.
    const struct {
        const char* targets;
        const char* last;
    } cases[] = {
        {"clean",
         "fuzz: 1 targets, 1 passed, 0 failed (0 did not run); 900 executions; 0 findings: 0 crashes, "
         "0 slow units, 0 out-of-memory\n"},
        {"clean planted hangs broken absent",
         "fuzz: 5 targets, 1 passed, 4 failed (2 did not run); 900 executions; 2 findings: 1 crashes, 1 slow "
         "units, 0 out-of-memory\n"},
    };
    for (const auto& c : cases) {
        const ScriptRun run = RunScript(build, c.targets);
        // Compares the end of the output, so a line printed after the counts would fail the test.
        EXPECT_TRUE(run.out.ends_with(c.last)) << c.targets << "\n" << run.out;
    }
}

TEST(FuzzScript, GrownInputsGoToTheRunsCorpusNotToTheSeeds) {
    TempDir build;
    const std::string program = build / "fuzz_grows";
    WriteFile(program, kFakeFuzzer);
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    // mkdir makes one level at a time, so the parent comes first. The seeds must exist here, or
    // the run would have no second directory to write to by mistake.
    ASSERT_EQ(mkdir((build / "fuzz_seeds").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((build / "fuzz_seeds/grows").c_str(), 0755), 0);
    const ScriptRun run = RunScript(build, "grows");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadFile(build / "corpus/grows/grown-input"), "new\n");
    EXPECT_EQ(ReadFile(build / "fuzz_seeds/grows/grown-input"), "");
}

// Without a choice every target of tests/fuzz/ is run, and only targets: here none is built.
TEST(FuzzScript, TheDefaultListHoldsTheTargetsAndNoSupportCode) {
    TempDir build;
    // An empty list counts as no choice. The build directory is empty too, so a listed target
    // shows up as not run, and the output reveals the default list without any fuzzing.
    const ScriptRun run = RunScript(build, "");
    EXPECT_NE(run.out.find("replay_chunks: DID NOT RUN: no program"), std::string::npos) << run.out;
    for (const char* support : {"fuzz_support:", "fuzz_game_mode:", "replay_main:"})
        EXPECT_EQ(run.out.find(support), std::string::npos) << support << "\n" << run.out;
}

// The seed-writing step of the fuzz build prints no error when it succeeds.
TEST(FuzzSeeds, WritingThemPrintsNothing) {
    TempDir dir;
    const char* bin = std::getenv("QN_BINARY_DIR");
    const std::string command =
        std::string(bin ? bin : ".") + "/fuzz_corpus " + dir / "seeds" + " >" + dir / "out.txt" + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(dir / "out.txt"), "");
    // Shows that the silence above is not that of a program that did nothing.
    EXPECT_FALSE(ReadFile(dir / "seeds/client_info/seed-0").empty());
}
