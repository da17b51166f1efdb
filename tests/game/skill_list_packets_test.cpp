// The skill lists by packet: which ids a list keeps, the skill-336 flag, a single skill's update,
// the guild's list, a skill's removal and the shortcut slots a packet fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "core/packet_id_generator.h"
#include "data/skill_queries.h"
#include "game/mode_raise_requests.h"
#include "main/client_context_owners.h"
#include "net/net_settings.h"
#include "packet_pump.h"
#include "support/kept_values.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/shortcut_wnd.h"
#include "writers/companion_packet_writer.h"
#include "writers/login_server_script.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using companion_packets::ListedSkill;
using companion_packets::SkillList;

// Sends skill-list, single-update, removal and shortcut packets and checks which records end up in
// the global skill lists and shortcut slots. Tests first fill the lists with other skills or stale
// flags, so that replacing can be told from adding. The last test runs the whole path: a scripted
// server answers the client's ready packet, its reply is pumped in, and the open short-cut bar
// must show the result.
class SkillListPackets : public PacketPump {
protected:
    static CSkillLists& Lists() { return g_clientContext.SkillLists(); }
    // Keeps the list's order, which several expectations depend on.
    static std::vector<int> Ids(const CSkillLists::SkillList& list) {
        std::vector<int> ids;
        for (const PlayerSkillInfo& skill : list) ids.push_back(skill.m_skillId);
        return ids;
    }
};

TEST_F(SkillListPackets, ListsKeepTheirIdRangesAndMarkSkill336) {
    struct Case {
        uint16_t packet;
        std::vector<int> sent;
        std::vector<int> kept;
        int flag;
    };
    // The long 0x10f row probes the edges of the kept ranges: 5300 stays and 5301 goes, 8044 stays
    // and 8045 goes, 8442 stays and 8443 goes, and id 0 is dropped. The flag is set when 336 comes
    // without 409 or 410, in whichever order they stand. The homunculus list keeps 336 as well.
    const Case cases[] = {
        {0x10f, {}, {}, 0},
        {0x10f,
         {0, 1, 5300, 5301, 7999, 8000, 8044, 8045, 8241, 8400, 8442, 8443},
         {1, 5300, 8000, 8044, 8241, 8400, 8442},
         0},
        {0x10f, {336}, {336}, 1},
        {0x10f, {336, 410}, {336, 410}, 0},
        {0x10f, {409, 336}, {409, 336}, 0},
        {0x235, {8001, 336}, {8001, 336}, 1},
        {0x29d, {8201, 8301}, {8201}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.packet << " with " << c.sent.size());
        // Each list starts with a skill that no case sends, so a packet that added to its list
        // instead of replacing it would leave an extra id. The empty first case must clear the
        // player's list altogether.
        Lists().m_playerSkills = {ListedSkill(99, 1)};
        Lists().m_homunSkills = {ListedSkill(8002, 1)};
        Lists().m_mercSkills = {ListedSkill(8202, 1)};
        // Starts raised, so the cases that expect 0 show that the packet clears the flag and does
        // not merely leave it alone.
        Lists().m_hasSkill336 = 1;
        std::vector<PlayerSkillInfo> skills;
        for (int id : c.sent) skills.push_back(ListedSkill(id, 3));
        Pump(SkillList(c.packet, skills));
        const CSkillLists::SkillList& list = c.packet == 0x10f   ? Lists().m_playerSkills
                                             : c.packet == 0x235 ? Lists().m_homunSkills
                                                                 : Lists().m_mercSkills;
        EXPECT_EQ(Ids(list), c.kept);
        EXPECT_EQ(Lists().m_hasSkill336, c.flag);
        for (const PlayerSkillInfo& skill : list) {
            EXPECT_EQ(skill.m_type, uint32_t(skill.m_skillId * 10));
            EXPECT_EQ(skill.m_level, 3);
            EXPECT_NE(skill.m_skillName, "UNREAD_NAME");
        }
    }
}

TEST_F(SkillListPackets, SingleUpdateKeepsTypeAndNameOrAppendsAFreshRecord) {
    PlayerSkillInfo listed = ListedSkill(28, 2);
    listed.m_isValid = 1;
    listed.m_skillName = "KEPT_ICON";
    Lists().m_playerSkills = {listed};
    Game().Raises().m_skillUpPending = 1;
    // The fields are id, level, SP cost, attack range and whether the skill can be raised. The
    // packet carries no type, which is why 28 keeps its 280 and the new 29 gets 0.
    Pump(Fixed(0x10e, 11, {{2, 2, 28}, {4, 2, 5}, {6, 2, 40}, {8, 2, 3}, {10, 1, 0}}) +
         Fixed(0x10e, 11, {{2, 2, 29}, {4, 2, 1}, {6, 2, 7}, {8, 2, 1}, {10, 1, 1}}));
    EXPECT_EQ(Game().Raises().m_skillUpPending, 0);
    ASSERT_EQ(Ids(Lists().m_playerSkills), (std::vector<int>{28, 29}));
    const PlayerSkillInfo& kept = Lists().m_playerSkills.front();
    EXPECT_EQ(kept.m_type, 280u);
    EXPECT_EQ(kept.m_skillName, "KEPT_ICON");
    EXPECT_EQ(kept.m_level, 5);
    EXPECT_EQ(kept.m_spCost, 40u);
    EXPECT_EQ(kept.m_isUpgradable, 0);
    const PlayerSkillInfo& added = Lists().m_playerSkills.back();
    EXPECT_EQ(added.m_isValid, 1);
    EXPECT_EQ(added.m_type, 0u);
    // A fresh record takes its name from the skill id table, since there is no listed name to
    // keep.
    EXPECT_EQ(added.m_skillName, GetSkillIdName(29));
    EXPECT_EQ(added.m_attackRange, 1);
}

TEST_F(SkillListPackets, GuildListKeepsItsOwnRangeAndPoints) {
    Lists().m_guildSkills = {ListedSkill(10005, 1)};
    Game().Raises().m_skillUpPending = 1;
    std::vector<PlayerSkillInfo> skills;
    // 9999 and 10017 lie just outside the guild range of 10000 to 10016 and are dropped. The
    // earlier 10005 goes too, although it is in range, because the list is replaced.
    for (int id : {9999, 10000, 10016, 10017}) skills.push_back(ListedSkill(id, 1));
    Pump(SkillList(0x162, skills, 7));
    EXPECT_EQ(Ids(Lists().m_guildSkills), (std::vector<int>{10000, 10016}));
    EXPECT_EQ(Lists().m_guildSkills.front().m_attackRange, 0);
    EXPECT_EQ(Lists().m_guildSkillPoints, 7);
    EXPECT_EQ(Game().Raises().m_skillUpPending, 0);
}

TEST_F(SkillListPackets, RemovalResetsATreeSkillOrDropsAnExtraOne) {
    Lists().m_skillTreePages[1] = {ListedSkill(5, 4), ListedSkill(6, 4)};
    Lists().m_extraSkills = {ListedSkill(77, 1), ListedSkill(78, 1)};
    // The pair holds the level before the rise and the level risen to; removal puts the record
    // back to the first, here 2.
    g_clientContext.PlayerStatus().m_skillLevelRises[5] = {2, 4};
    Pump(Fixed(0x441, 4, {{2, 2, 5}}) + Fixed(0x441, 4, {{2, 2, 77}}));
    // The reset skill moves to the end of its page, so the order becomes 6, 5.
    EXPECT_EQ(Ids(Lists().m_skillTreePages[1]), (std::vector<int>{6, 5}));
    EXPECT_EQ(Lists().m_skillTreePages[1].back().m_level, 2);
    EXPECT_EQ(Ids(Lists().m_extraSkills), (std::vector<int>{78}));
}

TEST_F(SkillListPackets, ShortcutListsTakeOnlyTheirOwnBytes) {
    std::string full = Fixed(0x7d9, 268);
    for (size_t slot = 0; slot < 38; ++slot) {
        // A slot takes 7 bytes: a kind byte, a four-byte id and a two-byte number. The 36 main
        // slots run from offset 2 up to 254, where the two extra ones begin, ending at 268.
        const size_t at = slot < 36 ? 2 + 7 * slot : 254 + 7 * (slot - 36);
        full[at] = 1;
        full[at + 1] = static_cast<char>(slot + 1);
        full[at + 5] = 9;
    }
    Pump(full);
    // The last extra slot is the 38th, filled with slot + 1. Checking it here proves the extra
    // slots were set before the shorter packet has to clear them.
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_extraShortcutSlots[1].id, 38);
    // A shorter packet after a longer one in the same frame: the shared buffer still holds its tail.
    Pump(full + Fixed(0x2b9, 191, {{2, 1, 0}, {3, 4, 501}, {7, 2, 3}, {184, 1, 1}, {185, 4, 27}}));
    const CShortcutSlots& slots = g_clientContext.ShortcutSlots();
    using Slot = CShortcutSlots::ShortcutSlot;
    EXPECT_EQ(slots.m_shortcutSlots[0], (Slot{0, 501, 3}));
    // The short packet holds 27 slots, as 2 + 27 * 7 = 191, so index 26 at offset 184 is its last.
    // Later slots must come out empty, not filled from the long packet's tail.
    EXPECT_EQ(slots.m_shortcutSlots[26], (Slot{1, 27, 0}));
    for (int i = 27; i < 36; ++i) EXPECT_EQ(slots.m_shortcutSlots[i], Slot()) << i;
    for (const Slot& extra : slots.m_extraShortcutSlots) EXPECT_EQ(extra, Slot());
}

// The demo map leg's world ends with the bars' slots and then the skill list, whose refresh shows the
// slots on the open short-cut bar: the skills at their levels, the potion by its id.
TEST_F(SkillListPackets, TheDemoMapLegsWorldFillsTheShortCutBar) {
    // The skill list's refresh reaches the windows through the context's owners.
    testing_support::KeptValues kept;
    // Has to come before the registration below, which changes the owners.
    kept.Keep(g_clientContext.Owners());
    RegisterClientContextOwners();
    // The bar has to exist before the packets arrive, as it is their refresh that fills it. The
    // static_cast is unchecked and relies on window 36 being this class.
    auto* bar = static_cast<UIShortCutWnd*>(g_windowMgr.MakeWindow(36));
    ASSERT_NE(bar, nullptr);
    LoginServerScript script(LoginServerScript::Leg::Map, {});
    const PacketIdSeed seed = GetMapServerSeed();
    CPacketIdGenerator ids;
    ids.Init(seed.state, seed.multiplier, seed.increment);
    std::string ready = Fixed(0x7d, 2);
    // The map server expects scrambled packet ids, so the ready packet's id is XORed with the
    // first value of a generator started from the map server's seed. The two bytes then go in low
    // byte first.
    const uint16_t scrambled = uint16_t(0x7d ^ ids.Next());
    ready[0] = char(scrambled & 0xff);
    ready[1] = char(scrambled >> 8);
    Pump(script.Feed(ready));
    using Slot = CShortcutSlots::ShortcutSlot;
    EXPECT_EQ(bar->m_slots[0], (Slot{1, 2, 3}));
    EXPECT_EQ(bar->m_slots[1], (Slot{1, LoginServerScript::kDemoLevelUseSkill, 2}));
    EXPECT_EQ(bar->m_slots[2], (Slot{0, LoginServerScript::kDemoPotionItem, 0}));
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_extraShortcutSlots[1],
              (Slot{1, LoginServerScript::kDemoLevelUseSkill, 1}));
    EXPECT_EQ(Lists().GetPlayerSkill(2).m_level, 3);
}

}  // namespace
}  // namespace game_test
