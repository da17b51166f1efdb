// The lines pets and monsters say: picked at random from the talk tables, with the speaker's name
// in front and the words for a male player swapped for a female one where asked.
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"

namespace {

// The words a line addressed to the player changes when the player is female, tried in this order.
// clang-format off
constexpr const char* kTalkWordPairs[][2] = {
    {"아빠", "엄마"}, {"형님", "누님"}, {"오빠", "언니"}, {"도련님", "아가씨"}, {"형씨", "아가씨"},
    {"도련님은", "아가씨는"}, {"도련님을", "아가씨를"}, {"도련님과", "아가씨와"},
    {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"},
};
// clang-format on

// One of the texts of the element and its same-named following siblings, mirrored back; empty
// without the element. The document is only read.
std::string PickTalkText(CXmlNode* node) {
    std::vector<CXmlNode*> found;
    for (; node; node = node->FindNextSibling(node->GetName())) found.push_back(node);
    if (found.empty()) return {};
    return CTalkTables::TalkMirrored(found[static_cast<size_t>(std::rand()) % found.size()]->GetText());
}

}  // namespace

void CTalkLines::GetPetTalkText(int job, int hungerLevel, int situation, std::string& out) {
    CXmlNode* node =
        CTalkTables::TalkChild(&g_clientContext.TalkTables().m_petTalkDocument, "monster_talk_table");
    node = CTalkTables::TalkChild(node, CTalkTables::GetPetKindKey(job));
    node = CTalkTables::TalkChild(node, CTalkTables::GetPetHungerKey(hungerLevel));
    out = PickTalkText(CTalkTables::TalkChild(node, CTalkTables::GetPetSituationKey(situation)));
}

void CTalkLines::GetMonsterTalkText(int job, int situation, int skill, std::string& out, uint32_t actor) {
    out.clear();
    const char* key = CTalkTables::GetMonsterSituationKey(situation);
    if (!key || job < 0 || static_cast<size_t>(job) >= g_clientContext.JobNameTables().m_jobNames.size())
        return;
    CXmlNode* node = CTalkTables::TalkChild(&g_clientContext.TalkTables().m_monsterTalkDocument,
                                            "enemy_monster_talk_table");
    node = CTalkTables::TalkChild(
        CTalkTables::TalkChild(node,
                               CTalkTables::TalkLowerCase(g_clientContext.JobNameTables().m_jobNames[job])),
        key);
    if (situation >= 1 && situation <= 3) node = CTalkTables::TalkChild(node, std::to_string(skill));
    const std::string text = PickTalkText(node);
    if (!text.empty()) FormatTalkLine(text.c_str(), out, actor, 0);
}

void CTalkLines::FormatTalkLine(const char* text, std::string& out, uint32_t actor, int replace) const {
    std::string line(text[0] == '\t' ? text + 1 : text);
    // The first word of the table found past the last swap is swapped, and the search goes on after
    // it from the table's start: a swapped word is never swapped again, nor is a word before it.
    for (size_t pos = 0; replace;) {
        size_t at = std::string::npos;
        auto pair = std::begin(kTalkWordPairs);
        for (; pair != std::end(kTalkWordPairs); ++pair)
            if ((at = line.find((*pair)[0], pos)) != std::string::npos) break;
        if (pair == std::end(kTalkWordPairs)) break;
        line.replace(at, std::char_traits<char>::length((*pair)[0]), (*pair)[1]);
        pos = at + std::char_traits<char>::length((*pair)[1]);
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
