// The numbers the item merge window answers, and the sender of the offer it takes as a list.
#pragma once
#include <cstdint>
#include <span>

#include "core/msg_number.h"
#include "ui/window.h"

enum class MergeItemMsg : int {
    kCtrlSelect = 2,  // val1: the kind whose items the Ctrl click ticks
    kOffer = 34,      // the inventory indexes the server offers to merge
    kMerged = 60,     // val1, val2: the merged item's index and amount
};

inline void SendMergeOffer(UIWindow& merge, std::span<const uint16_t> indexes) {
    merge.SendMsg(nullptr, MsgNo(MergeItemMsg::kOffer), reinterpret_cast<intptr_t>(indexes.data()),
                  static_cast<intptr_t>(indexes.size()), 0, 0);
}
