// The script questions of character drawing, each boxed once when it fails.
#include "actor/pc_scripts.h"

#include <cstdarg>

#include "actor/actor_values.h"
#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/lua_host.h"

namespace {

// Turns a PcScript question into a call of its Lua function, remembering for each question the
// script state it last failed on. The enumerator is the index into both arrays, so the names must
// keep the enum's order.
constexpr const char* kNames[] = {"GetBodySprEditInfo", "GetHeadSprEditInfo", "GetBodyOow", "GetHeadOow",
                                  "DrawOnTop"};
// Checks only the count; swapped names would still compile.
static_assert(std::size(kNames) == size_t(PcScript::Count));

constinit std::array<const lua_State*, size_t(PcScript::Count)>& g_failedOn =
    g_actorValuesObject.Object().pcScriptFailedOn;

}  // namespace

bool AskPcScript(PcScript question, const char* signature, ...) {
    CLuaHost* host = g_clientContext.LuaDataFiles().GetLuaHost();
    const size_t index = size_t(question);
    if (!host || !host->GetState() || g_failedOn[index] == host->GetState()) return false;
    va_list args;
    va_start(args, signature);
    const bool answered = CallLuaFunctionV(host, PcScriptName(question), signature, args);
    va_end(args);
    // Keeping the state's pointer instead of a flag lets the record lapse once the host has a
    // different state.
    if (!answered) g_failedOn[index] = host->GetState();
    return answered;
}

const char* PcScriptName(PcScript question) { return kNames[size_t(question)]; }
