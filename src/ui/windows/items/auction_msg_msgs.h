// The numbers the auction's bid and purchase dialog answers, and the sender of the auction it asks about.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class AuctionMsgWndMsg : int {
    kSetMode = 13,  // val1: the bid, the purchase or a bid again
    kSetData = 34,  // val1: the auction, val2: the item's name, val3: the price
};

inline void SendAuctionData(UIWindow& dialog, UIWindow* from, int32_t auctionId, const char* itemName,
                            uint32_t price) {
    dialog.SendMsg(from, MsgNo(AuctionMsgWndMsg::kSetData), auctionId, reinterpret_cast<intptr_t>(itemName),
                   intptr_t(price), 0);
}
