// The quest catalogue as the quest scripts answer it.
#include "quest/quest_mgr.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/error_box.h"
#include "core/lua_call_loop.h"

namespace {

// Loads the quest scripts and answers questions about the catalogue they describe. setQuestLuaData
// counts the episodes, chapters and quests and keeps just those numbers in m_catalogue;
// GetEpisode, GetChapter and GetQuest ask the scripts again for the texts. Callers count from 0
// while the scripts and the maps count from 1, hence the + 1 in the getters. GetQuest also records
// a quest's key and title by id, and GetQuestInfo and GetQuestTitle know a quest after that has
// happened.
constexpr const char* kQuestScripts[] = {
    "lua files\\quest\\EPQuest\\EP_141Quest_List",
    "lua files\\quest\\EPQuest\\QuestInfo\\epsoid141_list",
    "lua files\\quest\\LocalQuest\\LOCAL_KeluraQuest_list",
    "lua files\\quest\\LocalQuest\\QuestInfo\\l_kelura_list",
    "lua files\\quest\\LocalQuest\\LOCAL_SunaviQuest_List",
    "lua files\\quest\\LocalQuest\\QuestInfo\\l_sunavi_list",
    "lua files\\quest\\Quest_function",
};

// The position here plus kFirstList is the list number used in script calls and as the key of
// m_catalogue, so reordering the names renumbers the lists.
constexpr const char* kListNames[] = {"recommend_Quest_list", "__EP_QuestList", "__LOCAL_QuestList",
                                      "event_Quest_list", "new_Quest_list"};

CLuaHost* ProgramHost() { return g_clientContext.LuaDataFiles().GetLuaHost(); }

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int32_t key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

std::string FindText(const std::map<int32_t, std::string>& map, int32_t key) {
    const std::string* text = Find(map, key);
    // The same text as kQuestNoTitle, which the list page compares titles with; the two must stay
    // equal.
    return text ? *text : "Error";
}

void AssignText(std::string& field, const char* text) {
    if (text) field = text;
}

}  // namespace

CQuestMgr::CQuestMgr() {
    for (const char* name : kListNames) m_listNames.emplace_back(name);
    m_ready = true;
}

int CQuestMgr::setQuestLuaData() {
    CLuaHost* host = ProgramHost();
    if (!host) return 1;
    for (const char* script : kQuestScripts) host->LoadScript(script, true, false);
    m_capReported = false;
    // One loop per function: a missing function ends only the counts that need it, and the whole
    // load shows at most one script box.
    CLuaCallLoop episodes(host), chapters(host), quests(host);
    for (size_t position = 0; position < m_listNames.size(); ++position) {
        const int list = static_cast<int>(position) + kFirstList;
        // The scripts must be loaded before this test; a list whose table is missing is passed
        // over and gets no counts from this load.
        if (!host->IsGlobalTable(m_listNames[position].c_str())) continue;
        EpisodeMap episodeMap;
        const int episodeStop = QueryEpisodes(episodes, list);
        for (int e = 1; e < episodeStop; ++e) {
            ChapterMap chapterMap;
            const int chapterStop = QueryChapters(chapters, list, e);
            // Unlike the two outer levels, which store one entry per item, this stores the stop
            // number: three quests store 4, none store 1.
            for (int c = 1; c < chapterStop; ++c) chapterMap[c] = QueryQuests(quests, list, e, c);
            episodeMap[e] = std::move(chapterMap);
        }
        m_catalogue[list] = std::move(episodeMap);
    }
    return 1;
}

// Asks for entries 1, 2, 3 and so on and returns the first number without a title: titles at 1 to
// 3 give 4, none at all gives 1. Callers loop while below the result. At the cap it returns
// kCountCap + 1, which keeps kCountCap entries.
template <class Ask>
int CQuestMgr::CountUntilNoTitle(Ask ask) {
    for (int i = 1; i <= kCountCap; ++i) {
        // Cleared each round, so a title from the last round cannot pass for this one's.
        const char* title = nullptr;
        // A failed call ends the count where it stands.
        if (!ask(i, &title) || !title) return i;
    }
    if (!m_capReported) {
        m_capReported = true;
        ShowErrorBox("The quest scripts list more than " + std::to_string(kCountCap) +
                     " entries in one place; the rest is not shown.");
    }
    return kCountCap + 1;
}

int CQuestMgr::QueryEpisodes(CLuaCallLoop& calls, int list) {
    return CountUntilNoTitle([&](int i, const char** title) {
        int number = 0;
        const char* image = nullptr;
        // The letters before > stand for the arguments and those after it for the results, and the
        // pointers must follow in that order. The number and image are received too, but the title
        // alone decides the count.
        return calls.Call("queryEpisode", "dd>dss", list, i, &number, title, &image);
    });
}

int CQuestMgr::QueryChapters(CLuaCallLoop& calls, int list, int episode) {
    return CountUntilNoTitle([&](int i, const char** title) {
        int episodeNumber = 0, number = 0;
        return calls.Call("queryChapter", "ddd>dds", list, episode, i, &episodeNumber, &number, title);
    });
}

int CQuestMgr::QueryQuests(CLuaCallLoop& calls, int list, int episode, int chapter) {
    return CountUntilNoTitle([&](int i, const char** title) {
        int episodeNumber = 0, chapterNumber = 0, number = 0, questId = 0;
        const char* key = nullptr;
        return calls.Call("queryQuest", "dddd>dddssd", list, episode, chapter, i, &episodeNumber,
                          &chapterNumber, &number, title, &key, &questId);
    });
}

int32_t CQuestMgr::GetEpisodeCount(int list) const {
    const EpisodeMap* episodes = Find(m_catalogue, list);
    return episodes ? static_cast<int32_t>(episodes->size()) : 0;
}

int32_t CQuestMgr::GetChapterCount(int list, int episode) const {
    const EpisodeMap* episodes = Find(m_catalogue, list);
    const ChapterMap* chapters = episodes ? Find(*episodes, episode + 1) : nullptr;
    return chapters ? static_cast<int32_t>(chapters->size()) : 0;
}

// Returns the stop number, one more than the count of quests, and 0 for an unknown place;
// UIQuestItem subtracts the 1.
int32_t CQuestMgr::GetQuestCount(int list, int episode, int chapter) const {
    const EpisodeMap* episodes = Find(m_catalogue, list);
    const ChapterMap* chapters = episodes ? Find(*episodes, episode + 1) : nullptr;
    const int32_t* stop = chapters ? Find(*chapters, chapter + 1) : nullptr;
    return stop ? *stop : 0;
}

bool CQuestMgr::IsCatalogueList(int list) const {
    return list >= kFirstList && list < kFirstList + static_cast<int>(m_listNames.size());
}

QuestCatalogEntry CQuestMgr::GetEpisode(int list, int episode) const {
    QuestCatalogEntry entry;
    if (!IsCatalogueList(list)) return entry;
    int number = 0;
    const char *title = nullptr, *image = nullptr;
    // The script repeats the number it answers for; a title that comes with another number is
    // refused and the default entry is returned.
    if (CallLuaFunction(ProgramHost(), "queryEpisode", "dd>dss", list, episode + 1, &number, &title,
                        &image) &&
        title && number == episode + 1) {
        entry.title = title;
        AssignText(entry.detail, image);
    }
    return entry;
}

QuestCatalogEntry CQuestMgr::GetChapter(int list, int episode, int chapter) const {
    QuestCatalogEntry entry;
    if (!IsCatalogueList(list)) return entry;
    int episodeNumber = 0, number = 0;
    const char* title = nullptr;
    if (CallLuaFunction(ProgramHost(), "queryChapter", "ddd>dds", list, episode + 1, chapter + 1,
                        &episodeNumber, &number, &title) &&
        title && episodeNumber == episode + 1 && number == chapter + 1)
        entry.title = title;
    return entry;
}

QuestCatalogEntry CQuestMgr::GetQuest(int list, int episode, int chapter, int quest) {
    QuestCatalogEntry entry;
    if (!IsCatalogueList(list)) return entry;
    int episodeNumber = 0, chapterNumber = 0, number = 0, questId = 0;
    const char *title = nullptr, *key = nullptr;
    if (!CallLuaFunction(ProgramHost(), "queryQuest", "dddd>dddssd", list, episode + 1, chapter + 1,
                         quest + 1, &episodeNumber, &chapterNumber, &number, &title, &key, &questId) ||
        !title || episodeNumber != episode + 1 || number != quest + 1)
        return entry;
    entry.title = title;
    AssignText(entry.detail, key);
    entry.questId = questId;
    // emplace keeps the first entry for an id: a quest met again in another list does not replace
    // its key or title.
    m_questInfoKeys.emplace(questId, entry.detail);
    m_questTitles.emplace(questId, entry.title);
    return entry;
}

std::string CQuestMgr::GetQuestInfoKey(int32_t questId) const { return FindText(m_questInfoKeys, questId); }

std::string CQuestMgr::GetQuestTitle(int32_t questId) const { return FindText(m_questTitles, questId); }

QuestDescription CQuestMgr::GetQuestInfo(int32_t questId) const {
    const std::string key = GetQuestInfoKey(questId);
    // SetQuest then falls back to the display table, as it does when the call below fails.
    if (key == "Error") return {};
    // Both arrays are indexed by result position, 0 to 19, so a result fills its slot in one of
    // them and the same slot in the other stays null or 0.
    const char* texts[20] = {};
    int numbers[20] = {};
    QuestDescription d;
    if (!CallLuaFunction(ProgramHost(), "queryQuestID", "sd>sssddsssddssssssssdd", key.c_str(), questId,
                         &texts[0], &texts[1], &texts[2], &numbers[3], &numbers[4], &texts[5], &texts[6],
                         &texts[7], &numbers[8], &numbers[9], &texts[10], &texts[11], &texts[12], &texts[13],
                         &texts[14], &texts[15], &texts[16], &texts[17], &numbers[18], &numbers[19]) ||
        !texts[0])
        return d;
    // The first entry names std::pair so that the plain braces after it take its type. Result 14
    // is received but not copied. A null target name leaves its field empty, and Targets stops at
    // the first empty name, so a null at 15 hides 16 and 17.
    for (auto [field, index] : {std::pair{&d.npcName, 0},
                                {&d.npcMap, 1},
                                {&d.npcSprite, 2},
                                {&d.npcName2, 5},
                                {&d.npcMap2, 6},
                                {&d.npcSprite2, 7},
                                {&d.infoText, 10},
                                {&d.noteText, 11},
                                {&d.title, 12},
                                {&d.description, 13},
                                {&d.targetNames[0], 15},
                                {&d.targetNames[1], 16},
                                {&d.targetNames[2], 17}})
        AssignText(*field, texts[index]);
    d.npcX = numbers[3];
    d.npcY = numbers[4];
    d.npcX2 = numbers[8];
    d.npcY2 = numbers[9];
    d.timeLimit = numbers[18];
    // Set once an answer is in: SetQuest and Targets test it to choose between the catalogue and
    // their other sources.
    d.valid = 1;
    return d;
}
