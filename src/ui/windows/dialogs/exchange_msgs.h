// The numbers the trade window answers, and the sender of the partner it trades with.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class ExchangeMsg : int {
    kPartner = 50,        // val1: the partner's name, val2: its number, val3: its level
    kOwnLocked = 51,      // this side's offer is locked
    kPartnerLocked = 52,  // the partner's offer is locked
};

inline void SendTradePartner(UIWindow& trade, const char* name, intptr_t number, intptr_t level) {
    trade.SendMsg(nullptr, MsgNo(ExchangeMsg::kPartner), reinterpret_cast<intptr_t>(name), number, level, 0);
}
