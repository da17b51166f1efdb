// The client context as a whole: construction, the start-up reset, the table loads, teardown.
#include "context/client_context.h"

#include <cstdlib>
#include <cstring>

#include "context/chat_layout.h"
#include "context/chat_macros.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/equipment_sets.h"
#include "context/game_option_flags.h"
#include "context/hit_sound_tables.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/login_values.h"
#include "context/lua_data_files.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/prohibition_log.h"
#include "context/resource_names.h"
#include "context/shortcut_slots.h"
#include "context/skill_effects.h"
#include "context/skill_hit_effects.h"
#include "context/skill_lists.h"
#include "context/slash_commands.h"
#include "context/small_queries.h"
#include "context/state_resets.h"
#include "context/status_icons.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "context/text_tables.h"
#include "context/view_fog_tables.h"
#include "context/window_states.h"
#include "core/error_box.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/item_info_mgr.h"
#include "data/item_tables.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/registry.h"
#include "render/embedded_fonts.h"
#include "render/screen_effect_state.h"

// Builds the groups of client state, resets them to start values, loads their tables in a fixed
// order and tears them down. The groups are owned by the context and reach one another through
// g_clientContext, so they all share this one instance. The constructor only creates the groups
// and reads the item information; Reset assigns start values, and Create runs Init, then loads the
// options and, for service type 0, the fonts. Reset belongs before Create, because it drops the
// Lua host. Calls to the window manager go through optional hooks in Owners.
CStaticObject<CClientContext> g_clientContextObject;
// Read only in the constructor, so it has to be set before the context is built; a later change
// has no effect.
bool g_contextReadsGameData = true;
// constinit binds the reference at compile time, so static initializers in other files never find
// it unbound. The object behind it must still be constructed before its groups are used.
constinit CClientContext& g_clientContext = g_clientContextObject.Object();

namespace {

constexpr char kInstallKey[] = "Software\\Solvane\\QuarnellOnline";

}  // namespace

// Members are initialized in the order the class declares them, whatever the order of this list,
// so keep the two in step. The body runs once every group exists.
CClientContext::CClientContext()
    : m_owners(std::make_unique<CContextOwners>()),
      m_optionsObject(std::make_unique<COptions>()),
      m_luaDataFilesObject(std::make_unique<CLuaDataFiles>()),
      m_itemListsObject(std::make_unique<CItemLists>()),
      m_equipmentSetsObject(std::make_unique<CEquipmentSets>()),
      m_partyFriendsObject(std::make_unique<CPartyFriends>()),
      m_jobRulesObject(std::make_unique<CJobRules>()),
      m_playerStatusObject(std::make_unique<CPlayerStatus>()),
      m_resourceNamesObject(std::make_unique<CResourceNames>()),
      m_jobNameTablesObject(std::make_unique<CJobNameTables>()),
      m_slashCommandsObject(std::make_unique<CSlashCommands>()),
      m_textTablesObject(std::make_unique<CTextTables>()),
      m_hitSoundTablesObject(std::make_unique<CHitSoundTables>()),
      m_stateResetsObject(std::make_unique<CStateResets>()),
      m_viewFogTablesObject(std::make_unique<CViewFogTables>()),
      m_skillEffectsObject(std::make_unique<CSkillEffects>()),
      m_talkTablesObject(std::make_unique<CTalkTables>()),
      m_idClassesObject(std::make_unique<CIdClasses>()),
      m_statusIconsObject(std::make_unique<CStatusIcons>()),
      m_shortcutSlotsObject(std::make_unique<CShortcutSlots>()),
      m_playerNameObject(std::make_unique<CPlayerName>()),
      m_mapPropertiesObject(std::make_unique<CMapProperties>()),
      m_skillListsObject(std::make_unique<CSkillLists>()),
      m_prohibitionLogObject(std::make_unique<CProhibitionLog>()),
      m_chatMacrosObject(std::make_unique<CChatMacros>()),
      m_skillHitEffectsObject(std::make_unique<CSkillHitEffects>()),
      m_talkLinesObject(std::make_unique<CTalkLines>()),
      m_smallQueriesObject(std::make_unique<CSmallQueries>()),
      m_loginValuesObject(std::make_unique<CLoginValues>()),
      m_companionsObject(std::make_unique<CCompanions>()),
      m_windowStatesObject(std::make_unique<CWindowStates>()),
      m_gameOptionFlagsObject(std::make_unique<CGameOptionFlags>()),
      m_chatLayoutObject(std::make_unique<CChatLayout>()) {
    if (!g_contextReadsGameData) return;
    // A missing manager and a failed Init are reported alike, and construction still completes
    // after the message.
    if (!CItemInfoMgr::GetInstance() || !CItemInfoMgr::GetInstance()->Init())
        ShowErrorBox("ItemInfo file Init");
}

// The body runs before any member is destroyed, so the Lua host closes while all the groups still
// exist.
CClientContext::~CClientContext() {
    std::unique_ptr<CLuaHost>& luaHost = LuaDataFiles().m_luaHost;
    if (luaHost) luaHost->Close();
    luaHost.reset();
    // Mirrors the condition in Create, which loads fonts only for service type 0; change both
    // together.
    if (g_serviceSettings.serviceType == 0) CEmbedFont::UnloadAll();
}

// Returns the groups to start values without loading any table. It also writes the program
// directory to the registry on each call.
void CClientContext::Reset() {
    // The folder keeps its trailing separator: readers append file names to it directly.
    platform::registry::SetString(platform::registry::Root::CurrentUser, kInstallKey, "QelPath",
                                  platform::fs::ProgramDirectory() + "/");

    CPlayerStatus& status = PlayerStatus();
    CGameOptionFlags& flags = GameOptionFlags();
    COptions& options = Options();
    status.m_accountId = 0;
    flags.m_isEffectOn = flags.m_isBgmOn = flags.m_isHotKeyOn = 1;
    flags.m_isMinEffect = flags.m_isMinEffectUser = 0;
    // The sizeof covers the whole block only while the member is an array. As a pointer or a
    // vector it would give the size of that object instead, and the same holds for the other
    // memset calls below.
    std::memset(MapProperties().m_mapRuleFlags, 0, sizeof MapProperties().m_mapRuleFlags);
    g_screenEffectState = {};
    ShortcutSlots().m_shortcutPage = 0;
    MapProperties().m_mapType = 0;
    flags.m_isAutoSaveChat = 0;
    flags.m_isShowEmblem = flags.m_isShowName = 1;
    flags.m_playerProcess = 0;
    options.m_volumeFactor = 0.0f;
    options.m_mapEntryFlag = 0;
    // Stores the distance between the calendar clock and m_nowMs(), so a later reading plus the
    // offset gives calendar time. With the clock at 50,000,000 and m_nowMs() at 2,000,000 it holds
    // 48,000,000; at 2,060,000 the sum is 50,060,000.
    status.m_calendarOffset =
        static_cast<int>(CPlayerStatus::CalendarClockMs(CPlayerStatus::UtcNowMs()) - status.m_nowMs());
    ResourceNames().m_emblemPrefix.clear();

    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) properties->Clear();
    status.m_activeStatuses.clear();

    CCompanions& companions = Companions();
    // These values repeat the initializers in CCompanions, so a reset matches a newly built
    // object; change both places together. The mercenary's name is the exception: it is empty when
    // built and gets a default text here.
    companions.m_petJob = -1;
    companions.m_petHunger = companions.m_petIntimacy = companions.m_petFourthValue = 100;
    companions.m_petAccessory = -1;
    companions.m_petName.clear();
    TalkTables().InitPetEmotionTable();
    companions.m_homunKind = -1;
    companions.m_homunName.clear();
    std::memset(companions.m_homunBlock, 0, sizeof companions.m_homunBlock);
    companions.m_homunMaxExp = companions.m_homunMaxHp = companions.m_homunMaxSp = 999999;
    for (int& value : companions.m_homunValues) value = 100;
    companions.m_mercKind = -1;
    companions.m_mercName = "용병";
    companions.m_mercMaxExp = companions.m_mercMaxHp = companions.m_mercMaxSp = 999999;
    CWindowStates& windows = WindowStates();
    windows.m_mailState = windows.m_auctionState = windows.m_renameState = 0;
    windows.m_memorialDungeonIds[0] = windows.m_memorialDungeonIds[1] = -1;
    status.m_startTick = platform::NowMs();
    flags.m_isShowStateInfo = 1;
    options.m_isSimpleSkillWnd = 0;
    options.m_bShowSkillDescript = 1;
    std::memset(LoginValues().m_charSlotBlock, 0, sizeof LoginValues().m_charSlotBlock);

    // Script queries such as CChatMacros::GetHotKey have no host after this until m_luaHost is
    // filled again, so a Reset after Init would discard the host in use.
    LuaDataFiles().m_luaHost.reset();

    SmallQueries().m_companionId4 = -1;
    ProhibitionLog().LoadProhibitionLog();
    StateResets().ResetZoneState();
    IdClasses().ResetViewIds();
    windows.m_questSelectFlag = 1;
    options.m_isLockItemDrop = 0;
    ItemLists().ClearCashCategoryLists();
    const int switches[4] = {0, 1, 1, 0};
    // The length comes from the local array, so m_equipWndSwitches must hold at least four ints.
    std::memcpy(windows.m_equipWndSwitches, switches, sizeof switches);
}

// Neither Reset nor Init calls this, so the code that changes characters has to, before the new
// item records arrive.
void CClientContext::ResetItemState() {
    StateResets().ClearMapLists();
    ItemLists().ClearMerchantPurchaseLists();
    ItemLists().ClearShopMakeList();
}

void CClientContext::Create() {
    // Seeding comes first so that any rand() call during the table loads already varies from run
    // to run.
    std::srand(platform::NowMs());
    Init();
    // Options are loaded after the tables, so on the first run no step of Init can rely on what
    // LoadOptions fills.
    Options().LoadOptions();
    // Anything added below this return runs for service type 0 only.
    if (g_serviceSettings.serviceType != 0) return;
    CEmbedFont::LoadT2Embed();
    CEmbedFont::FindFontFilesLater();
}

// Later loads read what earlier ones filled, and every step runs whatever the ones before found.
void CClientContext::Init() {
    HitSoundTables().InitHitSounds();
    TextTables().LoadMp3NameTable();
    TextTables().LoadIndoorRswTable();
    ViewFogTables().LoadViewPointTable();
    SkillHitEffects().InitSkillHitEffectTables();
    // Must stay ahead of InitEmotionWords, which copies the default macro texts out of this table;
    // a later load would not update those copies.
    LoadMsgStringTable();
    // The hook is optional, and an unset one must not be called; the word filter is then skipped
    // and the loads go on.
    if (Owners().loadWordFilter) Owners().loadWordFilter("manner.txt");
    TalkTables().LoadXmlTalkTables();
    TextTables().LoadMapNameTable();
    LoadItemTables();
    ViewFogTables().LoadFogParameterTable();
    LuaDataFiles().LoadLuaDataFiles();
    HitSoundTables().InitWeaponHitSounds();
    JobNameTables().InitKoreanJobNames();
    JobNameTables().InitJobNames();
    LuaDataFiles().InitShadowFactors();
    SlashCommands().InitSlashCommands();
    PlayerStatus().InitPlayerDefaults();
    StateResets().ResetCharacterState();
    ItemLists().ClearItemLists();
    ChatMacros().InitEmotionWords();
    TextTables().LoadBuyingStoreItemList();
    // Both values are set again right before the load, so a repeated Init starts LoadMapPosTable
    // from the same state as the first.
    TextTables().m_mapPosGroupCount = -1;
    TextTables().m_mapPosScaled = 0;
    TextTables().LoadMapPosTable();
}

// Does nothing while the hook is unset, so groups may call it before any window exists.
void CClientContext::InvalidateWindows() {
    if (Owners().invalidateDataWindows) Owners().invalidateDataWindows();
}

// Without the hook the line is dropped, not queued, so text shown too early is lost.
void CClientContext::ShowChatLineOfKind(const char* text, uint32_t colour, int kind) {
    if (Owners().showChatLineOfKind) Owners().showChatLineOfKind(text, colour, kind);
}
