// The world map tests' map tables, party and current map: a 640 x 480 screen, so the name table's
// rectangles scale by 0.5 across and 463 / 1024 down below the 17-pixel title.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/text_tables.h"
#include "support/kept_values.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/community_load_objects.h"

// Puts a small known world in place of the global map tables, party, display size and player name,
// for tests that open the world map. The constructor first hands most of the old values to m_kept
// and then writes its own; the static helpers add to that state afterwards. A member added before
// the object exists is lost, because the constructor clears the party.
class WorldMapTables {
public:
    WorldMapTables() {
        CTextTables& tables = g_clientContext.TextTables();
        // Must come before the assignments below, or the test's own values would be the ones kept.
        m_kept.Keep(tables.m_mapPosAll, tables.m_mapPosGroups, tables.m_mapPosGroupBounds,
                    g_clientContext.m_display.width, g_clientContext.m_display.height,
                    g_clientContext.PartyFriends().m_partyList,
                    g_communityLoadObjectsObject.Get().m_warpServiceMapList);
        g_clientContext.m_display.width = 640;
        g_clientContext.m_display.height = 480;
        g_clientContext.PartyFriends().m_partyList.clear();
        // Scaled: meadow (100, 107)-(200, 198), harbor (400, 288)-(500, 379), cliff (500, 424)-(620, 469).
        tables.m_mapPosAll = {{"meadow.rsw", {200, 200, 400, 400, 1}},
                              {"harbor.rsw", {800, 600, 1000, 800, 1}},
                              {"cliff.rsw", {1000, 900, 1240, 1000, 1}}};
        // Groups are kept scaled; the last group holds an area no route may reach.
        tables.m_mapPosGroups.assign(13, {});
        // The meadow's lower edge, 400 in the name table, is 400 x 463 / 1024 + 17 = 197.9 and
        // stands here as 198. The east and south areas have no entry in the name table, only here.
        tables.m_mapPosGroups[0] = {{"meadow.rsw", {100, 107, 200, 198, 1}},
                                    {"east.rsw", {560, 100, 630, 150, 1}},
                                    {"south.rsw", {250, 400, 350, 470, 1}},
                                    {"cliff.rsw", {500, 424, 620, 469, 1}}};
        tables.m_mapPosGroups[1] = {{"harbor.rsw", {400, 288, 500, 379, 1}}};
        tables.m_mapPosGroups[12] = {{"far.rsw", {20, 300, 60, 340, 1}}};
        // Only the first two groups have bounds, each the whole screen below the title.
        tables.m_mapPosGroupBounds = {{0, {0, 17, 640, 480, 1}}, {1, {0, 17, 640, 480, 1}}};
        g_clientContext.PlayerName().SetPlayerName("Tamsin");
    }

    // Request 9 answers the map; every other request is recorded as before.
    static void SetCurrentMap(const char* map) {
        // The handler in place is copied and wrapped, so calls can be stacked and the latest map
        // answers. The text itself is not copied and must outlive the handler.
        auto recorded = g_uiMode.sendModeMsg;
        g_uiMode.sendModeMsg = [recorded, map](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == 9) return reinterpret_cast<intptr_t>(map);
            return recorded ? recorded(msg, v1, v2, v3, v4) : 0;
        };
    }
    static void AddMember(const std::string& name, const std::string& map, uint32_t accountId = 1,
                          int offline = 0) {
        CPartyFriends::PartyMemberInfo member;
        member.accountId = accountId;
        member.name = name;
        member.mapName = map;
        member.offline = offline;
        g_clientContext.PartyFriends().m_partyList.push_back(member);
    }
    static void AddRoute(const std::string& origin, const std::string& destination) {
        // Appends without looking for duplicates, so the same route added twice is listed twice,
        // as some tests need.
        g_communityLoadObjectsObject.Get().m_warpServiceMapList[origin].push_back(destination);
    }

private:
    testing_support::KeptValues m_kept;
};
