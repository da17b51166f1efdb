// The number the skill lists (the player's, a companion's, the guild's) answer alike, and its sender.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

struct PlayerSkillInfo;

enum class SkillListMsg : int {
    kUseSkill = 58,  // val1: the skill to use
};

inline void SendUseSkill(UIWindow& list, const PlayerSkillInfo& skill) {
    list.SendMsg(&list, MsgNo(SkillListMsg::kUseSkill), reinterpret_cast<intptr_t>(&skill), 0, 0, 0);
}
