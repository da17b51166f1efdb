/*
 * Supplies Lua source whose query functions walk nested global tables one level at a time. A
 * missing level ends the walk with nil, so an absent episode, chapter or quest answers the numbers
 * asked for, without a title.
 */
#include "writers/quest_script.h"

std::string QuestQueryFunctions() {
    // unpack gets explicit bounds, so nil entries don't shorten the twenty answers.
    return R"(
local function episodeOf(l, e)
  local list = QuestCatalogue and QuestCatalogue[l]
  return list and list[e]
end
local function chapterOf(l, e, c)
  local ep = episodeOf(l, e)
  return ep and ep.chapters and ep.chapters[c]
end
function queryEpisode(l, e)
  local ep = episodeOf(l, e)
  if not ep then return e, nil, nil end
  return ep.n or e, ep[1], ep[2]
end
function queryChapter(l, e, c)
  local ch = chapterOf(l, e, c)
  if not ch then return e, c, nil end
  return e, ch.n or c, ch[1]
end
function queryQuest(l, e, c, q)
  local ch = chapterOf(l, e, c)
  local qu = ch and ch.quests and ch.quests[q]
  if not qu then return e, c, q, nil, nil, 0 end
  return e, qu.chapter or c, qu.n or q, qu[1], qu[2], qu[3]
end
function queryQuestID(key, id)
  local info = QuestInfo and QuestInfo[key]
  if not info then return nil end
  return unpack(info, 1, 20)
end
)";
}
