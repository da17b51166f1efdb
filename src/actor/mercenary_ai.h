// CMercenaryAI: the host of a homunculus's or mercenary's script: one Lua state, the native
// functions the script orders its companion with, and the rate at which its AI runs.
#pragma once
#include <cstdint>

struct lua_State;

class CMercenaryAI {
public:
    static constexpr int32_t kHomunculus = 0, kMercenary = 1;
    // LoadScript's results.
    static constexpr int kLoaded = 0, kNoFileName = 1, kNoState = 2, kLuaError = 3;

    explicit CMercenaryAI(int32_t kind) : m_kind(kind) {}
    virtual ~CMercenaryAI();
    CMercenaryAI(const CMercenaryAI&) = delete;
    CMercenaryAI& operator=(const CMercenaryAI&) = delete;

    // A fresh state with the standard libraries and the natives, the file run once. A file that
    // fails shows its error and leaves the state open, so the next run fails and closes it.
    int LoadScript(const char* fileName);
    void RegisterFunctions();
    // Calls the script's AI with the companion's id at most every 140 ms; 1 when the script failed
    // and the state was closed.
    int RunAI(uint32_t companionId);
    void CloseState();
    bool HasState() const { return m_luaState != nullptr; }

    lua_State* m_luaState = nullptr;
    uint32_t m_holdStart = 0;
    uint32_t m_holdDuration = 0;
    int32_t m_kind;
    uint32_t m_lastRunTick = 0;

private:
    // The companion's performance hold; true while this run is given to starting one.
    bool StepHold(uint32_t companionId, uint32_t now);
};
