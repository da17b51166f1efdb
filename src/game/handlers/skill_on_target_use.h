// What the walk of a skill used on a target shares with the skills whose steps hang on a condition:
// the use itself and the small steps every row is built from.
#pragma once
#include <cstdint>

class CGameActor;
class CGameObject;
struct HandlerContext;
struct Vector3d;

namespace target_skills {

struct Use {
    HandlerContext& ctx;
    int32_t skill, value, level;
    uint32_t field, userId;
    CGameActor* user;
    CGameActor* target;
};

// Each step does nothing for an absent actor or effect.
CGameObject* Launch(CGameActor* on, int32_t effectId);
void AimAt(CGameObject* effect, const Vector3d& point);
void Renew(CGameActor* on, int32_t effectId);
void Number(CGameActor* on, int32_t amount, uint32_t colour);
void Sound(const char* name);
// The sound at the actor's place as the player hears it.
void SoundAt(const Use& u, const char* name, const CGameActor& at);

// The skills whose steps hang on who the user is, what is attached, the service or the value; false
// for any other skill.
bool RunConditional(const Use& u);

}  // namespace target_skills
