// The number a map's effect or sound maker answers before its base's, and the sender of its record.
#pragma once
#include <cstdint>

#include "actor/game_object.h"
#include "core/msg_number.h"

enum class MapMakerMsg : int32_t {
    kRecord = 14,  // a1: its record from the world file
};

template <typename Record>
void SendMakerRecord(CGameObject& maker, const Record& record) {
    maker.SendMsg(nullptr, MsgNo(MapMakerMsg::kRecord), reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}
