// The numbers the NPC illustration window answers, and the sender of its picture.
#pragma once
#include "core/msg_number.h"
#include "ui/window.h"

enum class IllustMsg : int {
    kSetMode = 34,  // val1: where the picture stands (-1 bare, -2 with a title bar)
    kPicture = 78,  // val1: the picture's name
};

inline void SendIllustPicture(UIWindow& illust, const char* name) {
    illust.SendMsg(nullptr, MsgNo(IllustMsg::kPicture), reinterpret_cast<intptr_t>(name), 0, 0, 0);
}
