// Actor names: the throttled name requests, the hover and target balloons, the target marker and
// the rows of the actor context menu by the player's standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/input_keys.h"
#include "actor/player.h"
#include "app/client_info.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "game/actor_names_and_balloons.h"
#include "game/game_input_state.h"
#include "game/mode_actor_names.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/request_fixture.h"
#include "support/bare_actor.h"
#include "ui/controls/name_balloon_text.h"
#include "world/world.h"

namespace {

using testing_support::PacketOf;
using testing_support::StageClock;

// Checks name requests, hover and target balloons, the target marker and the actor context menu by
// calling their functions on a fixture game and reading what they leave behind. PlaceActor puts an
// actor into the world and Named stores the texts a reply would bring; a test then calls the
// function and compares the balloon, the sent packets, the mode messages or the menu rows. Time
// comes from StageClock, so waiting means moving one number. Mouse, admin list, guild and party
// state are globals shared between tests, so what one test sets there has to be put back.
constexpr uint32_t kPlayerId = 7, kOtherId = 3001, kMonsterId = 5002, kPortalId = 4100;
constexpr int32_t kPlayerJob = 1, kMonsterJob = 1450, kPortalJob = 45;

class ActorNames : public testing_support::RequestTest {
protected:
    // The two lists are emptied last, after the base set-up, because the tests compare whole lists
    // and anything sent while setting up would count as a result.
    void SetUp() override {
        RequestTest::SetUp();
        StageClock::now = kNow;
        Player().m_gid = kPlayerId;
        Packets().Clear();
        Game().m_sent.clear();
    }
    // The mouse and the admin list outlive the fixture; a right button left released or an admin
    // left listed would change what the next test sees.
    void TearDown() override {
        g_mouse.m_rightState = g_mouse.m_leftState = MOUSE_NONE;
        g_adminAids.clear();
        RequestTest::TearDown();
    }
    // The test never deletes the actor: it is handed to the world's lists, and the reference is
    // good only while the world keeps it. The default x of 12.6 is not whole on purpose of the
    // marker test, which expects it cut to 12.
    CGameActor& PlaceActor(uint32_t id, int32_t job, float x = 12.6f, float z = -30.2f) {
        auto* actor = new testing_support::BareActor;
        actor->m_gid = id;
        actor->m_job = job;
        actor->m_pos.x = x;
        actor->m_pos.z = z;
        Game().m_world->m_ownedObjects.push_back(actor);
        Game().m_world->m_actors.push_back(actor);
        return *actor;
    }
    // The name reply, as its handler would store it.
    void Named(uint32_t id, const std::string& name) {
        // Both stores are filled because they are separate: the plain name by id, and the four
        // texts that the hover balloon and the menu wait for. With three texts empty, the balloon
        // has a single line.
        Game().Names().m_actorNames[id] = name;
        Game().Names().m_nameRecords[id] = {name, "", "", ""};
    }
    // A missing balloon reads as no lines, so a test that must tell a missing balloon from an
    // empty one checks the pointer itself.
    std::vector<std::string> HoverLines() {
        return Game().Balloons().m_hoverNameBalloon ? Game().Balloons().m_hoverNameBalloon->m_lines
                                                    : std::vector<std::string>{};
    }
};

// The refused ask at 2499 ms must not restart the wait. If it did, the ask at 2500 ms would come
// only 1 ms into a new wait and send nothing.
TEST_F(ActorNames, NameRequestsGoOutOncePer2500MsPerId) {
    struct Case {
        uint16_t packetId;
        void (*ask)(CGameMode&, uint32_t);
    };
    for (const Case& c : {Case{0x0888, &RequestActorName}, Case{0x0368, &RequestMemberName}}) {
        SCOPED_TRACE(c.packetId);
        StageClock::now = kNow;
        // Id 0 names no actor, so nothing may be sent for it, even on the first ask.
        c.ask(Game(), 0);
        EXPECT_TRUE(Packets().packets.empty());
        c.ask(Game(), kOtherId);
        StageClock::now = kNow + 2499;
        c.ask(Game(), kOtherId);
        // Two asks give one packet. The list is expected to be empty again at the start of the
        // second pass, so ExpectSent also takes off what it has checked.
        ExpectSent(PacketOf(c.packetId, 6, {{2, 4, kOtherId}}));
        StageClock::now = kNow + 2500;
        c.ask(Game(), kOtherId);
        ExpectSent(PacketOf(c.packetId, 6, {{2, 4, kOtherId}}));
    }
    // A request leaves an empty record behind until the reply fills it, and the record stops
    // further asking.
    EXPECT_EQ(Game().Names().m_nameRecords.at(kOtherId)[0], "");
    // This is 6500 ms after the last request, well past the 2500 ms wait, so the silence comes
    // from the record and not from the throttle.
    StageClock::now = kNow + 9000;
    GetNameRecord(Game(), kOtherId);
    EXPECT_TRUE(Packets().packets.empty());
}

// The same call does two jobs: without a record it asks for the name and shows nothing, and with
// one it builds the balloon and asks no more.
TEST_F(ActorNames, HoverBalloonWaitsForTheNameRecord) {
    PlaceActor(kOtherId, kPlayerJob);
    ShowHoverName(Game(), kOtherId);
    ExpectSent(PacketOf(0x0888, 6, {{2, 4, kOtherId}}));
    EXPECT_TRUE(HoverLines().empty());

    Named(kOtherId, "Brenwick");
    ShowHoverName(Game(), kOtherId);
    EXPECT_EQ(HoverLines(), std::vector<std::string>{"Brenwick"});
    EXPECT_EQ(Game().Balloons().m_hoverBalloonActorId, kOtherId);
    // The width is kept apart from the balloon, so it has to be renewed whenever the balloon is
    // built.
    EXPECT_EQ(Game().Balloons().m_hoverBalloonW, Game().Balloons().m_hoverNameBalloon->m_w);
    EXPECT_TRUE(Packets().packets.empty());
}

// The actor's own mark is not enough: off a battle map the name still shows. With m_mapFlags[0]
// set as well, the second call must replace the balloon's text for the same actor.
TEST_F(ActorNames, HiddenNamesShowOnlyOnBattleMaps) {
    CGameActor& actor = PlaceActor(kOtherId, kPlayerJob);
    actor.m_nameHidden = 1;
    Named(kOtherId, "Orlaithe");
    ShowHoverName(Game(), kOtherId);
    EXPECT_EQ(HoverLines(), std::vector<std::string>{"Orlaithe"});
    Game().m_world->m_mapFlags[0] = 1;
    ShowHoverName(Game(), kOtherId);
    EXPECT_EQ(HoverLines(), std::vector<std::string>{"??????"});
}

// The portal has a stored name, so the missing balloon comes from its job and not from a name
// still awaited.
TEST_F(ActorNames, PortalsShowNoBalloonAndHideTheTargetMarker) {
    PlaceActor(kPortalId, kPortalJob);
    Named(kPortalId, "Gate");
    ShowHoverName(Game(), kPortalId);
    EXPECT_EQ(Game().Balloons().m_hoverNameBalloon, nullptr);

    // Following an actor makes it the target. Only the last message is compared; 5 is also what
    // the marker test gets when there is no target.
    g_gameInputStateObject.Object().follow.actorId = kPortalId;
    UpdateTargetDisplay(Game());
    ASSERT_FALSE(Game().m_sent.empty());
    EXPECT_EQ(Game().m_sent.back().first, 5);
    // The follow state is global, and the marker test relies on nothing being followed.
    g_gameInputStateObject.Object().follow.actorId = 0;
}

// A clicked actor counts as the target only while m_attackLock is set. Without it the only message
// is 5; with it come message 4 and a name balloon.
TEST_F(ActorNames, TargetMarkerFollowsTheTargetOrTheLockedClick) {
    PlaceActor(kOtherId, kPlayerJob, 12.6f, -30.2f);
    Named(kOtherId, "Brenwick");
    Game().Targeting().m_lastClickedActorId = kOtherId;
    UpdateTargetDisplay(Game());
    EXPECT_EQ(Game().m_sent, (std::vector<std::pair<int, intptr_t>>{{5, 0}}));

    Game().m_sent.clear();
    Game().m_attackLock = 1;
    UpdateTargetDisplay(Game());
    // The 12 is the actor's x of 12.6 cut to a whole number; rounding would give 13.
    ASSERT_EQ(Game().m_sent, (std::vector<std::pair<int, intptr_t>>{{4, 12}}));
    ASSERT_NE(Game().Balloons().m_targetNameBalloon, nullptr);
    EXPECT_EQ(Game().Balloons().m_targetNameBalloon->m_lines, std::vector<std::string>{"Brenwick"});
}

// With the player at level 50, a monster may be up to 10 levels above or 15 below and keep the
// plain colour. Level 61 is 11 above and 34 is 16 below, the first on each side to change.
TEST_F(ActorNames, MonsterNamesWarnOfTheLevelGap) {
    g_clientContext.PlayerStatus().m_baseLevel = 50;
    g_clientContext.Owners().getActorEffectiveJob = [](CGameActor* a) { return a->GetEffectiveJob(); };
    CGameActor& monster = PlaceActor(kMonsterId, kMonsterJob);
    Named(kMonsterId, "Fennel Wisp");
    ShowHoverName(Game(), kMonsterId);
    // Read before the monster is given a level, so the two middle cases check for an unchanged
    // colour without naming its value.
    const uint32_t plain = Game().Balloons().m_hoverNameBalloon->m_fontColor;
    struct Case {
        uint16_t level;
        uint32_t colour;
    };
    for (const Case& c : {Case{61, 0x0000FFu}, Case{60, plain}, Case{35, plain}, Case{34, 0x9B9B9Bu}}) {
        monster.m_level = c.level;
        ShowHoverName(Game(), kMonsterId);
        EXPECT_EQ(Game().Balloons().m_hoverNameBalloon->m_fontColor, c.colour) << c.level;
    }
}

// Sets up a click that does open the menu: right button released where it went down, over another
// player whose name is known. Each test then changes what it is about.
class ActorMenu : public ActorNames {
protected:
    void SetUp() override {
        ActorNames::SetUp();
        PlaceActor(kOtherId, kPlayerJob);
        Named(kOtherId, "Brenwick");
        g_mouse.m_x = Game().Walk().m_dragStartX = 300;
        g_mouse.m_y = Game().Walk().m_dragStartY = 200;
        g_mouse.m_rightState = MOUSE_RELEASED;
        m_pick.id = kOtherId;
        m_pick.job = kPlayerJob;
    }
    void TearDown() override {
        g_guildInfoObject.Object().Clear();
        g_clientContext.PartyFriends().m_isPartyLeader = 0;
        ActorNames::TearDown();
    }
    // Emptying the commands first makes a menu that did not open read as no rows instead of the
    // rows of the call before.
    std::vector<int32_t> OpenMenu() {
        Game().Menus().m_menuCommands.clear();
        ProcessActorsUnderMouse(Game(), &m_pick, 0);
        return Game().Menus().m_menuCommands;
    }
    PickInfo m_pick;
};

// Each standing adds its rows at a fixed place in the plain list: a party leader gets 5 after 4, a
// guild master with the invite right gets 22, 25 and 26 before 20, and an admin gets 28 in front
// and five rows at the end.
TEST_F(ActorMenu, RowsFollowThePlayersStanding) {
    const std::vector<int32_t> plain = {42, 4, 20, 10, 12};
    EXPECT_EQ(OpenMenu(), plain);
    EXPECT_EQ(Game().Menus().m_menuActorId, kOtherId);

    g_clientContext.PartyFriends().m_isPartyLeader = 1;
    EXPECT_EQ(OpenMenu(), (std::vector<int32_t>{42, 4, 5, 20, 10, 12}));
    g_clientContext.PartyFriends().m_isPartyLeader = 0;

    CGuildInfo& guild = g_guildInfoObject.Object();
    guild.m_guildId = 88;
    guild.m_isMaster = 1;
    guild.m_inviteRight = 1;
    EXPECT_EQ(OpenMenu(), (std::vector<int32_t>{42, 4, 22, 25, 26, 20, 10, 12}));
    guild.Clear();

    // An account is an admin by being listed in g_adminAids. Server type 3 then drops rows 10, 23,
    // 24 and 35 and keeps the others in order.
    g_clientContext.PlayerStatus().m_accountId = 900;
    g_adminAids = {900};
    EXPECT_EQ(OpenMenu(), (std::vector<int32_t>{28, 42, 4, 20, 10, 12, 44, 23, 24, 35, 34}));
    g_serviceSettings.serverType = 3;
    EXPECT_EQ(OpenMenu(), (std::vector<int32_t>{28, 42, 4, 20, 12, 44, 34}));
    g_serviceSettings.serverType = 0;
}

// The first three conditions are broken one at a time and put back before the next, so each empty
// menu has a single cause.
TEST_F(ActorMenu, NoMenuForDragsOwnPlayerOrUnnamedActors) {
    // Four pixels on one axis from the drag's start are already enough to count as a drag.
    g_mouse.m_x += 4;
    EXPECT_TRUE(OpenMenu().empty()) << "a right drag turns the camera";
    g_mouse.m_x -= 4;

    g_mouse.m_rightState = MOUSE_HELD;
    EXPECT_TRUE(OpenMenu().empty());
    g_mouse.m_rightState = MOUSE_RELEASED;

    g_isShiftHeld = true;
    EXPECT_TRUE(OpenMenu().empty());
    g_isShiftHeld = false;

    Game().Names().m_nameRecords.erase(kOtherId);
    EXPECT_TRUE(OpenMenu().empty()) << "before the name reply";

    m_pick.id = kPlayerId;
    EXPECT_TRUE(OpenMenu().empty());
}

// The pet has no name record, yet its menu opens, and it has none of the rows another player gets.
TEST_F(ActorMenu, OwnPetGetsItsCompanionRows) {
    constexpr uint32_t kPetId = 6100;
    PlaceActor(kPetId, 1200);
    g_clientContext.Companions().m_petActorId = static_cast<int>(kPetId);
    m_pick.id = kPetId;
    m_pick.job = 1200;
    EXPECT_EQ(OpenMenu(), (std::vector<int32_t>{33, 29, 30, 32, 31}));
    // The companion state is global; -1 stands for no pet, so a later actor with this id is not
    // taken for one.
    g_clientContext.Companions().m_petActorId = -1;
}

}  // namespace
