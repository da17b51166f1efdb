// Fuzz target: a map's effect-tool script, loaded by the map's name and read by its version's readers.
#include "effect/framework/effect_tool_script.h"
#include "core/lua_host.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    static const bool registered = (RegisterEffectToolNatives(), true);
    (void)registered;
    fuzz::PutGameFile("data/LuaFiles514/Lua Files/EffectTool/demo_field.lua", data, size);
    CLuaHost host;
    host.Open();
    RunEffectScript(&host, "demo_field");
    return 0;
}
