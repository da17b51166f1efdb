// The guild window tests' fixture: the guild data, the player's names and ids and the built-in texts,
// all put back as each test ends.
#pragma once
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_states.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui_fixture.h"

// Gives every guild window test the same starting state and undoes it afterwards. SetUp saves a
// few shared values, then fills the global guild object with guild 7, whose master is the player.
// The windows read that object, so a test changes it before it makes its window. Member builds
// list entries, and Sent picks requests out of m_sentModeMsgs.
class GuildWndTest : public UITest {
protected:
    static constexpr int32_t kGuildId = 7, kMyAccount = 2001, kMyChar = 150001;

    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        g_windowMgr.SetScreenSize(800, 600);
        g_windowMgr.m_rectInfo.SetDefaults();
        // Handed to m_kept before the lines below overwrite them. The guild data, the player's
        // name and the leave id are not kept here but emptied by hand in TearDown.
        m_kept.Keep(g_clientContext.LoginValues().m_charId, g_clientContext.PlayerStatus().m_accountId,
                    g_clientContext.PartyFriends().m_isPartyLeader,
                    g_clientContext.Owners().getProgramFolder);
        g_clientContext.Owners().getProgramFolder = nullptr;  // the emblem folder is the working folder's
        g_clientContext.LoginValues().m_charId = kMyChar;
        g_clientContext.PlayerStatus().m_accountId = kMyAccount;
        g_clientContext.PlayerName().SetPlayerName("Me");
        Guild().Clear();
        Guild().m_guildId = kGuildId;
        Guild().m_guildName = "Lanterns";
        Guild().m_masterName = "Me";
        Guild().m_isMaster = 1;
        Guild().m_pageAccessMask = 0x01;
    }
    void TearDown() override {
        // The windows go first, so none is still open when the data it shows is cleared.
        g_windowMgr.RemoveAllWindows();
        Guild().Clear();
        g_clientContext.PlayerName().SetPlayerName("");
        g_clientContext.PartyFriends().ClearPartyList();
        g_clientContext.WindowStates().m_guildLeaveCharId = 0;
        UITest::TearDown();
    }
    static CGuildInfo& Guild() { return g_guildInfoObject.Object(); }
    static WndInfo& Record() { return *g_windowMgr.m_rectInfo.Find("GUILDWNDINFO"); }
    // The requests of one number, in order.
    std::vector<testing_support::SentModeMsg> Sent(int msg) const {
        // Copies the entries, so the result stays valid after a test clears m_sentModeMsgs.
        std::vector<testing_support::SentModeMsg> found;
        for (const auto& sent : m_sentModeMsgs)
            if (sent.msg == msg) found.push_back(sent);
        return found;
    }
    // Index 4 gives account 3004, character 160004 and number 44. From index 0 up these never meet
    // the player's own 2001 and 150001, so a test that wants the player in the list overwrites
    // both ids.
    static GuildMemberInfo Member(int32_t index, const std::string& name, int32_t online = 0) {
        GuildMemberInfo member;
        member.m_accountId = 3000 + index;
        member.m_charId = 160000 + index;
        member.m_name = name;
        member.m_positionId = 1;
        member.m_positionName = "Scout";
        member.m_number = 40 + index;
        member.m_online = online;
        return member;
    }
};
