// The client context: the one object that holds what the client knows of the game outside the 3D
// world. It is composed of one object per group of that knowledge, each declared in its own header,
// so a file includes only the groups it uses and a change to one group rebuilds only its users.
#pragma once
#include <cstdint>
#include <memory>

#include "context/display_options.h"
#include "core/static_object.h"

struct CContextOwners;
class COptions;
class CLuaDataFiles;
class CItemLists;
class CEquipmentSets;
class CPartyFriends;
class CJobRules;
class CPlayerStatus;
class CResourceNames;
class CJobNameTables;
class CSlashCommands;
class CTextTables;
class CHitSoundTables;
class CStateResets;
class CViewFogTables;
class CSkillEffects;
class CTalkTables;
class CIdClasses;
class CStatusIcons;
class CShortcutSlots;
class CPlayerName;
class CMapProperties;
class CSkillLists;
class CProhibitionLog;
class CChatMacros;
class CSkillHitEffects;
class CTalkLines;
class CSmallQueries;
class CLoginValues;
class CCompanions;
class CWindowStates;
class CGameOptionFlags;
class CChatLayout;

// Callers reach the one instance as g_clientContext and a group through its accessor:
// g_clientContext.ItemLists().AddInventoryItem(record).
class CClientContext {
public:
    CClientContext();
    ~CClientContext();
    CClientContext(const CClientContext&) = delete;
    CClientContext& operator=(const CClientContext&) = delete;

    void Reset();
    void Create();
    // The table loads of Create, in their fixed order.
    void Init();
    // The window manager's data windows redraw.
    void InvalidateWindows();
    // A chat line of the window manager with a line kind.
    void ShowChatLineOfKind(const char* text, uint32_t colour, int kind);
    // Empties the item lists and the equipment, so the last character's items are gone before the
    // next one's arrive.
    void ResetItemState();

    // Where options that other subsystems hold go, and the windows and mode the groups tell; the
    // shell fills it before Create.
    CContextOwners& Owners() { return *m_owners; }
    const CContextOwners& Owners() const { return *m_owners; }
    COptions& Options() { return *m_optionsObject; }
    const COptions& Options() const { return *m_optionsObject; }
    CLuaDataFiles& LuaDataFiles() { return *m_luaDataFilesObject; }
    const CLuaDataFiles& LuaDataFiles() const { return *m_luaDataFilesObject; }
    CItemLists& ItemLists() { return *m_itemListsObject; }
    const CItemLists& ItemLists() const { return *m_itemListsObject; }
    CEquipmentSets& EquipmentSets() { return *m_equipmentSetsObject; }
    const CEquipmentSets& EquipmentSets() const { return *m_equipmentSetsObject; }
    CPartyFriends& PartyFriends() { return *m_partyFriendsObject; }
    const CPartyFriends& PartyFriends() const { return *m_partyFriendsObject; }
    CJobRules& JobRules() { return *m_jobRulesObject; }
    const CJobRules& JobRules() const { return *m_jobRulesObject; }
    CPlayerStatus& PlayerStatus() { return *m_playerStatusObject; }
    const CPlayerStatus& PlayerStatus() const { return *m_playerStatusObject; }
    CResourceNames& ResourceNames() { return *m_resourceNamesObject; }
    const CResourceNames& ResourceNames() const { return *m_resourceNamesObject; }
    CJobNameTables& JobNameTables() { return *m_jobNameTablesObject; }
    const CJobNameTables& JobNameTables() const { return *m_jobNameTablesObject; }
    CSlashCommands& SlashCommands() { return *m_slashCommandsObject; }
    const CSlashCommands& SlashCommands() const { return *m_slashCommandsObject; }
    CTextTables& TextTables() { return *m_textTablesObject; }
    const CTextTables& TextTables() const { return *m_textTablesObject; }
    CHitSoundTables& HitSoundTables() { return *m_hitSoundTablesObject; }
    const CHitSoundTables& HitSoundTables() const { return *m_hitSoundTablesObject; }
    CStateResets& StateResets() { return *m_stateResetsObject; }
    const CStateResets& StateResets() const { return *m_stateResetsObject; }
    CViewFogTables& ViewFogTables() { return *m_viewFogTablesObject; }
    const CViewFogTables& ViewFogTables() const { return *m_viewFogTablesObject; }
    CSkillEffects& SkillEffects() { return *m_skillEffectsObject; }
    const CSkillEffects& SkillEffects() const { return *m_skillEffectsObject; }
    CTalkTables& TalkTables() { return *m_talkTablesObject; }
    const CTalkTables& TalkTables() const { return *m_talkTablesObject; }
    CIdClasses& IdClasses() { return *m_idClassesObject; }
    const CIdClasses& IdClasses() const { return *m_idClassesObject; }
    CStatusIcons& StatusIcons() { return *m_statusIconsObject; }
    const CStatusIcons& StatusIcons() const { return *m_statusIconsObject; }
    CShortcutSlots& ShortcutSlots() { return *m_shortcutSlotsObject; }
    const CShortcutSlots& ShortcutSlots() const { return *m_shortcutSlotsObject; }
    CPlayerName& PlayerName() { return *m_playerNameObject; }
    const CPlayerName& PlayerName() const { return *m_playerNameObject; }
    CMapProperties& MapProperties() { return *m_mapPropertiesObject; }
    const CMapProperties& MapProperties() const { return *m_mapPropertiesObject; }
    CSkillLists& SkillLists() { return *m_skillListsObject; }
    const CSkillLists& SkillLists() const { return *m_skillListsObject; }
    CProhibitionLog& ProhibitionLog() { return *m_prohibitionLogObject; }
    const CProhibitionLog& ProhibitionLog() const { return *m_prohibitionLogObject; }
    CChatMacros& ChatMacros() { return *m_chatMacrosObject; }
    const CChatMacros& ChatMacros() const { return *m_chatMacrosObject; }
    CSkillHitEffects& SkillHitEffects() { return *m_skillHitEffectsObject; }
    const CSkillHitEffects& SkillHitEffects() const { return *m_skillHitEffectsObject; }
    CTalkLines& TalkLines() { return *m_talkLinesObject; }
    const CTalkLines& TalkLines() const { return *m_talkLinesObject; }
    CSmallQueries& SmallQueries() { return *m_smallQueriesObject; }
    const CSmallQueries& SmallQueries() const { return *m_smallQueriesObject; }
    CLoginValues& LoginValues() { return *m_loginValuesObject; }
    const CLoginValues& LoginValues() const { return *m_loginValuesObject; }
    CCompanions& Companions() { return *m_companionsObject; }
    const CCompanions& Companions() const { return *m_companionsObject; }
    CWindowStates& WindowStates() { return *m_windowStatesObject; }
    const CWindowStates& WindowStates() const { return *m_windowStatesObject; }
    CGameOptionFlags& GameOptionFlags() { return *m_gameOptionFlagsObject; }
    const CGameOptionFlags& GameOptionFlags() const { return *m_gameOptionFlagsObject; }
    CChatLayout& ChatLayout() { return *m_chatLayoutObject; }

    DisplayOptions m_display;

private:
    std::unique_ptr<CContextOwners> m_owners;
    std::unique_ptr<COptions> m_optionsObject;
    std::unique_ptr<CLuaDataFiles> m_luaDataFilesObject;
    std::unique_ptr<CItemLists> m_itemListsObject;
    std::unique_ptr<CEquipmentSets> m_equipmentSetsObject;
    std::unique_ptr<CPartyFriends> m_partyFriendsObject;
    std::unique_ptr<CJobRules> m_jobRulesObject;
    std::unique_ptr<CPlayerStatus> m_playerStatusObject;
    std::unique_ptr<CResourceNames> m_resourceNamesObject;
    std::unique_ptr<CJobNameTables> m_jobNameTablesObject;
    std::unique_ptr<CSlashCommands> m_slashCommandsObject;
    std::unique_ptr<CTextTables> m_textTablesObject;
    std::unique_ptr<CHitSoundTables> m_hitSoundTablesObject;
    std::unique_ptr<CStateResets> m_stateResetsObject;
    std::unique_ptr<CViewFogTables> m_viewFogTablesObject;
    std::unique_ptr<CSkillEffects> m_skillEffectsObject;
    std::unique_ptr<CTalkTables> m_talkTablesObject;
    std::unique_ptr<CIdClasses> m_idClassesObject;
    std::unique_ptr<CStatusIcons> m_statusIconsObject;
    std::unique_ptr<CShortcutSlots> m_shortcutSlotsObject;
    std::unique_ptr<CPlayerName> m_playerNameObject;
    std::unique_ptr<CMapProperties> m_mapPropertiesObject;
    std::unique_ptr<CSkillLists> m_skillListsObject;
    std::unique_ptr<CProhibitionLog> m_prohibitionLogObject;
    std::unique_ptr<CChatMacros> m_chatMacrosObject;
    std::unique_ptr<CSkillHitEffects> m_skillHitEffectsObject;
    std::unique_ptr<CTalkLines> m_talkLinesObject;
    std::unique_ptr<CSmallQueries> m_smallQueriesObject;
    std::unique_ptr<CLoginValues> m_loginValuesObject;
    std::unique_ptr<CCompanions> m_companionsObject;
    std::unique_ptr<CWindowStates> m_windowStatesObject;
    std::unique_ptr<CGameOptionFlags> m_gameOptionFlagsObject;
    std::unique_ptr<CChatLayout> m_chatLayoutObject;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CClientContext> g_clientContextObject;
extern CClientContext& g_clientContext;
// Whether a context reads the item information as it is built: the tools build the program-wide
// objects as the client does, but start no game data.
extern bool g_contextReadsGameData;
