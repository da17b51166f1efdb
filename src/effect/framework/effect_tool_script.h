// The map's effect-tool script: its names on the Lua side and the reader calls that tune the map's
// emitters, magic floors and paw prints through the effect-tool natives.
#pragma once
#include <string>
#include <string_view>

class CLuaHost;

// The script name of a map name: a name of four digits, "@" and a word keeps only the last digit
// before the "@"; then everything from the first "." is cut.
std::string ScriptNameOfMap(std::string_view mapName);
// The script name of the current map (empty while no mode answers).
std::string MapScriptName();

// "_" + M + "_" + key, "_" + M + "_emitterInfo", "_" + M + "_Effect"; each without its first "@".
std::string EffectScriptValueName(std::string_view scriptName, std::string_view key);
std::string EffectScriptEmitterName(std::string_view scriptName);
std::string EffectScriptEffectName(std::string_view scriptName);

bool IsEffectScriptLoaded(CLuaHost* host, const std::string& scriptName);
void ReadEffectScriptV1(CLuaHost* host, const std::string& scriptName);
void ReadEffectScriptV2(CLuaHost* host, const std::string& scriptName);
// Loads the script unless it is defined already, then runs the readers of its version.
void RunEffectScript(CLuaHost* host, const std::string& scriptName);

// The natives' work, registered with the Lua host's bridge.
void RegisterEffectToolNatives();
