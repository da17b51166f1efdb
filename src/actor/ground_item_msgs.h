// The number a ground item answers, and the sender of its record.
#pragma once
#include <cstdint>

#include "actor/ground_objects.h"
#include "core/msg_number.h"

enum class GroundItemMsg : int32_t {
    kPlace = 4,  // a1: the item's record
};

inline void SendGroundItemRecord(CItem& item, const GroundItemRecord& record) {
    item.SendMsg(nullptr, MsgNo(GroundItemMsg::kPlace), reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}
