// The one ordered list of the program-wide objects.
#include "app/static_initialisers.h"

#include <iterator>

#include "app/bgm_fade_threads.h"
#include "app/client_info.h"
#include "app/opening_movie.h"
#include "app/thai_lexicon.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "core/archive.h"  // the archive set is built here: its entries must be complete
#include "core/file.h"
#include "core/msg_string_table.h"
#include "data/guild_info.h"
#include "data/item_text_tables.h"
#include "data/table_reader.h"
#include "effect/weather_mgr.h"
#include "game/game_load_objects.h"
#include "net/packet_length_table.h"
#include "quest/entry_queue_map.h"
#include "quest/navi_mgr.h"
#include "render/font_cache.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "res/resource_types.h"
#include "ui/snap_mgr.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/community_load_objects.h"
#include "ui/windows/dialog/tip_of_the_day_list.h"
#include "world/world_load_objects.h"

namespace {

template <auto& object>
void Construct() {
    object.Construct();
}

template <auto& object>
void Destroy() {
    object.Destroy();
}

template <auto& object>
constexpr StaticObjectSlot Slot(const char* name) {
    return {name, &Construct<object>, &Destroy<object>};
}

// The resource manager itself is built on first use; the prototypes register with it here,
// before anything can ask for a resource, and every loaded resource goes at teardown.
void UnloadResources() { CResourceCache::GetInstance().UnloadAll(); }

// The shell's own objects first, in the order of their modules; then those of the subsystems
// above it, so the client context, built late, goes early.
constexpr StaticObjectSlot kSlots[] = {
    Slot<g_archiveSetObject>("archive list"),
    {"message table", &ResetMsgStringTable, &ResetMsgStringTable},
    Slot<g_msgTableReaderObject>("message-table loader"),
    Slot<g_textureCacheObject>("texture cache"),
    Slot<g_fontCacheObject>("font list"),
    {"client information", &BuildClientInfoObjects, &DestroyClientInfoObjects},
    {"Thai lexicon holder", nullptr, &CThaiLexicon::Unload},
    Slot<g_wordFilterObject>("word filter"),
    Slot<g_openingMovieObject>("opening movie"),
    {"resource-type prototypes", &RegisterResourceTypes, &UnloadResources},
    Slot<g_clientContextObject>("client context"),
    Slot<g_bgmFadeThreadsObject>("music fades"),  // after the context: the fades read its options
    Slot<g_packetLengthTableObject>("packet-length table"),
    Slot<g_skinMgrObject>("skin manager"),
    Slot<g_snapMgrObject>("snap manager"),
    Slot<g_windowMgrObject>("window manager"),
    Slot<g_pathFinderObject>("path finder"),
    Slot<g_worldLoadObjectsObject>("world lists"),
    Slot<g_guildInfoObject>("guild information"),
    Slot<g_itemTextTablesObject>("item text tables"),
    Slot<g_weatherMgrObject>("weather manager"),
    Slot<g_naviMgrObject>("navigation"),
    Slot<g_entryQueueMapObject>("entry-queue map"),
    Slot<g_gameLoadObjectsObject>("game mode lists"),
    Slot<g_communityLoadObjectsObject>("community window lists"),
    Slot<g_tipOfTheDayListObject>("tip-of-the-day list"),
};

bool g_built = false;
StaticObjectObserver g_observer = nullptr;

void Tell(const char* name, bool built) {
    if (g_observer) g_observer(name, built);
}

}  // namespace

std::span<const StaticObjectSlot> GetStaticObjectSlots() { return kSlots; }

void BuildStaticObjects() {
    if (g_built) return;
    g_built = true;
    for (const StaticObjectSlot& slot : kSlots) {
        if (slot.build) slot.build();
        Tell(slot.name, true);
    }
}

void DestroyStaticObjects() {
    if (!g_built) return;
    g_built = false;
    for (auto slot = std::rbegin(kSlots); slot != std::rend(kSlots); ++slot) {
        if (slot->destroy) slot->destroy();
        Tell(slot->name, false);
    }
}

bool AreStaticObjectsBuilt() { return g_built; }

void SetStaticObjectObserver(StaticObjectObserver observer) { g_observer = observer; }
