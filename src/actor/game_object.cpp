// CGameObject: a scene object that lives in the world and steps itself every logic tick.
#include "actor/game_object.h"

void CGameObject::SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t) {}
void CGameObject::Render(const Matrix&) {}
