// The native functions of the companion scripts and what they share: the host they belong to, the
// script's numbers as ids and integers, and the hidden test.
#pragma once
#include <cstdint>

struct lua_State;
class CGameActor;
class CMercenaryAI;

// Registers the natives as globals, each knowing its host.
void RegisterMercenaryAiNatives(lua_State* L, CMercenaryAI* host);
CMercenaryAI* NativeHost(lua_State* L);

// The argument as a 32-bit id: the script's negative ids wrap as the server's do; NaN gives 0 and
// numbers past the range stop at its ends.
uint32_t ScriptId(lua_State* L, int index);
int32_t ScriptInt(lua_State* L, int index);
// Hidden, cloaked or of bit 6.
bool IsHiddenActor(const CGameActor& actor);
// The player's homunculus or mercenary.
bool IsOwnCompanion(uint32_t id);
// The kind of record a companion's orders use: 0 the homunculus, 1 the mercenary, -1 neither.
int32_t CompanionKind(uint32_t id);
// Sends the request through the connection.
void SendCompanionPacket(uint8_t* bytes, int length);
// Where the cell moves toward the companion to stand in the skill's reach (GetV codes 1 and 13).
void ApproachPosition(CGameActor* actor, int32_t skill, int32_t level, uint32_t companionId, int32_t& x,
                      int32_t& y);
// The range widened to the location radius of the homunculus's attack target.
int32_t WidenRange(int32_t range, uint32_t companionId);

int L_GetV(lua_State* L);
int L_Move(lua_State* L);
int L_MoveToOwner(lua_State* L);
int L_Attack(lua_State* L);
int L_SkillObject(lua_State* L);
int L_SkillGround(lua_State* L);
int L_IsMonster(lua_State* L);
