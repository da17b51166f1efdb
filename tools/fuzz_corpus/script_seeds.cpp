// Seeds of the readers of the player's files and the data scripts: the settings store, the option and
// key files, zipped skins, embedded fonts, tips, and the demo's scripts of the data managers.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "demo_builder/demo_effect_tool.h"
#include "demo_builder/demo_scripts.h"
#include "demo_builder/demo_skins.h"
#include "platform/registry.h"
#include "seeds.h"
#include "writers/eot_writer.h"
#include "writers/truetype_writer.h"

namespace {

using NamedFiles = std::vector<std::pair<std::string, std::string>>;

// The store as the client's own save writes it, odd names and every value kind among its keys.
std::string SettingsStore() {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "quarnell-fuzz-seeds";
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    platform::registry::Reload();
    using platform::registry::Root;
    platform::registry::SetDword(Root::LocalMachine, "Software\\Fuzz", "WIDTH", 1024);
    platform::registry::SetString(Root::CurrentUser, "Software\\Fuzz", "Name", "a=b[c]%\n\xB9\xF6");
    platform::registry::SetBinary(Root::LocalMachine, "Software\\Fuzz\\Deeper", "GUID", {0, 1, 254, 255});
    std::ifstream in(platform::registry::StoreFile(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(home);
    return text;
}

// The content of the files whose names end with suffix, each alone, or all in one.
std::vector<std::string> Ending(const NamedFiles& files, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& [name, content] : files)
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(content);
    return out;
}
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part + "\n";
    return out;
}

}  // namespace

void AddScriptSeeds(SeedSet& seeds) {
    seeds["registry"] = {SettingsStore()};
    const NamedFiles disk = DemoDiskFiles(), scripts = DemoScriptFiles();
    // The option table script, then lines as the client writes them at exit.
    seeds["option_info"] = {Joined(Ending(disk, "OptionInfo.lua")) +
                            "OptionInfoList[\"Bgm_Volume\"] = 50\r\n"
                            "OptionInfoList[\"Outdoor_ViewLatitude\"] = -45.000000\r\n"
                            "OptionInfoList[\"SkinName\"] = \"My \\\"skin\\\" \\\\ \\013\"\r\n"};
    // The key lists and their behaviours, which the key file's lines change.
    seeds["user_keys"] = {Joined(Ending(scripts, "HotKey.lua")) + Joined(Ending(scripts, "wndInfo.lua")) +
                          "ChangeUserHotKey(1, 3, \"Shortcut 4\", 65, 0)\r\n"};
    // The demo's layouts, then one the screen cannot hold and one placed off it.
    seeds["window_lua_layout"] = {Joined(Ending(scripts, "wndInfo.lua")),
                                  "function GetWindowInfo(id) return 5000, 30, -99999, 2147483647 end\n",
                                  "function GetWindowInfo(id) return 100, 30, 2000, -768 end\n"};
    // Each script the target can take, behind the byte that picks it, as the demo has it.
    const char* const queried[] = {"ShadowTable.lua", "WeaponTable.lua",       "NpcLocationRadius.lua",
                                   "wndInfo.lua",     "SkillEffectInfo_F.lua", "party_booking_function.lua"};
    for (size_t pick = 0; pick < std::size(queried); ++pick)
        seeds["lua_data_files"].push_back(std::string(1, static_cast<char>(pick)) +
                                          Joined(Ending(scripts, queried[pick])));
    seeds["skin_zip"] = Ending(DemoSkinFiles(), ".zip");
    // Each version of the header around the smallest face: a real face makes every input hundreds of
    // kilobytes.
    const std::vector<uint8_t> face = WriteTinyTrueType();
    seeds["eot_font"] = {WriteEot(face, u"Seed", kEotVersion1), WriteEot(face, u"Seed", kEotVersion21),
                         WriteEot(face, u"Seed", kEotVersion22, kEotFlagXor)};
    seeds["tip_list"] = {"First tip\nits second line#Second tip#\n#", "no end mark"};
    seeds["town_info"] = Ending(disk, "Towninfo.lub");
    seeds["item_info"] = Ending(disk, "iteminfo.lub");
    seeds["champion_monster"] = Ending(disk, "monster_size_effect.lub");
    // The shared readers first, as the data files load them, then the map's own script.
    seeds["effect_tool_script"] = {Joined(Ending(DemoEffectToolFiles(), ".lua"))};
}
