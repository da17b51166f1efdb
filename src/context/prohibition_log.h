// The chat prohibition log: the prohibitions this client gave, kept on disk per account and world.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/prohibition_log_file.h"

class CProhibitionLog {
public:
    // The file lies in the working folder, or in the folder that holds its "/data" part.
    static std::string GetProhibitionLogPath();
    void LoadProhibitionLog();
    void SaveProhibitionLog(uint32_t targetId, uint32_t minutes);
    void ShowProhibitionLogResult(uint32_t targetId, uint32_t minutesTakenOff);
    // The entries given to that actor's account on the current world; -1 without the actor.
    int CountProhibitionLogEntries(uint32_t actorId) const;

    // The world each entry is recorded with and listed on: the server chosen at login.
    static const std::string& WorldName();

    std::vector<ProhibitionLogEntry> m_prohibitionLog;
};
