// The client context's own script queries: shadow factors, weapon names and ids, NPC radii.
#include "context/lua_data_files.h"
#include "core/lua_call_loop.h"
#include "data/item_tables.h"

namespace {

// One past the last job id asked: ids run from 0 to 25017.
constexpr int kShadowJobCount = 25018;

}  // namespace

// Clears first, so a repeated call keeps no factor that the scripts no longer give.
void CLuaDataFiles::InitShadowFactors() {
    m_shadowFactors.clear();
    CLuaCallLoop loop(m_luaHost.get());
    loop.CallEachForNumber("ReqshadowFactor", 0, kShadowJobCount - 1, [this](int job, double factor) {
        // A negative factor leaves the job without an entry; GetNpcLocationRadius then falls back
        // to 1.0 for it.
        if (factor >= 0.0) m_shadowFactors[job] = static_cast<float>(factor);
    });
}

std::string CLuaDataFiles::GetWeaponNameByClass(int itemId) {
    const char* name = nullptr;
    // A call can succeed and still leave the name null, which std::string must not be built from.
    if (!CallLuaFunction(m_luaHost.get(), "ReqWeaponNameByClassNum", "d>s",
                         LookupItemTableEntry(itemId).m_classNum, &name) ||
        !name)
        return "";
    return name;
}

int CLuaDataFiles::GetRealWeaponId(int weaponId) {
    // Starts as the given id, so a failed call returns that id unchanged.
    int realId = weaponId;
    CallLuaFunction(m_luaHost.get(), "GetRealWeaponId", "d>d", weaponId, &realId);
    return realId;
}

float CLuaDataFiles::GetNpcLocationRadius(int jobId) {
    int radius = 0;
    CallLuaFunction(m_luaHost.get(), "GetNpcLocationRadius", "d>d", jobId, &radius);
    // A script radius of 3 gives 7.0. Zero, also the result of a failed call, falls through to the
    // job's shadow factor, so InitShadowFactors has to run before this for that factor to be
    // found.
    if (radius != 0) return 2.0f * static_cast<float>(radius) + 1.0f;
    const auto it = m_shadowFactors.find(jobId);
    return it != m_shadowFactors.end() ? it->second : 1.0f;
}
