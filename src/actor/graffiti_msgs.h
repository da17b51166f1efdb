// The numbers a ground text's HandleMsg answers, and the sender of its text.
#pragma once
#include <cstdint>

#include "actor/graffiti_skill.h"
#include "core/msg_number.h"

enum class GraffitiMsg : int32_t {
    kId = 22,      // a1: the unit id
    kTaken = 115,  // taken and ignored
    kText = 117,   // a1: the text, a2 and a3: its cell
};

inline void SendGraffitiText(CGraffiSkill& graffiti, const char* text, intptr_t cellX, intptr_t cellY) {
    graffiti.HandleMsg(nullptr, MsgNo(GraffitiMsg::kText), reinterpret_cast<intptr_t>(text), cellX, cellY);
}
