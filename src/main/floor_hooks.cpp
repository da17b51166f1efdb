// The hooks by which lower floors call up into the floors above them, all registered in one place.
#include "main/floor_hooks.h"

#include "actor/actor_host.h"
#include "app/language.h"
#include "app/mode.h"
#include "app/mode_host.h"
#include "app/sound_system.h"
#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/on_off_switches.h"
#include "context/play_wave.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/byte_reader.h"
#include "core/chat_layout_bridge.h"
#include "core/entry_queue_bridge.h"
#include "core/error_box.h"
#include "core/language_bridge.h"
#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "core/on_off_bridge.h"
#include "core/skill_tree_bridge.h"
#include "core/warp_service_bridge.h"
#include "data/data_hooks.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/effect_tool_script.h"
#include "game/game_mode.h"
#include "game/ground_grid.h"
#include "main/game_effect_host.h"
#include "main/key_script_world.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/entryqueue/entry_queue_small_wnds.h"
#include "quest/new_quest_wnd.h"
#include "render/display_device.h"
#include "render/primitives_2d.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "replay/replay_windows.h"
#include "res/res_hooks.h"
#include "res/resource_cache.h"
#include "ui/skin_mgr.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/community_load_objects.h"
#include "ui/windows/community/seek_party_list_wnd.h"
#include "world/quad_tree.h"

namespace {

// Without DirectDraw there is no desktop surface to bring up, so the screen is left as it is and
// the box simply appears.
void CoverScreenForBox() {
    if (g_displayDevice.HasDirectDraw()) g_displayDevice.ShowDesktopSurface();
}

// --- the language object
bool LanguageLocalizedPath(const char* name, std::string& path) {
    // The five language hooks share one contract: false means no language object exists and the
    // output is left untouched, so the caller has to keep a fallback of its own. True says only
    // that the object was asked, not that the answer is non-empty.
    const CLanguage* language = GetLanguage();
    if (language) path = language->GetLocalizedPath(name);
    return language != nullptr;
}

bool LanguageUserCharsetTag(std::string& tag) {
    const CLanguage* language = GetLanguage();
    if (language) tag = language->GetCharsetTag(true);
    return language != nullptr;
}

bool LanguageCharNext(std::string_view text, size_t pos, size_t& next) {
    const CLanguage* language = GetLanguage();
    if (language) next = language->CharNext(text, pos);
    return language != nullptr;
}

bool LanguageUserLanguage(uint16_t& langId) {
    const CLanguage* language = GetLanguage();
    if (language) langId = language->GetUserLanguage();
    return language != nullptr;
}

bool LanguageFolder(std::string& folder) {
    const CLanguage* language = GetLanguage();
    if (language) folder = language->GetLanguageFolder();
    return language != nullptr;
}

// --- the mode host
bool SendMsgToMode(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4,
                   intptr_t& result) {
    // The return value tells whether a mode was there to take the message; its answer travels in
    // result. A mode that answers 0 therefore still gives true, while without a mode result keeps
    // what the caller put in it.
    CMode* mode = g_modeHost.m_curMode;
    if (mode) result = mode->SendMsg(message, arg1, arg2, arg3, arg4);
    return mode != nullptr;
}

// --- the on/off switches the scripts set and read
bool ScriptOnOffValue(const char* word, int& value) {
    const OnOffLookup found = GetOnOffSwitch(word);
    // Lookup number 3 and an empty setting both count as no value. The check must come before
    // FirstByte, and value stays unchanged on false.
    if (found.number == 3 || !found.setting) return false;
    value = found.setting.FirstByte();
    return true;
}

bool GameModeRunning() { return g_modeHost.GetGameMode() != nullptr; }

// The running game mode's ground grid around (x, z); nothing outside the game mode.
void DrawGameModeGroundGrid(float x, float z, int columns, int rows, uint32_t color) {
    if (const CGameMode* game = CurrentGameMode()) DrawGroundGrid(*game, x, z, columns, rows, color);
}

CActorHost* RunningActorHost() { return CurrentGameMode(); }

// --- what the resource readers need
CTexture* AcquireTexture(const char* name, bool blackIsTransparent) {
    // The caller gets a reference of its own and gives it back through DropTextureReference.
    // AddRef is called on whatever the cache answers, so this relies on GetTexture yielding a
    // texture for every name.
    CTexture* texture = g_textureCache.GetTexture(name, blackIsTransparent);
    texture->AddRef();
    return texture;
}

void DropTextureReference(CTexture* texture) { texture->Release(); }

void ReleaseTexture(CTexture* texture) { g_textureCache.ReleaseTexture(texture); }

// Called only for its effect on the cache: the result is dropped and no reference is taken, so the
// caller has nothing to give back.
void PreloadTexture(const char* name) { g_textureCache.GetTexture(name, false); }

// The cache makes it at the texture-detail setting; black stays black.
CTexture* CreateTextureFromPixels(int width, int height, const uint32_t* pixels, int kind) {
    return g_textureCache.CreateTextureFromPixels(width, height, pixels, kind, false);
}

// Destroys the texture outright, bypassing both the cache and the reference count, so it is only
// for a texture that nobody else still holds.
void DeleteTexture(CTexture* texture) { delete texture; }

CTexture* DefaultTexture() { return g_textureCache.DefaultTexture(); }

bool RendererScreenSize(int& width, int& height) {
    // The renderer is created late in start-up and set to null again in shutdown. Outside that
    // span the answer is false and width and height keep their old values.
    if (!g_sceneRendererState.renderer) return false;
    width = g_sceneRendererState.renderer->GetWidth();
    height = g_sceneRendererState.renderer->GetHeight();
    return true;
}

void ForgetPagedImage(const void* image) {
    if (g_sceneRendererState.renderer) g_sceneRendererState.renderer->ForgetPagedImage(image);
}

// There is no fallback here, so callers must wait until the client context is built.
const char* TextTableEntry(int id) { return g_clientContext.JobNameTables().GetTextTableEntry(id); }

CQuadTreeNode* ReadQuadTree(ByteReader& in) {
    auto* tree = new CQuadTreeNode();
    // The nodes are built from the root, level 0, before Load fills them from the reader, starting
    // at the same level.
    tree->Build(0);
    // On success the caller owns the tree and hands it back through DeleteQuadTree. A failed load
    // deletes the partly filled tree, so null leaves nothing to clean up.
    if (tree->Load(in, 0)) return tree;
    delete tree;
    return nullptr;
}

void DeleteQuadTree(CQuadTreeNode* tree) { delete tree; }

// --- what the renderer tells the effects
void ReleaseFrameEffects() {
    if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->FlushReleased();
}

// --- what the game data tables ask of the context and the windows
CLuaHost* ClientScriptHost() {
    // Null until the client context is built, so a data table asking earlier must cope without a
    // script host.
    return g_clientContextObject.IsBuilt() ? g_clientContext.LuaDataFiles().GetLuaHost() : nullptr;
}

void RefreshGuildWindowsNow() {
    if (g_windowMgrObject.IsBuilt()) g_windowMgr.RefreshGuildWindows();
}

UISeekPartyListWnd* SeekPartyList() {
    // Null covers three cases alike: no window manager yet, the window not open, or a window of
    // another class under that id. Callers need just one check.
    return g_windowMgrObject.IsBuilt()
               ? dynamic_cast<UISeekPartyListWnd*>(g_windowMgr.GetWindow(window_ids::kSeekPartyListWnd))
               : nullptr;
}

bool SeekPartyListOpen() {
    // Asks only whether a window exists under the id, without the class check that SeekPartyList
    // makes.
    return g_windowMgrObject.IsBuilt() && g_windowMgr.GetWindow(window_ids::kSeekPartyListWnd);
}

bool SeekPartyListAccepts(const PartyBookingRecord& record) {
    const UISeekPartyListWnd* window = SeekPartyList();
    // With the window closed there are no criteria to apply, so every record is accepted.
    return !window || window->MatchesCriteria(record);
}

void SeekPartyListAlarm() {
    if (UISeekPartyListWnd* window = SeekPartyList()) window->NotifyNewBooking();
}

void PlayInterfaceWave(const char* name) { PlayWave(name); }

bool UIPictureExists(const char* name) {
    // Before the resource cache is built every picture counts as missing.
    return g_resourceCacheObject.IsBuilt() && CResourceCache::GetInstance().IsExist(name);
}

void WriteChatLine(const char* text, uint32_t colour, int kind) {
    // A line written before the window manager is built is dropped, not kept for later.
    if (g_windowMgrObject.IsBuilt())
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, colour, kind, 0);
}

}  // namespace

void RegisterFloorHooks() {
    SetErrorBoxCover(&CoverScreenForBox);
    // These slots are filled by position. LanguageUserCharsetTag and LanguageFolder have the same
    // signature, so swapping them would still compile and answer with the wrong text.
    SetLanguageHooks({&LanguageLocalizedPath, &LanguageUserCharsetTag, &LanguageCharNext,
                      &LanguageUserLanguage, &LanguageFolder});
    SetModeHooks({&SendMsgToMode, &GameModeRunning});
    RegisterKeyScriptWorld();
    SetOnOffHooks({&AddOnOffOption, &ScriptOnOffValue});
    SetActorHostSource(&RunningActorHost);
    SetEffectHostSource(&RunningEffectHost);
    RegisterEffectToolNatives();
    SetUIPathHooks({&UIPictureExists, &CurrentSkinFolderForPictures});
    SetSkillTreeHooks(ClientSkillTreeHooks());
    SetChatLayoutHooks(ClientChatLayoutHooks());
    SetEntryQueueHook(&CEntryQueueMgr::AddEntryQueue);
    SetWarpServiceHooks(CommunityWarpServiceHooks());
    RegisterEntryQueueWindows();
    RegisterReplayWindows();
    RegisterQuestWindows();
    // Slots are named because several share a signature: dropping a reference, releasing through
    // the cache and deleting all take one texture. The names must follow the order in which the
    // struct declares its members.
    SetResHooks({.acquireTexture = &AcquireTexture,
                 .dropTextureReference = &DropTextureReference,
                 .releaseTexture = &ReleaseTexture,
                 .preloadTexture = &PreloadTexture,
                 .createTextureFromPixels = &CreateTextureFromPixels,
                 .deleteTexture = &DeleteTexture,
                 .defaultTexture = &DefaultTexture,
                 .playSample2d = &PlaySample2d,
                 .playSample3d = &PlaySample3d,
                 .screenSize = &RendererScreenSize,
                 .textTableEntry = &TextTableEntry,
                 .forgetPagedImage = &ForgetPagedImage,
                 .readQuadTree = &ReadQuadTree,
                 .deleteQuadTree = &DeleteQuadTree});
    // Ties the flush of released effects to the moment the render lists are cleared, rather than
    // to the moment an effect is released.
    SetRenderListsClearedHook(&ReleaseFrameEffects);
    SetGroundGridHook(&DrawGameModeGroundGrid);
    SetDataHooks({.scriptHost = &ClientScriptHost,
                  .refreshGuildWindows = &RefreshGuildWindowsNow,
                  .seekPartyListOpen = &SeekPartyListOpen,
                  .seekPartyListAccepts = &SeekPartyListAccepts,
                  .seekPartyListAlarm = &SeekPartyListAlarm,
                  .playWave = &PlayInterfaceWave,
                  .chatLine = &WriteChatLine});
}
