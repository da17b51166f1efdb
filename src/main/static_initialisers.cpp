// The one ordered list of the program-wide objects.
#include "main/static_initialisers.h"

#include <iterator>

#include "actor/actor_values.h"
#include "actor/darkness_flag.h"
#include "actor/input_keys.h"
#include "actor/status_restore.h"
#include "app/bgm_fade_threads.h"
#include "app/client_info.h"
#include "app/key_script.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/opening_movie.h"
#include "app/screenshot.h"
#include "app/setup_options.h"
#include "app/startup_state.h"
#include "app/thai_lexicon.h"
#include "app/time_scheduler.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/map_property_mgr.h"
#include "context/navigation.h"
#include "context/sound_effect_option.h"
#include "context/state_timers.h"
#include "context/ui_resource_mgr.h"
#include "core/archive.h"  // the archive set is built here: its entries must be complete
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/packet_id_generator.h"
#include "core/table_reader.h"
#include "data/champion_monster_mgr.h"
#include "data/guild_info.h"
#include "data/item_info_mgr.h"
#include "data/item_text_tables.h"
#include "data/sprite_data_info_mgr.h"
#include "data/tip_list.h"
#include "data/town_info_mgr.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/effect_values.h"
#include "effect/weather_mgr.h"
#include "game/chat_log_file.h"
#include "game/game_frame_state.h"
#include "game/game_input_state.h"
#include "game/overlays.h"
#include "main/floor_hooks.h"
#include "main/mode_factory.h"
#include "main/startup.h"
#include "math/trig_tables.h"
#include "net/connection.h"
#include "net/packet_length_table.h"
#include "net/start_wait.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "quest/navigation/navi_mgr.h"
#include "quest/quest_mgr.h"
#include "render/display_device.h"
#include "render/embedded_fonts.h"
#include "render/font_cache.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "render/screen_effect_state.h"
#include "render/texture_cache.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "res/granny_anim_bank.h"
#include "res/resource_cache.h"
#include "res/resource_types.h"
#include "res/scene_light.h"
#include "res/sprite_detail.h"
#include "ui/shop_check_flag.h"
#include "ui/skin_mgr.h"
#include "ui/snap_mgr.h"
#include "ui/ui_ports.h"
#include "ui/window_factory_rows.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/community_load_objects.h"
#include "ui/windows/status/cooltimer_mgr.h"
#include "world/camera_settings.h"
#include "world/frame_markers.h"
#include "world/world_static_objects.h"

namespace {

// The object is a template argument, not a parameter, so each program-wide object gets its own
// function without arguments. That is what lets its address stand in the plain build pointer of
// StaticObjectSlot, which has no room for a context value. The argument must be an object with
// static storage and a Construct method.
template <auto& object>
void Construct() {
    object.Construct();
}

// The counterpart of Construct for the destroy pointer. DestroyStaticObjects reaches it in reverse
// table order, so whatever an object still uses while it is destroyed has to stand in an earlier
// row.
template <auto& object>
void Destroy() {
    object.Destroy();
}

// Makes the usual row: build and destroy both act on the same object, so the two cannot be
// mismatched by hand. Being constexpr, it lets kSlots be a compile-time constant, ready before any
// run-time initialisation. An object that needs more than Construct, such as the degree tables,
// gets a function of its own and a row written out in kSlots.
template <auto& object>
constexpr StaticObjectSlot Slot(const char* name) {
    return {name, &Construct<object>, &Destroy<object>};
}

// A singleton of the CreateInstance pattern; one that cannot be made stays null, and start-up names
// it in its box (CreateManagers).
template <class T>
void CreateSingleton() {
    T::CreateInstance();
}

// T needs a static CreateInstance that can be called without arguments and a static void
// DestroyInstance without parameters, whose address goes straight into the row. The slot runs
// whether or not an instance was made, so DestroyInstance must accept that there is none.
template <class T>
constexpr StaticObjectSlot SingletonSlot(const char* name) {
    return {name, &CreateSingleton<T>, &T::DestroyInstance};
}

// The effect manager gives its effects' particles back to the pools as it goes: though made
// before the pools, it goes before them.
void DestroyEffectPools() {
    // The effect manager also has a row of its own just before this one. In reverse order this
    // function runs first, then that row calls CEffectMgr::DestroyInstance a second time, so the
    // call has to bear being repeated. Swapping the two lines would take the pools away while
    // effects still hold particles from them.
    CEffectMgr::DestroyInstance();
    CEffectMemoryMgr::DestroyInstance();
}

// The prototypes register with the resource manager as it is built, before anything can ask for
// a resource; every loaded resource goes with it.
void BuildResourceCache() {
    g_resourceCacheObject.Construct();
    RegisterResourceTypes();
}

// The tables hold their values from the start, whoever reads them first.
void BuildDegreeTables() {
    // Construct provides the object and BuildTrigTables then fills in the values, so the order is
    // fixed. Both belong to one slot, so no later slot can meet tables that exist but are still
    // empty.
    g_trigTablesObject.Construct();
    BuildTrigTables();
}

// The navigation manager answers the lower floors' navigation port while it is built.
void BuildNavigation() {
    // The port is given a pointer to the object itself, so the object must be constructed before
    // it is registered. Slots above this one are built while the port does not yet lead to this
    // manager.
    g_naviMgrObject.Construct();
    SetNavigation(&g_naviMgrObject.Get());
}

// Undoes BuildNavigation in the opposite order: the port is cleared first, so it never points at a
// destroyed manager. The slots destroyed after this one, the client context among them, therefore
// run with a null navigation port.
void DestroyNavigation() {
    SetNavigation(nullptr);
    g_naviMgrObject.Destroy();
}

// The hooks by which lower floors call up come first; then the shell's own objects, in the order of
// their modules; then those of the subsystems above it, so the client context, built late, goes
// early.
constexpr StaticObjectSlot kSlots[] = {
    {"upward hooks", &RegisterFloorHooks, &ResetWindowMakers},
    Slot<g_archiveSetObject>("archive list"),
    Slot<g_fileSearchOrderObject>("file search order"),
    {"message table", &ResetMsgStringTable, &ResetMsgStringTable},
    Slot<g_msgTableReaderObject>("message-table loader"),
    Slot<g_msgTaggedCopiesObject>("tagged messages"),
    {"degree tables", &BuildDegreeTables, &Destroy<g_trigTablesObject>},
    Slot<g_displayDeviceObject>("display device"),
    Slot<g_displaySettingsObject>("display settings"),
    Slot<g_textureCacheObject>("texture cache"),
    Slot<g_textureDetailObject>("texture detail"),
    Slot<g_sceneRendererStateObject>("renderer"),
    Slot<g_projectionValuesObject>("projection values"),
    Slot<g_overlayStateObject>("overlays"),
    Slot<g_screenEffectStateObject>("screen effect"),
    {"embedded fonts", nullptr, &CEmbedFont::UnloadAll},
    Slot<g_fontCacheObject>("font list"),
    Slot<g_serviceSettingsObject>("service settings"),
    {"client information", &BuildClientInfoObjects, &DestroyClientInfoObjects},
    Slot<g_languageStateObject>("language"),
    Slot<g_startupStateObject>("start-up values"),
    Slot<g_setupOptionsObject>("setup settings"),
    Slot<g_setupFlagsObject>("setup flags"),
    Slot<g_soundModeObject>("sound mode"),
    Slot<g_mainWindowStateObject>("main window"),
    Slot<g_keyScriptObject>("key script"),
    Slot<g_mouseObject>("mouse"),
    Slot<g_frameTimerObject>("frame timer"),
    Slot<g_screenShotCounterObject>("screenshot counter"),
    Slot<g_tipListObject>("tip list"),
    {"Thai lexicon holder", nullptr, &CThaiLexicon::Unload},
    Slot<g_wordFilterObject>("word filter"),
    Slot<g_openingMovieObject>("opening movie"),
    {"resource manager", &BuildResourceCache, &Destroy<g_resourceCacheObject>},
    Slot<g_grannyAnimBankObject>("animation bank"),
    Slot<g_replayMgrObject>("replay manager"),
    SingletonSlot<CReassemblyPacketMgr>("packet reassembly"),
    Slot<g_connectionObject>("connection"),
    Slot<g_isAwaitingAccountIdObject>("greeting wait"),
    SingletonSlot<CItemInfoMgr>("item information"),
    Slot<g_clientContextObject>("client context"),
    Slot<g_soundEffectOptionObject>("sound-effects option"),
    Slot<g_spriteDetailObject>("sprite detail"),
    Slot<g_bgmFadeThreadsObject>("music fades"),  // after the context: the fades read its options
    Slot<g_packetLengthTableObject>("packet-length table"),
    Slot<g_skinMgrObject>("skin manager"),
    Slot<g_uiPortsObject>("interface ports"),
    Slot<g_snapMgrObject>("snap manager"),
    Slot<g_windowMgrObject>("window manager"),
    Slot<g_pathFinderObject>("path finder"),
    Slot<g_cameraSettingsObject>("camera"),
    Slot<g_actorPickRootObject>("actor pick root"),
    Slot<g_darknessFlagObject>("darkness flag"),
    Slot<g_actorValuesObject>("actor values"),
    Slot<g_statusRestoreCountObject>("status restore count"),
    Slot<g_isShiftHeldObject>("modifier keys"),
    Slot<g_shopCheckBoxFlagObject>("shop check box"),
    Slot<g_stateTimerValuesObject>("state timers"),
    Slot<g_frameMarkersObject>("frame markers"),
    Slot<g_sceneLightColoursObject>("scene light"),
    Slot<g_guildInfoObject>("guild information"),
    Slot<g_guildTipListObject>("guild tips"),
    Slot<g_itemTextTablesObject>("item text tables"),
    Slot<g_effectValuesObject>("effect values"),
    Slot<g_weatherMgrObject>("weather manager"),
    {"navigation", &BuildNavigation, &DestroyNavigation},
    Slot<g_entryQueueMapObject>("entry-queue map"),
    Slot<g_replayFileMgrObject>("replay file manager"),
    Slot<g_gameFrameStateObject>("game frame values"),
    Slot<g_gameInputStateObject>("game input values"),
    Slot<g_chatLogPathObject>("chat log path"),
    Slot<g_communityLoadObjectsObject>("community window lists"),
    // The singletons of start-up, in the order it names them.
    SingletonSlot<CEffectMgr>("effect manager"),
    {"effect memory", &CreateSingleton<CEffectMemoryMgr>, &DestroyEffectPools},
    SingletonSlot<CEntryQueueMgr>("entry queue"),
    SingletonSlot<CTimeScheduler>("time scheduler"),
    SingletonSlot<CUIResourceMgr>("interface resources"),
    SingletonSlot<CTownInfoMgr>("town information"),
    SingletonSlot<CCooltimerMgr>("cool-down timers"),
    SingletonSlot<CQuestMgr>("quest manager"),
    SingletonSlot<CChampionMonsterMgr>("champion monsters"),
    SingletonSlot<CSpriteDataInfoMgr>("sprite data"),
    SingletonSlot<CMapPropertyMgr>("map properties"),
    {"mode host", &BuildModeHost, &Destroy<g_modeHostObject>},
};

// A flag, not a count: after two calls to BuildStaticObjects, the first DestroyStaticObjects takes
// everything down. A CStaticObjectsScope inside another would therefore end the objects of the
// outer one. It has no lock, so the callers must keep build and destroy from overlapping.
bool g_built = false;
// One observer at a time; setting another replaces it.
StaticObjectObserver g_observer = nullptr;

// Called after the slot's function has returned, so the observer hears of finished steps. A slot
// whose function is null is reported as well, which keeps the sequence of names complete.
void Tell(const char* name, bool built) {
    if (g_observer) g_observer(name, built);
}

}  // namespace

// The span views a constant array that lives as long as the program, so it may be read before the
// objects are built and after they are destroyed.
std::span<const StaticObjectSlot> GetStaticObjectSlots() { return kSlots; }

void BuildStaticObjects(StaticObjectsFor user) {
    if (g_built) return;
    // Set before the loop, so a nested call from a slot's build function returns at once instead
    // of starting the list again. For the same reason AreStaticObjectsBuilt already answers true
    // while the slots are still being built.
    g_built = true;
    // This must be set before the loop, because the client context is constructed by a slot in the
    // middle of it. For StaticObjectsFor::Tool the flag is false during the whole build.
    g_contextReadsGameData = user == StaticObjectsFor::Client;
    for (const StaticObjectSlot& slot : kSlots) {
        // The embedded fonts and the Thai lexicon holder have no build function; they stand in the
        // table for their place in the order of destruction.
        if (slot.build) slot.build();
        Tell(slot.name, true);
    }
    g_contextReadsGameData = true;  // a context rebuilt on its own reads it
}

// Walks the table from the end: the mode host goes first and the upward hooks go last, so each
// object can still use those built before it. Afterwards the flag allows a new build, which is why
// build functions must be able to run more than once in a process.
void DestroyStaticObjects() {
    if (!g_built) return;
    g_built = false;
    for (auto slot = std::rbegin(kSlots); slot != std::rend(kSlots); ++slot) {
        // The type allows a null destroy, though each row of kSlots names a function at present.
        if (slot->destroy) slot->destroy();
        Tell(slot->name, false);
    }
}

bool AreStaticObjectsBuilt() { return g_built; }

// To hear of the build, the observer has to be set before BuildStaticObjects runs; slots already
// built are not reported afterwards. It is kept across a destroy and a new build until it is
// replaced or set to null.
void SetStaticObjectObserver(StaticObjectObserver observer) { g_observer = observer; }
