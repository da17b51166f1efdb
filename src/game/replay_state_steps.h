// The game mode's replay state chunks: writers fill out; readers answer the stop offset or -1.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

class CGameActor;
class CGameMode;

void WriteReplayActors(CGameMode& mode, std::vector<uint8_t>& out);
void WriteReplayItems(CGameMode& mode, std::vector<uint8_t>& out);
void WriteReplaySkillUnits(CGameMode& mode, std::vector<uint8_t>& out);
void WriteReplayStateIcons(CGameMode& mode, std::vector<uint8_t>& out);
void WriteReplayEmblems(CGameMode& mode, std::vector<uint8_t>& out);
void WriteReplayModeFlags(CGameMode& mode, std::vector<uint8_t>& out);
int32_t ReadReplayActors(CGameMode& mode, std::span<const uint8_t> chunk);
int32_t ReadReplayItems(CGameMode& mode, std::span<const uint8_t> chunk);
int32_t ReadReplaySkillUnits(CGameMode& mode, std::span<const uint8_t> chunk);
int32_t ReadReplayStateIcons(CGameMode& mode, std::span<const uint8_t> chunk);
int32_t ReadReplayEmblems(CGameMode& mode, std::span<const uint8_t> chunk);
int32_t ReadReplayModeFlags(CGameMode& mode, std::span<const uint8_t> chunk);
// The image of the packet that announces the actor, with the mode's name for it.
void BuildActorEntryPacket(CGameMode& mode, CGameActor& actor, std::vector<uint8_t>& out);
// Replaces the mode's name records with the blob's; a blob cut short leaves them as they were.
void ReadNameRecords(CGameMode& mode, std::span<const uint8_t> blob);
