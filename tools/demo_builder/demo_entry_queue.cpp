// The demo's queue list: three queues, one id given twice (the second is dropped) and one display
// name shared by two queues (the list shows it once).
#include "demo_entry_queue.h"

#include "demo_controls.h"
#include "writers/wave_writer.h"

namespace {

// Supplies the demo's battle queues: a Lua script that registers them, the message texts about
// them, and their pictures and sounds. Loading the script only defines ReadEntryQueueList; the
// queues are registered when that is called, through an AddEntryQueue the script expects from its
// host. Each call passes 17 arguments, the last a picture name, left empty for the repeated id 10.
// Texts take a separate path, written by number into a table the caller owns, and neither public
// function needs the other to have run first.
constexpr char kQueueList[] =
    "function ReadEntryQueueList()\n"
    "  AddEntryQueue(10, 'Meadow Skirmish', 'Meadow Skirmish', 5, 5, 0, 0, 0, 0, 1, 30, 0,\n"
    "    'Two teams of five.', 'Hold the flag to win.', 'Ten minutes a match.', 'Every evening', "
    "'meadow.bmp')\n"
    "  AddEntryQueue(20, 'Pond Duel', 'Pond Duel', 1, 1, 0, 0, 0, 0, 2, 50, 0,\n"
    "    'One against one.', 'The last one standing wins.', 'Five minutes a match.', 'All day', 'pond.bmp')\n"
    "  AddEntryQueue(10, 'Old Meadow', 'Old Meadow', 5, 5, 0, 0, 0, 0, 0, 0, 0, '', '', '', '', '')\n"
    "  AddEntryQueue(30, 'Pond Duel Night', 'Pond Duel', 1, 1, 0, 0, 0, 0, 3, 60, 99,\n"
    "    'One against one, by night.', 'The last one standing wins.', 'Five minutes a match.', 'Nights',\n"
    "    'pond.bmp')\n"
    "end\n";

// The queue's texts by message number: its window, boxes, chat lines and help.
constexpr std::pair<size_t, const char*> kQueueTexts[] = {
    {1539, "Battle Queue"},
    {2099, " You joined the queue."},
    {2100, "The queue is full."},
    {2101, "You are in this queue already."},
    {2102, "That queue is closed."},
    {2103, "Your level does not fit this queue."},
    {2104, "Your party does not fit this queue."},
    {2105, "Your guild does not fit this queue."},
    {2106, "You cannot join a queue yet."},
    {2107, "That queue is not open now."},
    {2108, "You are in another queue."},
    {2109, "The queue could not take you."},
    {2110, "You left the queue."},
    {2111, "You are in no queue."},
    {2112, "The queue could not let you go."},
    {2113, "The queue was closed."},
    {2114, " You are out of the queue."},
    {2115, " Your match is ready."},
    {2116, "Pick a queue on the left to read about it."},
    {2117, "Apply alone, with your party or with your guild."},
    {2118, "A party or guild applies through its leader."},
    {2119, "While you wait, the battle button shows the queue."},
    {2120, "When the match is ready you are asked to enter."},
    {2121, "Answer within twenty seconds."},
    {2122, "A refusal takes you out of the queue."},
    {2123, "Leaving the queue is free."},
    {2124, "Good luck on the field."},
    {2125, "Battle Queue Help"},
    {2126, "The match of %s is ready."},
    {2127, "Will you enter it?"},
    {2128, "Entering takes you to the battle map."},
    {2129, "Your party goes with you."},
    {2130, "A refusal leaves the queue."},
    {2131, "No answer counts as a refusal."},
    {2132, "You are on your way to the match."},
    {2133, "Match Ready"},
    {2134, "%d seconds left"},
    {2135, "Waiting"},
    {2136, "Queue: %s"},
    {2137, "Players a match: %d"},
    {2138, "Waiting now: %d"},
    {2139, "Name"},
    {2140, "Open"},
    {2141, "Teams"},
    {2142, "Entry"},
    {2143, "About"},
    {2144, "Goal"},
    {2145, "Length"},
    {2146, "- apply alone?"},
    {2147, "- apply with your party?"},
    {2148, "- apply with your guild?"},
    {2149, "Battle queues"},
    {2150, "%d against %d"},
    {2151, "level %d and up"},
    {2152, "level %d and below"},
    {2153, "level %d to %d"},
    {2154, "anyone"},
    {2155, "No queue can be joined on this map."},
    {2156, "You cannot join a queue now."},
    {2157, "You are in no party."},
    {2158, "Only the party leader can apply."},
    {2159, "Too many party members are online."},
    {2160, "You are in no guild."},
    {2161, "Only the guild master can apply."},
    {2162, "The guild has too many members."},
};

}  // namespace

// The vector must already hold at least 2163 entries, since the highest number is 2162 and
// indexing neither grows it nor checks the range. Listed slots are overwritten whatever they held,
// and the others are left alone.
void AddDemoEntryQueueTexts(std::vector<std::string>& texts) {
    // Rows may stand in any order because each goes to its own number; if a number were listed
    // twice, the later row would win.
    for (const auto& [number, text] : kQueueTexts) texts[number] = text;
}

// Returns 21 files: the six listed at the start, then five buttons of three pictures each.
std::vector<std::pair<std::string, std::string>> DemoEntryQueueFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    const std::string field = ui + "battle_field\\";
    // The two bitmap names must stay equal to the picture names in kQueueList. Queues 20 and 30
    // both name pond.bmp, so one picture serves both, and a renamed file has to be changed in each
    // of those calls.
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\LuaFiles514\\Lua Files\\EntryQueue\\EntryQueueList.lua", kQueueList},
        {field + "meadow.bmp", Plate(180, 130, 0x70A860)},
        {field + "pond.bmp", Plate(180, 130, 0x5080C0)},
        {"data\\wav\\se_btg_request.wav", WriteToneWave({}, 120)},
        {"data\\wav\\se_btg_ready.wav", WriteToneWave({}, 200)},
        {"data\\wav\\se_btg_forward.wav", WriteToneWave({}, 160)},
    };
    const DemoButton applies[] = {{"apply_individual", 0x6090B0, "Alone"},
                                  {"apply_party", 0x60A080, "Party"},
                                  {"apply_guild", 0xA08060, "Guild"}};
    // Each name becomes three files, such as apply_party.bmp, apply_party_a.bmp and
    // apply_party_b.bmp. The fills keep every channel within the range AddButtonPlates can shade:
    // 0x60A080 gives 0x90D0B0 and 0x307050.
    for (const DemoButton& b : applies) AddButtonPlates(files, field + b.name, 88, 20, b.fill, b.label);
    AddButtonPlates(files, field + "btn_help", 42, 20, 0x9090A0, "Help");
    // Unlike the other queue buttons, this one goes directly into the interface folder, not into
    // battle_field.
    AddButtonPlates(files, ui + "cancel_waiting", 70, 20, 0xA07070, "Leave");
    return files;
}
