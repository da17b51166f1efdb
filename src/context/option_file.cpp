// Writing the option file "SaveData\OptionInfo.lua" at exit.
#include <charconv>
#include <string>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/lua_data_files.h"
#include "context/lua_text.h"
#include "context/options.h"
#include "core/file.h"
#include "core/lua_replacing_open.h"
#include "platform/fs.h"
#include "render/display_device.h"

namespace {

constexpr char kOptionFile[] = "SaveData\\OptionInfo.lua";
// Each line is built in a buffer of this size, its terminating zero included.
constexpr size_t kLineBuffer = 200;

bool WriteLine(std::string& file, const char* name, const std::string& value) {
    const std::string line = std::string("OptionInfoList[\"") + name + "\"] = " + value + "\r\n";
    if (line.size() >= kLineBuffer) return false;
    file += line;
    return true;
}

// Six decimals and a point whatever the locale.
std::string SixDecimals(float value) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

// What the file holds (the command-switch script's part, once it has run); false when there is none.
bool ReadStoredFile(std::string& out) {
    CFile file;
    if (!file.Open(kOptionFile, CFile::kRead, false, true)) {
        // the file layer counts an empty file as missing, but an empty switch list is still a file
        out.clear();
        return platform::fs::Exists(kOptionFile);
    }
    out.assign(reinterpret_cast<const char*>(file.GetBuffer()), file.GetLength());
    return true;
}

}  // namespace

bool COptions::WriteOptionInt(std::string& file, const char* name, int value) {
    return WriteLine(file, name, std::to_string(value));
}

bool COptions::WriteOptionFloat(std::string& file, const char* name, float value) {
    return WriteLine(file, name, SixDecimals(value));
}

bool COptions::WriteOptionString(std::string& file, const char* name, const std::string& text) {
    return WriteLine(file, name, QuotedLuaText(text));
}

void COptions::SaveOptions() {
    // Without the switch script the file holds the option lines alone; appending them to the
    // last run's file would make it grow at every exit.
    // The script's part is taken as it writes it, so the file is written (and synced) once.
    std::string kept;
    const CScriptFileCapture scriptPart(kOptionFile);
    if (CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "SaveToFileCmdOnOffValueEx", "d",
                        0) &&
        !scriptPart.Written() && !ReadStoredFile(kept))
        return;
    if (scriptPart.Written()) kept = scriptPart.Text();
    std::string file = kept;

    const CContextOwners& owners = g_clientContext.Owners();
    const CameraViewValues view = owners.getCameraValues ? owners.getCameraValues() : CameraViewValues{};
    int left = 0, top = 0;
    if (owners.getWindowPosition) owners.getWindowPosition(left, top);
    WriteOptionInt(file, "Trilinear", static_cast<int>(g_displaySettings.trilinearFilter));
    WriteOptionInt(file, "Bgm_Volume", m_bgmVolume);
    WriteOptionInt(file, "Effect_Volume", owners.getEffectVolume ? owners.getEffectVolume() : 100);
    WriteOptionInt(file, "AutoOpen1to1Window", m_isShowWhisperWnd);
    WriteOptionInt(file, "AutoOpen1to1Window_Friend", m_isShowWhisperWnd_Friend);
    WriteOptionInt(file, "PlaySound_Open1to1Window", m_isPlayWhisperOpenSound);
    WriteOptionFloat(file, "Outdoor_ViewLatitude", view.outdoorLatitude);
    WriteOptionFloat(file, "Outdoor_ViewDistance", view.outdoorDistance);
    WriteOptionFloat(file, "Indoor_ViewLatitude", view.indoorLatitude);
    WriteOptionFloat(file, "Indoor_ViewDistance", view.indoorDistance);
    WriteOptionString(file, "SkinName",
                      owners.getSkinName ? owners.getSkinName() : std::string("<Basic Skin>"));
    WriteOptionInt(file, "ChannelCopID", m_channelCopId);
    WriteOptionInt(file, "Window_XPos", left);
    WriteOptionInt(file, "Window_YPos", top);
    WriteOptionInt(file, "Simplicity_SkillList", m_isSimpleSkillWnd);
    WriteOptionInt(file, "Show_SkillDescript", m_bShowSkillDescript);
    WriteOptionInt(file, "ChangeChatMode", owners.getChatMode ? owners.getChatMode() != 0 : 1);
    WriteOptionInt(file, "LockMouse", m_bLockMouse != 0);
    WriteOptionInt(file, "ShowBattleFieldIcon", m_bShowBattleFieldIcon != 0);
    WriteOptionInt(file, "MouseExclusive", m_isMouseExclusive != 0);
    WriteOptionInt(file, "ShowMiniMap", m_isShowMiniMap != 0);
    WriteOptionInt(file, "ShowTownMarks", m_isShowTownMarks != 0);
    const DisplayOptions& d = g_clientContext.m_display;
    WriteOptionInt(file, "ISFULLSCREENMODE", d.isFullScreenMode);
    WriteOptionInt(file, "WIDTH", d.width);
    WriteOptionInt(file, "HEIGHT", d.height);
    WriteOptionInt(file, "BITPERPIXEL", d.bitPerPixel);
    WriteOptionInt(file, "DEVICECNT", d.deviceCnt);
    WriteOptionInt(file, "MODECNT", d.modeCnt);
    WriteOptionInt(file, "SPRITEMODE", d.spriteMode);
    WriteOptionInt(file, "TEXTUREMODE", d.textureMode);
    WriteOptionInt(file, "bLockItemDropFromItemWnd", m_isLockItemDrop != 0);
    WriteFileUnlessSame(kOptionFile, file);
}
