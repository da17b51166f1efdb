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
class COptions;
class CJobRules;
class CPlayerStatus;
class CResourceNames;
class CSkillEffects;
class CIdClasses;
class CPlayerName;
class CMapProperties;
class CSkillLists;
class CLoginValues;
class CCompanions;
class CWindowStates;
class CGameOptionFlags;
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
    COptions& Options() { return *m_optionsObject; }
    const COptions& Options() const { return *m_optionsObject; }
    CJobRules& JobRules() { return *m_jobRulesObject; }
    const CJobRules& JobRules() const { return *m_jobRulesObject; }
    CPlayerStatus& PlayerStatus() { return *m_playerStatusObject; }
    const CPlayerStatus& PlayerStatus() const { return *m_playerStatusObject; }
    CResourceNames& ResourceNames() { return *m_resourceNamesObject; }
    const CResourceNames& ResourceNames() const { return *m_resourceNamesObject; }
    CSkillEffects& SkillEffects() { return *m_skillEffectsObject; }
    const CSkillEffects& SkillEffects() const { return *m_skillEffectsObject; }
    CIdClasses& IdClasses() { return *m_idClassesObject; }
    const CIdClasses& IdClasses() const { return *m_idClassesObject; }
    CPlayerName& PlayerName() { return *m_playerNameObject; }
    const CPlayerName& PlayerName() const { return *m_playerNameObject; }
    CMapProperties& MapProperties() { return *m_mapPropertiesObject; }
    const CMapProperties& MapProperties() const { return *m_mapPropertiesObject; }
    CSkillLists& SkillLists() { return *m_skillListsObject; }
    const CSkillLists& SkillLists() const { return *m_skillListsObject; }
    CLoginValues& LoginValues() { return *m_loginValuesObject; }
    const CLoginValues& LoginValues() const { return *m_loginValuesObject; }
    CCompanions& Companions() { return *m_companionsObject; }
    const CCompanions& Companions() const { return *m_companionsObject; }
    CWindowStates& WindowStates() { return *m_windowStatesObject; }
    const CWindowStates& WindowStates() const { return *m_windowStatesObject; }
    CGameOptionFlags& GameOptionFlags() { return *m_gameOptionFlagsObject; }
    const CGameOptionFlags& GameOptionFlags() const { return *m_gameOptionFlagsObject; }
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
    // One option line ended by CR LF; false, writing nothing, when it would not fit its buffer.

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
    // Map properties (map_properties.cpp): the current map type's, 0 without the manager.
    // The map-property packet: its eleven flag bits become the map type's properties, the map type
    // becomes current, and the reduced-effect and map-rule flags follow the properties.
    // The chat prohibition log (prohibition_log.cpp): the file lies in the working folder, or in
    // the folder that holds its "/data" part.
    // The entries given to that actor's account on the current world; -1 without the actor.

    // Skill effects and sounds: the Lua data first, else the built-in tables
    // (lua_skill_effects.cpp, skill_motion_tables.cpp, skill_use_effects.cpp).
    // The Lua begin effect, or -1; a Lua begin motion other than -1 is stored through motion.

    // Resource names and paths (resource_paths.cpp, item_resource_paths.cpp); a name-table index
    // outside its table gives an empty text.
    // A head palette of 0 becomes the job's default.
    // Keeps the shadow, cursor and number sprites loaded for the whole run.

    // Hit sounds (hit_sounds.cpp): file names without folder.

    // Guild emblems (emblem_files.cpp), named by m_emblemPrefix made safe for a file name.

    // Map lookups and small text operations (map_lookups.cpp); the map name of an instance copy
    // is looked up without its numeric prefix: "0001@tower" as "1@tower".
    // A rectangle of the 1280 x 1024 world-map space onto the screen below its 17-pixel title.
    // Drops the commas in place; true when only digits and spaces remain.
    // Least stand-in until the game mode's world is built: the flag it would read is kept here.

    // Clocks (server_clock.cpp). Server ticks, estimated from m_nowMs; unsigned and wrapping.
    // A millisecond count nine hours ahead of UTC with every month 31 days long, wrapping.

    // Player status (player_status.cpp). The refreshes act only while the game mode runs.
    // The display name of a job or monster; "" for an id outside the table.

    // Skill values (skill_values.cpp); ids outside a table are ignored, read as 0 (-1 for the hit
    // tables).

    // Skill lists and the skill tree (skill_lists.cpp, skill_tree.cpp). Lookups answer copies, an
    // empty record (valid flag 0) when nothing is found; each Add answers whether it appended.
    // From the homunculus's, the mercenary's or the player's list by the id's range.
    // The tree's record of the skill, pages in order; null when no page holds it.
    // What the tree scripts add: a skill at its cell, and a prerequisite of a skill already there.
    // The quest windows reload from the quest list (quest_refreshes.cpp).

    // Equipment removal, guild names, granted skills and state resets (equipment_removal.cpp,
    // state_resets.cpp).
    // The store-search window's results and the search it answers.

    // Player name and sex, window refreshes, hot-key lists and layer frames (player_name.cpp,
    // hot_key_lists.cpp, layer_frames.cpp).
    // The name unmasked into m_playerNameShown, valid until the next call.
    // The layer's motion for the body's frame, the layer having a whole multiple of the body's
    // motions; null otherwise.

    // Chat macros and hot-key queries (chat_macros.cpp).

    // Id classification (id_classes.cpp, alternate_body_jobs.cpp).
    // The item's class, but -1 for the ids 2101-2199.

    // Effect-state bits and job rules (job_rules.cpp).
    // The shown job of a job under an effect-state word's mount and riding bits.
    // weapon: a weapon class 0-30, or a pair of item ids (right hand low, left hand high).
    // shield: a shield class, or an item id above 2000.

    // Where options that other subsystems hold go, and the windows and mode the parser tells; the
    // shell fills it before Create.
    CContextOwners m_owners;
    // What the skill effects launch through; the game floor fills it at start-up.

    // 1. The map.
    // 5. The skill-window options.
    // 6. The quest window.
    // 7. The short-cut bar being filled.
    // 8. Skill values by skill id: the player's (1-5300), the guild's (from 10000), the
    // mercenary's (from 8200) and the homunculus's (from 8000).
    // By skill id 0-5300: the value a landing skill's hit record carries to the target and the
    // effect launched on its user; -1 for none.
    // 9. Chat windows and emblems.
    // 10. Clocks: the server tick estimate's base and its run of readings ahead.
    // 11. Account.
    // 13. Volumes and whisper, snap and map-entry options.
    // 14. Resource and display names of jobs and heads; the Korean tables by sprite index (the job
    // id below 3951, else the id minus 3950), m_jobNames by job id.
    // 15. The pet.
    // 17. The player's status.
    // 21. Sorted tables: slash commands, map names and music, indoor maps and job shadow factors.
    // 22. Path names of sprites, sexes, weapons, accessories and shields.
    // 23. The command-list window's lists.
    // 24. World-map positions and the buying-store items.
    // 25. The reader of the text tables; their pointer tables point into its tokens.
    // 26. Game-option switches.
    // 27. Companions and the memorial dungeon; -1 for no companion id.
    // Windows of the factory: the memorial dungeon's name and open flag, the navigation window's
    // place (-1 until first shown), the store-search and party-booking windows' open flags.
    // The owner id of the shop last chosen in the store-search window; the "one click opens a shop"
    // switch of the chat commands.
    // 28. The one Lua host of the program.
    // 29. Interface options.
    DisplayOptions m_display;
    // 30. Party booking, companion ids and item-window switches.
    // Skills whose level rose: old and new level, whether the old level is still to be taken, and
    // the skills done with.
    // The short-cut slot texts, four pages of nine.
    // The body override ids of kinds 0-2, -1 for none.
    // The server clock's source, replaceable in tests.

    // The name with its last three letters replaced by "rsw" when longer than four characters.

    // The login's values that outlive the login mode.
    // The chosen character's values, copied from its record when it is chosen.
    // The window manager's data windows redraw.
    void InvalidateWindows() {
        if (m_owners.invalidateDataWindows) m_owners.invalidateDataWindows();
    }
    // Least stand-ins until the item lists, sprites, zone and view ids are kept here.
    void ResetItemState() {}
    // The display name of each job; the login overrides the names that depend on the sex or service.
    // The hit sounds by the struck player's sprite index and by real weapon id.
    // Least stand-in until the game mode keeps the player's guild values: its emblem version.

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
    std::unique_ptr<COptions> m_optionsObject;
    std::unique_ptr<CJobRules> m_jobRulesObject;
    std::unique_ptr<CPlayerStatus> m_playerStatusObject;
    std::unique_ptr<CResourceNames> m_resourceNamesObject;
    std::unique_ptr<CSkillEffects> m_skillEffectsObject;
    std::unique_ptr<CIdClasses> m_idClassesObject;
    std::unique_ptr<CPlayerName> m_playerNameObject;
    std::unique_ptr<CMapProperties> m_mapPropertiesObject;
    std::unique_ptr<CSkillLists> m_skillListsObject;
    std::unique_ptr<CLoginValues> m_loginValuesObject;
    std::unique_ptr<CCompanions> m_companionsObject;
    std::unique_ptr<CWindowStates> m_windowStatesObject;
    std::unique_ptr<CGameOptionFlags> m_gameOptionFlagsObject;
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
