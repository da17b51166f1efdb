// The map's effect-tool script: names, loading and the reader calls of each version.
#include "effect/framework/effect_tool_script.h"
#include "core/mode_msgs.h"

#include <cstdint>

#include "core/lua_host.h"
#include "core/mode_bridge.h"
#include "data/data_hooks.h"
#include "effect/framework/effect_mgr.h"

namespace {

// Loads the effect script that belongs to the current map and has its Lua readers apply it.
// LoadEffectScripts is the way in: it derives the script name from the map name and passes it to
// RunEffectScript with the shared host. That loads the file if its values are not there yet, asks
// for the version and calls the matching readers. The readers receive the names of Lua values, not
// the values themselves.
constexpr const char* kScriptFolder = "Lua Files\\EffectTool\\";

std::string WithoutFirstAt(std::string name) {
    if (const size_t at = name.find('@'); at != std::string::npos) name.erase(at, 1);
    return name;
}

void CallReader(CLuaHost* host, const char* reader, const std::string& argument) {
    CallLuaFunction(host, reader, "s", argument.c_str());
}

}  // namespace

std::string ScriptNameOfMap(std::string_view mapName) {
    std::string name(mapName);
    if (const size_t at = name.rfind('@'); at != std::string::npos && at >= 4) name.erase(at - 4, 3);
    return name.substr(0, name.find('.'));
}

std::string MapScriptName() {
    const auto* name = reinterpret_cast<const char*>(SendMsgToCurrentMode(mode_msgs::kMapName, 0, 0, 0, 0));
    return name ? ScriptNameOfMap(name) : std::string();
}

std::string EffectScriptValueName(std::string_view scriptName, std::string_view key) {
    // Script name "3@word" with key "Effect" gives "_3word_Effect".
    return WithoutFirstAt("_" + std::string(scriptName) + "_" + std::string(key));
}

std::string EffectScriptEmitterName(std::string_view scriptName) {
    return EffectScriptValueName(scriptName, "emitterInfo");
}

std::string EffectScriptEffectName(std::string_view scriptName) {
    return EffectScriptValueName(scriptName, "Effect");
}

bool IsEffectScriptLoaded(CLuaHost* host, const std::string& scriptName) {
    // Either value is enough, so a script that defines no version is still recognised by its
    // emitter table.
    for (const char* key : {"effect_version", "emitterInfo"}) {
        // Cleared for each key, so a call that stores nothing counts as absent.
        uint8_t exists = 0;
        const std::string name = EffectScriptValueName(scriptName, key);
        CallLuaFunction(host, "IsExistValue", "s>b", name.c_str(), &exists);
        if (exists) return true;
    }
    return false;
}

void ReadEffectScriptV1(CLuaHost* host, const std::string& scriptName) {
    CallReader(host, "ReadEmitterInfoz_ver_1_0", EffectScriptEmitterName(scriptName));
    CallReader(host, "ReadEffectInfoz", EffectScriptEffectName(scriptName));
}

void ReadEffectScriptV2(CLuaHost* host, const std::string& scriptName) {
    CallReader(host, "ReadEmitterInfoz", EffectScriptValueName(scriptName, "emitterInfo"));
    CallReader(host, "ReadMagicFloorInfoz", EffectScriptValueName(scriptName, "magicfloorInfo"));
    CallReader(host, "ReadEvilsPawInfoz", EffectScriptValueName(scriptName, "evilsPawInfo"));
}

void RunEffectScript(CLuaHost* host, const std::string& scriptName) {
    if (!host) return;
    const std::string path = kScriptFolder + scriptName;
    // A failed load ends here, before a reader is asked for values that do not exist.
    if (!IsEffectScriptLoaded(host, scriptName) && !host->LoadScript(path.c_str(), true, false)) return;
    // Stays 0 when no version is stored, which selects the version 1 readers. A version other than
    // 0, 1 or 2 runs none.
    int version = 0;
    const std::string versionName = EffectScriptValueName(scriptName, "effect_version");
    CallLuaFunction(host, "GetValue", "s>d", versionName.c_str(), &version);
    if (version == 0 || version == 1)
        ReadEffectScriptV1(host, scriptName);
    else if (version == 2)
        ReadEffectScriptV2(host, scriptName);
}

void CEffectMgr::LoadEffectScripts() {
    if (m_scriptIndex.empty()) return;
    RunEffectScript(SharedScriptHost(), MapScriptName());
}
