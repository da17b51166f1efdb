// The replay file manager: the replay files of the folder and the login they recorded.
#pragma once
#include <array>
#include <cstdint>

#include "core/static_object.h"

class CReplayMgr;

// Least stand-in until replay files are read: the folder holds none and none opens.
class CReplayFileMgr {
public:
    static constexpr int kMaxServers = 100;
    static constexpr int kServerRecordSize = 32;

    // 1 when the selected replay opened in the mode asked (32: reading).
    int OpenReplay(int) { return 0; }
    void ScanFolder() {}
    int GetFileCount() const { return 0; }
    const char* GetFileName(int) const { return ""; }
    void SetReplayMgr(CReplayMgr* manager) { m_replayMgr = manager; }

    // The character servers of the recorded login, as their packet carried them.
    int m_serverCount = 0;
    std::array<std::array<uint8_t, kServerRecordSize>, kMaxServers> m_servers{};
    uint32_t m_accountId = 0;
    int m_sex = 0;
    CReplayMgr* m_replayMgr = nullptr;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayFileMgr> g_replayFileMgrObject;
CReplayFileMgr* GetReplayFileMgr();
