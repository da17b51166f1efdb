// The shell's owners of option values, registered with the client context.
#include "main/client_context_owners.h"

#include "actor/game_actor.h"
#include "app/client_info.h"
#include "app/main_window.h"
#include "app/sound_system.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/state_timers.h"
#include "game/game_mode.h"
#include "game/mode_raise_requests.h"
#include "game/player_actions.h"
#include "game/skill_effect_services.h"
#include "replay/replay_mgr.h"
#include "ui/skin_mgr.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "world/camera_settings.h"
#include "world/world.h"

namespace {

// Lets the client context reach windows, camera, sound and the running game through a table of
// function pointers. The small functions here adapt one global object each to the signature the
// table expects, and RegisterClientContextOwners stores them. They look up the game mode or window
// anew on each call, since either may be absent at that moment; requests are then dropped and
// questions get an empty, null or zero answer.
bool GetMainWindowPosition(int& left, int& top) {
    return platform::GetWindowPosition(g_mainWindowState.mainWindow, left, top);
}

// Saved as the skin in use, which the option windows may have changed since the choice was loaded.
const std::string& GetSkinName() { return g_skinMgr.GetCurrentSkinName(); }
// Sets only the stored name; GetSkinName asks the skin manager for its current skin instead, so
// the two need not agree straight after this call.
void SetSkinName(const std::string& name) { g_skinMgr.m_skinName = name; }

int GetChatMode() { return g_windowMgr.m_bCanSetChatMode; }
// Any value other than 0 counts as on, so GetChatMode gives back 1 after a 5.
void SetChatMode(int on) { g_windowMgr.m_bCanSetChatMode = on != 0; }

CameraViewLimits GetCameraLimits() {
    const CameraSettings& view = g_cameraSettingsObject.Object();
    // Filled by position: the order must follow the members of CameraViewLimits, with the indoor
    // maximum before the outdoor one.
    return {view.m_minDistance, view.m_indoorMaxDistance, view.m_outdoorMaxDistance};
}

CameraViewValues GetCameraValues() {
    const CameraSettings& view = g_cameraSettingsObject.Object();
    // Also by position, but here the outdoor pair comes first. SetCameraValues writes the same
    // four values back by name.
    return {view.m_outdoorLatitude, view.m_outdoorDistance, view.m_indoorLatitude, view.m_indoorDistance};
}

// The values are stored as given; the limits from GetCameraLimits are not applied here.
void SetCameraValues(const CameraViewValues& values) {
    CameraSettings& view = g_cameraSettingsObject.Object();
    view.m_outdoorLatitude = values.outdoorLatitude;
    view.m_outdoorDistance = values.outdoorDistance;
    view.m_indoorLatitude = values.indoorLatitude;
    view.m_indoorDistance = values.indoorDistance;
}

void LoadWordFilter(const char* fileName) { g_wordFilter.Load(fileName); }

void SetChatText(const std::string& text) { g_windowMgr.m_chatText = text; }

// The window manager's chat-line message.
void ShowChatLine(const char* text, uint32_t colour) {
    // The first 0 is the line's kind, which ShowChatLineOfKind lets its caller choose.
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, colour, 0, 0);
}

// Without a running game the count is dropped. stat indexes the array directly, so it must be a
// valid index there.
void SetPendingStatRaise(int stat, uint8_t count) {
    if (CGameMode* game = CurrentGameMode()) game->Raises().m_pendingStatRaises[stat] = count;
}

bool WindowExists(int id) { return g_windowMgr.GetWindow(id) != nullptr; }

void InvalidateWindow(int id) {
    if (UIWindow* window = g_windowMgr.GetWindow(id)) window->Invalidate();
}

// Hands out a reference to the global's own string, so a later change of the folder shows through
// it.
const std::string& GetProgramFolder() { return g_mainWindowState.programFolder; }

// The message is lost if the window is not open; use WindowAnswer when the result matters.
void SendWindowMsg(int id, int message) {
    if (UIWindow* window = g_windowMgr.GetWindow(id)) window->SendMsg(nullptr, message, 0, 0, 0, 0);
}

void MakeWindow(int id) { g_windowMgr.MakeWindow(id); }

// A box with an OK button, as the window manager shows its messages.
void ShowModalMessage(const char* text, const char* caption, int width, int height) {
    g_windowMgr.ErrorMsg(text, 0, 1, 0, 0, caption, width, height);
}

void RefreshSlotWindows() { g_windowMgr.RefreshSlotWindows(); }
int WindowAnswer(int id, int message) {
    UIWindow* window = g_windowMgr.GetWindow(id);
    // 0 means either that there is no such window or that the window answered 0; WindowExists
    // tells the two apart.
    return window ? window->SendMsg(nullptr, message, 0, 0, 0, 0) : 0;
}
void InvalidateDataWindows() { g_windowMgr.InvalidateDataWindows(); }
// The key is the regPath of the client information, given by reference like the program folder.
const std::string& GetProgramKey() { return g_clientInfoValues.regPath; }
void ShowChatLineOfKind(const char* text, uint32_t colour, int kind) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, colour, kind, 0);
}

// The result may be null, so callers must test it before passing it to GetActorEffectiveJob or
// GetActorAccountId, which read through the pointer at once.
CGameActor* FindGameActor(uint32_t id) {
    CGameMode* game = CurrentGameMode();
    return game ? game->FindActor(id) : nullptr;
}
WorldFlags GetWorldFlags() {
    const CGameMode* game = CurrentGameMode();
    // A game mode can exist while its world is still unset, so both are tested before the map
    // flags are read.
    const CWorld* world = game ? game->m_world.get() : nullptr;
    if (!world) return {};
    // Siege first, camp second, as WorldFlags takes them by position.
    return {world->m_mapFlags[kSiegeFlag], world->m_mapFlags[kCampFlag]};
}
int GetActorEffectiveJob(CGameActor* actor) { return actor->GetEffectiveJob(); }
// A player character's id is its account's.
uint32_t GetActorAccountId(CGameActor* actor) { return actor->m_gid; }

// Outside the game the name is empty, not an error.
std::string GetActorName(uint32_t id) {
    const CGameMode* game = CurrentGameMode();
    return game ? game->GetActorName(id) : std::string();
}

// guildId is written only when there is a player, so without one the caller's value stays as it
// was. True means that the player exists; it does not promise any particular guild id.
bool GetPlayerGuildId(int& guildId) {
    const CGameMode* game = CurrentGameMode();
    CGameActor* player = game ? game->GetPlayer() : nullptr;
    if (player) guildId = player->GetGuildId();
    return player != nullptr;
}

// Does nothing outside the game, so the context can report changed values at any time.
void UpdateModeHpSpDisplay() {
    if (CGameMode* game = CurrentGameMode()) RefreshAfterHpSp(*game);
}

void ShowModeArrowState(bool equipped) {
    if (CGameMode* game = CurrentGameMode()) ShowArrowState(*game, equipped);
}

// The flag is tested first, so the replay manager is asked only while a replay flag is set.
bool IsReplayWithoutStorage() { return g_replayFlag != 0 && !GetReplayMgr()->RecordsItems(); }

}  // namespace

// Call this before the context needs any of these services. It only stores pointers, so the game
// mode and the windows need not exist yet.
void RegisterClientContextOwners() {
    CContextOwners& owners = g_clientContext.Owners();
    // The four volume functions go in directly, without a wrapper here, as do the two account id
    // tests further down.
    owners.setBgmVolume = SetBgmVolume;
    owners.getEffectVolume = GetEffectVolume;
    owners.setEffectVolume = SetEffectVolume;
    owners.set3dEffectVolume = Set3dEffectVolume;
    owners.getWindowPosition = GetMainWindowPosition;
    owners.getSkinName = GetSkinName;
    owners.setSkinName = SetSkinName;
    owners.getChatMode = GetChatMode;
    owners.setChatMode = SetChatMode;
    owners.getCameraLimits = GetCameraLimits;
    owners.getCameraValues = GetCameraValues;
    owners.setCameraValues = SetCameraValues;
    owners.loadWordFilter = LoadWordFilter;
    owners.setChatText = SetChatText;
    owners.showChatLine = ShowChatLine;
    owners.windowExists = WindowExists;
    owners.invalidateWindow = InvalidateWindow;
    owners.sendWindowMsg = SendWindowMsg;
    owners.makeWindow = MakeWindow;
    // These two are plain pointers to the window manager's own fields, not functions: whoever uses
    // them works on the live values, and the fields must stay where they are in memory.
    owners.memorialDunX = &g_windowMgr.m_rectInfo.m_memorialDunX;
    owners.memorialDunY = &g_windowMgr.m_rectInfo.m_memorialDunY;
    owners.refreshSlotWindows = RefreshSlotWindows;
    owners.showChatLineOfKind = ShowChatLineOfKind;
    owners.isAdminAid = IsAdminAid;
    owners.isYellowAid = IsYellowAid;
    owners.setPendingStatRaise = SetPendingStatRaise;
    owners.getProgramFolder = GetProgramFolder;
    owners.showModalMessage = ShowModalMessage;
    owners.windowAnswer = WindowAnswer;
    owners.invalidateDataWindows = InvalidateDataWindows;
    owners.getProgramKey = GetProgramKey;
    owners.findActor = FindGameActor;
    owners.getWorldFlags = GetWorldFlags;
    owners.getActorEffectiveJob = GetActorEffectiveJob;
    owners.getActorAccountId = GetActorAccountId;
    owners.getActorName = GetActorName;
    owners.getPlayerGuildId = GetPlayerGuildId;
    owners.updateModeHpSpDisplay = UpdateModeHpSpDisplay;
    owners.showArrowState = ShowModeArrowState;
    owners.isReplayWithoutStorage = IsReplayWithoutStorage;
    // The skill effects' services are registered by their own function, called here so that one
    // call sets up both groups.
    RegisterSkillEffectServices();
}
