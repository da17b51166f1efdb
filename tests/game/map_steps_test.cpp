// The game mode's map steps on the test clock: repeating sounds, emblems asked for again, the world
// made ready for another map and the install path written on leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/mouse_pointer.h"
#include "actor/player.h"
#include "app/client_info.h"
#include "app/main_window.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/service_settings.h"
#include "game/map_steps.h"
#include "game/mode_actor_names.h"
#include "game/mode_music.h"
#include "platform/registry.h"
#include "support/bare_actor.h"
#include "support/fresh_state.h"
#include "support/game_stage.h"
#include "world/view.h"
#include "world/world.h"

using testing_support::GameStage;
using testing_support::StageClock;

namespace {

// One sound call cut down to the parts that differ between sounds. RecordWave checks the height,
// the distances and the factor itself, so they aren't kept here.
struct Played {
    std::string name;
    float x, z;
    // Compares the floats exactly, which holds here because the positions in this test are small
    // whole numbers.
    bool operator==(const Played&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Played. Without it a failed comparison prints raw bytes.
void PrintTo(const Played& p, std::ostream* out) { *out << p.name << " at " << p.x << ", " << p.z; }

// Global because RecordWave is a free function with no fixture to reach. SetUp empties it, and the
// sound test empties it again before each frame.
std::vector<Played> g_played;

void RecordWave(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
                float factor) {
    // These four values are expected to be the same for every repeating sound, so a wrong one
    // fails at the call and not in the list comparison.
    EXPECT_EQ(farDistance, 250);
    EXPECT_EQ(nearDistance, 40);
    EXPECT_EQ(factor, 1.0f);
    EXPECT_EQ(position.y, 0.0f);
    g_played.push_back({name, position.x, position.z});
}

class MapSteps : public testing_support::FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        // The whole set of seams is saved before one is replaced, and TearDown puts it back before
        // the base class cleans up, so the recorder doesn't outlast the test.
        m_seams = g_actorSeams;
        g_actorSeams.playWave = &RecordWave;
        g_played.clear();
    }
    void TearDown() override {
        g_actorSeams = m_seams;
        FreshStateTest::TearDown();
    }
    ActorSeams m_seams{};
};

}  // namespace

TEST_F(MapSteps, RepeatingSoundsPlayWhenTheirTimeHasComeAndAtMostOnceAFrame) {
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    // With the player at 10, 20 and the actor at 4, 25, the offset is 10 - 4 = 6 and 20 - 25 = -5,
    // the position expected for actor.wav.
    game.m_world->m_player->m_pos = {10, 0, 20};
    auto* near = new testing_support::BareActor;
    near->m_gid = 77;
    near->m_pos = {4, 0, 25};
    game.m_world->m_ownedObjects.push_back(near);
    game.m_world->m_actors.push_back(near);
    // Each entry holds the name, the actor's id, the period in ms and the next time due. Id 0 ties
    // the sound to no actor and it plays at 0, 0; id 78 belongs to nobody on the stage. Periods of
    // 0 and -5 both play once on each frame.
    game.Music().m_repeatingSounds = {{"every3s.wav", 0, 3000, 0},
                                      {"eachframe.wav", 0, 0, 0},
                                      {"backwards.wav", 0, -5, 0},
                                      {"actor.wav", 77, 3000, 0},
                                      {"gone.wav", 78, 3000, 0}};
    const Played every{"every3s.wav", 0, 0}, frame{"eachframe.wav", 0, 0}, back{"backwards.wav", 0, 0},
        actor{"actor.wav", 6, -5};  // the player's offset from the actor
    struct Frame {
        uint32_t now;
        std::vector<Played> played;
    };
    // Played at 10000, a 3000 ms sound is silent at 12999 and due at exactly 13000. It is then due
    // at 16000, plays late at 16500 and is silent again at 17000.
    const Frame frames[] = {
        {10000, {every, frame, back, actor}},
        {10000, {frame, back}},
        {12999, {frame, back}},
        {13000, {every, frame, back, actor}},
        {16500, {every, frame, back, actor}},
        {17000, {frame, back}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.now);
        StageClock::now = f.now;
        g_played.clear();
        PlayRepeatingSounds(game);
        EXPECT_EQ(g_played, f.played);
    }
    // Entry 4 is gone.wav, which never plays, yet its time moves on as if it had. The period
    // counts from the frame that found it due: 16500 + 3000 = 19500, not 16000 + 3000 = 19000.
    EXPECT_EQ(game.Music().m_repeatingSounds[4].nextTime, 19500u)
        << "a sound at an actor that left keeps its period";
}

TEST_F(MapSteps, PendingEmblemsAreAskedForAgainMoreThan5000MsApart) {
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    game.Names().m_pendingEmblemGuilds = {7, 8};
    game.Names().m_lastEmblemRequestTime = 10000;
    struct Pass {
        uint32_t now;
        std::vector<std::pair<int, intptr_t>> sent;
    };
    // The gap must exceed 5000 ms: 15000 - 10000 is not enough, 15001 is. That request restarts
    // the wait, so 20001 is silent and 20002 sends. One guild goes out per pass, from the front of
    // the list; by 25002 the list is empty.
    const Pass passes[] = {{15000, {}}, {15001, {{108, 7}}}, {20001, {}}, {20002, {{108, 8}}}, {25002, {}}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.now);
        StageClock::now = p.now;
        stage.game.m_sent.clear();
        RepeatEmblemRequests(game);
        EXPECT_EQ(stage.game.m_sent, p.sent);
        // Message 108 asks the server and forgets the guild.
        for (const auto& [message, guild] : p.sent)
            game.Names().m_pendingEmblemGuilds.remove(static_cast<uint32_t>(guild));
    }
}

TEST_F(MapSteps, AMapChangeRemakesThePlayerAndTheMarkerAndLooksAtTheNewPlayer) {
    g_clientContext.PlayerStatus().SetStartPosition(10, 12, 0);
    GameStage stage;
    stage.Enter();
    CGameMode& game = stage.game;
    // An actor left from the old map, there so that the empty actor list below proves the reset
    // cleared it.
    game.m_world->m_actors.push_back(new testing_support::BareActor);
    game.m_world->m_ownedObjects.push_back(game.m_world->m_actors.back());
    ResetWorldForMapChange(game);
    CWorld& world = *game.m_world;
    EXPECT_TRUE(world.m_actors.empty());
    // Stops the test on a wrong count, because the next lines index the list. Their order is
    // checked too: the marker effect stands ahead of the player it belongs to.
    ASSERT_EQ(world.m_ownedObjects.size(), 3u) << "the new player's own marker effect, the player and the "
                                                  "ground marker; the stage's map places nothing";
    EXPECT_EQ(world.m_ownedObjects[0], world.m_player->m_markerEffect);
    EXPECT_EQ(world.m_ownedObjects[1], world.m_player);
    EXPECT_EQ(world.m_ownedObjects[2], game.m_mousePointer);
    // Two null pointers would satisfy the comparison above, so the marker is also checked to
    // exist.
    EXPECT_NE(game.m_mousePointer, nullptr);
    float x = 0, z = 0;
    game.CellToWorld(10, 12, x, z);
    EXPECT_EQ(game.m_view->m_lookAt.x, x);
    EXPECT_EQ(game.m_view->m_lookAt.z, z);
    // The target is checked beside the current point: one left at the old place would differ from
    // the new player's cell.
    EXPECT_EQ(game.m_view->m_targetLookAt.x, x);
}

TEST_F(MapSteps, LeavingWritesTheInstallPathOnlyOnService15) {
    testing_support::TempDir home;
    testing_support::UseSettingsIn(home.path(), "Software\\Test");
    g_clientInfoValues.regPath = "Software\\Test";
    g_mainWindowState.programFolder = "/games/quarnell";
    // Service 0 has to come first. Nothing removes the value between passes, so a path written for
    // 15 would still be found by a later 0.
    for (const int service : {0, 15}) {
        g_serviceSettings.serviceType = service;
        // The mode is never entered, so OnExit has to cope with a mode that has only been
        // constructed.
        CGameMode game;
        game.OnExit();
        const auto path = platform::registry::QueryString(platform::registry::Root::LocalMachine,
                                                          "Software\\Test\\", "QELPATH");
        EXPECT_EQ(path.has_value(), service == 15) << service;
        // The fallback equals the expected path, so this line tests the content only when a value
        // was written; the line above tests whether it was.
        EXPECT_EQ(path.value_or("/games/quarnell"), "/games/quarnell");
    }
    platform::registry::Reload();
}
