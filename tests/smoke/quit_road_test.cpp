// The whole client on the demo map against the scripted servers: Alt+F4 asks first in the quit
// window; Enter there sends the quit request, the map server grants it and the client ends by itself.
#include <gtest/gtest.h>

#include <string>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

const std::string kQuitKeys = std::string(kDemoAccountToMapKeys) +
                              "wait actor 110001\n"
                              "hold Left Alt\n"
                              "key F4\n"
                              "release Left Alt\n"
                              "wait window 48  # the quit window asks\n"
                              "key Return  # quits\n";

}  // namespace

TEST(QuitRoad, AltF4AsksAndEnterQuitsOnceTheServerGrantsIt) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kQuitKeys.c_str()));
    road.Stop();
    int quits = 0;
    for (const std::string& packet : road.map.script->Packets())
        if (IdOf(packet) == 0x18a) ++quits;
    EXPECT_EQ(quits, 1);
}
