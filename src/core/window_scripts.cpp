// The windows' data-script table and its call.
#include "core/window_scripts.h"

#include <cstdarg>

#include "core/lua_host.h"

namespace {

using namespace window_scripts;
// Copies of the header's entries in the header's order. An entry added there has to be added here
// too, or WindowScripts() will not list it.
constexpr WindowScript kWindowScripts[] = {
    kGetWindowInfo,
    kGetHotKey,
    kGetOriginalHotKeyListSize,
    kGetOriginalHotKeyInfo,
    kGetUserHotKeyInfo,
    kGetKeyDes,
    kChangeUserHotKey,
    kSaveUserHotKeys,
    kIsLevelUseSkill,
    kGetLevelUseSpAmount,
    kGetSkillIdName,
    kGetInheritJob,
    kInitSkillTreeView,
    kGetEmotionOrderListSize,
    kGetEmotionActionByWndIdx,
    kGetEmotionMsg,
    kReqEmotionByIndex,
    kReqEmotionByMsgStr,
    kGetPartyBookingHelp,
    kQueryRegionInfo,
    kQueryMapInfo,
    kReadDavudMoveMapServiceInfo,
    kReadDavudMiniMapPosInfo,
};

}  // namespace

std::span<const WindowScript> WindowScripts() { return kWindowScripts; }

// The compiler does not check the variable arguments against the signature, so they must match the
// entry in order and type. The entry is read without a null check.
bool CallWindowScript(CLuaHost* host, const WindowScript* script, ...) {
    va_list args;
    va_start(args, script);
    // The result is held so that va_end runs before the return.
    const bool called = CallLuaFunctionV(host, script->name, script->signature, args);
    va_end(args);
    return called;
}
