// CMercenaryAI: the script's state, its loading, the paced call of its AI and the performance hold.
#include "actor/mercenary_ai.h"

#include <lua.hpp>

#include <string>

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/mercenary_ai_natives.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "core/lua_host.h"
#include "platform/dialog.h"

namespace {

// Hosts one companion's Lua script. LoadScript replaces the state and runs the file once; RunAI
// then calls the script's global AI with the companion's id. Before each call RunAI lets an attack
// motion finish, lets StepHold start or end a performance, and applies the run interval. A script
// that fails at run time loses its state, so later runs do nothing until LoadScript succeeds in
// making another.
constexpr uint32_t kRunInterval = 140;
constexpr int32_t kPerformanceCode = 29;
constexpr uint32_t kPerformanceHold = 3000;
const char* const kErrorCaption = "AI.lua error";

// The error on top of the stack in a box of no owner.
void ShowScriptError(lua_State* L) {
    // Null when the error value is neither a string nor a number, so the box then shows an empty
    // line.
    const char* text = lua_tostring(L, -1);
    platform::MessageBoxRequest box;
    box.caption = kErrorCaption;
    box.text = std::string(text ? text : "") + "\n";
    platform::ShowMessageBox(box);
}

int& PerformanceOf(int32_t kind) {
    CCompanions& companions = g_clientContext.Companions();
    return kind == CMercenaryAI::kHomunculus ? companions.m_homunPerformance : companions.m_mercPerformance;
}

}  // namespace

CMercenaryAI::~CMercenaryAI() { CloseState(); }

void CMercenaryAI::CloseState() {
    if (m_luaState) lua_close(m_luaState);
    m_luaState = nullptr;
}

int CMercenaryAI::LoadScript(const char* fileName) {
    // Tested before CloseState, so a missing name leaves the running script untouched.
    if (!fileName || !*fileName) return kNoFileName;
    CloseState();
    m_luaState = luaL_newstate();
    if (!m_luaState) return kNoState;
    luaL_openlibs(m_luaState);
    RegisterFunctions();
    if (LoadLuaDiskFile(m_luaState, fileName) == 0 && lua_pcall(m_luaState, 0, 0, 0) == 0) return kLoaded;
    ShowScriptError(m_luaState);
    lua_pop(m_luaState, 1);
    return kLuaError;
}

void CMercenaryAI::RegisterFunctions() { RegisterMercenaryAiNatives(m_luaState, this); }

bool CMercenaryAI::StepHold(uint32_t companionId, uint32_t now) {
    CGameActor* actor = FindActorOrPlayer(companionId);
    // A start of 0 means no hold. The unsigned difference stays right when the clock wraps.
    if (m_holdStart != 0 && m_holdDuration < now - m_holdStart) {
        if (actor) actor->SetState(kStateStand, 1);
        PerformanceOf(m_kind) = 0;
        m_holdStart = m_holdDuration = 0;
    }
    // A hold in progress also returns false, so the script goes on running during it; true comes
    // only from the run that starts one.
    if (m_holdStart != 0 || m_kind != kHomunculus || PerformanceOf(m_kind) == 0) return false;
    m_holdStart = now;
    // Any other nonzero code leaves the duration 0: the hold ends, and the code is cleared, at the
    // first run with a later tick.
    if (PerformanceOf(m_kind) == kPerformanceCode && actor) {
        const int32_t job = actor->GetEffectiveJob();
        actor->SetAction(job >= 6048 && job <= 6052 ? 48 : 56, 4, 0);
        m_holdDuration = kPerformanceHold;
    }
    return true;
}

int CMercenaryAI::RunAI(uint32_t companionId) {
    CGameActor* actor = FindActorOrPlayer(companionId);
    if (!actor) return 0;
    if (actor->m_state == kStateAttack || actor->m_state == 7) {
        // The script is not called in the middle of an attack; once the motion ends the actor
        // stands first, so the script reads a state it can act from.
        if (!actor->m_motionFinished) return 0;
        actor->SetState(kStateStand, 1);
    }
    const uint32_t now = ActorNow();
    if (StepHold(companionId, now)) return 0;
    if (now - m_lastRunTick < kRunInterval) return 0;
    m_lastRunTick = now;
    if (!m_luaState) return 0;
    lua_getglobal(m_luaState, "AI");
    lua_pushnumber(m_luaState, double(companionId));
    // A script without a global AI fails here too, since calling nil is an error.
    if (lua_pcall(m_luaState, 1, 0, 0) == 0) return 0;
    ShowScriptError(m_luaState);
    CloseState();
    return 1;
}
