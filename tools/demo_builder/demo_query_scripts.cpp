// The demo's query scripts: small answers that keep every question the client asks on the demo's
// screens from ending in a script error box.
#include "demo_query_scripts.h"

#include <string>

#include "writers/login_server_script.h"

namespace {

constexpr char kQueryScriptFolder[] = "data\\LuaFiles514\\Lua Files\\";

// The three demo status icons' tooltips: a coloured title and a line of text; none is timed.
constexpr char kStateIconTexts[] =
    "StateIconTexts = {\n"
    "  [950] = { { 'Sunlit', 255, 200, 0 }, { 'Warm light lifts the spirit.', 255, 255, 255 } },\n"
    "  [951] = { { 'Leafshade', 120, 230, 120 }, { 'Green cover softens blows.', 255, 255, 255 } },\n"
    "  [952] = { { 'Tideborne', 120, 180, 255 }, { 'The water carries each step.', 255, 255, 255 } },\n"
    "}\n"
    "function GetTimeLimitInfo(id) return 0, -1 end\n"
    "function GetStateIconDescript(id, line)\n"
    "  local lines = StateIconTexts[id]\n"
    "  local entry = lines and lines[line]\n"
    "  if entry == nil then return nil, 0, 0, 0 end\n"
    "  return entry[1], entry[2], entry[3], entry[4]\n"
    "end\n";

// The demo's emotion sprite has twelve actions: the first twelve emotions play their own, the
// others the first.
constexpr char kEmotions[] =
    "function GetEmotionAction(emotion)\n"
    "  if emotion >= 0 and emotion < 12 then return emotion end\n"
    "  return -1\n"
    "end\n";

// Every job has one step, whose tree is the player's skills on the first page with their
// prerequisites; skills cost what their level says and reach as far as listed.
std::string SkillTreeScript() {
    std::string tree =
        "JobInheritTable = { [1] = 0 }\n"
        "function GetInheritJob(job) return 1 end\n"
        "function InitSkillTreeView(job, more)\n";
    for (const LoginServerScript::DemoSkill& skill : LoginServerScript::kDemoSkills) {
        tree += "  c_AddSkillList(0, " + std::to_string(skill.id) + ", '" + std::string(skill.idName) +
                "', " + std::to_string(skill.treePosition) + ", " + std::to_string(skill.maxLevel) + ", 1)\n";
        if (skill.needId != 0)
            tree += "  c_AddNeedSkillList(" + std::to_string(skill.id) + ", " + std::to_string(skill.needId) +
                    ", " + std::to_string(skill.needLevel) + ")\n";
    }
    return tree + "end\n";
}
constexpr char kSkillCosts[] =
    "function GetLevelUseSpAmount(skill, level) return nil end\n"
    "function GetSkillAttackRange(skill, level, learned) return 0, 0 end\n";

// No pet wears an accessory or has a picture of its own.
constexpr char kPets[] =
    "function IsPetAccessory(item) return false end\n"
    "function GetPetAccActName(item) return nil end\n"
    "function GetPetIllustName_V3(pet, kind) return nil end\n";

// Characters' layers stand where their sprites put them.
constexpr char kLayerOffsets[] =
    "function GetBodySprEditInfo(job, action, motion) return 0, 0 end\n"
    "function GetHeadSprEditInfo(job, action, motion) return 0, 0 end\n"
    "function GetBodyOow(job, action, motion) return 0 end\n"
    "function GetHeadOow(job, action, motion) return 0 end\n";

// The close and minimise buttons carry no script tooltip.
constexpr char kButtonTips[] = "function GetBeHaviorOfWindow(id) return nil end\n";

// The command list's balloons: a line for the commands the demo knows, empty for the rest.
constexpr char kCommandHelp[] =
    "CommandHelp = { ['/sit'] = 'Sits down or stands up.', ['/chat'] = 'Shows or hides the chat.' }\n"
    "function l_GetCmdHelpMsg(command, value) return CommandHelp[command] or '' end\n";

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoQueryScriptFiles() {
    const std::string folder = kQueryScriptFolder;
    return {
        {folder + "StateIcon\\StateIconInfo_F.lua", kStateIconTexts},
        {folder + "Emotion\\EmotionList_F.lua", kEmotions},
        {folder + "SkillInfoz\\jobinheritlist.lua", SkillTreeScript()},
        {folder + "SkillInfoz\\SkillInfoList.lua", kSkillCosts},
        {folder + "DataInfo\\PetInfo.lua", kPets},
        {folder + "SprEditInfo\\2DLayerDir_F.lua", kLayerOffsets},
        {folder + "Common.lua", std::string(kButtonTips) + kCommandHelp},
    };
}
