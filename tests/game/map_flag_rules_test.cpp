// The rules that hang on the map's flags, each reached from the map-kind packets that raise them:
// guild emblems over characters, hidden numbers, party marks, hidden names, attack and pick rules,
// the companions' enemies and the lock-on of a cast.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "actor/mercenary_ai.h"
#include "actor/pick_info.h"
#include "actor/player.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/party_friends.h"
#include "game/actor_names_and_balloons.h"
#include "game/mode_actor_names.h"
#include "game/mode_walk_and_camera.h"
#include "game/packed_cells.h"
#include "game/picking_and_click_actions.h"
#include "main/client_context_owners.h"
#include "packet_pump.h"
#include "support/held_keys.h"
#include "support/test_env.h"
#include "world/world.h"
#include "writers/actor_appearance_writer.h"
#include "writers/actor_state_packet_writer.h"
#include "writers/chat_packet_writer.h"

namespace game_test::map_flag_rules {
namespace {

using chat_packets::Fixed;

// kOwnGuild is both the guild that the owner entry below reports for the player and the one given
// to the characters that count as guild mates.
constexpr int32_t kOwnGuild = 7001, kOtherGuild = 7002;
constexpr uint32_t kMateId = 2000301, kStrangerId = 2000302;
constexpr uint16_t kSwordsmanJob = 1;

// The map kinds of 0x199 and 0x1d6 that raise the flags.
enum class Map { kPlain, kSiege, kBattleground, kBattle };

class MapFlagRules : public PacketPump {
protected:
    // The guild entry is set after RegisterClientContextOwners, so it stands whatever that
    // registration puts into the owners. Returning true tells the caller that guildId was filled.
    void SetUp() override {
        PacketPump::SetUp();
        RegisterClientContextOwners();
        // The player's own guild; the owner entry is another change's to register at start-up.
        g_clientContext.Owners().getPlayerGuildId = [](int& guildId) {
            guildId = kOwnGuild;
            return true;
        };
    }

    // kPlain sends nothing and so does not undo an earlier map. Tests that go through several maps
    // call Leave first to get back to a world without flags.
    void Enter(Map map) {
        switch (map) {
            case Map::kPlain: break;
            case Map::kSiege: Pump(Fixed(0x199, 4, {{2, 2, 3}})); break;
            case Map::kBattleground: Pump(Fixed(0x1d6, 4, {{2, 2, 19}})); break;
            case Map::kBattle: Pump(Fixed(0x199, 4, {{2, 2, 1}})); break;
        }
    }
    // A new map starts without flags.
    void Leave() {
        // Clears the flags in the world directly, without a packet. The actors stay, so one
        // character can be checked under several maps in a row.
        std::fill(std::begin(Game().m_world->m_mapFlags), std::end(Game().m_world->m_mapFlags), 0);
    }

    // Another player character of the guild standing near the player, as the map server shows it.
    CGameActor& Appear(uint32_t id, int32_t guild, int x = 12) {
        // The character is made by pumping its appearance packet, so rules applied on arrival see
        // the flags of that moment. Call Enter first where those rules matter. The row is fixed at
        // 10, and a second character takes another x to stand on its own cell.
        game_packets::Appearance values;
        values.actorId = id;
        values.job = kSwordsmanJob;
        values.guild = uint32_t(guild);
        values.emblem = 1;
        values.level = 10;
        PackCellDir(x, 10, 0, values.cells);
        Pump(game_packets::ActorAppearance(0x857, values));
        CGameActor* actor = Game().FindActor(id);
        EXPECT_NE(actor, nullptr);
        return *actor;
    }
};

TEST_F(MapFlagRules, TheClientContextAnswersTheWorldsSiegeAndCampFlags) {
    const CIdClasses& ids = g_clientContext.IdClasses();
    EXPECT_EQ(ids.GetWorldFlagA(), 0);
    Enter(Map::kSiege);
    EXPECT_EQ(ids.GetWorldFlagA(), 1);
    EXPECT_EQ(ids.GetWorldFlagB(), 0);
    // Wipes the siege flag, so that the 0 expected of flag A below speaks for the battleground
    // alone.
    Leave();
    Enter(Map::kBattleground);
    EXPECT_EQ(ids.GetWorldFlagA(), 0);
    EXPECT_EQ(ids.GetWorldFlagB(), 1) << "the battle score shows";
    // Comes last, as pumping packets and clearing flags need the world. Flag B was 1 just before,
    // so the 0 must come from the missing world.
    Game().m_world.reset();
    EXPECT_EQ(ids.GetWorldFlagB(), 0) << "no world";
}

TEST_F(MapFlagRules, EmblemsFloatOverCharactersOnlyOnSiegeMapsAndLeaveWhileTheyHide) {
    // This character arrives before the siege flag is raised and gets no emblem. The mate arrives
    // after it, which is why Enter stands between the two.
    EXPECT_EQ(Appear(kStrangerId, kOtherGuild, 14).m_emblemWnd, nullptr);
    Enter(Map::kSiege);
    CGameActor& mate = Appear(kMateId, kOwnGuild);
    ASSERT_NE(mate.m_emblemWnd, nullptr);
    // The 2 in the fourth argument hides the character, and the 0 in the next packet brings it
    // back. The emblem must be made anew then, since hiding removed the window.
    Pump(game_packets::ActorStates229(kMateId, 0, 0, 2, 0));
    EXPECT_EQ(mate.m_emblemWnd, nullptr) << "hidden";
    Pump(game_packets::ActorStates229(kMateId, 0, 0, 0, 0));
    EXPECT_NE(mate.m_emblemWnd, nullptr) << "shown again";
}

TEST_F(MapFlagRules, DamageNumbersHideOnSiegeAndBattlegroundMaps) {
    const struct {
        Map map;
        bool shown;
    } cases[] = {
        {Map::kPlain, true}, {Map::kBattle, true}, {Map::kSiege, false}, {Map::kBattleground, false}};
    CGameActor& actor = Appear(kStrangerId, kOtherGuild);
    for (const auto& c : cases) {
        Leave();
        Enter(c.map);
        // A shown number is recognised by the actor gaining a child. The count is taken afresh for
        // each case because numbers from earlier maps may still hang on the same actor.
        const size_t before = actor.m_children.size();
        actor.SendMsg(nullptr, actor_msgs::kNumber, 25, 0xFFFFFFFF, 0, 0);
        EXPECT_EQ(actor.m_children.size() > before, c.shown) << int(c.map);
    }
}

TEST_F(MapFlagRules, PartyMembersGetTheirMarkOnSiegeAndBattlegroundMaps) {
    constexpr int32_t kPartyMark = 160;
    g_clientContext.PartyFriends().m_partyList.push_back({});
    const struct {
        Map map;
        bool marked;
    } cases[] = {
        {Map::kPlain, false}, {Map::kBattle, false}, {Map::kSiege, true}, {Map::kBattleground, true}};
    // Each case uses a new character, 2000301 up to 2000304, so a mark left from an earlier map
    // cannot be taken for one given on this map.
    uint32_t id = kMateId;
    for (const auto& c : cases) {
        // The party entry must name the character before it appears, since the mark is checked
        // right after its arrival.
        g_clientContext.PartyFriends().m_partyList.back().accountId = id;
        Leave();
        Enter(c.map);
        CGameActor& actor = Appear(id, kOwnGuild);
        EXPECT_EQ(actor.HasAttachedEffect(kPartyMark), c.marked) << int(c.map);
        // The old id goes into the vanish packet, and the increment then gives the next case its
        // id.
        Pump(game_packets::ActorVanish(id++, 0));
    }
}

TEST_F(MapFlagRules, HiddenNamesShowAsQuestionMarksOnGuildBattleMaps) {
    CGameActor& actor = Appear(kStrangerId, kOtherGuild);
    actor.m_nameHidden = 1;
    Game().Names().m_actorNames[kStrangerId] = "Corvane";
    // The hidden flag alone does not change the name. It takes the siege map as well.
    EXPECT_EQ(ShownActorName(Game(), actor), "Corvane");
    Enter(Map::kSiege);
    EXPECT_EQ(ShownActorName(Game(), actor), "??????");
}

TEST_F(MapFlagRules, OnSiegeMapsOtherGuildsAreEnemiesAndOnBattlegroundsTheOtherCamp) {
    const testing_support::HeldKeys keys;
    // With neither button down, the call below is a plain hover and its effect can be read from
    // the cursor.
    g_mouse.m_leftState = g_mouse.m_rightState = MOUSE_NONE;
    Game().Walk().m_walkRepeatAllowed = 1;
    CGameActor& mate = Appear(kMateId, kOwnGuild);
    CGameActor& stranger = Appear(kStrangerId, kOtherGuild, 14);
    // The mate shares the player's guild and camp, the stranger neither. The same two characters
    // therefore serve the guild rule of siege maps and the camp rule of battlegrounds.
    Game().m_world->m_player->m_camp = 1;
    mate.m_camp = 1;
    stranger.m_camp = 2;
    // Without SHIFT the wish is the monster one: another guild's members lie on top on siege maps.
    const struct {
        Map map;
        int mateCursor, strangerCursor;
        int32_t mateBias, strangerBias;
    } cases[] = {
        {Map::kPlain, 0, 0, 100, 100}, {Map::kSiege, 0, 5, 100, 400}, {Map::kBattleground, 0, 5, 100, 100}};
    // On a siege map the stranger gets both the attack cursor 5 and the higher pick bias of 400.
    // On a battleground it gets the cursor while its bias stays at 100, so the two values are
    // checked apart.
    for (const auto& c : cases) {
        Leave();
        Enter(c.map);
        for (CGameActor* actor : {&mate, &stranger}) {
            PickInfo pick;
            pick.id = actor->m_gid;
            pick.job = kSwordsmanJob;
            // 99 is a cursor that no case expects, so even a 0 below has to be set by the hover
            // itself.
            Game().SetCursor(99);
            ProcessMouseOver(Game(), &pick, 0);
            EXPECT_EQ(Game().m_cursorType, actor == &mate ? c.mateCursor : c.strangerCursor)
                << int(c.map) << " " << actor->m_gid;
            EXPECT_EQ(actor->PickBias(), actor == &mate ? c.mateBias : c.strangerBias)
                << int(c.map) << " " << actor->m_gid;
        }
    }
}

TEST_F(MapFlagRules, CompanionScriptsCountGuildMatesAsFriendsOnSiegeMapsAndPartyMembersOnBattleMaps) {
    // Probe passes its id on to the host's IsMonster and returns the answer, which lets the test
    // ask the question through a real script.
    testing_support::WriteFile("AI/AI.lua",
                               "function AI(id) end\nfunction Probe(id) return IsMonster(id) end\n");
    CMercenaryAI host(CMercenaryAI::kHomunculus);
    ASSERT_EQ(host.LoadScript("./AI/AI.lua"), CMercenaryAI::kLoaded);
    // Calls Probe with one argument and one result. The pop takes that result off again, so
    // repeated calls leave the Lua stack as they found it.
    auto isMonster = [&host](uint32_t id) {
        lua_getglobal(host.m_luaState, "Probe");
        lua_pushnumber(host.m_luaState, id);
        EXPECT_EQ(lua_pcall(host.m_luaState, 1, 1, 0), 0);
        const int result = int(lua_tonumber(host.m_luaState, -1));
        lua_pop(host.m_luaState, 1);
        return result;
    };
    Appear(kMateId, kOwnGuild);
    Appear(kStrangerId, kOtherGuild, 14);
    // The player needs a guild of its own on the actor for the mate's guild to be compared with.
    Game().m_world->m_player->SetGuildEmblem(kOwnGuild, 1);
    g_clientContext.PartyFriends().m_partyList.push_back({});
    // The stranger is in the party but not in the guild, the mate the other way round. On a siege
    // map the party member is therefore an enemy, and on a battle map the guild mate is, which
    // shows that each map goes by one bond and ignores the other.
    g_clientContext.PartyFriends().m_partyList.back().accountId = kStrangerId;
    const struct {
        Map map;
        int mate, stranger;
    } cases[] = {{Map::kPlain, 0, 0}, {Map::kSiege, 0, 1}, {Map::kBattle, 1, 0}};
    for (const auto& c : cases) {
        Leave();
        Enter(c.map);
        EXPECT_EQ(isMonster(kMateId), c.mate) << int(c.map);
        EXPECT_EQ(isMonster(kStrangerId), c.stranger) << int(c.map);
    }
}

}  // namespace
}  // namespace game_test::map_flag_rules
