// The quest catalogue: the counts of the quest scripts' lists, episodes, chapters and quests, read
// once at start-up, and the titles and descriptions asked of the scripts when a window needs them.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"

class CLuaCallLoop;

// An episode, chapter or quest of a catalogue list.
struct QuestCatalogEntry {
    std::string title = "Error";
    // An episode's header image; a quest's info key.
    std::string detail = "Error";
    int32_t questId = 0;
};

// What the scripts tell of one quest by its info key and id.
struct QuestDescription {
    std::string npcName, npcMap, npcSprite;
    int32_t npcX = -1, npcY = -1;
    std::string npcName2, npcMap2, npcSprite2;
    int32_t npcX2 = -1, npcY2 = -1;
    std::string infoText;
    std::string noteText;
    std::string title;
    std::string description;
    std::array<std::string, 3> targetNames;
    int32_t timeLimit = 0;  // ms; 0 for none
    int32_t valid = 0;      // 1 when the scripts answered
};

class CQuestMgr final : public CSingleton<CQuestMgr> {
public:
    // The catalogue lists are numbered from here; 0 and 1 are the player's own quest lists.
    static constexpr int kFirstList = 2;
    // A counting loop that never sees its end stops here, so a broken script cannot hold start-up.
    static constexpr int kCountCap = 1000;

    CQuestMgr();

    // Loads the quest scripts into the program's host and counts the catalogue; always 1.
    int setQuestLuaData();

    int32_t GetEpisodeCount(int list) const;
    int32_t GetChapterCount(int list, int episode) const;
    // The number of quests plus one.
    int32_t GetQuestCount(int list, int episode, int chapter) const;

    QuestCatalogEntry GetEpisode(int list, int episode) const;
    QuestCatalogEntry GetChapter(int list, int episode, int chapter) const;
    // Records the quest's info key and title by its id; the first ones recorded stay.
    QuestCatalogEntry GetQuest(int list, int episode, int chapter, int quest);

    std::string GetQuestInfoKey(int32_t questId) const;
    std::string GetQuestTitle(int32_t questId) const;
    QuestDescription GetQuestInfo(int32_t questId) const;

    bool ConstructedOk() const { return m_ready; }

private:
    // The first number whose answer carries no title: the count plus one.
    int QueryEpisodes(CLuaCallLoop& calls, int list);
    int QueryChapters(CLuaCallLoop& calls, int list, int episode);
    int QueryQuests(CLuaCallLoop& calls, int list, int episode, int chapter);
    // Counts while ask (i) answers with a title; reports a cap hit once per load.
    template <class Ask>
    int CountUntilNoTitle(Ask ask);
    bool IsCatalogueList(int list) const;

    using ChapterMap = std::map<int32_t, int32_t>;
    using EpisodeMap = std::map<int32_t, ChapterMap>;

    bool m_ready = false;
    std::map<int32_t, EpisodeMap> m_catalogue;
    std::vector<std::string> m_listNames;
    std::map<int32_t, std::string> m_questInfoKeys;
    std::map<int32_t, std::string> m_questTitles;
    bool m_capReported = false;
};
