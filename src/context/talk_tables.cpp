// The pet, monster-action and talk tables: the three XML documents, the monster actions read from
// them and the pet's script queries.
#include <cstdlib>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/talk_tables.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/msg_string_table.h"
#include "res/resource_cache.h"

namespace {

// Clearing first means a file that cannot be opened leaves an empty document, not the entries of
// an earlier load. That matters because CTextTables::ReloadTables runs the load again after a
// language change.
void LoadTalkDocument(CXmlDocument& document, const std::string& name, bool parseUnread) {
    document.Clear();
    CFile file;
    const bool read = file.Open(name);
    if (!read && !parseUnread) return;
    const char* bytes = reinterpret_cast<const char*>(file.GetBuffer());
    document.Parse(bytes, bytes + file.GetLength());
}

}  // namespace

// One call serves both directions: TalkChild turns a plain element name into the stored form with
// it, and GetMonsterActionInfo turns stored digits back. The parameter is a copy, so the caller's
// text stays as it was.
std::string CTalkTables::TalkMirrored(std::string text) {
    MirrorNameLetters(text.data());
    return text;
}

// Only the bytes A to Z change, whatever the locale.
std::string CTalkTables::TalkLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A null node passes straight through, so lookups can be nested without a test at each level.
CXmlNode* CTalkTables::TalkChild(CXmlNode* node, const std::string& name) {
    return node ? node->FindChild(TalkMirrored(name)) : nullptr;
}

void CTalkTables::LoadXmlTalkTables() {
    // The pet table is parsed even unread, which leaves it empty.
    LoadTalkDocument(m_petTalkDocument, LocalizedPath("PetTalkTable.xml"), true);
    LoadTalkDocument(m_monsterSkillInfoDocument, "MonsterSkillInfo.xml", false);
    LoadTalkDocument(m_monsterTalkDocument, "MonsterTalkTable.xml", false);
}

void CTalkTables::GetMonsterActionInfo(const char* monsterName, int skill, int& action, int& loopType) {
    action = -1;
    // The skill number becomes an element name with a leading underscore, as an XML name cannot
    // begin with a digit: skill 28 looks for "_28".
    CXmlNode* entry = TalkChild(
        TalkChild(TalkChild(&m_monsterSkillInfoDocument, "Monster_Action_Table"), TalkLowerCase(monsterName)),
        "_" + std::to_string(skill));
    CXmlNode* actionNode = TalkChild(entry, "action");
    CXmlNode* loopNode = TalkChild(entry, "loopType");
    // An entry needs both numbers; one without them leaves the action at -1.
    if (!actionNode || !loopNode) return;
    // atoi gives 0 for a text that is no number, so -1 remains the sign of a missing entry as long
    // as the table does not hold -1 itself.
    action = std::atoi(TalkMirrored(actionNode->GetText()).c_str());
    loopType = std::atoi(TalkMirrored(loopNode->GetText()).c_str());
}

// A failed script call counts as no.
bool CTalkTables::IsPetAccessory(int item) {
    uint8_t answer = 0;
    return CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "IsPetAccessory", "d>b", item,
                           &answer) &&
           answer != 0;
}

// The script's name is used only when the resource cache knows the file; a failed call, a null
// name or an unknown file gives the fixed action file instead.
std::string CTalkTables::GetPetAccActName(int item) {
    const char* name = nullptr;
    if (CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetPetAccActName", "d>s", item,
                        &name) &&
        name && CResourceCache::GetInstance().IsExist(name))
        return name;
    return "몬스터\\popku_방독면.act";
}

// The second number is ignored and the script is passed a constant 1 in its place. out is set on
// both branches, so it never keeps its old text.
void CTalkTables::GetPetIllustName(int pet, int, std::string& out) {
    const char* name = nullptr;
    if (CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetPetIllustName_V3", "db>s", pet, 1,
                        &name) &&
        name)
        out = name;
    else
        out = "UserInterface\\illust\\PET_NOIMAGE.bmp";
}
