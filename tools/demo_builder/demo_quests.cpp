// The demo's quest catalogue: the recommended list has two episodes of two chapters of three quests
// and an empty chapter; the episode and local lists are small; the event list is empty; no script
// defines the list of new quests. Beside them the pages' backgrounds, the episodes' header pictures
// and the guide NPC's sprite.
#include "demo_quests.h"

#include <utility>

#include "demo_button_labels.h"
#include "demo_controls.h"
#include "writers/action_writer.h"
#include "writers/quest_script.h"
#include "writers/sprite_writer.h"

namespace {

// Builds the quest data as Lua source text plus the pictures and the sprite that go with it. The
// list scripts fill numbered slots of the global QuestCatalogue, and each quest there carries a
// key such as q_greet under which the info scripts store its details in QuestInfo. DemoQuestFiles
// joins the info helper to each block of info calls, then appends the window pictures and the
// guide's sprite. AddDemoQuestTexts is separate and writes captions into a message table the
// caller owns.
constexpr char kQuestFolder[] = "data\\LuaFiles514\\lua files\\quest\\";

// A quest is a title, a key and a number, and the key must match an info call in kEpisodeInfo or
// the quest has no details. Episodes mix positional fields, title and header picture, with the
// named field chapters. The first line keeps a QuestCatalogue that another list script has already
// made, so the scripts can load in any order. Each list is reachable both by its global name and
// by its slot, since Lua assigns the same table to both.
constexpr char kEpisodeLists[] = R"(QuestCatalogue = QuestCatalogue or {}
recommend_Quest_list = {
  { "The Tolmerra Road", "ep_tolmerra.bmp", chapters = {
      { "Arrival", quests = { { "Greet the Guide", "q_greet", 7001 }, { "Walk the Market", "q_market", 7002 },
                              { "Find the Halls", "q_halls", 7003 } } },
      { "Old Debts", quests = { { "Beetle Shells", "q_shells", 7004 }, { "Hound Trouble", "q_hounds", 7005 },
                                { "The Keeper's Ledger", "q_ledger", 7006 } } },
  } },
  { "Across the Fen", "ep_fen.bmp", chapters = {
      { "The Ferry", quests = { { "Pay the Ferryman", "q_fare", 7011 }, { "Reed Lurkers", "q_reeds", 7012 },
                                { "Crossing", "q_crossing", 7013 } } },
      { "Ash and Smoke", quests = { { "Wisp Lights", "q_wisps", 7014 }, { "Marsh Samples", "q_samples", 7015 },
                                    { "Back to Town", "q_back", 7016 } } },
      { "Still to Come", quests = {} },
  } },
}
QuestCatalogue[2] = recommend_Quest_list
__EP_QuestList = {
  { "Ember Tales", "ep_ember.bmp", chapters = {
      { "Sparks", quests = { { "Gather Kindling", "q_kindling", 7101 } } } } },
}
QuestCatalogue[3] = __EP_QuestList
)";

// Fills slot 4 in the same shape as the episode lists; its two keys are described in kLocalInfo.
constexpr char kLocalLists[] = R"(QuestCatalogue = QuestCatalogue or {}
__LOCAL_QuestList = {
  { "Brakewood Errands", "ep_brakewood.bmp", chapters = {
      { "Woodcutters", quests = { { "Fallen Logs", "q_logs", 7201 }, { "Moss Beetle Hunt", "q_moss", 7202 } } } } },
}
QuestCatalogue[4] = __LOCAL_QuestList
)";

// The slot is set even though the list is empty, so a lookup of slot 5 finds a table and not nil.
constexpr char kEventLists[] = R"(QuestCatalogue = QuestCatalogue or {}
event_Quest_list = {}
QuestCatalogue[5] = event_Quest_list
)";

// info (title, NPC, map, sprite, x, y, description, targets ..., time limit in ms)
constexpr char kInfoHelper[] = R"(QuestInfo = QuestInfo or {}
local function info(key, title, npc, map, sprite, x, y, text, t1, t2, t3, limit)
  QuestInfo[key] = { npc, map, sprite, x, y, nil, nil, nil, 0, 0, "Reward: a little gold.",
                     "Ask the guide again when lost.", title, text, nil, t1, t2, t3, limit, 0 }
end
)";

// Unused targets are written out as nil, because leaving one out would shift the limit into a
// target. The limit is in milliseconds: 3725000 for q_shells is 1 hour, 2 minutes and 5 seconds,
// while the other quests pass 0.
constexpr char kEpisodeInfo[] = R"(
info("q_greet", "Greet the Guide", "Wenna", "tolmerra", "guide", 30, 34,
     "Wenna waits by the well and knows every road.", "Talk to Wenna", nil, nil, 0)
info("q_market", "Walk the Market", "Wenna", "tolmerra", "guide", 30, 34,
     "See the stalls of the market square.", "Visit three stalls", nil, nil, 0)
info("q_halls", "Find the Halls", "Keeper Ardo", "tolmerra_in", "keeper", 20, 12,
     "The keeper of the halls has work for newcomers.", "Enter the halls", "Talk to Ardo", nil, 0)
info("q_shells", "Beetle Shells", "Wenna", "tolmerra", "guide", 30, 34,
     "Bring shells of moss beetles from Brakewood.", "Moss Beetle", nil, nil, 3725000)
info("q_hounds", "Hound Trouble", "Keeper Ardo", "tolmerra_in", "keeper", 20, 12,
     "Thorn hounds scare the woodcutters.", "Thorn Hound", "Moss Beetle", nil, 0)
info("q_ledger", "The Keeper's Ledger", "Keeper Ardo", "tolmerra_in", "keeper", 20, 12,
     "Return the ledger to its shelf.", "Find the ledger", "", "Hidden step", 0)
info("q_fare", "Pay the Ferryman", "Ferryman Olt", "fenreach", "ferry", 50, 10,
     "The ferry runs for a coin.", "Talk to Olt", nil, nil, 0)
info("q_reeds", "Reed Lurkers", "Ferryman Olt", "fenreach", "ferry", 50, 10,
     "Clear the reeds by the landing.", "Reed Lurker", nil, nil, 0)
info("q_crossing", "Crossing", "Ferryman Olt", "fenreach", "ferry", 50, 10,
     "Ride the ferry to the marsh.", "Reach Ashmoor", nil, nil, 0)
info("q_wisps", "Wisp Lights", "Ferryman Olt", "fenreach", "ferry", 50, 10,
     "Ash wisps drift over the marsh at night.", "Ash Wisp", nil, nil, 0)
info("q_samples", "Marsh Samples", "Ferryman Olt", "fenreach", "ferry", 50, 10,
     "Bring back a jar of marsh water.", "Fill the jar", nil, nil, 0)
info("q_back", "Back to Town", "Wenna", "tolmerra", "guide", 30, 34,
     "Tell Wenna what you saw.", "Talk to Wenna", nil, nil, 0)
info("q_kindling", "Gather Kindling", "Wenna", "tolmerra", "guide", 30, 34,
     "Dry twigs for the town fires.", "Collect twigs", nil, nil, 0)
)";

// These calls need kInfoHelper in front of them as well, since the local list's script is a file
// of its own.
constexpr char kLocalInfo[] = R"(
info("q_logs", "Fallen Logs", "Keeper Ardo", "tolmerra_in", "keeper", 20, 12,
     "Stack the fallen logs by the path.", "Stack logs", nil, nil, 0)
info("q_moss", "Moss Beetle Hunt", "Keeper Ardo", "tolmerra_in", "keeper", 20, 12,
     "Thin out the moss beetles.", "Moss Beetle", nil, nil, 0)
)";

// Pairs of message table position and text, copied in by AddDemoQuestTexts. A new highest number
// also raises the size the caller's table must have.
constexpr std::pair<size_t, const char*> kQuestTexts[] = {
    {1622, "Show in quest window"},
    {2184, "진행"},
    {2185, "휴식"},
    {2186, "추천"},
    {2187, "에피"},
    {2188, "지역"},
    {2189, "행사"},
    {2190, "소개"},
    {2191, "Targets"},
    {2192, "Notes"},
    {2193, "Info"},
    {2194, "Time limit "},
    {2195, "Ends "},
};

// The quest window's frame bars, expand boxes, tracker check box, introduction title and shortcut.
void AddQuestWindowPictures(std::vector<std::pair<std::string, std::string>>& files, const std::string& ui) {
    const std::string basic = ui + "basic_interface\\";
    // Each bar covers the whole margin above or below the white content, which the frame leaves
    // transparent: 20 pixels at the top, 32 at the bottom, where the tracker box and Close stand.
    for (const auto& [bar, height] : {std::pair{"skill_upbar_", 20}, std::pair{"skill_botbar_", 32}}) {
        // Three pieces per bar give six files, from skill_upbar_left.bmp to
        // skill_botbar_right.bmp. The pieces of one bar share its height.
        files.emplace_back(basic + bar + "left.bmp", Plate(12, height, 0x8898B0));
        files.emplace_back(basic + bar + "mid.bmp", Plate(5, height, 0x98A8C0));
        files.emplace_back(basic + bar + "right.bmp", Plate(12, height, 0x8898B0));
    }
    files.emplace_back(basic + "txtdown_btn_a.bmp", LabelledPlate(9, 9, 0xC0C8D8, "-"));
    files.emplace_back(basic + "txtup_btn_a.bmp", LabelledPlate(9, 9, 0xC0C8D8, "+"));
    files.emplace_back(basic + "grp_stun.bmp", Plate(12, 12, 0xB0B0B0));
    files.emplace_back(ui + "questitem\\main_sample_title.bmp", LabelledPlate(574, 160, 0xD8C8A0, "Quests"));
    files.emplace_back(ui + "questitem\\shortcut_1.bmp", LabelledPlate(60, 30, 0x70A0D0, "Go"));
}

// The guide NPC's still: a cloak with a hood above it, the hood offset to the right.
std::vector<std::pair<std::string, std::string>> GuideSprite() {
    SpriteFile sprite;
    // Both images are solid: every pixel of the cloak is palette index 1 and every pixel of the
    // hood index 2, coloured by the two entries set below. The pixel counts must equal width times
    // height.
    sprite.indexed = {{24, 40, std::vector<uint8_t>(24 * 40, 1)}, {14, 14, std::vector<uint8_t>(14 * 14, 2)}};
    SetPaletteEntry(sprite.palette, 1, 60, 110, 70);
    SetPaletteEntry(sprite.palette, 2, 220, 180, 140);
    ActLayer cloak, hood;
    cloak.width = 24;
    cloak.height = 40;
    // Picks the second image, the hood; the cloak's layer leaves the index at its default.
    hood.sprIndex = 1;
    hood.x = 3;
    // 27 is half of both heights, 20 + 7, so with layers placed by their centres the hood's lower
    // edge meets the cloak's upper one.
    hood.y = -27;
    hood.width = hood.height = 14;
    ActMotion still;
    still.layers = {cloak, hood};
    ActionFile action;
    // One action holding a single motion.
    action.actions = {{still}};
    return {{"data\\sprite\\npc\\guide.spr", WriteSprite(sprite)},
            {"data\\sprite\\npc\\guide.act", WriteAction(action)}};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoQuestFiles() {
    const std::string folder = kQuestFolder;
    // A std::string, so that + can join it to the character arrays below; two arrays cannot be
    // added.
    const std::string helper = kInfoHelper;
    const std::string ui = "data\\texture\\유저인터페이스\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "EPQuest\\EP_141Quest_List.lua", kEpisodeLists},
        {folder + "EPQuest\\QuestInfo\\epsoid141_list.lua", helper + kEpisodeInfo},
        {folder + "LocalQuest\\LOCAL_KeluraQuest_list.lua", kLocalLists},
        {folder + "LocalQuest\\QuestInfo\\l_kelura_list.lua", helper + kLocalInfo},
        {folder + "LocalQuest\\LOCAL_SunaviQuest_List.lua", kEventLists},
        {folder + "LocalQuest\\QuestInfo\\l_sunavi_list.lua", "QuestInfo = QuestInfo or {}\n"},
        {folder + "Quest_function.lua", QuestQueryFunctions()},
        {ui + "basic_interface\\questInfoBackGround.bmp", Plate(383, 370, 0xEFE6D2)},
        {ui + "questitem\\questInfoBackGround_NO.bmp", Plate(383, 370, 0xC8C8C8)},
    };
    // These names must match the header pictures named in the list scripts, so a new episode there
    // needs an entry here.
    for (const char* episode : {"ep_tolmerra", "ep_fen", "ep_ember", "ep_brakewood"})
        files.emplace_back(ui + "questitem\\" + episode + ".bmp", Plate(178, 19, 0x9AB0C8));
    AddQuestWindowPictures(files, ui);
    // GuideSprite returns a temporary list, so its entries can be moved out.
    for (auto& file : GuideSprite()) files.push_back(std::move(file));
    return files;
}

void AddDemoQuestTexts(std::vector<std::string>& texts) {
    // Overwrites entries in place and does not grow the table, so the caller must pass one with at
    // least 2196 entries, the highest number being 2195.
    for (const auto& [number, text] : kQuestTexts) texts[number] = text;
}
