// A loop of script calls with at most one box, ended by a missing function.
#include "core/lua_call_loop.h"

CLuaCallLoop::CLuaCallLoop(CLuaHost* host) : m_host(host), m_ended(!host || !host->GetState()) {
    if (m_host) m_host->BeginCallLoop();
}

CLuaCallLoop::~CLuaCallLoop() {
    if (!m_host) return;
    for (const auto& [name, key] : m_nameKeys) m_host->DropName(key);
    m_host->EndCallLoop();
}

int CLuaCallLoop::NameKey(const char* name) {
    for (const auto& [kept, key] : m_nameKeys)
        if (kept == name) return key;
    return m_nameKeys.emplace_back(name, m_host->KeepName(name)).second;
}

bool CLuaCallLoop::Call(const char* name, const char* signature, ...) {
    if (m_ended) return false;
    va_list args;
    va_start(args, signature);
    const bool ok = CallLuaFunctionKeyedV(m_host, name, NameKey(name), signature, args);
    va_end(args);
    if (!ok && m_host->LastCallWasMissing()) m_ended = true;
    return ok;
}
