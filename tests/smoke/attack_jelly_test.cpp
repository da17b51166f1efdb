// The whole client on the demo map against the scripted servers: the player attacks the jelly and
// plays on; the demo's body passes the client's check of its attack motions, so no box ends the game
// and a Print Screen after the blow saves its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

const std::string kAttackKeys = std::string(kDemoAccountToMapKeys) + "wait actor " +
                                std::to_string(LoginServerScript::kJellyId) +
                                "\n"
                                "wait still  # the camera settles before the click\n"
                                "click actor " +
                                std::to_string(LoginServerScript::kJellyId) +
                                "\n"
                                "wait frames 90  # the walk onto its cell, the blow and its answer\n"
                                "key PrintScreen\n"
                                "wait frames 10\n"
                                "close\n";

}  // namespace

TEST(AttackJelly, ThePlayerAttacksTheJellyAndAPrintScreenAfterTheBlowSavesOneFile) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kAttackKeys.c_str()));
    road.Stop();
    int attacks = 0;
    for (const std::string& packet : road.map.script->Packets())
        if (IdOf(packet) == 0x369 && U32At(packet, 2) == LoginServerScript::kJellyId) ++attacks;
    EXPECT_GE(attacks, 1);
    EXPECT_EQ(Screenshots(game.path()).size(), 1u);
}
