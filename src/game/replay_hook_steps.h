// The game mode's replay hooks: the records the recorder writes of the player's own actions, the
// playback's hold and speed, and which recorded drops playback makes again.
#pragma once
#include <string>

class CGameMode;

void RecordServerWindowAnswer(const CGameMode& mode);
// True when the skill use was written as a record.
bool RecordSkillUse(int a1, int a2, int a3, int a4);
void RecordWhisper(const std::string& name);
void SetReplayPaused(CGameMode& mode, int resume);
void ApplyReplaySpeed(CGameMode& mode);
bool IsReplayDropAllowed(int targetWindow, int sourceWindow);
