// The mode's state tables: the ground marker, the member, quest-icon and tracked marks on the
// mini-map, the pick-up and name requests, the online notices, the actor cells and the keep-alive.
#pragma once
#include <cstdint>
#include <string>

class CGameMode;

// The world owns the marker from here; the mode keeps a pointer to steer it.
void CreateTargetMarker(CGameMode& mode);
void DrawMiniMapIcons(CGameMode& mode, const float* view);
void DrawTrackedMarks(CGameMode& mode, const float* view);
void RemoveTrackedMark(CGameMode& mode, uint8_t id);
void AddPickRequest(CGameMode& mode, uint32_t itemId);
void RemovePickRequest(CGameMode& mode, uint32_t itemId);
uint32_t GetNameRequestAge(const CGameMode& mode, uint32_t id);
uint32_t GetMemberNameRequestAge(const CGameMode& mode, uint32_t id);
void ForgetNameRequest(CGameMode& mode, uint32_t id);
void ForgetMemberNameRequest(CGameMode& mode, uint32_t id);
void ShowPendingOnlineNotice(CGameMode& mode, uint32_t characterId, const std::string& name);
uint32_t FindActorIdByName(const CGameMode& mode, const std::string& name);
bool IsCellOccupied(const CGameMode& mode, uint32_t x, uint32_t y);
void SendKeepAlive(CGameMode& mode, uint8_t force);
bool PickGroundCell(CGameMode& mode, int32_t& x, int32_t& y);
