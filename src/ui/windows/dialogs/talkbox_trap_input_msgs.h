// The number the talk-box trap's and the graffiti's text windows answer, and the sender of the
// ground skill they ask the text for.
#pragma once
#include <cstdint>

#include "context/skill_use_record.h"
#include "core/msg_number.h"
#include "ui/window.h"

enum class TalkboxTrapInputMsg : int {
    kSetSkill = 68,  // val1: the ground skill's record, copied
};

inline void SendTrapSkill(UIWindow& window, const SkillUseRecord& skill) {
    window.SendMsg(nullptr, MsgNo(TalkboxTrapInputMsg::kSetSkill), reinterpret_cast<intptr_t>(&skill), 0, 0,
                   0);
}
