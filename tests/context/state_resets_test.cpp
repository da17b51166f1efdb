// The guild-name tests and the two state resets.
#include <gtest/gtest.h>

#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/party_friends.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "context/window_states.h"
#include "context_fixture.h"
#include "data/guild_info.h"

namespace {

// These tests cover name checks against the guild and the two resets that empty parts of the
// client context. The name checks read the global guild object, which a test fills with a member
// and a master. The reset test first gives each field a value that differs from its cleared one,
// calls the reset and then reads the fields back, so a field the reset skips shows up as a
// failure.
class StateResets : public ContextTest {
protected:
    // The guild object is a global outside the context. Clearing it in the destructor also works
    // after a failed assertion, which leaves just the test body.
    ~StateResets() override { g_guildInfoObject.Get().Clear(); }
};

TEST_F(StateResets, GuildMatesAndLookalikes) {
    const CClientContext& c = g_clientContext;
    // With no guild loaded the empty name matches; once the master is called "Orrin" it no longer
    // does, as checked further down.
    EXPECT_TRUE(c.StateResets().IsMemberOrMasterName(""));
    EXPECT_FALSE(c.StateResets().IsMemberOrMasterName("Tamsin"));
    EXPECT_FALSE(c.StateResets().IsLookalikeMemberName("Tamsin"));
    CGuildInfo& guild = g_guildInfoObject.Get();
    GuildMemberInfo member;
    member.m_name = "Tamsin";
    guild.AddMember(member);
    guild.m_masterName = "Orrin";
    EXPECT_TRUE(c.StateResets().IsMemberOrMasterName("Tamsin"));
    EXPECT_TRUE(c.StateResets().IsMemberOrMasterName("Orrin"));
    // The member and master test compares letter case exactly.
    EXPECT_FALSE(c.StateResets().IsMemberOrMasterName("orrin"));
    EXPECT_FALSE(c.StateResets().IsMemberOrMasterName(""));
    // One letter differs in case from "Tamsin", so the exact test would refuse this name while the
    // lookalike test accepts it.
    EXPECT_TRUE(c.StateResets().IsLookalikeMemberName("TamsIn"));
    EXPECT_FALSE(c.StateResets().IsLookalikeMemberName("Bartholomew"));
}

TEST_F(StateResets, ResetsEmptyTheCharacterAndZoneState) {
    CClientContext& c = g_clientContext;
    InventoryItem item;
    item.m_num = 3;
    c.EquipmentSets().m_exchangeItems[2] = c.EquipmentSets().m_partnerExchangeItems[9] = item;
    c.EquipmentSets().SetExchangeAmount(100);
    c.EquipmentSets().SetPartnerExchangeAmount(100);
    c.ItemLists().m_storeList = {item};
    c.ItemLists().m_purchaseList = {item};
    c.SkillLists().AddPlayerSkill(PlayerSkillInfo(), false);
    c.PartyFriends().m_partyList.resize(2);
    c.PartyFriends().m_friendList.resize(1);
    c.PartyFriends().m_partyName = "Crew";
    c.PartyFriends().m_partyOption = 3;
    c.StateResets().ResetCharacterState();
    // Both items start with a count of 3, so the sum would be 6 with neither side reset and 3 with
    // one side missed.
    EXPECT_EQ(c.EquipmentSets().m_exchangeItems[2].m_num + c.EquipmentSets().m_partnerExchangeItems[9].m_num,
              0);
    EXPECT_EQ(c.EquipmentSets().GetExchangeAmount() + c.EquipmentSets().GetPartnerExchangeAmount(), 0);
    EXPECT_TRUE(c.ItemLists().m_storeList.empty() && c.ItemLists().m_purchaseList.empty() &&
                c.SkillLists().m_playerSkills.empty());
    EXPECT_TRUE(c.PartyFriends().m_partyList.empty() && c.PartyFriends().m_friendList.empty() &&
                c.PartyFriends().m_partyName.empty());
    EXPECT_EQ(c.PartyFriends().m_partyOption, 0);

    CWindowStates& search = c.WindowStates();
    search.m_shopSearchResults.resize(2);
    search.m_shopSearchRemaining = 5;
    search.m_storeSearchOpen = search.m_shopSearchMorePages = 1;
    search.m_shopSearchKind = 1;
    search.m_storeSearchMarkX = search.m_storeSearchMarkY = 8;
    search.m_storeSearchChosenOwner = 1001;
    c.StateResets().ResetZoneState();
    EXPECT_TRUE(search.m_shopSearchResults.empty());
    // Before the reset these fields add up to 5 + 1 + 1 + 1 = 8.
    EXPECT_EQ(search.m_shopSearchRemaining + search.m_storeSearchOpen + search.m_shopSearchMorePages +
                  search.m_shopSearchKind,
              0);
    // The marks and the chosen owner are cleared to -1, not 0, so they are checked apart from the
    // sum above.
    EXPECT_EQ(search.m_storeSearchMarkX, -1);
    EXPECT_EQ(search.m_storeSearchMarkY, -1);
    EXPECT_EQ(search.m_storeSearchChosenOwner, -1);
}

}  // namespace
