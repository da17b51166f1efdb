// The whole client on the demo map against the scripted servers: chat lines make the guide cast his
// two ribbon skills, whose effects, textures, sound and skill names the demo data all holds, and
// tell the player it used a potion, whose sparkle clip the demo data holds too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

constexpr char kGuideSkillKeys[] =
    "wait window 20 60000\n"
    "key Return\n"
    "wait window 2 60000\n"
    "key Return\n"
    "wait window 3 60000\n"
    "text demo\n"
    "key Tab\n"
    "text demo\n"
    "key Return\n"
    "wait state 6 60000  # the character-server list\n"
    "wait window 2 60000\n"
    "key Return\n"
    "wait state 7 60000  # the character list\n"
    "wait window 5 60000\n"
    "key Return\n"
    "wait mode 1 90000\n"
    "wait actor 110001\n"
    "wait frames 30\n"
    "key Return  # opens the chat line\n"
    "key End\n"
    "text whirl\n"
    "key Return\n"
    "wait frames 20\n"
    "key End\n"
    "text spin\n"
    "key Return\n"
    "wait frames 20\n"
    "key End\n"
    "text potion\n"
    "key Return\n"
    "wait frames 30\n"
    "close\n";

}  // namespace

TEST(GuideRibbons, TheGuidesRibbonSkillsRunWithoutAMissingFileOrScript) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    LoginScriptSettings settings;
    settings.characters = 1;
    settings.slots = 3;
    settings.demoLooks = true;
    RoadLeg map(LoginServerScript::Leg::Map, settings);
    settings.mapPort = map.Port();
    RoadLeg character(LoginServerScript::Leg::Character, settings);
    settings.charPort = character.Port();
    RoadLeg account(LoginServerScript::Leg::Account, settings);
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kGuideSkillKeys));
    for (RoadLeg* leg : {&account, &character, &map}) leg->peer.reset();
    std::vector<std::string> lines;
    for (const std::string& packet : map.script->Packets())
        if (IdOf(packet) == 0xf3) lines.push_back(packet.substr(4, packet.find('\0', 4) - 4));
    EXPECT_EQ(lines, (std::vector<std::string>{"Demo : whirl", "Demo : spin", "Demo : potion"}));
}
