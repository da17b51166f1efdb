// The numbers the walk marker answers, and the sender of the point it shows at.
#pragma once
#include <cstdint>

#include "actor/game_object.h"
#include "core/msg_number.h"

enum class MousePointerMsg : int32_t {
    kShow = 1,  // a1: x and z, a2 not 0 shows it red
    kHide = 2,  // a1: frames until it hides, 0 at once
};

inline void SendPointerShow(CGameObject& pointer, const float (&point)[2], intptr_t red) {
    pointer.SendMsg(nullptr, MsgNo(MousePointerMsg::kShow), reinterpret_cast<intptr_t>(point), red, 0, 0);
}
