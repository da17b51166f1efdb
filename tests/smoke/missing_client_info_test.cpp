// The whole client with client information it cannot use (in no archive and not on disk, no XML, cut in
// half): told once which file and why, then started.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "client_process.h"
#include "support/test_env.h"

// The demo archive holds "clientinfo.xml"; the command line names a file that it does not hold.
TEST(MissingClientInfo, ThePlayerIsToldOnceWhichFileAndWhyAndTheStartGoesOn) {
    const std::string whole =
        "<?xml version=\"1.0\" ?>\n<clientinfo>\n<servicetype>korea</servicetype>\n"
        "<servertype>primary</servertype>\n<connection>\n<display>Fernholm</display>\n"
        "<address>127.0.0.1</address>\n<port>6900</port>\n</connection>\n</clientinfo>\n";
    const struct {
        const char* name;
        std::string text;  // empty: no such file
        std::string told;
    } cases[] = {
        {"absent.xml", "",
         "is in no archive and not in the data folder, so there is no server to connect to."},
        {"notes.xml", "servers: 127.0.0.1 6900\n",
         "cannot be read: it is not XML, so there is no server to connect to."},
        {"halved.xml", whole.substr(0, whole.size() / 2),
         "cannot be read whole: it is cut short, so there is no server to connect to."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir game, home;
        smoke::CopyDemoFolder(game.path());
        if (!c.text.empty()) testing_support::WriteFile(game / (std::string("data/") + c.name), c.text);
        testing_support::WriteFile(home / "keys.txt", "wait frames 10\nclose\n");
        const std::string errors = home / "stderr.txt";
        const pid_t pid =
            smoke::StartClient(game.path(), home.path(), errors,
                               {"--key-script", home / "keys.txt", std::string("/account:") + c.name});
        ASSERT_NE(pid, 0);
        int status = 0;
        // Seconds in the sanitizer build.
        const bool ended = smoke::WaitForExit(pid, smoke::kEventLimitMs, status);
        if (!ended) {
            kill(pid, SIGKILL);
            smoke::WaitForExit(pid, 10000, status);
        }
        const std::string text = testing_support::ReadFile(errors);
        ASSERT_TRUE(ended) << "the client did not end\n" << text;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << text;
        EXPECT_EQ(smoke::Occurrences(text, std::string("[Error] data\\") + c.name + " " + c.told), 1u)
            << text;
    }
}
