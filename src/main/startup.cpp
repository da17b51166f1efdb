// Start-up and shutdown order of the client.
#include "main/startup.h"
#include "app/startup_state.h"

#include <algorithm>
#include <cstring>

#include "app/archive_check.h"
#include "app/client_info.h"
#include "app/crash_dump.h"
#include "app/key_script.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/opening_movie.h"
#include "app/setup_options.h"
#include "app/sound_system.h"
#include "app/startup_settings.h"
#include "app/time_scheduler.h"
#include "context/client_context.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/options.h"
#include "context/ui_resource_mgr.h"
#include "core/error_box.h"
#include "core/file.h"
#include "core/packet_id_generator.h"
#include "core/text_utils.h"
#include "data/champion_monster_mgr.h"
#include "data/sprite_data_info_mgr.h"
#include "data/town_info_mgr.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/effect_mgr.h"
#include "main/client_ports.h"
#include "main/killed_save_leftovers.h"
#include "main/static_initialisers.h"
#include "math/math3d.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/fs.h"
#include "platform/gdi.h"
#include "platform/log.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/quest_mgr.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "replay/replay_mgr.h"
#include "res/granny_anim_bank.h"
#include "res/resource_cache.h"
#include "ui/skin_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

bool Contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

// The three token fields behind "-t:": token, account name, then (two characters on) the edition text.
void ReadTokenFields(const std::string& text) {
    const size_t blank1 = text.find(' ');
    g_startupState.loginToken = text.substr(0, std::min(blank1, text.size())).substr(0, 499);
    g_startupState.tokenAccount.clear();
    g_startupState.tokenEdition.clear();
    if (blank1 == std::string::npos) return;
    const size_t blank2 = text.find(' ', blank1 + 1);
    g_startupState.tokenAccount =
        text.substr(blank1 + 1, blank2 == std::string::npos ? std::string::npos : blank2 - blank1 - 1)
            .substr(0, 23);
    if (blank2 == std::string::npos || blank2 + 3 > text.size()) return;
    g_startupState.tokenEdition = text.substr(blank2 + 3).substr(0, 23);
}

void ReadClientInfoName(const std::string& commandLine) {
    g_startupState.clientInfoFileName = "clientinfo.xml";
    const size_t at = commandLine.find("/account:");
    if (at == std::string::npos) return;
    const size_t start = at + std::strlen("/account:");
    const size_t end = commandLine.find_first_of(std::string("\t \0", 3), start);
    g_startupState.clientInfoFileName =
        commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start).substr(0, 43);
}

// The data files a start cannot do without: the client information, the mouse cursor drawn every
// frame and the login map. Only asked for when an archive failed to open.
bool HasStartupFiles() {
    const std::string needed[] = {g_startupState.clientInfoFileName, "sprite\\cursors.act",
                                  "sprite\\cursors.spr", "login.rsw"};
    return CheckArchivesForStart(needed);
}

void BeginTimerPeriod() {
    uint32_t minPeriod = 0, maxPeriod = 0;
    if (!platform::GetTimerPeriodRange(minPeriod, maxPeriod)) return;
    g_startupState.timerPeriod = std::min(std::max(minPeriod, 1u), maxPeriod);
    platform::BeginTimerPeriod(g_startupState.timerPeriod);
}

// Missing setup settings: the setup tool writes them when there is one; without it, or when it
// did not, the defaults a player expects are written so the start never waits forever.
void EnsureSetupOptions() {
    if (LoadSetupOptions()) return;
    if (platform::fs::Exists("Setup.exe")) {
        platform::process::Wait(RunProgram("Setup.exe"));
        if (LoadSetupOptions()) return;
    }
    WriteDefaultSetupOptions();
    LoadSetupOptions();
}

void Shutdown() {
    ShutdownSoundSystem(true);
    g_windowMgr.ReleaseCenterPicture();
    GetConnection()->Disconnect();
    CloseWinsock();
    g_windowMgr.RemoveAllWindows();
    g_windowMgr.SaveRectInfo();
    g_modeHost.EndQuitSaves();
    g_clientContext.Options().SaveOptions();
    platform::LeaveDisplayToExit();
    CResourceCache::GetInstance().UnloadAll();
    g_textureCache.DestroyAll();
    delete g_sceneRendererState.renderer;
    g_sceneRendererState.renderer = nullptr;
    g_displayDevice.Release();
    g_mouse.Release();
    DestroyMainWindow();
    if (g_startupState.timerPeriod != 0) platform::EndTimerPeriod(g_startupState.timerPeriod);
    RemoveCrashHandler();
}

}  // namespace

// Start-up's settings changes (on a first start the install folder, the default settings and the
// texel offset the display measures) are saved as one once the first frame is on screen: each save
// of the store waits for the disk twice, and the first frame waited for two. A setup tool reads the
// store from disk, so where there is one the folder is saved before it starts, as ever.
void ResetContextAndSetupOptions() {
    if (!platform::fs::Exists("Setup.exe")) HoldStartupSettings();
    g_clientContext.Reset();
    EnsureSetupOptions();
}

void MakeSaveFolder() {
    std::string reason;
    if (platform::fs::Exists("savedata") || platform::fs::MakeDirectory("savedata", &reason)) return;
    ShowErrorBox("Settings cannot be saved in this folder (" + platform::fs::CurrentDirectory() +
                 "): " + reason);
}

void ReadCommandLine(const std::string& commandLine) {
    g_startupState.isReplayStart = Contains(commandLine, "Replay");
    g_startupState.isTokenLogin = false;
    const size_t token = commandLine.find("-t:");
    if (token != std::string::npos && !g_startupState.isReplayStart) {
        g_startupState.isTokenLogin = true;
        ReadTokenFields(commandLine.substr(token + 3));
    }
    g_startupState.isPcFlag = Contains(commandLine, "pc");
    ReadClientInfoName(commandLine);
}

int ChooseFirstLoginState(int serviceType, int serverType) {
    switch (serviceType) {
        case 0: return 0;
        case 4:
        case 8:
        case 9:
        case 12: return 1;
        case 6: return serverType == 0 ? 1 : (serverType == 5 ? 2 : 0);
        case 2:
        case 3:
        case 19: return 2;
        default: return (serverType == 0 || serverType == 5) ? 2 : 0;
    }
}

bool InitDevices() {
    if (g_setupOptions.soundMode != 0 && !InitSoundSystem()) {
        ShowErrorBox("Audio System Init Failed");
        g_soundOn = 0;
        return false;
    }
    const DisplayOptions& o = g_clientContext.m_display;
    platform::SurfaceDesc mode;
    mode.width = static_cast<uint32_t>(o.width);
    mode.height = static_cast<uint32_t>(o.height);
    mode.pixelFormat.bitCount = static_cast<uint32_t>(o.bitPerPixel);
    platform::Guid driver, device;
    std::memcpy(driver.bytes, g_setupOptions.guidDriver, sizeof driver.bytes);
    std::memcpy(device.bytes, g_setupOptions.guidDevice, sizeof device.bytes);
    const uint32_t flags = o.isFullScreenMode ? 7u : 6u;
    if (g_displayDevice.Init(g_mainWindowState.mainWindow, &driver, &device, &mode, flags) < 0) {
        ShowErrorBox("Cannot init d3d OR dpf file has problem.");
        return false;
    }
    return true;
}

StartupResult CreateManagers() {
    // The static-object list made the singletons; one it could not make stops the start, named as
    // its creation.
    auto fail = [](const char* text) { return StartupResult{false, text}; };
    auto warnOnInitFailure = [](bool ok, const char* text) {
        if (!ok) ShowErrorBox(text);
    };
    if (!CReassemblyPacketMgr::GetInstance()) return fail("CReassemblyPacketMgr::CreateInstance()");
    if (!CEffectMgr::GetInstance()) return fail("CEffectMgr::CreateInstance()");
    if (!CEffectMemoryMgr::GetInstance()) return fail("CEffectMemoryMgr::CreateInstance()");
    if (!CEntryQueueMgr::GetInstance()) return fail("CEntryQueueMgr::CreateInstance()");
    // Made by the list before the client context loaded the queue list's script.
    CEntryQueueMgr::GetInstance()->ReadEntryQueueList();
    if (!CTimeScheduler::GetInstance()) return fail("CTimeScheduler::CreateInstance()");
    if (!CUIResourceMgr::GetInstance()) return fail("CUIResourceMgr::CreateInstance()");
    warnOnInitFailure(CTownInfoMgr::GetInstance() && CTownInfoMgr::GetInstance()->Init(),
                      "TownInfo file Init");
    if (!CCooltimerMgr::GetInstance()) return fail("CCooltimerMgr::CreateInstance()");
    if (!CQuestMgr::GetInstance()) return fail("CQuestMgr::CreateInstance()");
    if (!CQuestMgr::GetInstance()->setQuestLuaData()) return fail("CQuestMgr::setQuestLuaData()");
    warnOnInitFailure(CChampionMonsterMgr::GetInstance() && CChampionMonsterMgr::GetInstance()->Init(),
                      "ChampionMonster file Init");
    warnOnInitFailure(CSpriteDataInfoMgr::GetInstance() && CSpriteDataInfoMgr::GetInstance()->Init(),
                      "CSpriteDataInfoMgr file Init");
    if (!CMapPropertyMgr::GetInstance()) return fail("CMapPropertyMgr::CreateInstance()");
    g_clientContext.MapProperties().LoadMapInfoTable();
    return StartupResult{true, "good"};
}

void SwapAiFolders() {
    if (!platform::fs::Exists("AI_patch") || !platform::fs::Exists("AI")) return;
    if (platform::fs::Exists("AI_backup")) DeleteFolderTree("AI_backup");
    platform::fs::Rename("AI", "AI_backup");
    platform::fs::Rename("AI_patch", "AI");
}

bool ApplyUpdatedExecutable(const std::string& programFile, const std::string& newCopy) {
    SwapAiFolders();
    if (newCopy.empty() || !platform::fs::Exists(newCopy)) return false;
    platform::MessageBoxRequest box;
    box.text =
        FormatStr(g_serviceSettings.serviceType == 12 ? "%s foi modificada. Clique em Ok para continuar."
                                                      : "%s is changed. Press ok to restart",
                  programFile.c_str());
    box.caption = "Alert";
    box.buttons = platform::BoxButtons::OkCancel;
    box.icon = platform::BoxIcon::Information;
    if (platform::ShowMessageBox(box) != platform::BoxAnswer::Ok) return false;
    platform::fs::MakeWritable(programFile);
    platform::fs::RemoveFile(programFile);
    if (!platform::fs::Rename(newCopy, programFile)) return false;
    RunProgram(programFile);
    return true;
}

platform::process::Handle RunProgram(const std::string& commandLine) {
    return platform::process::Start(commandLine.substr(0, 255));
}

int WinMain(const std::string& commandLine, const std::string& keyScriptFile) {
    // The log file first, so it holds everything from the first program-wide object on.
    platform::log::OpenFile(platform::log::DefaultFilePath());
    platform::gdi::PrepareInstalledFonts();
    // The program-wide objects, resource kinds among them, exist before anything can use them
    // and go in reverse order once everything has returned.
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Client);
    // However the start ends, its held settings changes are saved while everything is there.
    const struct SaveHeldSettings {
        ~SaveHeldSettings() { SaveStartupSettings(); }
    } saveHeldSettings;
    if (!keyScriptFile.empty()) g_keyScript.Load(keyScriptFile.c_str());
    // A crashed run starts the program again only to show its error dialog.
    const std::string dialogSwitch = std::string(kCrashDialogSwitch) + ' ';
    if (commandLine.rfind(dialogSwitch, 0) == 0) {
        ShowCrashDialog(commandLine.substr(dialogSwitch.size()));
        return 0;
    }
    if (!InstallCrashHandler(nullptr)) {
        ShowErrorBox("minidump install fail");
        return 0;
    }
    MakeSaveFolder();
    RemoveKilledSaveLeftovers();
    ReadCommandLine(commandLine);
    GetReplayMgr()->SetMode(1);
    g_archiveSet.AddPak("data.dpf");
    const ClientInfoRead clientInfo = LoadClientInfo(g_startupState.clientInfoFileName.c_str());
    // When an archive failed to open, the archive check has named the file already; otherwise the
    // player is told once why no server, or not every one, will answer, and the start goes on (a
    // replay needs no server).
    if (!HasStartupFiles()) return 1;
    if (clientInfo != ClientInfoRead::Read)
        ShowErrorBox(DescribeClientInfoRead(g_startupState.clientInfoFileName, clientInfo));
    if (ApplyUpdatedExecutable(g_clientInfoValues.companionProgram, g_clientInfoValues.companionNewCopy))
        return 0;
    ResetContextAndSetupOptions();
    // Single-precision x87 control has no counterpart on this target: floats are SSE already.
    BeginTimerPeriod();
    ResetFrameTimer();
    InstallClientPorts();
    g_clientContext.Create();
    CResourceCache::GetInstance().LoadResNameTable();
    if (!CreateMainWindow()) return 1;
    const StartupResult managers = CreateManagers();
    if (!managers.ok) {
        platform::MessageBoxRequest box;
        box.text = managers.text;
        box.caption = "ERROR";
        platform::ShowMessageBox(box);
        return 1;
    }
    if (!InitDevices()) return 1;
    g_displaySettings.trilinearFilter = g_setupOptions.trilinearFilter;
    g_displaySettings.texelOffsetKey = g_clientInfoValues.regPath;
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    if (!g_startupState.isReplayStart && !InitWinsock()) return 1;
    SetFrameRate(60);
    platform::SetFocus(g_mainWindowState.mainWindow);
    if (g_displayDevice.IsFullScreen()) platform::ShowSystemCursor(false);
    g_mouse.SetExclusive(g_clientContext.Options().m_isMouseExclusive != 0);
    g_mouse.Init();
    g_windowMgr.SetScreenSize(g_sceneRendererState.renderer->GetWidth(),
                              g_sceneRendererState.renderer->GetHeight());
    g_windowMgr.LoadRectInfo();
    g_grannyAnimBank.Load("model\\3dmob\\guildflag90_1.gr2", 5, 0);
    g_skinMgr.ScanSkins();
    BuildTrigTables();
    g_startupState.firstLoginState =
        g_startupState.isReplayStart
            ? 29
            : ChooseFirstLoginState(g_serviceSettings.serviceType, g_serviceSettings.serverType);
    if (!platform::fs::Exists("Replay")) platform::fs::MakeDirectory("Replay");
    g_openingMovie.Play(1);
    g_modeHost.Run(0, "login.rsw");
    Shutdown();
    return 0;
}
