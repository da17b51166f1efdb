// The client context: options, the player's state and the tables loaded at start.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/character_info.h"
#include "context/context_owners.h"
#include "context/hot_key_info.h"
#include "context/name_table.h"
#include "context/prohibition_log_file.h"
#include "context/skill_effect_hooks.h"
#include "core/lua_host.h"
#include "core/skill_tree_bridge.h"
#include "core/static_object.h"
#include "core/table_reader.h"
#include "core/xml_reader.h"
#include "data/inventory_item.h"
#include "data/party_booking_data.h"
#include "data/player_skill_info.h"
#include "platform/clock.h"

// Part objects.
class CLuaDataFiles;
class CJobNameTables;
class CTextTables;
class CHitSoundTables;
class CViewFogTables;
class CTalkTables;
class CTalkLines;
class CStatusIcons;
class CSkillHitEffects;
class CPartyFriends;
class CSlashCommands;
class CProhibitionLog;
class CChatMacros;
class CSmallQueries;
class CItemLists;
class CEquipmentSets;
class CStateResets;
class CShortcutSlots;
class CActRes;
class CFile;
class CMotion;
class CRes;
struct InventoryItem;
struct FogParameters;
struct MapPosRect;

// The display settings the options give the shell to start the device with.
struct DisplayOptions {
    int isFullScreenMode = 0;
    int width = 640;  // the screen size: its one owner, read through g_clientWidth and g_clientHeight
    int height = 480;
    int bitPerPixel = 16;
    int deviceCnt = 0;
    int modeCnt = 0;
    int spriteMode = 2;
    int textureMode = 2;
};

// The switches of the game options that the chat commands change, by their command words.
struct GameSwitches {
    int miss = 1;         // "/miss"
    int aura = 1;         // "/aura"
    int skillFail = 1;    // "/skillfail"
    int loginOut = 1;     // "/loginout"
    int loading = 1;      // "/loading"
    int noShift = 0;      // "/noshift"
    int noCtrl = 0;       // "/noctrl"
    int shopping = 0;     // "/shopping"
    int quickSpell = 0;   // "/quickspell"
    int quickSpell2 = 0;  // "/quickspell2"
    int noTalkMsg = 0;    // "/notalkmsg"
    int noTalkMsg2 = 0;   // "/notalkmsg2"
    int noTrade = 0;      // "/notrade"
    int battleChat = 0;   // "/battlechat"
    int tingOnly = 0;     // "/sound", "/tingonly"
};

class CGameActor;

// Members keep the declared order of their groups; the group Parts add their own operations and
// the fields only they use.
class CClientContext {
public:
    CClientContext();
    ~CClientContext();
    CClientContext(const CClientContext&) = delete;
    CClientContext& operator=(const CClientContext&) = delete;

    void Reset();
    void Create();
    void Init();

    // The Part objects.
    CLuaDataFiles& LuaDataFiles() { return *m_luaDataFilesObject; }
    const CLuaDataFiles& LuaDataFiles() const { return *m_luaDataFilesObject; }
    CJobNameTables& JobNameTables() { return *m_jobNameTablesObject; }
    const CJobNameTables& JobNameTables() const { return *m_jobNameTablesObject; }
    CTextTables& TextTables() { return *m_textTablesObject; }
    const CTextTables& TextTables() const { return *m_textTablesObject; }
    CHitSoundTables& HitSoundTables() { return *m_hitSoundTablesObject; }
    const CHitSoundTables& HitSoundTables() const { return *m_hitSoundTablesObject; }
    CViewFogTables& ViewFogTables() { return *m_viewFogTablesObject; }
    const CViewFogTables& ViewFogTables() const { return *m_viewFogTablesObject; }
    CTalkTables& TalkTables() { return *m_talkTablesObject; }
    const CTalkTables& TalkTables() const { return *m_talkTablesObject; }
    CTalkLines& TalkLines() { return *m_talkLinesObject; }
    const CTalkLines& TalkLines() const { return *m_talkLinesObject; }
    CStatusIcons& StatusIcons() { return *m_statusIconsObject; }
    const CStatusIcons& StatusIcons() const { return *m_statusIconsObject; }
    CSkillHitEffects& SkillHitEffects() { return *m_skillHitEffectsObject; }
    const CSkillHitEffects& SkillHitEffects() const { return *m_skillHitEffectsObject; }
    CPartyFriends& PartyFriends() { return *m_partyFriendsObject; }
    const CPartyFriends& PartyFriends() const { return *m_partyFriendsObject; }
    CSlashCommands& SlashCommands() { return *m_slashCommandsObject; }
    const CSlashCommands& SlashCommands() const { return *m_slashCommandsObject; }
    CProhibitionLog& ProhibitionLog() { return *m_prohibitionLogObject; }
    const CProhibitionLog& ProhibitionLog() const { return *m_prohibitionLogObject; }
    CChatMacros& ChatMacros() { return *m_chatMacrosObject; }
    const CChatMacros& ChatMacros() const { return *m_chatMacrosObject; }
    CSmallQueries& SmallQueries() { return *m_smallQueriesObject; }
    const CSmallQueries& SmallQueries() const { return *m_smallQueriesObject; }
    CItemLists& ItemLists() { return *m_itemListsObject; }
    const CItemLists& ItemLists() const { return *m_itemListsObject; }
    CEquipmentSets& EquipmentSets() { return *m_equipmentSetsObject; }
    const CEquipmentSets& EquipmentSets() const { return *m_equipmentSetsObject; }
    CStateResets& StateResets() { return *m_stateResetsObject; }
    const CStateResets& StateResets() const { return *m_stateResetsObject; }
    CShortcutSlots& ShortcutSlots() { return *m_shortcutSlotsObject; }
    const CShortcutSlots& ShortcutSlots() const { return *m_shortcutSlotsObject; }

    // Options (option_values.cpp, option_file.cpp).
    int GetOptionInt(const char* name, int defaultValue);
    std::string GetOptionString(const char* name, const char* defaultValue);
    float GetOptionFloat(const char* name, float defaultValue);
    void LoadOptions();
    void SaveOptions();
    // One option line ended by CR LF; false, writing nothing, when it would not fit its buffer.
    static bool WriteOptionInt(CFile& file, const char* name, int value);
    static bool WriteOptionFloat(CFile& file, const char* name, float value);
    static bool WriteOptionString(CFile& file, const char* name, const std::string& text);

    // Lua data files and queries (lua_data_files.cpp, lua_queries.cpp).

    // Steps of Reset and Init whose groups are built by their own files.
    // The talk type of a command word; 3 when the table does not hold it.
    // Classifies a typed line: the talk type, up to three argument texts and the index of the
    // message text in the line (-1 for none).
    // The world-map table from the bytes of its file.
    // View-point and fog tables (view_fog_tables.cpp): rows by map name, an instance map's prefix
    // trimmed; found is 1 for a row, else 0 with a row of empty texts.
    // A fog row into the renderer's fog: start, end and density as numbers, the colour from "0x"
    // and hexadecimal digits; a text that is no number reads 0. A short row changes nothing.
    // Pet, monster-action and talk tables (talk_tables.cpp, pet_talk_keys.cpp). Unlisted numbers
    // give the default key ("hungry", "jellop", "normal"; null for a monster situation).
    // action stays -1, and loopType unchanged, unless the entry holds both numbers.
    // The emotion message value (entry * 10 + 2), or -1.
    // "name : text" with one leading and one trailing tab dropped; empty when the speaker has no
    // name. replace swaps the words a line uses for a male player for the female ones.
    // One line picked at random for the situation; empty when the document holds none.
    // Small queries (small_queries.cpp). The player's states are the game mode's list.
    // False after taking the active flag of the known quest, true after adding it.
    // With onlineOnly, a member who is offline does not count.
    // A copy of the special set's slot; slot 15 or one outside 0-9 gives the empty record.
    // A job that only the other sex (0 female, 1 male) can have.
    // Kept by actor id: the hit code asks often and nothing reads their order.
    // The status bar's picture of a state in display group 0-3 (status_icons.cpp); null for none.
    bool ResetTheHotKey();
    // Map properties (map_properties.cpp): the current map type's, 0 without the manager.
    void LoadMapInfoTable();
    int GetCurrentMapProperty(int id) const;
    int GetMapProperty7() const { return GetCurrentMapProperty(7); }
    int GetMapProperty8() const { return GetCurrentMapProperty(8); }
    int GetMapProperty9() const { return GetCurrentMapProperty(9); }
    int GetMapProperty15() const { return GetCurrentMapProperty(15); }
    int GetMapProperty16() const { return GetCurrentMapProperty(16); }
    int GetMapProperty17() const { return GetCurrentMapProperty(17); }
    int GetMapProperty18() const { return GetCurrentMapProperty(18); }
    int GetMapProperty19() const { return GetCurrentMapProperty(19); }
    // The map-property packet: its eleven flag bits become the map type's properties, the map type
    // becomes current, and the reduced-effect and map-rule flags follow the properties.
    void ApplyMapPropertyFlags(int mapType, uint32_t flags);
    // The chat prohibition log (prohibition_log.cpp): the file lies in the working folder, or in
    // the folder that holds its "/data" part.
    // The entries given to that actor's account on the current world; -1 without the actor.

    // Skill effects and sounds: the Lua data first, else the built-in tables
    // (lua_skill_effects.cpp, skill_motion_tables.cpp, skill_use_effects.cpp).
    bool PlayLuaSkillEffect(int skill, int hits, CGameActor* caster, CGameActor* target);
    bool PlayLuaGroundSkillEffect(int skill, float x, float y, float z);
    // The Lua begin effect, or -1; a Lua begin motion other than -1 is stored through motion.
    int GetSkillBeginEffect(int skill, int* motion);
    void GetSkillUseEffect(int skill, int& effect, int& motion);
    void GetSkillCastEffect(int skill, int& effect, int& motion, int element, int casterJob);
    void PlaySkillUseEffects(int skill, int hits, CGameActor* caster, CGameActor* target);

    static void UnderscoreToSpace(const std::string& text, std::string& out);
    // Resource names and paths (resource_paths.cpp, item_resource_paths.cpp); a name-table index
    // outside its table gives an empty text.
    std::string GetBodyActPath(int job, int sex) const;
    std::string GetBodySprPath(int job, int sex) const;
    std::string GetHeadActPath(int& head, int sex) const;
    std::string GetHeadSprPath(int& head, int sex) const;
    std::string GetImfPath(int job, int sex, int value) const;
    std::string GetAccessoryActPath(int sex, int accessory, int& head, int value) const;
    std::string GetAccessorySprPath(int sex, int accessory, int& head, int value) const;
    std::string GetHeadPalettePath(int head, int sex, int palette, int job) const;
    std::string GetBodyPalettePath(int job, int sex, int palette) const;
    std::string GetShieldActPath(int job, int sex, int shield) const;
    std::string GetShieldSprPath(int job, int sex, int shield) const;
    std::string GetRobeActPath(int job, int sex, int robe, int alternateBody) const;
    std::string GetRobeSprPath(int job, int sex, int robe, int alternateBody) const;
    // A head palette of 0 becomes the job's default.
    static void DefaultHeadPalette(int& head, int job);
    static std::string MakeItemBmpPath(const char* resourceName);
    std::string GetItemBmpPathById(const char* itemId, bool identified) const;
    std::string GetItemSpritePath(const char* itemId, bool identified) const;
    std::string GetItemActionPath(const char* resourceName) const;
    static uint32_t GetItemNameColor(const InventoryItem& item);
    // Keeps the shadow, cursor and number sprites loaded for the whole run.
    void PreloadCommonSprites();

    // Hit sounds (hit_sounds.cpp): file names without folder.

    // Guild emblems (emblem_files.cpp), named by m_emblemPrefix made safe for a file name.
    std::string MakeEmblemFileName(int guildId, int version) const;
    void MakeEmblemTempFiles(const uint8_t* data, size_t length, int guildId, int version);

    // Map lookups and small text operations (map_lookups.cpp); the map name of an instance copy
    // is looked up without its numeric prefix: "0001@tower" as "1@tower".
    static std::string GetInstanceMapKey(const std::string& mapName);
    const char* GetMapDisplayName(const char* mapName) const;
    const char* GetMapBgm(const char* mapName) const;
    bool IsIndoorMap(const char* mapName) const;
    // A rectangle of the 1280 x 1024 world-map space onto the screen below its 17-pixel title.
    static void ScaleRectToScreen(MapPosRect& rect);
    int ScaleMapPositions();
    // Drops the commas in place; true when only digits and spaces remain.
    static bool IsPriceText(std::string& text);
    static bool HasNpcShadow(int job);
    // Least stand-in until the game mode's world is built: the flag it would read is kept here.
    int GetWorldFlagB() const { return m_worldFlagB; }
    int GetWorldFlagA() const { return m_worldFlagA; }  // likewise

    // Clocks (server_clock.cpp). Server ticks, estimated from m_nowMs; unsigned and wrapping.
    void SetServerTime(uint32_t tick);
    uint32_t GetServerTime() const;
    void SyncServerTime(uint32_t tick);
    // A millisecond count nine hours ahead of UTC with every month 31 days long, wrapping.
    static uint32_t CalendarClockMs(int64_t unixMs);
    static int64_t UtcNowMs();

    // Player status (player_status.cpp). The refreshes act only while the game mode runs.
    void InitPlayerDefaults();
    void RefreshHpSpDisplay();
    void RefreshStatusWndA();
    void RefreshStatusWndB();
    void RefreshSkillTree();
    void InvalidateGameWindow(int id);
    void ClearStatBonuses();
    void ClearHomunInfo();
    void ClearMercenaryInfo();
    void SetStartPosition(int x, int y, int dir);
    void SetStatusValue673(int value);
    void UpdateMonsterSnap(bool withSkill);
    bool IsListedSelfForType7(int kind) const;
    // The display name of a job or monster; "" for an id outside the table.

    // Skill values (skill_values.cpp); ids outside a table are ignored, read as 0 (-1 for the hit
    // tables).
    void SetSkillValue(int id, int value);
    int GetSkillValue(int id) const;
    void SetHomunSkillValue(int id, int value);
    int GetHomunSkillValue(int id) const;
    void SetMercenarySkillValue(int id, int value);
    int GetMercenarySkillValue(int id) const;
    void NoteSkillLevelRise(const PlayerSkillInfo& skill);
    void TakeSkillOldLevel(int& out, int id, int asked);
    void ForgetSkillLevelRise(int id);
    void ForgetDoneSkillLevelRises();
    void ClearFirstSkillLevelRise();

    // Skill lists and the skill tree (skill_lists.cpp, skill_tree.cpp). Lookups answer copies, an
    // empty record (valid flag 0) when nothing is found; each Add answers whether it appended.
    using SkillList = std::list<PlayerSkillInfo>;
    static constexpr int kSkillTreePages = 3;
    PlayerSkillInfo GetPlayerSkill(int id) const;
    PlayerSkillInfo GetHomunSkill(int id) const;
    PlayerSkillInfo GetMercenarySkill(int id) const;
    PlayerSkillInfo GetPlayerSkillAt(int position) const;
    PlayerSkillInfo GetHomunSkillAt(int position) const;
    PlayerSkillInfo GetMercenarySkillAt(int position) const;
    PlayerSkillInfo GetGuildSkillAt(int position) const;
    // From the homunculus's, the mercenary's or the player's list by the id's range.
    PlayerSkillInfo GetSkill(int id) const;
    bool AddPlayerSkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddPlayerSkillWithType(const PlayerSkillInfo& skill, bool refresh);
    bool AddHomunSkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddMercenarySkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddGuildSkill(const PlayerSkillInfo& skill);
    void AddExtraSkill(PlayerSkillInfo skill);
    // The tree's record of the skill, pages in order; null when no page holds it.
    PlayerSkillInfo* FindSkill(int id);
    void UpdateSkillTreeEntry(PlayerSkillInfo skill);
    void InitSkillTree();
    // What the tree scripts add: a skill at its cell, and a prerequisite of a skill already there.
    void AddSkillTreeEntry(int page, int id, const char* name, int x, int y, int value);
    void AddSkillTreeNeed(int id, int needId, int needLevel);
    int RefreshHomunSkillWnds();
    int RefreshMercenarySkillWnds();
    void RefreshSkillWnds();
    // The quest windows reload from the quest list (quest_refreshes.cpp).
    void RefreshQuestWnds();
    void RefreshQuestDetailWnd();
    SkillList m_guildSkills;
    SkillList m_playerSkills;
    SkillList m_homunSkills;
    SkillList m_mercSkills;
    SkillList m_skillTreePages[kSkillTreePages];
    SkillList m_extraSkills;

    // Equipment removal, guild names, granted skills and state resets (equipment_removal.cpp,
    // state_resets.cpp).
    // The store-search window's results and the search it answers.
    struct SearchStoreState {
        std::vector<InventoryItem> results;
        int32_t value = 0;
        uint8_t bytes[2] = {};
        int16_t shortValue = 0;
        int32_t ids[3] = {-1, -1, -1};
    };
    SearchStoreState m_searchStore;

    // Player name and sex, window refreshes, hot-key lists and layer frames (player_name.cpp,
    // hot_key_lists.cpp, layer_frames.cpp).
    static constexpr size_t kPlayerNameSize = 64;
    // The name unmasked into m_playerNameShown, valid until the next call.
    const char* GetPlayerName();
    void SetPlayerName(const char* source);
    void SetSex(int sex);
    int GetSex() const;
    int CountHiddenHotKeyRows(int list, int row) const;
    int GetOriginalHotKeyListSize2(int list, int shownRow) const;
    int GetAnySkillValue(int skill) const;
    // The layer's motion for the body's frame, the layer having a whole multiple of the body's
    // motions; null otherwise.
    const CMotion* GetAnimFrame(CActRes* body, CActRes* layer, int action, int bodyFrame, uint32_t startTime,
                                int& frame) const;
    std::string GetWeaponActPath(int spriteIndex, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponSprPath(int spriteIndex, int sex, int weaponClass, int itemId) const;
    std::string GetWeaponGlowActPath(int spriteIndex, int sex, int weaponClass, int itemId, int glow) const;
    std::string GetWeaponGlowSprPath(int spriteIndex, int sex, int weaponClass, int itemId, int glow) const;
    CRes* LoadAccessoryAct(int sex, const std::string& name) const;
    CRes* LoadAccessorySpr(int sex, const std::string& name) const;
    uint8_t m_playerName[kPlayerNameSize] = {};  // masked
    char m_playerNameShown[kPlayerNameSize + 1] = {};
    int m_playerSex = 0;  // the player state's copy; m_sex is the account's

    // Chat macros and hot-key queries (chat_macros.cpp).

    // Id classification (id_classes.cpp, alternate_body_jobs.cpp).
    static bool IsPcJob(int job);
    static bool IsNpcJob(int job);
    static bool IsPcJob2(int job);
    static bool IsSpecialMonster(int job);
    static bool IsItemId9001To9099(int id);
    static bool IsHomunOrMercenaryJob(int job);
    static bool IsJob6018To6052(int job);
    static bool IsHomunJob(int job);
    static bool IsJob6048To6052(int job);
    static bool IsSuperTyrelJob(int job);
    static bool IsSuperTyrelExJob(int job);
    static bool IsHazumiYomiraJob(int job);
    static bool IsBabyJob(int job);
    static bool IsMusicianJob(int job, int female);
    static bool IsHomunSkill(int skill);
    static bool IsMercenarySkill(int skill);
    static bool IsSkill2039Or2464(int skill);
    static bool IsSkill291To303(int skill);
    static bool IsActionKind0Or4(int kind);
    static bool IsEquipLocationSingle(int location);
    static bool IsItemTypeGroup20(int type);
    static bool IsItemTypeGroup21(int type);
    static bool IsItemTypeGroup22(int type);
    bool IsMonsterActor(CGameActor* actor) const;
    bool IsPlayerGuildId(int guildId) const;
    bool IsMyHomunId(int id) const;
    bool IsMyMercenaryId(int id) const;
    bool IsMyPetId(int id) const;
    void ResetViewIds();
    void SetViewId(int value, int kind);
    CGameActor* FindActor(uint32_t id) const;
    static int GetItemClass(int itemId);
    // The item's class, but -1 for the ids 2101-2199.
    static int GetWeaponClass(int itemId);
    static int GetDualWeaponClass(int first, int second);
    int GetJobInherit(int key) const;
    static int GetAlternateBodyJob(int job);

    // Effect-state bits and job rules (job_rules.cpp).
    static bool IsStateBit0(uint32_t s) { return s & 1u << 0; }
    static bool IsStateBit1(uint32_t s) { return s & 1u << 1; }
    static bool IsStateBit2(uint32_t s) { return s & 1u << 2; }
    static bool IsStateBit4(uint32_t s) { return s & 1u << 4; }
    static bool IsStateBit5(uint32_t s) { return s & 1u << 5; }
    static bool IsStateBit6(uint32_t s) { return s & 1u << 6; }
    static bool IsStateBit11(uint32_t s) { return s & 1u << 11; }
    static bool IsStateBit12(uint32_t s) { return s & 1u << 12; }
    static bool IsStateBit13(uint32_t s) { return s & 1u << 13; }
    static bool IsStateBit14(uint32_t s) { return s & 1u << 14; }
    static bool IsStateBit15(uint32_t s) { return s & 1u << 15; }
    static bool IsStateBit16(uint32_t s) { return s & 1u << 16; }
    static bool IsStateBit18(uint32_t s) { return s & 1u << 18; }
    static bool IsStateBit19(uint32_t s) { return s & 1u << 19; }
    static bool IsStateBit20(uint32_t s) { return s & 1u << 20; }
    static bool IsStateBit21(uint32_t s) { return s & 1u << 21; }
    static bool IsStateBit22(uint32_t s) { return s & 1u << 22; }
    static bool IsStateBit23(uint32_t s) { return s & 1u << 23; }
    static bool IsStateBit24(uint32_t s) { return s & 1u << 24; }
    static bool IsStateBit25(uint32_t s) { return s & 1u << 25; }
    static bool IsStateBit26(uint32_t s) { return s & 1u << 26; }
    static bool IsStateBit27(uint32_t s) { return s & 1u << 27; }
    static bool StateBit0Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 0; }
    static bool StateBit1Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 1; }
    static bool StateBit2Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 2; }
    static bool StateBit4Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 4; }
    static bool StateBit5Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 5; }
    static bool StateBit6Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 6; }
    static bool StateBit13Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 13; }
    static bool StateBit15Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 15; }
    static bool StateBit19Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 19; }
    static bool StateBit20Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 20; }
    static bool StateBit21Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 21; }
    static bool StateBit22Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 22; }
    static bool StateBit23Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 23; }
    static bool StateBit24Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 24; }
    static bool StateBit25Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 25; }
    static bool StateBit26Changed(uint32_t a, uint32_t b) { return (a ^ b) & 1u << 26; }
    static void SetStateBit6(uint32_t& s) { s |= 1u << 6; }
    static void ClearStateBit6(uint32_t& s) { s &= ~(1u << 6); }
    // The shown job of a job under an effect-state word's mount and riding bits.
    static int ApplyMountRules(int job, uint32_t effectState);
    int GetEffectiveJob() const;
    // weapon: a weapon class 0-30, or a pair of item ids (right hand low, left hand high).
    bool IsJobWeaponMatch(int job, int handMode, uint32_t weapon);
    static bool IsWeaponClassOfJob(int job, int weaponClass);
    // shield: a shield class, or an item id above 2000.
    static bool HasJobShieldSprite(int job, int shield);
    static float GetAttackMotionFactor(int job, int handMode, int weaponClass, int kind);
    static bool IsScreenEffectKind2();

    // Where options that other subsystems hold go, and the windows and mode the parser tells; the
    // shell fills it before Create.
    CContextOwners m_owners;
    // What the skill effects launch through; the game floor fills it at start-up.
    SkillEffectHooks m_skillEffectHooks;

    // 1. The map.
    int m_mapType = 0;
    // 5. The skill-window options.
    int m_isSimpleSkillWnd = 0;
    int m_bShowSkillDescript = 1;
    // 6. The quest window.
    int m_questWndFlag = 1;
    // 7. The short-cut bar being filled.
    // 8. Skill values by skill id: the player's (1-5300), the guild's (from 10000), the
    // mercenary's (from 8200) and the homunculus's (from 8000).
    std::vector<int32_t> m_skillValues;
    // By skill id 0-5300: the value a landing skill's hit record carries to the target and the
    // effect launched on its user; -1 for none.
    std::vector<int32_t> m_guildSkillValues;
    std::vector<int32_t> m_mercSkillValues;
    std::vector<int32_t> m_homunSkillValues;
    // 9. Chat windows and emblems.
    std::string m_emblemPrefix;
    // 10. Clocks: the server tick estimate's base and its run of readings ahead.
    uint32_t m_serverTickBase = 0;
    int m_serverTickDrift = 0;
    std::string m_currentMapName;
    int m_clockDisplay = 0;
    int m_clockTime = 0;
    uint32_t m_startTick = 0;
    int m_calendarOffset = 0;
    // 11. Account.
    std::string m_serverName;  // the server chosen at login
    uint8_t m_charSlotBlock[28] = {};
    // 13. Volumes and whisper, snap and map-entry options.
    int m_bgmVolume = 100;
    float m_volumeFactor = 0.0f;
    int m_isShowWhisperWnd = 1;
    int m_isShowWhisperWnd_Friend = 1;
    int m_isPlayWhisperOpenSound = 1;
    int m_isItemSnap = 0;
    int m_isMonsterSnap = 0;
    int m_monsterSnapOn_NoSkill = 0;
    int m_monsterSnapOn_Skill = 0;
    int m_mapEntryFlag = 0;
    // 14. Resource and display names of jobs and heads; the Korean tables by sprite index (the job
    // id below 3951, else the id minus 3950), m_jobNames by job id.
    // 15. The pet.
    int m_petActorId = -1;
    std::string m_petName;
    int m_petJob = -1;
    int m_petHunger = 100;
    int m_petIntimacy = 100;
    int m_petAccessory = -1;
    int m_petFourthValue = 100;
    // 17. The player's status.
    uint32_t m_accountId = 0;  // 0 until the login is accepted
    uint32_t m_effectState = 0;
    int m_statusDisplayValues[2] = {};
    int m_statBonuses[6] = {};
    int m_statRaiseCosts[6] = {};
    int m_statusMaxima[2] = {};
    int m_worldCellPair[2] = {};  // read by the world
    int m_merchantLimits[3] = {};
    // 21. Sorted tables: slash commands, map names and music, indoor maps and job shadow factors.
    // 22. Path names of sprites, sexes, weapons, accessories and shields.
    // 23. The command-list window's lists.
    // 24. World-map positions and the buying-store items.
    // 25. The reader of the text tables; their pointer tables point into its tokens.
    // 26. Game-option switches.
    int m_isEffectOn = 1;  // "/effect"
    int m_isBgmOn = 1;     // "/bgm"
    int m_isHotKeyOn = 1;
    uint8_t m_isMinEffect = 0;
    uint8_t m_isMinEffectUser = 0;
    int m_mapRuleFlags[3] = {};
    int m_isAutoSaveChat = 0;   // "/autosavechat"
    int m_isShowEmblem = 1;     // "/emblem"
    int m_isShowName = 1;       // "/showname"
    int m_isShowStateInfo = 1;  // "/stateinfo"
    int m_playerProcess = 0;
    int m_worldFlagA = 0;
    int m_worldFlagB = 0;  // 1 on battleground maps
    GameSwitches m_switches;
    int m_lowMemory = 0;  // 1 on a machine of less than 163,000,000 bytes
    // 27. Companions and the memorial dungeon; -1 for no companion id.
    int m_homunId = -1;
    int m_homunActorState[6] = {};
    int m_homunKind = -1;
    std::string m_homunName;
    uint8_t m_homunBlock[32] = {};
    int m_homunMaxExp = 999999, m_homunMaxHp = 999999, m_homunMaxSp = 999999;
    int m_homunValues[3] = {100, 100, 100};
    int m_mercId = -1;
    int m_mercActorState[6] = {};
    int m_mercKind = -1;
    std::string m_mercName;
    int m_mercMaxExp = 999999, m_mercMaxHp = 999999, m_mercMaxSp = 999999;
    int m_mailState = 0, m_auctionState = 0, m_renameState = 0;
    int m_memorialDungeonIds[2] = {-1, -1};
    // Windows of the factory: the memorial dungeon's name and open flag, the navigation window's
    // place (-1 until first shown), the store-search and party-booking windows' open flags.
    std::string m_memorialDungeonName;
    int m_memorialDunOpen = 0;
    int m_navigationX = -1, m_navigationY = -1;
    int m_storeSearchOpen = 0;
    // The owner id of the shop last chosen in the store-search window; the "one click opens a shop"
    // switch of the chat commands.
    int m_storeSearchChosenOwner = 0;
    int m_isOneClickShop = 0;
    int m_bookingWndOpen = 0;
    // 28. The one Lua host of the program.
    // 29. Interface options.
    uint8_t m_bShowBattleFieldIcon = 1;
    uint8_t m_bLockMouse = 0;
    int m_channelCopId = 0;
    uint8_t m_isMouseExclusive = 1;
    DisplayOptions m_display;
    // 30. Party booking, companion ids and item-window switches.
    CPartyBookingData m_partyBookingData;
    int m_questSelectFlag = 1;
    uint8_t m_isLockItemDrop = 0;
    int m_equipWndSwitches[4] = {0, 1, 1, 0};
    // Skills whose level rose: old and new level, whether the old level is still to be taken, and
    // the skills done with.
    std::map<int, std::pair<int, int>> m_skillLevelRises;
    std::map<int, uint8_t> m_skillLevelRiseFlags;
    std::vector<int> m_skillLevelRiseDone;
    // The short-cut slot texts, four pages of nine.
    // The body override ids of kinds 0-2, -1 for none.
    int m_viewIds[3] = {-1, -1, -1};
    // The server clock's source, replaceable in tests.
    uint32_t (*m_nowMs)() = platform::NowMs;

    // The name with its last three letters replaced by "rsw" when longer than four characters.
    static std::string MakeRswName(const std::string& name);

    int m_isWindowDock = 0;  // the "/window" switch: frame windows snap to each other
    // The login's values that outlive the login mode.
    struct AddressRecord {
        char address[16];  // dotted text
        uint16_t port;
        uint32_t ip;  // network byte order
    };
    uint32_t m_loginId1 = 0, m_loginId2 = 0;
    uint32_t m_loginTime = 0;
    std::string m_loginNotice;  // message 940 at the login
    uint32_t m_loginValue = 0;  // 0x69's value and text, only kept
    char m_loginText[27] = {};
    char m_accountName[24] = {};
    mutable int m_sex = 0;  // follows m_playerSex when they differ
    int m_charCount = 0;
    int m_unifiedCharCount = 0;  // read by the unified-server character window
    int m_wrongPasswordCount = 0;
    uint32_t m_charId = 0;
    uint8_t m_selectedSlot = 0;   // the chosen character's slot
    uint32_t m_renameCharId = 0;  // the character whose name is changing
    char m_renameNewName[24] = {};
    char m_curMapName[16] = {};
    AddressRecord m_charServer{};
    AddressRecord m_mapServer{};
    int m_startX = 0, m_startY = 0, m_startDir = 0;
    int m_statusValue673 = 0;
    uint8_t m_zoneValue = 0;  // 0x2eb's byte 11, only kept
    int m_isZoneEntered = 0;
    int m_isPortal = 0;
    int m_isPingLog = 0;
    uint8_t m_slotCounts[5] = {};  // normal, premium, billing, creatable, playable
    int m_blockedCount = 0;
    BlockedCharRecord m_blocked[42] = {};
    int m_secondPasswordState = 0;  // 0-5
    int m_secondPasswordEdit = 0;
    uint32_t m_secondPasswordValue = 0;
    uint32_t m_secondPasswordSeed = 0;
    CHARACTER_INFO m_newCharacter{};
    // The chosen character's values, copied from its record when it is chosen.
    uint8_t m_loginBlock[1008] = {};
    void SetHp(uint32_t v) { m_hp = v; }
    void SetMaxHp(uint32_t v) { m_maxHp = v; }
    void SetSp(int v) { m_sp = v; }
    void SetMaxSp(int v) { m_maxSp = v; }
    void SetJob(int job) { m_job = job; }
    // The window manager's data windows redraw.
    void InvalidateWindows() {
        if (m_owners.invalidateDataWindows) m_owners.invalidateDataWindows();
    }
    // Least stand-ins until the item lists, sprites, zone and view ids are kept here.
    void ResetItemState() {}
    int m_isLoginEntered = 0;
    uint8_t m_playerSlot = 0;
    int m_job = 0, m_walkSpeed = 0, m_baseLevel = 0, m_skillPoints = 0, m_statusPoints = 0;
    int m_stats[6] = {};
    uint32_t m_baseExp = 0, m_money = 0, m_jobExp = 0, m_param3 = 0, m_jobLevel = 0;
    int32_t m_param4 = 0;
    uint32_t m_hp = 0, m_maxHp = 0;
    int m_sp = 0, m_maxSp = 0;
    uint8_t m_charFlag = 0;
    int m_head = 0, m_weapon = 0, m_accessory1 = 0, m_shield = 0, m_bodyPalette = 0, m_headPalette = 0;
    int m_accessory2 = 0, m_accessory3 = 0;
    uint32_t m_extraLook = 0;
    uint32_t m_stateValues[3] = {};
    std::string m_pingLogServerName;
    int m_chosenConnection = -1;
    int m_isExchangePending = 0;
    // The display name of each job; the login overrides the names that depend on the sex or service.
    // The hit sounds by the struck player's sprite index and by real weapon id.
    // Least stand-in until the game mode keeps the player's guild values: its emblem version.
    int m_playerEmblemVersion = 0;

    // Item lists (item_lists.cpp, inventory_items.cpp, shop_lists.cpp, vending_lists.cpp). Lookups
    // answer copies, the empty record when nothing is found; counts and totals read 0 then.

    // Both write the entry's id text into the record.

    // Categories outside 0-8 hold nothing.

    // Equipment, special equipment and exchange sets (equipment_sets.cpp, special_equipment.cpp,
    // exchange_sets.cpp). Slot 15 stands for the equipped arrow, kept in the inventory.
    // The slots of a location, ascending, at most three; -1 with out[0] 15 for the arrow.
    // Taking off from the equipment or the special set alike (equipment_removal.cpp).
    // Positions outside 0-9 give the empty record.
    // A chat line of the window manager with a line kind.
    void ShowChatLineOfKind(const char* text, uint32_t colour, int kind);

    // Shortcut slots (shortcut_slots.cpp): the bar's 36, nine per page, and the quick-slot bar's
    // two, announced to the server as 36 and 37. Each change goes to the game mode as message 253
    // with the slot's number; the placing answers its result.

    // Party, friends and chat blocking (party_friends.cpp, lookalike_names.cpp).
    // 0 when name imitates known, else 1.
    // A byte 0-31 or 127.

private:
    // The Part objects held.
    std::unique_ptr<CLuaDataFiles> m_luaDataFilesObject;
    std::unique_ptr<CJobNameTables> m_jobNameTablesObject;
    std::unique_ptr<CTextTables> m_textTablesObject;
    std::unique_ptr<CHitSoundTables> m_hitSoundTablesObject;
    std::unique_ptr<CViewFogTables> m_viewFogTablesObject;
    std::unique_ptr<CTalkTables> m_talkTablesObject;
    std::unique_ptr<CTalkLines> m_talkLinesObject;
    std::unique_ptr<CStatusIcons> m_statusIconsObject;
    std::unique_ptr<CSkillHitEffects> m_skillHitEffectsObject;
    std::unique_ptr<CPartyFriends> m_partyFriendsObject;
    std::unique_ptr<CSlashCommands> m_slashCommandsObject;
    std::unique_ptr<CProhibitionLog> m_prohibitionLogObject;
    std::unique_ptr<CChatMacros> m_chatMacrosObject;
    std::unique_ptr<CSmallQueries> m_smallQueriesObject;
    std::unique_ptr<CItemLists> m_itemListsObject;
    std::unique_ptr<CEquipmentSets> m_equipmentSetsObject;
    std::unique_ptr<CStateResets> m_stateResetsObject;
    std::unique_ptr<CShortcutSlots> m_shortcutSlotsObject;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CClientContext> g_clientContextObject;
// The skill-tree natives' hooks into g_clientContext.
SkillTreeHooks ClientSkillTreeHooks();
extern CClientContext& g_clientContext;
