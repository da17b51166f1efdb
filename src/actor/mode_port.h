// CModePort: the game mode's messages, flags and the player's order state, as actors ask for them.
#pragma once
#include <cstdint>

#include "actor/pick_info.h"

// The mode's flags the actors read and clear: ItemUse is set while an item use waits for its answer,
// Countdown while the on-screen countdown runs.
enum class ActorModeFlag { CastRequest, StateSound, Homunculus, Mercenary, ItemUse, Countdown };
inline constexpr int kActorModeFlagCount = 6;

class CModePort {
public:
    // A numbered mode message.
    virtual intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) = 0;
    virtual int32_t GetModeFlag(ActorModeFlag flag) const = 0;
    virtual void SetModeFlag(ActorModeFlag flag, int32_t value) = 0;
    // Forgets the two requests the mode repeats while a button is held.
    virtual void ClearRepeatRequests() = 0;
    // The two times of the player's follow target.
    virtual void SetFollowTimes(uint32_t first, uint32_t second) = 0;
    // The logic ticks the running frame stepped (0 for a frame that ran none).
    virtual int32_t GetFrameTickCount() const = 0;
    // Files a drawn actor's record in the pick tree of the frame.
    virtual void AddPickInfo(const PickInfo& record) = 0;
    // Whether the player means to attack monsters rather than characters (SHIFT, or the skill's target kind).
    virtual bool GetMonsterWish() const = 0;
    // Notes the pick-up of the ground item as requested; false when it already was.
    virtual bool NotePickRequest(uint32_t itemId) = 0;
    // The player's attack range in cells.
    virtual int32_t GetAttackRange() const = 0;
    // A skill's reach in cells at the level.
    virtual int32_t QuerySkillAttackRange(int32_t skillId, int32_t level) const = 0;
    // The quest mark the mode keeps for an NPC; false when it keeps none.
    virtual bool FindQuestMark(uint32_t npcId, int16_t& markKind, int16_t& iconNumber) = 0;

protected:
    ~CModePort() = default;
};

// The running game mode, or null while no game runs.
CModePort* GetModePort();
