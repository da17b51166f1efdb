// Picking and click actions: what the cursor is over, what a click on it does, the attack on a
// clicked actor and the companions' orders.
#pragma once
#include <cstdint>

class CGameActor;
class CGameMode;
struct PickInfo;

int ProcessMouseTargets(CGameMode& mode, int r, const PickInfo* pick);
// The cursor and result by kind and job, and what a press does (pick_mouse_over.cpp).
int ProcessMouseOver(CGameMode& mode, const PickInfo* pick, int r);
void ProcessHoverTarget(CGameMode& mode, int& r, const PickInfo* pick, CGameActor* actor);
// The attack on a clicked actor: once, or continuous with CTRL or "/noctrl" off guild-battle maps.
void AttackClick(CGameMode& mode, uint32_t actorId, bool lockTarget);
// The companions' ALT orders and waiting skills on the actor; true when the click ends there.
bool OrderCompanionsOn(CGameMode& mode, uint32_t actorId, bool mercenarySkill);
