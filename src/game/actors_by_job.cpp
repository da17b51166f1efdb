// Actors by job and the windows over them, and the name balloon's saved style. Least stand-ins
// until they are built: no actor or window is made and the style stays as it is.
#include "game/game_mode.h"

CGameActor* CGameMode::NewActorForJob(int32_t) { return nullptr; }
void CGameMode::AttachEmblemWnd(CGameActor*, int32_t, int32_t) {}
void CGameMode::AttachWordDisplayWnd(CGameActor*) {}
uint32_t CGameMode::GetNameColor(int32_t, int32_t) const { return 0; }
void CGameMode::PlaceNameBalloon(UIWindow*, CGameActor*) {}
void CGameMode::LoadNameBalloonPos() {}
void CGameMode::SaveNameBalloonPos() {}
