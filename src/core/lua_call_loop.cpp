// A loop of script calls with at most one box, ended by a missing function.
#include "core/lua_call_loop.h"

#include <lua.hpp>

namespace {

struct EachCall {
    int nameKey = 0;
    int next = 0;
    int last = 0;
    bool missing = false;  // of the call made last
    const std::function<void(int, double)>* takeNumber = nullptr;
    const std::function<void(int, const char*)>* takeText = nullptr;
};

// Run by lua_cpcall: the ids from each.next on, each called unprotected and looked up as
// CallLuaFunctionKeyedV looks it up. A failure ends the protected call with each.next past the id
// that failed. Nothing on this frame owns memory: a failure jumps over it.
int CallIdsProtected(lua_State* L) {
    EachCall& each = *static_cast<EachCall*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    lua_rawgeti(L, LUA_REGISTRYINDEX, each.nameKey);  // the name at 1, for every lookup
    while (each.next <= each.last) {
        const int id = each.next++;
        each.missing = false;
        lua_pushvalue(L, 1);
        lua_gettable(L, LUA_GLOBALSINDEX);
        each.missing = lua_isnil(L, -1);
        lua_pushnumber(L, id);
        lua_call(L, 1, 1);
        if (each.takeText)
            (*each.takeText)(id, lua_tostring(L, -1));
        else
            (*each.takeNumber)(id, lua_tonumber(L, -1));
        lua_settop(L, 1);
    }
    return 0;
}

}  // namespace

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

void CLuaCallLoop::CallEachForNumber(const char* name, int first, int last,
                                     const std::function<void(int, double)>& take) {
    CallEach(name, first, last, &take, nullptr);
}

void CLuaCallLoop::CallEachForText(const char* name, int first, int last,
                                   const std::function<void(int, const char*)>& take) {
    CallEach(name, first, last, nullptr, &take);
}

// A failed call is reported as Call reports it, and the ids after it go on in a new protected call.
void CLuaCallLoop::CallEach(const char* name, int first, int last,
                            const std::function<void(int, double)>* number,
                            const std::function<void(int, const char*)>* text) {
    if (m_ended || first > last) return;
    lua_State* L = m_host->GetState();
    EachCall each;
    each.nameKey = NameKey(name), each.next = first, each.last = last;
    each.takeNumber = number, each.takeText = text;
    while (each.next <= each.last) {
        m_host->SetLastCallMissing(false);
        each.missing = false;
        const int failed = lua_cpcall(L, CallIdsProtected, &each);
        if (failed) m_host->ReportCallFailure(name, LuaErrorText(L), each.missing);
        lua_settop(L, 0);
        if (failed && each.missing) {
            m_ended = true;
            return;
        }
    }
}
