// The game mode's trade and shop: the trade open, its partner and last amount, and the shop's opening.
#pragma once
#include <cstdint>
#include <string>

struct ModeTradeAndShop {
    // Set while a trade is open: the next drop answer first commits its pending records.
    int32_t m_tradeOpen = 0;
    int32_t m_tradeAddPending = 0;
    uint32_t m_lastTradeAmount = 0;
    std::string m_tradePartnerName;
    uint32_t m_shopOpenTime = 0;
};
