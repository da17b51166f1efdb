// The states of windows that must outlive the windows: quest, mail, auction, rename, memorial
// dungeon, navigation, store search, party booking, equipment-window switches and the NPC answer guard.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/mail_auction_lists.h"
#include "data/inventory_item.h"
#include "data/party_booking_data.h"

// One vending shop that a shop search found, with the item it offers.
struct ShopSearchResult {
    static constexpr size_t kTitleSize = 80;
    int32_t storeId = 0;
    int32_t ownerId = 0;
    std::string title;  // at most kTitleSize bytes
    int32_t price = 0;
    uint16_t count = 0;
    InventoryItem item;
};

class CWindowStates {
public:
    int m_questWndFlag = 1;
    int m_questSelectFlag = 1;
    int m_mailState = 0, m_auctionState = 0, m_renameState = 0;
    int m_memorialDungeonIds[2] = {-1, -1};
    // Windows of the factory: the memorial dungeon's name and open flag, the navigation window's
    // place (-1 until first shown), the store-search and party-booking windows' open flags.
    std::string m_memorialDungeonName;
    int m_memorialDunOpen = 0;
    int m_navigationX = -1, m_navigationY = -1;
    int m_storeSearchOpen = 0;
    // The owner id of the shop last opened from the store-search window, and the map cell the server
    // marked for it (-1 for none).
    int m_storeSearchChosenOwner = -1;
    int32_t m_storeSearchMarkX = -1, m_storeSearchMarkY = -1;
    int m_bookingWndOpen = 0;
    // The character the guild leave form (75) names; the member page sets it before opening it.
    int32_t m_guildLeaveCharId = 0;
    // The actor whose monster information was last asked for (the monster window names it).
    uint32_t m_monsterInfoTarget = 0;
    CPartyBookingData m_partyBookingData;
    int m_equipWndSwitches[4] = {0, 1, 1, 0};
    MailAuctionLists m_mailAuction;

    // Kept by the booking, shop-search and memorial-dungeon packets: the tick count of the accepted
    // post; the shop search's results (at most kMostShopSearchResults, however many pages come),
    // more-pages flag, searches left and kind; the dungeon's queue position, destroy time, enter
    // time limit and window state (0 queued, 1 running with an enter limit, 2 running without).
    static constexpr size_t kMostShopSearchResults = 1000;
    uint32_t m_bookingPostTime = 0;
    std::vector<ShopSearchResult> m_shopSearchResults;
    uint8_t m_shopSearchMorePages = 0, m_shopSearchRemaining = 0;
    uint16_t m_shopSearchKind = 0;
    int32_t m_memorialQueuePosition = 0, m_memorialDestroyTime = 0;
    uint32_t m_memorialEnterLimit = 0;
    int32_t m_memorialState = 0;
    // The word after the state, which a recording carries though nothing here sets it.
    int32_t m_memorialCarriedWord = 0;

    // The NPC talk and choice windows share one guard against an answer clicked twice: the time of
    // the last answer either of them accepted.
    uint32_t m_npcAnswerTime = 0;
    bool m_npcAnswered = false;
};
