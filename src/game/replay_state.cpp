// The game mode's replay state chunks and the recorded window events. Least stand-ins until they
// are built: the writers add nothing, the readers find no chunk.
#include "game/game_mode.h"

void CGameMode::WriteReplayActors(std::vector<uint8_t>&) {}
void CGameMode::WriteReplayItems(std::vector<uint8_t>&) {}
void CGameMode::WriteReplaySkillUnits(std::vector<uint8_t>&) {}
void CGameMode::WriteReplayStateIcons(std::vector<uint8_t>&) {}
void CGameMode::WriteReplayEmblems(std::vector<uint8_t>&) {}
void CGameMode::WriteReplayModeFlags(std::vector<uint8_t>&) {}
int32_t CGameMode::ReadReplayActors(std::span<const uint8_t>) { return -1; }
int32_t CGameMode::ReadReplayItems(std::span<const uint8_t>) { return -1; }
int32_t CGameMode::ReadReplaySkillUnits(std::span<const uint8_t>) { return -1; }
int32_t CGameMode::ReadReplayStateIcons(std::span<const uint8_t>) { return -1; }
int32_t CGameMode::ReadReplayEmblems(std::span<const uint8_t>) { return -1; }
int32_t CGameMode::ReadReplayModeFlags(std::span<const uint8_t>) { return -1; }
void CGameMode::BuildActorEntryPacket(const CGameActor&, std::vector<uint8_t>&) {}
void CGameMode::WriteNameRecords(std::vector<uint8_t>&) {}
void CGameMode::SaveEmblemFile(std::vector<uint8_t>&, int32_t, int32_t) {}
void CGameMode::WriteEmblemTemp(std::span<const uint8_t>) {}
void CGameMode::ReadNameRecords(std::span<const uint8_t>) {}
void CGameMode::OnServerWindowMsg(std::span<const uint8_t>) {}
