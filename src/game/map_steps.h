// The game mode's sound, emblem and map-change steps.
#pragma once

class CGameMode;

void PlayMapBgm(CGameMode& mode);
void PlayRepeatingSounds(CGameMode& mode);
void RepeatEmblemRequests(CGameMode& mode);
void ResetWorldForMapChange(CGameMode& mode);
void WriteInstallPath();
