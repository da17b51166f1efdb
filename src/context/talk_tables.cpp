// The pet, monster-action and talk tables: the three XML documents, the lines read from them, the
// speaker line and the pet's script queries.
#include <cstdlib>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "core/file.h"
#include "core/language_bridge.h"
#include "core/msg_string_table.h"
#include "res/resource_cache.h"

namespace {

// The words a line addressed to the player changes when the player is female, tried in this order.
// clang-format off
constexpr const char* kTalkWordPairs[][2] = {
    {"아빠", "엄마"}, {"형님", "누님"}, {"오빠", "언니"}, {"도련님", "아가씨"}, {"형씨", "아가씨"},
    {"도련님은", "아가씨는"}, {"도련님을", "아가씨를"}, {"도련님과", "아가씨와"},
    {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"},
};
// clang-format on

std::string TalkMirrored(std::string text) {
    MirrorNameLetters(text.data());
    return text;
}

std::string TalkLowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The documents keep their element names in the service's mirrored form.
CXmlNode* TalkChild(CXmlNode* node, const std::string& name) {
    return node ? node->FindChild(TalkMirrored(name)) : nullptr;
}

// One of the texts of the element and its same-named following siblings, mirrored back; empty
// without the element. The document is only read.
std::string PickTalkText(CXmlNode* node) {
    std::vector<CXmlNode*> found;
    for (; node; node = node->FindNextSibling(node->GetName())) found.push_back(node);
    if (found.empty()) return {};
    return TalkMirrored(found[static_cast<size_t>(std::rand()) % found.size()]->GetText());
}

void LoadTalkDocument(CXmlDocument& document, const std::string& name, bool parseUnread) {
    document.Clear();
    CFile file;
    const bool read = file.Open(name);
    if (!read && !parseUnread) return;
    const char* bytes = reinterpret_cast<const char*>(file.GetBuffer());
    document.Parse(bytes, bytes + file.GetLength());
}

}  // namespace

void CTalkTables::LoadXmlTalkTables() {
    // The pet table is parsed even unread, which leaves it empty.
    LoadTalkDocument(m_petTalkDocument, LocalizedPath("PetTalkTable.xml"), true);
    LoadTalkDocument(m_monsterSkillInfoDocument, "MonsterSkillInfo.xml", false);
    LoadTalkDocument(m_monsterTalkDocument, "MonsterTalkTable.xml", false);
}

void CTalkTables::GetMonsterActionInfo(const char* monsterName, int skill, int& action, int& loopType) {
    action = -1;
    CXmlNode* entry = TalkChild(
        TalkChild(TalkChild(&m_monsterSkillInfoDocument, "Monster_Action_Table"), TalkLowerCase(monsterName)),
        "_" + std::to_string(skill));
    CXmlNode* actionNode = TalkChild(entry, "action");
    CXmlNode* loopNode = TalkChild(entry, "loopType");
    // An entry needs both numbers; one without them leaves the action at -1.
    if (!actionNode || !loopNode) return;
    action = std::atoi(TalkMirrored(actionNode->GetText()).c_str());
    loopType = std::atoi(TalkMirrored(loopNode->GetText()).c_str());
}

void CTalkLines::GetPetTalkText(int job, int hungerLevel, int situation, std::string& out) {
    CXmlNode* node = TalkChild(&g_clientContext.TalkTables().m_petTalkDocument, "monster_talk_table");
    node = TalkChild(node, CTalkTables::GetPetKindKey(job));
    node = TalkChild(node, CTalkTables::GetPetHungerKey(hungerLevel));
    out = PickTalkText(TalkChild(node, CTalkTables::GetPetSituationKey(situation)));
}

void CTalkLines::GetMonsterTalkText(int job, int situation, int skill, std::string& out, uint32_t actor) {
    out.clear();
    const char* key = CTalkTables::GetMonsterSituationKey(situation);
    if (!key || job < 0 || static_cast<size_t>(job) >= g_clientContext.JobNameTables().m_jobNames.size())
        return;
    CXmlNode* node =
        TalkChild(&g_clientContext.TalkTables().m_monsterTalkDocument, "enemy_monster_talk_table");
    node = TalkChild(TalkChild(node, TalkLowerCase(g_clientContext.JobNameTables().m_jobNames[job])), key);
    if (situation >= 1 && situation <= 3) node = TalkChild(node, std::to_string(skill));
    const std::string text = PickTalkText(node);
    if (!text.empty()) FormatTalkLine(text.c_str(), out, actor, 0);
}

void CTalkLines::FormatTalkLine(const char* text, std::string& out, uint32_t actor, int replace) const {
    std::string line(text[0] == '\t' ? text + 1 : text);
    // The earliest word is swapped first (the table order breaks ties, so a shorter word wins), and
    // the search goes on after it: a swapped word is never swapped again.
    for (size_t pos = 0; replace;) {
        size_t at = std::string::npos;
        const char* const* best = nullptr;
        for (const auto& pair : kTalkWordPairs) {
            const size_t found = line.find(pair[0], pos);
            if (found < at) {
                at = found;
                best = pair;
            }
        }
        if (!best) break;
        line.replace(at, std::char_traits<char>::length(best[0]), best[1]);
        pos = at + std::char_traits<char>::length(best[1]);
    }
    std::string name =
        g_clientContext.Owners().getActorName ? g_clientContext.Owners().getActorName(actor) : std::string();
    if (name.empty() && g_clientContext.IdClasses().IsMyPetId(static_cast<int>(actor)))
        name = g_clientContext.Companions().m_petName;
    if (name.empty()) {
        out.clear();
        return;
    }
    out = name + " : " + line;
    if (!out.empty() && out.back() == '\t') out.pop_back();
}

bool CTalkTables::IsPetAccessory(int item) {
    uint8_t answer = 0;
    return CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "IsPetAccessory", "d>b", item,
                           &answer) &&
           answer != 0;
}

std::string CTalkTables::GetPetAccActName(int item) {
    const char* name = nullptr;
    if (CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetPetAccActName", "d>s", item,
                        &name) &&
        name && CResourceCache::GetInstance().IsExist(name))
        return name;
    return "몬스터\\popku_방독면.act";
}

void CTalkTables::GetPetIllustName(int pet, int, std::string& out) {
    const char* name = nullptr;
    if (CallLuaFunction(g_clientContext.LuaDataFiles().m_luaHost.get(), "GetPetIllustName_V3", "db>s", pet, 1,
                        &name) &&
        name)
        out = name;
    else
        out = "UserInterface\\illust\\PET_NOIMAGE.bmp";
}
