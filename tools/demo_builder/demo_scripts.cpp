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
// mini-map and its town marks shown; the stored file overrides them once the player has played.
constexpr char kOptionTable[] =
    "-- Options stored by the client in SaveData\\OptionInfo.lua\n"
    "OptionInfoList = { ShowMiniMap = 1, ShowTownMarks = 1 }\n"
    "function l_GetOptionValue(name)\n"
    "  local value = OptionInfoList[name]\n"
    "  if value == nil then return -1 end\n"
    "  return value\n"
    "end\n";

// The demo has no chat-command switches: the file starts with a line of its own.
constexpr char kCommandSwitches[] =
    "function SetCmdOnOffList() end\n"
    "function SaveToFileCmdOnOffValueEx(kind)\n"
    "  local file = io.open('SaveData\\\\OptionInfo.lua', 'w')\n"
    "  if file == nil then return end\n"
    "  file:write('-- written by the demo client at exit\\r\\n')\n"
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
    "JobNames = { [45] = 'WARPPORTAL', [111] = 'HIDDEN_NPC', [722] = 'guildflag90_1.gr2' }\n"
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

// The party-booking search offers one region with the demo's map.
constexpr char kPartyBookingRegions[] =
    "function queryRegionInfo(region)\n"
    "  if region == 2 then return region, 'Demo Region' end\n"
    "  return region, nil\n"
    "end\n"
    "function queryMapInfo(region, map)\n"
    "  if region == 2 and map == 1 then return region, map, 'login', 1, 1, 1 end\n"
    "  return region, map, nil\n"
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
    "  [501] = { 'Red_Potion', 'red_potion', 'Red Potion', 'red_potion', 0, 0, { 'A small red potion.' } },\n"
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
    "WindowLayouts = { [156] = {400, 300, 312, 234}, [159] = {77, 34, 900, 0},\n"
    "  [181] = {400, 250, 312, 259}, [182] = {220, 60, 0, 134} }\n"
    "function GetWindowInfo(id)\n"
    "  local l = WindowLayouts[id]\n"
    "  if l == nil then return 0, 0, 0, 0 end\n"
    "  return l[1], l[2], l[3], l[4]\n"
    "end\n";

// The key bindings: the client resets none here; hot-key list 1 (the shortcut bar's) holds the
// first row's keys, F1 to F9, and no word is an emotion.
constexpr char kHotKeys[] =
    "function ResetTheHotKey(list, key, code, modifiers) end\n"
    "HotKeyLists = { [1] = {112, 113, 114, 115, 116, 117, 118, 119, 120} }\n"
    "function GetOriginalHotKeyListSize(list)\n"
    "  local keys = HotKeyLists[list]\n"
    "  if keys == nil then return 0 end\n"
    "  return #keys\n"
    "end\n"
    "function GetHotKey(list, position)\n"
    "  local keys = HotKeyLists[list]\n"
    "  if keys == nil or keys[position + 1] == nil then return 0, 0, '', '' end\n"
    "  return keys[position + 1], 0, '', ''\n"
    "end\n"
    "function ReqEmotionByMsgStr(word) return -1 end\n"
    "function GetOriginalHotKeyInfo(list, id) return GetHotKey(list, id) end\n"
    "function GetUserHotKeyInfo(list, id) return GetHotKey(list, id) end\n"
    "function GetKeyDes(key, modifier) return '' end\n"
    "function ChangeUserHotKey(list, id, text, key, modifier) end\n"
    "function SaveUserHotKeys(file) end\n";

// The other data-script functions the windows call: one line for every skill's description, and no
// emotions, no booking help and no warp-service routes.
constexpr char kWindowScriptDefaults[] =
    "function GetSkillDescript(job, skill, flag) return 'A skill of the meadow.' end\n"
    "function GetEmotionOrderListSize() return 0 end\n"
    "function GetEmotionActionByWndIdx(index) return -1 end\n"
    "function GetEmotionMsg(index) return '' end\n"
    "function ReqEmotionByIndex(index) end\n"
    "function GetPartyBookingHelp(index) return '' end\n"
    "function ReadDavudMoveMapServiceInfo() end\n"
    "function ReadDavudMiniMapPosInfo() end\n";

// The behaviour of each (key, modifier) pair: F1-F9 the first shortcut row, Alt+1 to Alt+0 the chat
// macros, Alt+E the inventory and Alt+S and Alt+Q two more basic-info buttons, Ctrl+H hides the interface,
// Enter opens the chat line (and sends what is typed in it).
constexpr char kHotKeyBehaviours[] =
    "HotKeyBehaviours = { [112] = {[0] = 0}, [113] = {[0] = 1}, [114] = {[0] = 2}, [115] = {[0] = 3},\n"
    "  [116] = {[0] = 4}, [117] = {[0] = 5}, [118] = {[0] = 6}, [119] = {[0] = 7}, [120] = {[0] = 8},\n"
    "  [49] = {[18] = 200}, [50] = {[18] = 201}, [51] = {[18] = 202}, [52] = {[18] = 203},\n"
    "  [53] = {[18] = 204}, [54] = {[18] = 205}, [55] = {[18] = 206}, [56] = {[18] = 207},\n"
    "  [57] = {[18] = 208}, [48] = {[18] = 209}, [69] = {[18] = 109}, [83] = {[18] = 102},\n"
    "  [81] = {[18] = 101}, [72] = {[17] = 116}, [13] = {[0] = 131} }\n"
    "function GetBehaviorOfHotKey(key, modifier)\n"
    "  local byModifier = HotKeyBehaviours[key]\n"
    "  if byModifier == nil or byModifier[modifier] == nil then return -1 end\n"
    "  return byModifier[modifier]\n"
    "end\n";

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
        {folder + "wndInfo.lua", std::string(kWindowLayouts) + kHotKeyBehaviours + kWindowScriptDefaults},
        {folder + "HotKey.lua", kHotKeys},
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
