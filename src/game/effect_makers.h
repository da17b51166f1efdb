// The effect objects the game mode makes for the packet handlers and the skill services: the
// skill arrow, the corpse, the damage number and the blow, each owned by the world.
#pragma once
#include <cstdint>

class CGameMode;
struct Vector3d;

void MakeSkillArrowEffect(CGameMode& mode, const Vector3d* start, const Vector3d* target, float delay);
void PlaceCorpse(CGameMode& mode, float x, float y, float z, const char* actName, const char* sprName,
                 int32_t action, int32_t motion, float angle);
void MakeNumberEffect(CGameMode& mode, const Vector3d& position, int value, uint32_t colour, int fourth);
void MakeBlowEffect(CGameMode& mode, float x, float y, float z);
