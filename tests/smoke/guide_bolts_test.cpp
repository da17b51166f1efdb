// The whole client on the demo map against the scripted servers: a chat line makes the guide rain
// its bolt skill on the jelly, whose volley, textures, sounds and skill name the demo data holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_process.h"
#include "road_legs.h"
#include "support/test_env.h"
#include "writers/login_server_script.h"

using namespace smoke;

namespace {

// The volley ends at frame 160 or so; 200 frames see its bolts land and the hits on the jelly.
const std::string kGuideBoltKeys = std::string(kDemoAccountToMapKeys) +
                                   "wait actor 110001\n"
                                   "wait actor " +
                                   std::to_string(LoginServerScript::kJellyId) +
                                   "\n"
                                   "wait frames 30\n"
                                   "key Return  # opens the chat line\n"
                                   "key End\n"
                                   "text bolts\n"
                                   "key Return\n"
                                   "wait frames 200\n"
                                   "close\n";

}  // namespace

TEST(GuideBolts, TheGuidesBoltVolleyRunsWithoutAMissingFileOrScript) {
    testing_support::TempDir game, home, work;
    smoke::CopyDemoFolder(game.path());
    DemoRoad road;
    ASSERT_NO_FATAL_FAILURE(WriteClientInfo(game / "data/road_clientinfo.xml", road.account.Port()));
    ASSERT_NO_FATAL_FAILURE(RunCleanly(game.path(), home.path(), work.path(), kGuideBoltKeys.c_str()));
    road.Stop();
    const std::vector<std::string> lines = road.SaidLines();
    EXPECT_EQ(lines, std::vector<std::string>{"Demo : bolts"});
}
