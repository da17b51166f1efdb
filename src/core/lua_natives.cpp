// The native functions of the client's Lua state whose subsystems exist.
#include "core/lua_natives.h"
#include "core/mode_msgs.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include <lua.hpp>

#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "core/on_off_bridge.h"
#include "core/text_utils.h"
#include "core/warp_service_bridge.h"
#include "platform/dialog.h"
#include "platform/fs.h"

namespace {

// Gives scripts the functions they call as globals of the Lua state. RegisterClientNatives binds
// each name to a function that reads its arguments by stack index, passes them to a subsystem and
// returns how many results it pushed. Arguments go through small readers, so a missing text
// arrives as "" and a missing number as 0 rather than raising a Lua error.
std::string TextArg(lua_State* L, int index) {
    const char* text = lua_tostring(L, index);
    return text ? text : "";
}

int IntArg(lua_State* L, int index) { return LuaNumberToInt(lua_tonumber(L, index)); }

int L_TraceValue(lua_State* L) {
    ShowLuaBox("Lua error", TextArg(L, 1).c_str());
    // Hands the argument back as the result; a number is a string by now, since lua_tostring
    // converts it in place.
    lua_pushvalue(L, 1);
    return 1;
}

int L_GetMsgString(lua_State* L) {
    const int id = IntArg(L, 1);
    // A negative id gives an empty text here, where GetMsgStr would answer "NO MSG : -1".
    lua_pushstring(L, id < 0 ? "" : GetMsgStr(id));
    return 1;
}

// Two emotions stand for a family that the server shows one of at random.
int L_ReqEmotion(lua_State* L) {
    int emotion = IntArg(L, 1);
    // A negative number sends nothing but is still returned to the script.
    if (emotion >= 0) {
        if (emotion == 58)
            emotion = 58 + std::rand() % 6;
        else if (emotion == 81)
            emotion = 81 + std::rand() % 7;
        SendMsgToCurrentMode(mode_msgs::kEmotion, emotion, 0, 0, 0);
    }
    // The number after the draw: 58 may come back as 58 to 63, and 81 as 81 to 87.
    lua_pushnumber(L, emotion);
    return 1;
}

// Only a string is a command word: anything else is no command.
const char* WordArg(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : "";
}

int L_RGB(lua_State* L) {
    const int red = IntArg(L, 1) & 0xFF, green = IntArg(L, 2) & 0xFF, blue = IntArg(L, 3) & 0xFF;
    // Red takes the low byte: 255, 128, 0 gives 255 + 32768 = 33023.
    lua_pushnumber(L, red + green * 256 + blue * 65536);
    return 1;
}

// Moves a data file or folder into its new place once, when it is still at the old one.
int L_ChangeDirectoryOfDatas(lua_State* L) {
    const std::string name = TextArg(L, 1), sourceFolder = TextArg(L, 2), targetFolder = TextArg(L, 3);
    const std::string source = sourceFolder + "\\" + name, target = targetFolder + "\\" + name;
    // Checking the target first keeps an existing file from being replaced and makes repeated
    // calls harmless; folders are made only when there is something to move.
    if (!platform::fs::Exists(target) && platform::fs::Exists(source) && MakeFolders(targetFolder))
        platform::fs::Rename(source, target);
    return 0;
}

}  // namespace

int L_SetCmdOnOffList(lua_State* L) {
    SetCmdOnOff(WordArg(L, 1), IntArg(L, 2));
    return 0;
}

int L_GetCmdOnOffValue(lua_State* L) {
    lua_pushnumber(L, GetCmdOnOffValue(WordArg(L, 1)));
    return 1;
}

int LuaNumberToInt(double value) {
    // Written as a negated range test so that NaN, which fails every comparison, also gives
    // INT_MIN. The bounds lie one beyond the int range because the cast drops the fraction:
    // 2147483647.5 still becomes 2147483647.
    if (!(value > double(INT_MIN) - 1.0 && value < double(INT_MAX) + 1.0)) return INT_MIN;
    return static_cast<int>(value);
}

void ShowLuaBox(const char* caption, const char* text) {
    platform::MessageBoxRequest box;
    box.caption = caption;
    box.text = std::string(text).substr(0, 499);
    platform::ShowMessageBox(box);
}

void RegisterClientNatives(lua_State* L) {
    static const luaL_Reg kNatives[] = {
        {"TraceValue", L_TraceValue},
        {"c_GetMsgString", L_GetMsgString},
        {"SetSubChatWndList", L_SetSubChatWndList},
        {"SetSubChatWndOption", L_SetSubChatWndOption},
        {"c_ReqEmotion", L_ReqEmotion},
        {"c_SetCmdOnOffList", L_SetCmdOnOffList},
        {"c_GetCmdOnOffValue", L_GetCmdOnOffValue},
        {"c_AddSkillList", L_AddSkillList},
        {"c_AddNeedSkillList", L_AddNeedSkillList},
        {"RGB", L_RGB},
        {"c_ChangeDirectoryOfDatas", L_ChangeDirectoryOfDatas},
        {"SetEmitterInfo", L_SetEmitterInfo},
        {"SetMagicFloorInfo", L_SetMagicFloorInfo},
        {"SetMirksPawInfo", L_SetMirksPawInfo},
        {"SetOtherEffectInfo", L_SetOtherEffectInfo},
    };
    for (const luaL_Reg& native : kNatives) lua_register(L, native.name, native.func);
    RegisterWarpServiceLuaFunctions(L);
    lua_register(L, "AddEntryQueue", L_AddEntryQueue);
}
