// The data-script functions the windows call: one table of names and signatures, so a caller and the
// scripts agree on argument order and results. A failed call leaves the caller's preset results.
#pragma once
#include <span>

class CLuaHost;

struct WindowScript {
    const char* name;
    const char* signature;
};

namespace window_scripts {
inline constexpr WindowScript kGetWindowInfo{"GetWindowInfo", "d>dddd"};
inline constexpr WindowScript kGetHotKey{"GetHotKey", "dd>ddss"};
inline constexpr WindowScript kGetOriginalHotKeyListSize{"GetOriginalHotKeyListSize", "d>d"};
inline constexpr WindowScript kGetOriginalHotKeyInfo{"GetOriginalHotKeyInfo", "dd>ddss"};
inline constexpr WindowScript kGetUserHotKeyInfo{"GetUserHotKeyInfo", "dd>ddss"};
inline constexpr WindowScript kGetKeyDes{"GetKeyDes", "dd>s"};
inline constexpr WindowScript kChangeUserHotKey{"ChangeUserHotKey", "ddsdd"};
inline constexpr WindowScript kSaveUserHotKeys{"SaveUserHotKeys", "s"};
inline constexpr WindowScript kIsLevelUseSkill{"IsLevelUseSkill", "d>b"};
inline constexpr WindowScript kGetLevelUseSpAmount{"GetLevelUseSpAmount", "dd>d"};
inline constexpr WindowScript kGetSkillIdName{"GetSkillIdName", "d>s"};
inline constexpr WindowScript kGetInheritJob{"GetInheritJob", "d>d"};
inline constexpr WindowScript kInitSkillTreeView{"InitSkillTreeView", "dd"};
inline constexpr WindowScript kGetEmotionOrderListSize{"GetEmotionOrderListSize", ">d"};
inline constexpr WindowScript kGetEmotionActionByWndIdx{"GetEmotionActionByWndIdx", "d>d"};
inline constexpr WindowScript kGetEmotionMsg{"GetEmotionMsg", "d>s"};
inline constexpr WindowScript kReqEmotionByIndex{"ReqEmotionByIndex", "d"};
inline constexpr WindowScript kReqEmotionByMsgStr{"ReqEmotionByMsgStr", "s>d"};
inline constexpr WindowScript kGetPartyBookingHelp{"GetPartyBookingHelp", "d>s"};
inline constexpr WindowScript kQueryRegionInfo{"queryRegionInfo", "d>ds"};
inline constexpr WindowScript kQueryMapInfo{"queryMapInfo", "dd>ddsddd"};
inline constexpr WindowScript kReadDavudMoveMapServiceInfo{"ReadDavudMoveMapServiceInfo", ""};
inline constexpr WindowScript kReadDavudMiniMapPosInfo{"ReadDavudMiniMapPosInfo", ""};
}  // namespace window_scripts

// Every entry above, in table order.
std::span<const WindowScript> WindowScripts();
// CallLuaFunction with the entry's name and signature.
bool CallWindowScript(CLuaHost* host, const WindowScript* script, ...);
