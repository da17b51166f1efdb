// The battle-entry queue manager.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/singleton.h"

// Least stand-in until the entry queue is built: only the request a new login forgets.
class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {
public:
    void ClearCurrentRequest() {
        m_currentRequest.clear();
        m_isRequestPending = false;
    }

    // The server's queue packets; the stand-in notes each id it was given.
    void OnApplyResult(std::span<const uint8_t> p) { Note(p); }
    void OnStandByInfo(std::span<const uint8_t> p) { Note(p); }
    void OnCancelResult(std::span<const uint8_t> p) { Note(p); }
    void OnNotify8DC(std::span<const uint8_t> p) { Note(p); }
    void OnResult8DE(std::span<const uint8_t> p) { Note(p); }
    void OnReady(std::span<const uint8_t> p) { Note(p); }
    void OnForward(std::span<const uint8_t> p) { Note(p); }
    void OnReset(std::span<const uint8_t> p) { Note(p); }

    std::string m_currentRequest;
    bool m_isRequestPending = false;
    std::vector<uint16_t> m_packetsSeen;

private:
    void Note(std::span<const uint8_t> p) {
        m_packetsSeen.push_back(p.size() >= 2 ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0);
    }
};
