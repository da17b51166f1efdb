// The battle-entry queue manager.
#pragma once
#include <string>

#include "core/singleton.h"

// Least stand-in until the entry queue is built: only the request a new login forgets.
class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {
public:
    void ClearCurrentRequest() {
        m_currentRequest.clear();
        m_isRequestPending = false;
    }

    std::string m_currentRequest;
    bool m_isRequestPending = false;
};
