// Loading the Lua data files into the program's one Lua state, in their fixed order.
#include <initializer_list>
#include <string>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/navigation.h"
#include "context/player_name.h"
#include "context/window_states.h"
#include "core/service_settings.h"
#include "data/party_booking_data.h"
#include "platform/fs.h"
#include "platform/unsaved_files.h"

namespace {

// Return values are dropped here, so a data script that fails to run does not stop the ones after
// it. The list runs left to right, and all scripts share one Lua state, so a later script can use
// or replace globals of an earlier one.
void LoadData(CLuaHost& host, std::initializer_list<const char*> names) {
    for (const char* name : names) LoadDataScript(host, name);
}

// Plain scripts are files on disk relative to the game folder.
bool LoadPlain(CLuaHost& host, const char* name) { return host.LoadScript(name, false, true); }

// The player's chat-window layout, completed or replaced by the default one.
void LoadChatWindowInfo(CLuaHost& host) {
    // Given without ".lua", like the other script names.
    constexpr char kDefault[] = "Lua Files\\ChatWndInfo\\ChatWndInfo";
    // The default layout steps in for two cases: the saved file did not run, or it ran but left no
    // ChatSubWnd_1 table. The table test comes second because it only means something once the
    // saved script has run.
    if (!LoadSavedScript(host, "SaveData\\ChatWndInfo_U") || !host.IsGlobalTable("ChatSubWnd_1"))
        LoadData(host, {kDefault});
    // Runs after either layout, so it finds the layout's globals already set.
    LoadData(host, {"Lua Files\\ChatWndInfo\\ChatWndInfo_F"});
}

// Any server type other than 0 and 1, negative ones included, gets "_krLoc". LoadNaviScripts also
// compares against that text to choose a file name, so the two must change together.
const char* NaviSuffix(int serverType) {
    switch (serverType) {
        case 0: return "_krpri";
        case 1: return "_krVnd";
        default: return "_krLoc";
    }
}

}  // namespace

// The two flags are the reverse of those LoadPlain passes, which is what separates data scripts
// from plain disk files.
bool LoadDataScript(CLuaHost& host, const char* name) { return host.LoadScript(name, true, false); }

// A file the client writes over at exit: one there that does not run is kept aside first, so the
// player's settings are not lost to the defaults saved in its place.
bool LoadSavedScript(CLuaHost& host, const char* name) {
    // A script that runs needs nothing more; only a failure leads on to the file check.
    if (LoadPlain(host, name)) return true;
    // The host takes script names without the extension, but the file calls need the real name:
    // "SaveData\\OptionInfo" becomes "SaveData\\OptionInfo.lua".
    const std::string file = std::string(name) + ".lua";
    // A missing file also ends in false, but with nothing to keep aside.
    if (platform::fs::Exists(file)) platform::KeepDamagedFileAside(file);
    return false;
}

// Needs m_luaHost to exist already. The hot keys are reset whether or not the script ran, so a
// player without a saved key file still gets that step.
void CLuaDataFiles::LoadUserKeys() {
    LoadPlain(*m_luaHost, "SaveData\\UserKeys");
    g_clientContext.PlayerName().ResetTheHotKey();
}

// Needs m_luaHost to exist already.
void CLuaDataFiles::LoadPartyBooking() {
    LoadData(*m_luaHost,
             {"lua files\\seekparty\\party_booking_config", "lua files\\seekparty\\party_booking_function"});
    // The map list is read out of the Lua state, so both scripts must have run before this.
    g_clientContext.WindowStates().m_partyBookingData.LoadMapList(m_luaHost.get());
}

// Calling this again keeps the same host and runs every script once more over the globals already
// there.
void CLuaDataFiles::LoadLuaDataFiles() {
    // The host is made and opened only once; replacing it would drop all globals and leave
    // pointers from GetLuaHost dangling.
    if (!m_luaHost) {
        m_luaHost = std::make_unique<CLuaHost>();
        m_luaHost->Open();
    }
    CLuaHost& host = *m_luaHost;
    LoadData(host, {"Lua Files\\DataInfo\\ChangeDirectoryList", "Lua Files\\MsgString_KR",
                    "Lua Files\\Common", "Lua Files\\wndInfo", "Lua Files\\HotKey"});
    // Comes after the HotKey data script, so that what the player's file assigns replaces the same
    // globals set there.
    LoadUserKeys();
    LoadData(host, {"Lua Files\\Emotion\\EmotionList_F", "Lua Files\\Emotion\\EmotionList",
                    "Lua Files\\DataInfo\\NPCIdentity", "Lua Files\\DataInfo\\jobName_F",
                    "Lua Files\\DataInfo\\jobName", "Lua Files\\DataInfo\\PetInfo",
                    "Lua Files\\DataInfo\\AccessoryId", "Lua Files\\DataInfo\\accName_F",
                    "Lua Files\\DataInfo\\accName", "xofyldas"});
    LoadChatWindowInfo(host);
    // Read once, at this point: a later script that sets CanDragWnd does not change the field.
    // Only exactly 1 turns dragging on; any other number stores 0.
    m_canDragWnd = host.GetGlobalNumber("CanDragWnd") == 1;
    LoadData(host, {"Lua Files\\SkillInfoz\\jobinheritlist", "Lua Files\\SkillInfoz\\SkillID",
                    "Lua Files\\SkillInfoz\\SkillInfoList", "Lua Files\\SkillInfoz\\SkillDescript",
                    "Lua Files\\SkillInfoz\\skilltreeview", "Lua Files\\SkillInfoz\\SkillInfo_F"});
    LoadData(host, {"Lua Files\\StateIcon\\EFSTIDs", "Lua Files\\StateIcon\\StateIconInfo",
                    "Lua Files\\StateIcon\\StateIconInfo_F", "Lua Files\\StateIcon\\StateIconImgInfo"});
    LoadPartyBooking();
    LoadPlain(host, "System\\LuaFiles514\\OptionInfo");
    LoadData(host, {"Lua Files\\OptionInfo\\CmdInfo", "Lua Files\\OptionInfo\\OptionInfo_F"});
    // Runs after the other option scripts, so the player's saved values replace the same globals
    // set by them. When it does not run, those earlier values stand.
    LoadSavedScript(host, "SaveData\\OptionInfo");
    LoadData(host, {"Lua Files\\DataInfo\\SpriteRobeId", "Lua Files\\DataInfo\\SpriteRobeName_F",
                    "Lua Files\\DataInfo\\SpriteRobeName"});
    LoadData(host,
             {"Lua Files\\SprEditInfo\\2DLayerDir_F", "Lua Files\\SprEditInfo\\BigLayerDir_male",
              "Lua Files\\SprEditInfo\\BigLayerDir_female", "Lua Files\\SprEditInfo\\SmallLayerDir_male",
              "Lua Files\\SprEditInfo\\SmallLayerDir_female", "Lua Files\\Admin\\PCIdentity",
              "Lua Files\\RidingSprEditInfo\\RidingSprEditInfo_F",
              "Lua Files\\RidingSprEditInfo\\RidingSprEditInfo"});
    LoadData(host, {"Lua Files\\DataInfo\\NpcLocationRadius", "Lua Files\\DataInfo\\NpcLocationRadius_F"});
    LoadData(host, {"Lua Files\\Effect\\NewEffect_F", "Lua Files\\Effect\\NewEffectFrame_F",
                    "Lua Files\\EffectTool\\effectmsgid", "Lua Files\\EffectTool\\effectfunc",
                    "Lua Files\\EffectTool\\EffectToolUtil_ver_2"});
    LoadData(host, {"Lua Files\\SkillEffectInfo\\EffectID", "Lua Files\\SkillEffectInfo\\ActorState",
                    "Lua Files\\SkillEffectInfo\\SkillEffectInfoList",
                    "Lua Files\\SkillEffectInfo\\SkillEffectInfo_F"});
    LoadData(host, {"Lua Files\\DataInfo\\DavudMoveMapServiceList",
                    "Lua Files\\DataInfo\\DavudMoveMapServiceList_F"});
    LoadNaviScripts();
    LoadData(host, {"Lua Files\\DataInfo\\HelpMsgStr", "Lua Files\\EntryQueue\\EntryQueueList",
                    "Lua Files\\DataInfo\\WeaponTable", "Lua Files\\DataInfo\\WeaponTable_F",
                    "Lua Files\\DataInfo\\JobIdentity", "Lua Files\\DataInfo\\ShadowTable",
                    "Lua Files\\DataInfo\\ShadowTable_F"});
}

void CLuaDataFiles::LoadNaviScripts() {
    CLuaHost& host = *m_luaHost;
    // Held as std::string so that the comparison with "_krLoc" below compares text and not
    // pointers.
    const std::string suffix = NaviSuffix(g_serviceSettings.serverType);
    const std::string folder = "Lua Files\\Navigation\\";
    // Without this first script nothing else of the navigation is loaded, and the graph is left as
    // it was. Server type 0, for example, asks for "Lua Files\\Navigation\\Navi_f_krpri".
    if (!host.LoadScript((folder + "Navi_f" + suffix).c_str(), true, false)) return;
    // The file name is spelled with a small n for "_krLoc" only.
    const char* const npcDistance = suffix == "_krLoc" ? "Navi_npcDistance" : "Navi_NpcDistance";
    for (const char* name :
         {"Navi_Map", "Navi_Npc", "Navi_Mob", "Navi_Link", "Navi_LinkDistance", npcDistance, "Navi_Scroll"})
        host.LoadScript((folder + name + suffix).c_str(), true, false);
    // The graph is built from what the scripts above left in the state, so it comes last. Without
    // a navigation object the scripts stay loaded but no graph is built.
    if (CNavigation* navigation = GetNavigation()) navigation->LoadNaviGraph(&host);
}
