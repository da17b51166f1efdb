// Actor names and the name balloons: the name records and their requests, the hover and target
// balloons, and the context menu over a player.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class CGameActor;
class CGameMode;
class UINameBalloonText;
struct PickInfo;

std::array<std::string, 4> GetNameRecord(CGameMode& mode, uint32_t id);
void RequestActorName(CGameMode& mode, uint32_t id);
std::string GetMemberName(CGameMode& mode, uint32_t id);
void RequestMemberName(CGameMode& mode, uint32_t id);
void ShowHoverName(CGameMode& mode, uint32_t id);
// The name a balloon or menu shows: "??????" for a hidden name on battle maps.
std::string ShownActorName(const CGameMode& mode, CGameActor& actor);
// Fills the balloon with the actor's name and emblem; false while the name is not known yet.
bool FillNameBalloon(CGameMode& mode, UINameBalloonText*& balloon, CGameActor& actor);
void UpdateTargetDisplay(CGameMode& mode);
// The context menu over the actor under the cursor (actor_menu_opening.cpp).
void ProcessActorsUnderMouse(CGameMode& mode, const PickInfo* pick, int r);
