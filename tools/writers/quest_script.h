// The quest scripts' four query functions, written over plain Lua tables, for the demo and the tests.
#pragma once
#include <string>

// Lua source of queryEpisode, queryChapter, queryQuest and queryQuestID. They read these globals:
//   QuestCatalogue[list][episode] = { title, header image, n = episode number answered,
//       chapters = { { title, n = chapter number answered,
//                      quests = { { title, info key, quest id, chapter = chapter number answered } } } } }
//   QuestInfo[info key] = { the twenty answers of queryQuestID }
// A number past a list's end answers no title.
std::string QuestQueryFunctions();
