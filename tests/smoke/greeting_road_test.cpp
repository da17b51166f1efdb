// The whole client on the demo map against the scripted servers: "/hi" whispers a greeting to each
// of the demo's friends, whose answers show nothing, and the player's next whisper still shows its
// line, as the chat saved to a file tells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"

using namespace smoke;

namespace {

const std::string kGreetingKeys = std::string(kDemoAccountToMapKeys) +
                                  "wait frames 20\n"
                                  "key Return  # opens the chat line\n"
                                  "key End\n"
                                  "text /hi\n"
                                  "key Return\n"
                                  "wait time 2000  # the greeting's answers come back\n"
                                  "key Tab  # the whisper name\n"
                                  "text Brin\n"
                                  "key Tab\n"
                                  "text psst\n"
                                  "key Return\n"
                                  "wait time 2000  # and the whisper's\n"
                                  "key End\n"
                                  "text /savechat\n"
                                  "key Return\n"
                                  "wait frames 5\n"
                                  "close\n";

// The lines the run saved from the chat tab of the demo's layout, the one that shows every kind.
std::string SavedChat(const std::filesystem::path& game) {
    const std::filesystem::path saved = game / "Chat" / "Chat_Chat.txt";
    return std::filesystem::exists(saved) ? testing_support::ReadFile(saved.string()) : std::string();
}

}  // namespace

TEST(GreetingRoad, TheGreetingGoesToEachFriendAndTheNextWhisperStillShows) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());

    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kGreetingKeys.c_str()));

    road.Stop();
    std::vector<std::string> whispers;
    for (const std::string& packet : road.map.script->Packets()) {
        if (IdOf(packet) != 0x96) continue;
        const std::string name = packet.substr(4, 24);
        whispers.push_back(name.substr(0, name.find('\0')) + ": " + packet.substr(28, packet.size() - 29));
    }
    EXPECT_EQ(whispers, (std::vector<std::string>{"Brin: (Hi) *^_^*", "Tamsel: (Hi) *^_^*", "Brin: psst"}));

    const std::string saved = SavedChat(game.path());
    EXPECT_EQ(Occurrences(saved, "[ To Friends ] : (Hi) *^_^*"), 1u) << saved;
    EXPECT_EQ(Occurrences(saved, "[ To Brin ] : psst"), 1u) << saved;
    EXPECT_EQ(Occurrences(saved, "(Hi) *^_^*"), 1u) << "the greeting's answers show nothing\n" << saved;
}
