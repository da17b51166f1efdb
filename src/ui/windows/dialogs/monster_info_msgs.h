// The number the monster information window answers, and the sender of the packet it reads.
#pragma once
#include <cstdint>
#include <span>

#include "core/msg_number.h"
#include "ui/window.h"

enum class MonsterInfoMsg : int {
    kSetRecord = 79,  // val1, val2: the monster's record as the server sent it, and its length
};

inline void SendMonsterRecord(UIWindow& info, std::span<const uint8_t> record) {
    info.SendMsg(nullptr, MsgNo(MonsterInfoMsg::kSetRecord), reinterpret_cast<intptr_t>(record.data()),
                 static_cast<intptr_t>(record.size()), 0, 0);
}
