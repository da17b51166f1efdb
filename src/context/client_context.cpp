// The client context as a whole: construction, the start-up reset, the table loads, teardown.
#include "context/client_context.h"

#include <cstdlib>
#include <cstring>

#include "context/chat_macros.h"
#include "context/equipment_sets.h"
#include "context/hit_sound_tables.h"
#include "context/item_lists.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/map_property_mgr.h"
#include "context/party_friends.h"
#include "context/prohibition_log.h"
#include "context/shortcut_slots.h"
#include "context/skill_hit_effects.h"
#include "context/slash_commands.h"
#include "context/small_queries.h"
#include "context/state_resets.h"
#include "context/status_icons.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "context/text_tables.h"
#include "context/view_fog_tables.h"
#include "core/error_box.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "data/item_info_mgr.h"
#include "data/item_tables.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/registry.h"
#include "render/embedded_fonts.h"

CStaticObject<CClientContext> g_clientContextObject;
constinit CClientContext& g_clientContext = g_clientContextObject.Object();

namespace {

constexpr char kInstallKey[] = "Software\\Solvane\\QuarnellOnline";

}  // namespace

CClientContext::CClientContext()
    : m_luaDataFilesObject(std::make_unique<CLuaDataFiles>()),
      m_jobNameTablesObject(std::make_unique<CJobNameTables>()),
      m_textTablesObject(std::make_unique<CTextTables>()),
      m_hitSoundTablesObject(std::make_unique<CHitSoundTables>()),
      m_viewFogTablesObject(std::make_unique<CViewFogTables>()),
      m_talkTablesObject(std::make_unique<CTalkTables>()),
      m_talkLinesObject(std::make_unique<CTalkLines>()),
      m_statusIconsObject(std::make_unique<CStatusIcons>()),
      m_skillHitEffectsObject(std::make_unique<CSkillHitEffects>()),
      m_partyFriendsObject(std::make_unique<CPartyFriends>()),
      m_slashCommandsObject(std::make_unique<CSlashCommands>()),
      m_prohibitionLogObject(std::make_unique<CProhibitionLog>()),
      m_chatMacrosObject(std::make_unique<CChatMacros>()),
      m_smallQueriesObject(std::make_unique<CSmallQueries>()),
      m_itemListsObject(std::make_unique<CItemLists>()),
      m_equipmentSetsObject(std::make_unique<CEquipmentSets>()),
      m_stateResetsObject(std::make_unique<CStateResets>()),
      m_shortcutSlotsObject(std::make_unique<CShortcutSlots>()) {
    CItemInfoMgr::CreateInstance();
    if (!CItemInfoMgr::GetInstance() || !CItemInfoMgr::GetInstance()->Init())
        ShowErrorBox("ItemInfo file Init");
}

CClientContext::~CClientContext() {
    if (LuaDataFiles().m_luaHost) LuaDataFiles().m_luaHost->Close();
    LuaDataFiles().m_luaHost.reset();
    if (g_serviceType == 0) CEmbedFont::UnloadAll();
    CItemInfoMgr::DestroyInstance();
}

void CClientContext::Reset() {
    // The folder keeps its trailing separator: readers append file names to it directly.
    platform::registry::SetString(platform::registry::Root::CurrentUser, kInstallKey, "QelPath",
                                  platform::fs::ProgramDirectory() + "/");

    m_accountId = 0;
    m_isEffectOn = m_isBgmOn = m_isHotKeyOn = 1;
    m_isMinEffect = m_isMinEffectUser = 0;
    std::memset(m_mapRuleFlags, 0, sizeof m_mapRuleFlags);
    m_clockDisplay = m_clockTime = 0;
    ShortcutSlots().m_shortcutPage = 0;
    m_mapType = 0;
    m_isAutoSaveChat = 0;
    m_isShowEmblem = m_isShowName = 1;
    m_playerProcess = 0;
    m_volumeFactor = 0.0f;
    m_mapEntryFlag = 0;
    m_calendarOffset = static_cast<int>(CalendarClockMs(UtcNowMs()) - m_nowMs());
    m_emblemPrefix.clear();

    if (CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance()) properties->Clear();

    m_petJob = -1;
    m_petHunger = m_petIntimacy = m_petFourthValue = 100;
    m_petAccessory = -1;
    m_petName.clear();
    TalkTables().InitPetEmotionTable();
    m_homunKind = -1;
    m_homunName.clear();
    std::memset(m_homunBlock, 0, sizeof m_homunBlock);
    m_homunMaxExp = m_homunMaxHp = m_homunMaxSp = 999999;
    for (int& value : m_homunValues) value = 100;
    m_mercKind = -1;
    m_mercName = "용병";
    m_mercMaxExp = m_mercMaxHp = m_mercMaxSp = 999999;
    m_mailState = m_auctionState = m_renameState = 0;
    m_memorialDungeonIds[0] = m_memorialDungeonIds[1] = -1;
    m_startTick = platform::NowMs();
    m_isShowStateInfo = 1;
    m_isSimpleSkillWnd = 0;
    m_bShowSkillDescript = 1;
    std::memset(m_charSlotBlock, 0, sizeof m_charSlotBlock);

    LuaDataFiles().m_luaHost.reset();

    SmallQueries().m_companionId4 = -1;
    ProhibitionLog().LoadProhibitionLog();
    StateResets().ResetZoneState();
    ResetViewIds();
    m_questSelectFlag = 1;
    m_isLockItemDrop = 0;
    ItemLists().ClearCashCategoryLists();
    const int switches[4] = {0, 1, 1, 0};
    std::memcpy(m_equipWndSwitches, switches, sizeof switches);
}

void CClientContext::Create() {
    std::srand(platform::NowMs());
    Init();
    LoadOptions();
    if (g_serviceType != 0) return;
    CEmbedFont::LoadT2Embed();
    for (const char* fontFile : kEmbeddedFontFiles) {
        EmbeddedFontRef font = nullptr;
        CEmbedFont::FindFontFile(&font, fontFile);
    }
}

// Later loads read what earlier ones filled, and every step runs whatever the ones before found.
void CClientContext::Init() {
    HitSoundTables().InitHitSounds();
    TextTables().LoadMp3NameTable();
    TextTables().LoadIndoorRswTable();
    ViewFogTables().LoadViewPointTable();
    SkillHitEffects().InitSkillHitEffectTables();
    LoadMsgStringTable();
    if (m_owners.loadWordFilter) m_owners.loadWordFilter("manner.txt");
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
    InitPlayerDefaults();
    StateResets().ResetCharacterState();
    ItemLists().ClearItemLists();
    ChatMacros().InitEmotionWords();
    TextTables().LoadBuyingStoreItemList();
    TextTables().m_mapPosGroupCount = -1;
    TextTables().m_mapPosScaled = 0;
    TextTables().LoadMapPosTable();
}

void CClientContext::UnderscoreToSpace(const std::string& text, std::string& out) {
    out = text;
    UnderscoreToSpaceInPlace(out.data(), out.size());
}

std::string CClientContext::MakeRswName(const std::string& name) {
    if (name.size() <= 4) return name;
    return name.substr(0, name.size() - 3) + "rsw";
}
