// Reading the options from the option scripts and handing each value to its owner.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "core/lua_natives.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "res/sprite_detail.h"

namespace {

// Display sizes beyond any screen read as absent, so a damaged option file cannot ask for a
// window the size of the address space.
constexpr int kLargestDisplaySide = 16384;

// The option's text, or null when the script answers anything but a number or a text.
const char* OptionText(CLuaHost* host, const char* name, const char* initial) {
    const char* text = initial;
    CallLuaFunction(host, "l_GetOptionValue", "s>s", name, &text);
    return text;
}

// A number, or nothing for a text that is not one (a wrong kind reads as absent).
bool ParseNumber(const char* text, double& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtod(text, &end);
    return *end == '\0';
}

int ReadDisplaySide(COptions& options, const char* name, int defaultValue) {
    const int value = options.GetOptionInt(name, defaultValue);
    return value >= 1 && value <= kLargestDisplaySide ? value : defaultValue;
}

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

// Raising before cutting: when the minimum exceeds a maximum the maximum wins.
CameraViewValues ClampCamera(CameraViewValues v, const CameraViewLimits& limits) {
    v.indoorLatitude = Clamp(v.indoorLatitude, -55.0f, -35.0f);
    v.indoorDistance = std::min(std::max(v.indoorDistance, limits.minDistance), limits.indoorMaxDistance);
    v.outdoorLatitude = Clamp(v.outdoorLatitude, -65.0f, -25.0f);
    v.outdoorDistance = std::min(std::max(v.outdoorDistance, limits.minDistance), limits.outdoorMaxDistance);
    return v;
}

}  // namespace

// The script is asked for a text, which gives numbers as their text too; the Part's initial
// values (-1, "-1", -1.0) still mean "absent".
int COptions::GetOptionInt(const char* name, int defaultValue) {
    double number = 0;
    if (!ParseNumber(OptionText(g_clientContext.LuaDataFiles().m_luaHost.get(), name, "-1"), number))
        return defaultValue;
    // beyond the range of an int the number is as unusable as a wrong kind
    const int value = LuaNumberToInt(number);
    return value == -1 || value == INT_MIN ? defaultValue : value;
}

std::string COptions::GetOptionString(const char* name, const char* defaultValue) {
    const char* text = OptionText(g_clientContext.LuaDataFiles().m_luaHost.get(), name, "-1");
    if (!text || std::string_view(text) == "-1") return defaultValue;
    return text;
}

float COptions::GetOptionFloat(const char* name, float defaultValue) {
    double number = 0;
    if (!ParseNumber(OptionText(g_clientContext.LuaDataFiles().m_luaHost.get(), name, "-1"), number) ||
        number == -1.0)
        return defaultValue;
    return static_cast<float>(number);
}

void COptions::LoadOptions() {
    CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "SetCmdOnOffList", "");
    const CContextOwners& owners = g_clientContext.Owners();
    g_displaySettings.trilinearFilter = static_cast<uint32_t>(GetOptionInt("Trilinear", 0));
    m_bgmVolume = GetOptionInt("Bgm_Volume", 100);
    if (owners.setBgmVolume) owners.setBgmVolume(m_bgmVolume);
    const int effectVolume = GetOptionInt("Effect_Volume", 100);
    if (owners.setEffectVolume) owners.setEffectVolume(effectVolume);
    if (owners.set3dEffectVolume) owners.set3dEffectVolume(effectVolume);
    m_isShowWhisperWnd = GetOptionInt("AutoOpen1to1Window", 1);
    m_isShowWhisperWnd_Friend = GetOptionInt("AutoOpen1to1Window_Friend", 1);
    m_isPlayWhisperOpenSound = GetOptionInt("PlaySound_Open1to1Window", 1);
    m_isSimpleSkillWnd = GetOptionInt("Simplicity_SkillList", 0);
    m_bShowSkillDescript = GetOptionInt("Show_SkillDescript", 0);
    const int chatMode = GetOptionInt("ChangeChatMode", 1) != 0;
    if (owners.setChatMode) owners.setChatMode(chatMode);
    m_bLockMouse = GetOptionInt("LockMouse", 0) != 0;
    m_channelCopId = GetOptionInt("ChannelCopID", 0);

    CameraViewValues view;
    view.outdoorLatitude = GetOptionFloat("Outdoor_ViewLatitude", -45.0f);
    view.outdoorDistance = GetOptionFloat("Outdoor_ViewDistance", 300.0f);
    view.indoorLatitude = GetOptionFloat("Indoor_ViewLatitude", -45.0f);
    view.indoorDistance = GetOptionFloat("Indoor_ViewDistance", 300.0f);
    const CameraViewLimits limits = owners.getCameraLimits ? owners.getCameraLimits() : CameraViewLimits{};
    if (owners.setCameraValues) owners.setCameraValues(ClampCamera(view, limits));

    const std::string skin = GetOptionString("SkinName", "<Basic Skin>");
    if (owners.setSkinName) owners.setSkinName(skin);
    m_isMonsterSnap = m_monsterSnapOn_NoSkill != 0;
    m_bShowBattleFieldIcon = GetOptionInt("ShowBattleFieldIcon", 1) != 0;
    m_isMouseExclusive = GetOptionInt("MouseExclusive", 1) != 0;
    m_isShowMiniMap = GetOptionInt("ShowMiniMap", 0) != 0;
    m_isShowTownMarks = GetOptionInt("ShowTownMarks", 0) != 0;

    DisplayOptions& d = g_clientContext.m_display;
    d.isFullScreenMode = GetOptionInt("ISFULLSCREENMODE", 0);
    d.width = ReadDisplaySide(*this, "WIDTH", 640);
    d.height = ReadDisplaySide(*this, "HEIGHT", 480);
    d.bitPerPixel = GetOptionInt("BITPERPIXEL", 16);
    d.deviceCnt = GetOptionInt("DEVICECNT", 0);
    d.modeCnt = GetOptionInt("MODECNT", 0);
    d.spriteMode = GetOptionInt("SPRITEMODE", 2);
    if (d.spriteMode == 0) {
        g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 1;
    } else if (d.spriteMode == 1) {
        g_spriteDetail.halveHeight = 1;
    } else {
        g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0;
    }
    d.textureMode = GetOptionInt("TEXTUREMODE", 2);
    SetTextureDetail(d.textureMode);
    m_isLockItemDrop = GetOptionInt("bLockItemDropFromItemWnd", 0) != 0;
}
