// The demo's scripts: the functions that start-up and shutdown call by name, kept small.
#include "demo_scripts.h"

#include <fstream>
#include <iterator>
#include <string>

#include "render/embedded_fonts.h"
#include "writers/eot_writer.h"
#include "writers/login_server_script.h"

namespace {

constexpr char kScriptFolder[] = "data\\LuaFiles514\\Lua Files\\";

// The table the stored option file fills, and the client's query of it. The demo starts with the
// mini-map and its town marks shown, on a screen of 1024 x 768, where every main window opens whole;
// the stored file overrides them once the player has played.
constexpr char kOptionTable[] =
    "-- Options stored by the client in SaveData\\OptionInfo.lua\n"
    "OptionInfoList = { ShowMiniMap = 1, ShowTownMarks = 1, WIDTH = 1024, HEIGHT = 768 }\n"
    "function l_GetOptionValue(name)\n"
    "  local value = OptionInfoList[name]\n"
    "  if value == nil then return -1 end\n"
    "  return value\n"
    "end\n";

// The chat-command switches the demo keeps across a restart: music, effects and sound, each on
// until the stored file, which sets the table's entries again, says otherwise.
constexpr char kCommandSwitches[] =
    "CmdSwitchNames = { '/bgm', '/effect', '/sound' }\n"
    "CmdOnOffList = { ['/bgm'] = 1, ['/effect'] = 1, ['/sound'] = 1 }\n"
    "function SetCmdOnOffList()\n"
    "  for _, name in ipairs(CmdSwitchNames) do c_SetCmdOnOffList(name, CmdOnOffList[name]) end\n"
    "end\n"
    "function SaveToFileCmdOnOffValueEx(kind)\n"
    "  local file = io.open('SaveData\\\\OptionInfo.lua', 'w')\n"
    "  if file == nil then return end\n"
    "  file:write('-- written by the demo client at exit\\r\\n')\n"
    "  for _, name in ipairs(CmdSwitchNames) do\n"
    "    file:write(string.format(\"CmdOnOffList['%s'] = %d\\r\\n\", name, c_GetCmdOnOffValue(name)))\n"
    "  end\n"
    "  file:close()\n"
    "end\n";

// Players' jobs cast the usual shadow; nothing else is listed.
constexpr char kShadowTable[] =
    "function ReqshadowFactor(job)\n"
    "  if job <= 28 then return 1.0 end\n"
    "  return -1\n"
    "end\n";

constexpr char kNpcRadius[] = "function GetNpcLocationRadius(job) return 0 end\n";

constexpr char kWeaponTable[] =
    "function GetRealWeaponId(id) return id end\n"
    "function ReqWeaponNameByClassNum(class) return '' end\n"
    "function ReqWeaponName(kind) return nil end\n"
    "function ReqWeaponHitWaveName(kind) return '' end\n"
    "function ReqRobSprName(robe) return '' end\n"
    "function DrawOnTop(robe, sex, job, action, motion) return false end\n";

// The companions' scripts: each follows its owner once more than three cells away.
constexpr char kCompanionAi[] =
    "function AI(id)\n"
    "  local x, y = GetV(1, id)\n"
    "  local ox, oy = GetV(1, GetV(0, id))\n"
    "  if math.abs(x - ox) + math.abs(y - oy) > 3 then MoveToOwner(id) end\n"
    "end\n";

// Names of the demo's NPCs and accessories; ids without one keep the client's default.
constexpr char kJobNames[] =
    "JobNames = { [45] = 'GATEWAY_GLOW', [111] = 'UNSEEN_KEEPER', [722] = 'guildflag90_1.gr2' }\n"
    "function ReqJobName(id) return JobNames[id] end\n";
// One line of help, and the two functions that hand a table's size and its lines to the client.
constexpr char kHelpLines[] =
    "HelpMsgStr = { 'Press Enter to talk; a line starting with / is a command.' }\n"
    "function GetTableSizeForC(name)\n"
    "  local t = _G[name]\n"
    "  if type(t) ~= 'table' then return 0 end\n"
    "  return #t\n"
    "end\n"
    "function getHelpMsg(i) return HelpMsgStr[i] or '' end\n";
// The road's character wears headgear 21, 23 and 24.
constexpr char kAccessoryNames[] =
    "AccNames = { [21] = '_별모자', [23] = '_동그란안경', [24] = '_털목도리' }\n"
    "function ReqAccName(id) return AccNames[id] end\n";

// The party-booking map list: region 1 is the search's any-region entry; two demo regions follow,
// each map in its own colour (red, green, blue parts).
constexpr char kPartyBookingRegions[] =
    "local regions = { [1] = 'All regions', [2] = 'Demo Region', [3] = 'Hill Country' }\n"
    "local maps = { [1] = { {'All maps', 0, 0, 0} },\n"
    "  [2] = { {'login', 0, 0, 160}, {'Reed Marsh', 0, 120, 0} },\n"
    "  [3] = { {'Stone Steps', 160, 0, 0}, {'Windy Ridge', 120, 60, 0}, {'Old Orchard', 0, 0, 0} } }\n"
    "function queryRegionInfo(region)\n"
    "  return region, regions[region]\n"
    "end\n"
    "function queryMapInfo(region, map)\n"
    "  local m = maps[region] and maps[region][map]\n"
    "  if m == nil then return region, map, nil end\n"
    "  return region, map, m[1], m[2], m[3], m[4]\n"
    "end\n";

// The demo square's guide, marked on the mini-map.
constexpr char kTownInfo[] =
    "function main()\n"
    "  local ok, text = AddTownInfo('login', 'Demo Guide', 100, 100, 4)\n"
    "  return ok, text\n"
    "end\n";

// The item information of the demo's few items: names, resource names, lines, slots and class.
constexpr char kItemInfo[] =
    "local items = {\n"
    "  [501] = { 'Rose_Tonic', 'rose_tonic', 'Rose Tonic', 'rose_tonic', 0, 0, { 'A small rose tonic.' } },\n"
    "  [1201] = { 'Dagger', 'dagger', 'Knife', 'knife', 3, 1, { 'A short blade.', 'Attack 17' } },\n"
    "  [1202] = { 'Dagger', 'dagger', 'Reed Cutter', 'knife', 2, 1, { 'A blade for the marsh.' } },\n"
    "  [2201] = { 'Cap', 'moss_cap', 'Moss Cap', 'moss_cap', 1, 1, { 'A cap of woven moss.', 'Defence 2' },\n"
    "    { 'An odd cap. Have it looked at.' } },\n"
    "  [4101] = { 'Card', 'card', 'Beetle Card', 'card', 0, 0, { 'Hardens armour a little.' } },\n"
    "  [4102] = { 'Card', 'card', 'Mothwing Card', 'card', 0, 0, { 'A light step.' } },\n"
    "  [7010] = { 'Book', 'almanac', 'Meadow Almanac', 'almanac', 0, 0, { 'Notes on the meadow.' } },\n"
    "  [9010] = { 'Egg', 'jelly_egg', 'Jelly Egg', 'jelly_egg', 0, 0, { 'Something wobbles inside.' } },\n"
    "}\n"
    "function main()\n"
    "  for id, item in pairs(items) do\n"
    "    local ok, text = AddItem(id, item[1], item[2], item[3], item[4], item[5], item[6])\n"
    "    if not ok then return false, text end\n"
    "    for _, line in ipairs(item[7]) do AddItemIdentifiedDesc(id, line) end\n"
    "    for _, line in ipairs(item[8] or item[7]) do AddItemUnidentifiedDesc(id, line) end\n"
    "  end\n"
    "  return true, 'good'\n"
    "end\n";

// One champion monster: a larger sprite and no effect.
constexpr char kMonsterSizeEffect[] =
    "function main()\n"
    "  local ok, text = AddItem(1002, 1.5, -1)\n"
    "  return ok, text\n"
    "end\n";

// Width, height, x and y on a 1024 x 768 design for the windows the layout script places.
constexpr char kWindowLayouts[] =
    "WindowLayouts = { [156] = {440, 440, 292, 164}, [159] = {77, 34, 900, 0},\n"
    "  [181] = {400, 250, 312, 259}, [182] = {220, 60, 0, 134} }\n"
    "function GetWindowInfo(id)\n"
    "  local l = WindowLayouts[id]\n"
    "  if l == nil then return 0, 0, 0, 0 end\n"
    "  return l[1], l[2], l[3], l[4]\n"
    "end\n";

// The key bindings: on each page (1 the shortcut bar, 2 the interface, 3 the chat macros) the entries
// by hot-key id from 0, each a name, its default key and modifier and the behaviour the key starts.
// The player's changes come back from the key-binding file, which calls ChangeUserHotKey for each.
// The client resets none here, and no word is an emotion.
constexpr char kHotKeys[] =
    "function ResetTheHotKey(list, key, code, modifiers) end\n"
    "function ReqEmotionByMsgStr(word) return -1 end\n"
    "HotKeyDefaults = {\n"
    "  [1] = { {'Shortcut 1', 112, 0, 0}, {'Shortcut 2', 113, 0, 1}, {'Shortcut 3', 114, 0, 2},\n"
    "    {'Shortcut 4', 115, 0, 3}, {'Shortcut 5', 116, 0, 4}, {'Shortcut 6', 117, 0, 5},\n"
    "    {'Shortcut 7', 118, 0, 6}, {'Shortcut 8', 119, 0, 7}, {'Shortcut 9', 120, 0, 8} },\n"
    "  [2] = { {'Inventory', 69, 18, 109}, {'Skill list', 83, 18, 102}, {'Equipment', 81, 18, 101},\n"
    "    {'Hide interface', 72, 17, 116}, {'Chat line', 13, 0, 131}, {'Emotion list', 76, 18, 111},\n"
    "    {'Chat macros', 77, 18, 114}, {'Party booking', 80, 18, 134}, {'World map', 87, 17, 108},\n"
    "    {'Guild', 71, 18, 110} },\n"
    "  [3] = { {'Chat macro 1', 49, 18, 200}, {'Chat macro 2', 50, 18, 201}, {'Chat macro 3', 51, 18, 202},\n"
    "    {'Chat macro 4', 52, 18, 203}, {'Chat macro 5', 53, 18, 204}, {'Chat macro 6', 54, 18, 205},\n"
    "    {'Chat macro 7', 55, 18, 206}, {'Chat macro 8', 56, 18, 207}, {'Chat macro 9', 57, 18, 208},\n"
    "    {'Chat macro 10', 48, 18, 209} },\n"
    "}\n"
    "UserHotKeys = { [1] = {}, [2] = {}, [3] = {} }\n"
    "local keyNames = { [9] = 'Tab', [13] = 'Enter', [16] = 'Shift', [17] = 'Ctrl', [18] = 'Alt',\n"
    "  [32] = 'Space', [33] = 'PgUp', [34] = 'PgDn', [35] = 'End', [36] = 'Home', [37] = 'Left',\n"
    "  [38] = 'Up', [39] = 'Right', [40] = 'Down', [45] = 'Ins', [46] = 'Del', [144] = 'NumLock',\n"
    "  [186] = ';', [187] = '=', [188] = ',', [189] = '-', [190] = '.', [191] = '/', [219] = '[',\n"
    "  [221] = ']' }\n"
    "local function KeyName(key)\n"
    "  if keyNames[key] then return keyNames[key] end\n"
    "  if (key >= 48 and key <= 57) or (key >= 65 and key <= 90) then return string.char(key) end\n"
    "  if key >= 112 and key <= 123 then return 'F' .. (key - 111) end\n"
    "  return 'Key ' .. key\n"
    "end\n"
    "function GetKeyDes(key, modifier)\n"
    "  if key == 0 then return '' end\n"
    "  if modifier == 0 then return KeyName(key) end\n"
    "  return KeyName(modifier) .. '+' .. KeyName(key)\n"
    "end\n"
    "local function Entry(page, id) return (HotKeyDefaults[page] or {})[id + 1] end\n"
    "function GetOriginalHotKeyListSize(page) return #(HotKeyDefaults[page] or {}) end\n"
    "function GetOriginalHotKeyInfo(page, id)\n"
    "  local entry = Entry(page, id)\n"
    "  if entry == nil then return 0, 0, '', '' end\n"
    "  return entry[2], entry[3], GetKeyDes(entry[2], entry[3]), entry[1]\n"
    "end\n"
    "function GetHotKey(page, id)\n"
    "  local entry, user = Entry(page, id), (UserHotKeys[page] or {})[id]\n"
    "  if entry == nil or user == nil then return GetOriginalHotKeyInfo(page, id) end\n"
    "  return user[1], user[2], GetKeyDes(user[1], user[2]), entry[1]\n"
    "end\n"
    "function GetUserHotKeyInfo(page, id) return GetHotKey(page, id) end\n"
    "function ChangeUserHotKey(page, id, name, key, modifier)\n"
    "  if Entry(page, id) ~= nil then UserHotKeys[page][id] = { key, modifier } end\n"
    "end\n"
    "function GetBehaviorOfHotKey(key, modifier)\n"
    "  for page, entries in pairs(HotKeyDefaults) do\n"
    "    for id = 0, #entries - 1 do\n"
    "      local bound, held = GetHotKey(page, id)\n"
    "      if bound == key and held == modifier then return entries[id + 1][4] end\n"
    "    end\n"
    "  end\n"
    "  return -1\n"
    "end\n"
    // The file is written whole beside its old self and put in place by the close; a failure is an
    // error, so the client never reports a save that did not happen.
    "function SaveUserHotKeys(file)\n"
    "  local lines = {}\n"
    "  for page = 1, 3 do\n"
    "    local ids = {}\n"
    "    for id in pairs(UserHotKeys[page]) do ids[#ids + 1] = id end\n"
    "    table.sort(ids)\n"
    "    for _, id in ipairs(ids) do\n"
    "      local user = UserHotKeys[page][id]\n"
    "      lines[#lines + 1] = string.format('ChangeUserHotKey(%d, %d, %q, %d, %d)\\n', page, id,\n"
    "        Entry(page, id)[1], user[1], user[2])\n"
    "    end\n"
    "  end\n"
    "  local out = assert(io.open(file, 'w'))\n"
    "  assert(out:write(table.concat(lines)))\n"
    "  assert(out:close())\n"
    "end\n";

// The emotions in list order: the chat command of each and its action in the emotion sprite, which
// is also the emotion the player performs.
constexpr char kEmotionList[] =
    "EmotionOrder = { '/!', '/?', '/glad', '/heart', '/sweat', '/aha', '/fret', '/angry', '/coins',\n"
    "  '/...', '/bow', '/wave' }\n"
    "function GetEmotionOrderListSize() return #EmotionOrder end\n"
    "function GetEmotionActionByWndIdx(index)\n"
    "  if EmotionOrder[index + 1] == nil then return -1 end\n"
    "  return index\n"
    "end\n"
    "function GetEmotionMsg(index) return EmotionOrder[index + 1] or '' end\n"
    "function ReqEmotionByIndex(index)\n"
    "  if EmotionOrder[index + 1] ~= nil then c_ReqEmotion(index) end\n"
    "end\n";

// The other data-script functions the windows call: one line for every skill's description, a
// booking help text, and one warp-service route, listed once however often the world map opens.
constexpr char kWindowScriptDefaults[] =
    "function GetSkillDescript(job, skill, flag) return 'A skill of the meadow.' end\n"
    "function GetPartyBookingHelp(index)\n"
    "  return 'Type a level, pick a region, a map and a job, then press Find. Recruit opens the form for "
    "your own party.'\n"
    "end\n"
    "function ReadDavudMoveMapServiceInfo()\n"
    "  if DemoWarpRoutesRead then return end\n"
    "  DemoWarpRoutesRead = true\n"
    "  AddItmeTodavudServiceMapList('login.rsw', 'demo_field.rsw')\n"
    "end\n"
    "function ReadDavudMiniMapPosInfo() end\n";

// The player's skills have id names (their icons' and use levels' key); the mend alone is used by
// level. Other ids have none.
std::string SkillIdScript() {
    using Script = LoginServerScript;
    std::string names = "SkillIdNames = {";
    for (const Script::DemoSkill& skill : Script::kDemoSkills)
        names += " [" + std::to_string(skill.id) + "] = '" + std::string(skill.idName) + "',";
    return names +
           " }\n"
           "function GetSkillIdName(id) return SkillIdNames[id] end\n"
           "function IsLevelUseSkill(id) return id == " +
           std::to_string(Script::kDemoLevelUseSkill) + " end\n";
}

// Icons of three made-up statuses of the demo peer: 950 and 951 from the first passes, 952 only in
// pass 2; every other status keeps the client's own table.
constexpr char kStatusIcons[] =
    "StatusIcons = { [950] = { [0] = 'effect\\\\demo_state_sun.tga' },\n"
    "  [951] = { [1] = 'effect\\\\demo_state_leaf.tga' }, [952] = { [2] = 'effect\\\\demo_state_wave.tga' } "
    "}\n"
    "function GetEFSTImgFileName(id, pass)\n"
    "  local icons = StatusIcons[id]\n"
    "  return icons and icons[pass] or ''\n"
    "end\n";

// A free face of the build machine stands in for each decorative face.
std::vector<uint8_t> SampleFont() {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The player's skills' display names, beside the guide's.
std::string PlayerSkillNames() {
    std::string names;
    for (const LoginServerScript::DemoSkill& skill : LoginServerScript::kDemoSkills)
        names += "demoSkillNames[" + std::to_string(skill.id) + "] = '" + std::string(skill.name) + "'\n";
    return names;
}

// The guide's skills: each one ribbon effect on its user, without sounds, and a name to shout.
// The bolt skill has only its name here: the client's own rows launch its volley with the hit count.
std::string SkillEffectScript() {
    using Script = LoginServerScript;
    const std::string whirl = std::to_string(Script::kGuideWhirlSkill);
    const std::string spin = std::to_string(Script::kGuideSpinSkill);
    const std::string bolt = std::to_string(Script::kGuideBoltSkill);
    return "local demoSkillEffects = {[" + whirl + "] = " + std::to_string(Script::kWhirlEffect) + ", [" +
           spin + "] = " + std::to_string(Script::kSpinEffect) + "}\n" + "local demoSkillNames = {[" + whirl +
           "] = 'Meadow Whirl', [" + spin + "] = 'Meadow Spin', [" + bolt + "] = 'Meadow Sleet'}\n" +
           PlayerSkillNames() +
           "function GetSkillName(id) return demoSkillNames[id] or 'Unknown-Skill' end\n"
           "function HaveSkillEffectInfo(id) return demoSkillEffects[id] ~= nil end\n"
           "function GetEffectWaveFileName(id) return '' end\n"
           "function GetEffectNum(id) return 1 end\n"
           "function GetEffectID(id, i) return demoSkillEffects[id] or -1 end\n"
           "function IsOnTarget(id) return false end\n"
           "function GetTargetEffectWaveFileName(id) return '' end\n"
           "function GetTargetEffectNum(id) return 0 end\n"
           "function GetGroundEffectNum(id) return 0 end\n"
           "function GetBeginEffectID(id) return -1 end\n"
           "function GetBeginMotionType(id) return -1 end\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoScriptFiles() {
    const std::string folder = kScriptFolder;
    return {
        {folder + "OptionInfo\\OptionInfo_F.lua", kCommandSwitches},
        {folder + "DataInfo\\ShadowTable.lua", kShadowTable},
        {folder + "DataInfo\\NpcLocationRadius.lua", kNpcRadius},
        {folder + "DataInfo\\WeaponTable.lua", kWeaponTable},
        {folder + "DataInfo\\jobName.lua", kJobNames},
        {folder + "DataInfo\\accName.lua", kAccessoryNames},
        {folder + "DataInfo\\HelpMsgStr.lua", kHelpLines},
        {folder + "wndInfo.lua", std::string(kWindowLayouts) + kWindowScriptDefaults},
        {folder + "HotKey.lua", kHotKeys},
        {folder + "Emotion\\EmotionList.lua", kEmotionList},
        {folder + "SkillInfoz\\SkillInfo_F.lua", SkillIdScript()},
        {folder + "SkillEffectInfo\\SkillEffectInfo_F.lua", SkillEffectScript()},
        {folder + "StateIcon\\StateIconImgInfo.lua", kStatusIcons},
        {"data\\LuaFiles514\\lua files\\seekparty\\party_booking_function.lua", kPartyBookingRegions},
    };
}

std::vector<std::pair<std::string, std::string>> DemoDiskFiles() {
    std::vector<std::pair<std::string, std::string>> files = {
        {"System/LuaFiles514/OptionInfo.lua", kOptionTable},
        {"System/iteminfo.lub", kItemInfo},
        {"System/monster_size_effect.lub", kMonsterSizeEffect}};
    files.push_back({"System/Towninfo.lub", kTownInfo});
    files.push_back({"AI/AI.lua", kCompanionAi});
    files.push_back({"AI/AI_M.lua", kCompanionAi});
    const std::vector<uint8_t> font = SampleFont();
    if (font.empty()) return files;
    for (const char* name : kEmbeddedFontFiles)
        files.push_back({std::string("System/Font/") + name,
                         WriteEot(font, std::u16string(name, name + std::char_traits<char>::length(name)))});
    return files;
}
