// The numbers the accept dialogs answer: each is filled with its question by the message of its
// kind (the trade request's takes the trade window's partner message). And the sender of a request
// that names who asks.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

enum class AcceptMsg : int {
    // val1: the request's id, val2: the asker's name.
    kParty = 56,
    kGuild = 73,
    kAlliance = 74,
    kCouple = 90,
    // The adoption's as the party's; the second adoption question, the star place, the mix and the
    // bind confirmation take their values in val1 and val2.
    kAsk = 91,
    // val1 and val2: the asker's ids, val3: its name.
    kFriend = 95,
};

inline void SendNamedRequest(UIWindow& accept, AcceptMsg kind, intptr_t requestId, const char* name) {
    accept.SendMsg(nullptr, MsgNo(kind), requestId, reinterpret_cast<intptr_t>(name), 0, 0);
}

inline void SendFriendRequest(UIWindow& accept, uint32_t accountId, uint32_t charId, const char* name) {
    accept.SendMsg(nullptr, MsgNo(AcceptMsg::kFriend), accountId, charId, reinterpret_cast<intptr_t>(name),
                   0);
}
