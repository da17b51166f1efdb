// The texts of the demo message table for play on the map that the built-in table does not know:
// party and guild answers, menu entries, skill failures, shop refusals, status lines, the navigation
// window's labels and search words, and the windows' questions.
#include "demo_game_texts.h"

#include <utility>

void AddDemoGameTexts(std::vector<std::string>& texts) {
    const std::pair<size_t, const char*> kGameTexts[] = {
        // The party: forming one and the answers to an invitation.
        {71, "That player cannot be invited now."},
        {78, "That party name is already taken."},
        {79, "You are already in a party."},
        {80, "That player is already in a party."},
        {83, "The party is full."},
        {608, "That player is in the same party already."},
        {1324, "That player refuses party invitations."},
        {1387, "No party can be formed on this map."},
        {1871, "That player is on another server."},
        {1326, "Party invitations are welcome again."},
        {2059, " has been invited to the party."},
        // The friend and party list's menu.
        {96, "Leave the party"},
        {97, "Expel from the party"},
        {360, "Whisper"},
        {1532, "Make party leader"},
        // The friend and party list's buttons.
        {98, "Send a note"},
        {99, "Private chat"},
        {100, "Information"},  // also the login's text for a billing kind it does not know
        {101, "Party settings"},
        {1626, "Actions locked: click to unlock"},
        {1627, "Click to lock actions"},
        {2055, "Leave party"},
        // Chat notices; 148 follows the name of a whisper's target that is no character.
        {148, " is no character of this world."},
        {25, "Sound effects volume"},
        {26, "Music volume"},
        {62, "Nobody is on the whisper refusal list."},
        {485, "Guild member %s has logged in."},
        // The job names of the last jobs, by sex.
        {1117, "Drifter"},
        {1118, "Drifter"},
        {1119, "Warden"},
        {1120, "Warden"},
        {1121, "Lanternbearer"},
        {1122, "Lanternbearer"},
        // The guild.
        {382, "%s has been invited to the guild."},
        {2427, "Can NOT use space in Guild Name !!"},
        // Experience, bans and notices.
        {145, "MVP! You gain "},
        {146, " experience as a reward."},
        {664, "You may not chat for %d more minutes."},
        {858, "Chat is blocked for more than an hour."},
        {830, "The manner point was not sent: try again later."},
        {833, "The manner point was not sent: that player is gone."},
        {713, "Chat bans given: %d"},
        {234, "Choose a target."},
        {759, "Taken!"},
        {790, "First prayer"},
        {793, "Third prayer"},
        {2015, "Your prayer goes unanswered at this level."},
        {814, "The repair failed."},
        {1033, "Target HP shown."},
        {1303, "armour"},
        {1383, "You are disguised."},
        {1924, "%d minutes of bonus experience x%.2f."},
        {1617, "Stole from %s: %d."},
        {1950, "That item cannot be handed over."},
        {2330, " %.1f%% (cafe %.1f%%, partner %.1f%%, premium %.1f%%, %s %.1f%%)"},
        // Skill failures.
        {285, "The skill failed."},
        {1460, "%s cannot be used here."},
        {1536, "%s needed: %d."},
        {1538, "%s needed."},
        {1559, "%s must be learned first."},
        {1560, "A skill must be learned first."},
        {1561, "Level %d needed."},
        {1562, "A higher level is needed."},
        // Shops.
        {281, "%s failed: only %d can be bought."},
        {1878, "the price has changed"},
        {1695, "The cash shop is busy; try again later."},
        // Windows: captions, questions and refusals.
        {928, "Input number"},
        {1376, "Descriptions"},
        {1377, "Apply the skill points?"},
        {1378, "Job 1"},
        {1379, "Job 2"},
        {1395, "Job 3"},
        {1548, "Go back to the save point?"},
        {1577, "The tab name is too wide."},
        {1578, "No more windows can be opened."},
        {1776, "No room for another tab."},
        {2194, "Time limit "},
        {2195, "Ends "},
        {2372, "A sprite's frames do not match its actions. Keep playing?"},
        {2373, "Open the box?"},
        // The navigation window: labels, route lines and search words.
        {2287, "Arrival"},
        {2288, "Walk there"},
        {2290, "By airship"},
        {2291, "Route"},
        {2293, "This map is not on the navigation's routes."},
        {2319, "Board the airship."},
        {2320, "Go on along the route."},
        {2322, "$"},
        {2323, "$lv"},
        {2324, "~"},
        {2325, "$list"},
    };
    for (const auto& [number, text] : kGameTexts) texts[number] = text;
}
