// The number the tip of the day answers, and the sender of the tip it shows.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "data/tip_list.h"
#include "ui/window.h"

enum class TipOfTheDayMsg : int {
    kShowTip = 29,  // val1: the tip
};

inline void SendTipToShow(UIWindow& tips, const CTipList::Tip& tip) {
    tips.SendMsg(nullptr, MsgNo(TipOfTheDayMsg::kShowTip), reinterpret_cast<intptr_t>(&tip), 0, 0, 0);
}
