// What the client context and the windows ask of the running game mode, through the ports start-up
// installs: the player's guild, the mode's HP and SP display, the arrows' state icon, storage during a
// replay and the markers that follow an actor.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/state_timers.h"
#include "context/window_ids.h"
#include "data/guild_info.h"
#include "data/inventory_item.h"
#include "game/request_fixture.h"
#include "main/client_ports.h"
#include "replay/replay_mgr.h"
#include "ui/controls/actor_markers.h"
#include "ui/controls/control_messages.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

using testing_support::PacketOf;

class MessageLogWnd : public UIWindow {
public:
    int SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t, intptr_t) override {
        m_messages.push_back({msg, int(val1), int(val2)});
        return 0;
    }
    std::vector<std::vector<int>> m_messages;
};

class InstalledPorts : public testing_support::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        InstallClientPorts();
        g_modeHost.m_curMode = &Game();
        g_modeHost.m_curModeNumber = 1;
    }
    void TearDown() override {
        g_modeHost.m_curMode = nullptr;
        RequestTest::TearDown();
    }
    std::vector<int32_t> StateIds() {
        std::vector<int32_t> ids;
        for (const ActiveStatus& s : g_clientContext.PlayerStatus().m_activeStatuses) ids.push_back(s.id);
        return ids;
    }
};

// Guild mates are known by the player's actor's guild; a player made on the next map keeps the guild
// and its emblem version the guild handlers keep.
TEST_F(InstalledPorts, ThePlayersGuildIsTheOneItsHandlersKeep) {
    constexpr int32_t kGuild = 12;
    EXPECT_FALSE(g_clientContext.IdClasses().IsPlayerGuildId(kGuild));
    testing_support::HandlePacket(Game(), PacketOf(0x16c, 43, {{2, 4, kGuild}, {6, 4, 3}, {14, 1, 0}}));
    EXPECT_TRUE(g_clientContext.IdClasses().IsPlayerGuildId(kGuild));
    EXPECT_FALSE(g_clientContext.IdClasses().IsPlayerGuildId(13));

    const CPlayer nextMapsPlayer;
    EXPECT_EQ(nextMapsPlayer.m_guildId, kGuild);
    EXPECT_EQ(nextMapsPlayer.m_emblemVersion, 3);
}

TEST_F(InstalledPorts, AChangedHpReachesTheFriendsWindowThroughTheMode) {
    auto* friends = new MessageLogWnd;
    g_windowMgr.RegisterWindow(window_ids::kMessengerGroupWnd, friends);
    g_clientContext.PlayerStatus().m_accountId = 2000001;
    g_clientContext.PlayerStatus().SetMaxHp(100);
    friends->m_messages.clear();
    g_clientContext.PlayerStatus().SetHp(40);
    EXPECT_EQ(friends->m_messages,
              (std::vector<std::vector<int>>{{6, window_ids::kMessengerGroupWnd, 2000001}}));
}

TEST_F(InstalledPorts, ArrowsPutOnShowTheirStateIconOnce) {
    CEquipmentSets& equipment = g_clientContext.EquipmentSets();
    g_clientContext.PlayerStatus().m_activeStatuses = {{12}};
    equipment.SetArrowIndex(5);
    equipment.SetArrowIndex(6);
    EXPECT_EQ(StateIds(), (std::vector<int32_t>{12, 695}));
    equipment.SetArrowIndex(0);
    EXPECT_EQ(StateIds(), (std::vector<int32_t>{12}));
}

// Storage items come from a replay's recording only when it holds the item lists.
TEST_F(InstalledPorts, AReplayWithoutItemsAddsNoStorage) {
    InventoryItem item;
    item.m_itemIndex = 2;
    item.m_num = 1;
    item.m_itemName = "501";
    CItemLists& lists = g_clientContext.ItemLists();
    g_replayFlag = 1;
    GetReplayMgr()->m_optionBlock[CReplayMgr::kItemOption] = 0;
    EXPECT_TRUE(lists.AddStoreItem(item));
    EXPECT_EQ(lists.GetStoreCount(), 0);
    GetReplayMgr()->m_optionBlock[CReplayMgr::kItemOption] = 1;
    lists.AddStoreItem(item);
    EXPECT_EQ(lists.GetStoreCount(), 1);
    g_replayFlag = 0;
}

TEST_F(InstalledPorts, AMarkerFollowsItsActorsScreenPoint) {
    CPlayer& player = Player();
    player.m_screenX = 300;
    player.m_screenY = 260;
    player.m_screenScale = 2.0f;
    UIWordDisplayWnd enemy, lost;
    enemy.SendMsg(nullptr, kCtlSetup, player.m_gid, 0, 0, 0);
    lost.SendMsg(nullptr, kCtlSetup, 77, 0, 0, 0);  // no such actor: the marker stays
    enemy.OnProcess();
    lost.OnProcess();
    const int width = g_clientContext.m_display.width, height = g_clientContext.m_display.height;
    EXPECT_EQ(enemy.GetX(), int(300 - float(width * 5 / 640) * 2.0f));
    EXPECT_EQ(enemy.GetY(), int(260 - float(height * 100 / 480) * 2.0f));
    EXPECT_EQ(lost.GetX(), 0);
    EXPECT_EQ(lost.GetY(), 0);
}

}  // namespace
