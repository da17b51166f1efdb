// The game mode's actors by job, the name colours and the name balloons' place.
#pragma once
#include <cstdint>

class CGameActor;
class CGameMode;
class CRenderObject;
class UIWindow;

// A skeletal actor for a job whose name is a model, else an NPC.
CGameActor* NewActorForJob(int32_t job);
uint32_t GetNameColor(int32_t job, int32_t accountId);
void PlaceNameBalloon(const CGameMode& mode, UIWindow* balloon, CRenderObject* actor);
void LoadNameBalloonPos(CGameMode& mode);
void SaveNameBalloonPos(const CGameMode& mode);
