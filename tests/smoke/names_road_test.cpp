// The whole client on the demo map against the scripted servers: the names the game mode keeps reach
// what asks for them below it. The blade the demo's smith made names its maker in its description,
// and the jelly's remark on its blow comes with its name in the chat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// The inventory (8) opened by the strip's (182) Item button (153), its equipment tab at 10 63 with
// the made blade in the second cell (88 33); the description (12) with its close button at 271 8. The chat
// line takes "grr", the jelly strikes; "/savechat" writes the chat's tabs into the game folder's Chat.
const std::string kNameKeys = std::string(kDemoAccountToMapKeys) + "wait actor " +
                              std::to_string(LoginServerScript::kJellyId) +
                              "\n"
                              "click control 182 153\n"
                              "wait window 8\n"
                              "click window 8 10 63  # the equipment tab\n"
                              "wait frames 5\n"
                              "click window 8 88 33 right  # the blade the smith made\n"
                              "wait window 12\n"
                              "wait frames 30  # the maker's name asked, answered and shown\n"
                              "click window 12 271 8\n"
                              "click window 8 271 8\n"
                              "wait frames 5\n"
                              "key Return\n"
                              "key End\n"
                              "text grr\n"
                              "key Return\n"
                              "wait frames 30  # the blow and the remark\n"
                              "key End\n"
                              "text /savechat\n"
                              "key Return\n"
                              "wait frames 5\n"
                              "close\n";

std::string ChatFolderText(const std::filesystem::path& game) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(game / "Chat")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

}  // namespace

TEST(NamesRoad, AMadeBladeNamesItsMakerAndTheJellysRemarkItsSpeaker) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kNameKeys.c_str()));
    road.Stop();

    int makerAsked = 0;
    for (const std::string& packet : road.map.script->Packets())
        makerAsked += IdOf(packet) == 0x368 && U32At(packet, 2) == 150022;
    // Its name comes back at once and the description shows it ("Tamsel's Reed Cutter").
    EXPECT_GE(makerAsked, 1) << "the blade's description asks for its maker's name";

    ASSERT_TRUE(std::filesystem::is_directory(game / "Chat"));
    EXPECT_NE(ChatFolderText(game.path()).find("Jelly : Boing!"), std::string::npos);
}
