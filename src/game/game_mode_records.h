// The small records the game mode keeps in its tables and hands to its drawers.
#pragma once
#include <cstdint>
#include <string>

#include "context/skill_use_record.h"
#include "context/slash_commands.h"
#include "core/mode_msgs.h"

// An actor's cell as mode message 12 stores it.
struct ActorCell {
    uint32_t x = 0, y = 0, third = 0;
};

// A party or guild member on the mini-map.
struct MemberMark {
    int32_t x = 0, y = 0;
    uint32_t colour = 0;  // ARGB
};

// A compass mark from the server: type 0 expires, type 2 removes.
struct TrackedMark {
    int32_t x = 0, y = 0, type = 0;
    uint32_t colour = 0;  // ARGB
    uint32_t time = 0;    // ms, when it was set
};

// The mark over an NPC and its quest icon on the mini-map.
struct QuestIconMark {
    static constexpr int16_t kNoMark = 9999;
    int16_t x = 0, y = 0, markKind = kNoMark, iconNumber = 0;
};

// A sound played again and again: by itself (actor 0) or at an actor.
struct RepeatingSound {
    std::string name;
    int32_t actorId = 0;
    int32_t period = 0;     // ms
    uint32_t nextTime = 0;  // ms
};

// One mark of the mini-map as its drawer takes it.
struct MiniMapMark {
    const float* view = nullptr;  // the visible part of the map as fractions x0, y0, x1, y1
    int32_t x = 0, y = 0;         // cells
    int32_t size = 0;             // half the side in pixels
    std::string bitmap;
    int32_t kind = 0;
    uint32_t colour = 0;  // ARGB
    uint8_t clamp = 0;    // kept on the border when outside
};

// The NPC a contact request (mode message 10) is about.
struct NpcContact {
    uint32_t npcId = 0, job = 0;
    uint8_t contactType = 0;
};
