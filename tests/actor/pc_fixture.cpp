// The player-character tests' stage.
#include "pc_fixture.h"

#include <memory>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/ui_resource_mgr.h"
#include "core/lua_host.h"
#include "data/item_text_tables.h"
#include "res/resource_cache.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Fills the client's global tables with predictable names, so a test can tell from a built path
// which index was looked up, and writes the small sprite and action files those paths lead to.
// SetUpPcWorld holds the setup shared by both fixtures, PcTest and PcStage, and each runs it after
// its base class's SetUp. Numbered supplies the tables: tag "b" with count 300 gives "b0" to
// "b299".
NameTable Numbered(const char* tag, size_t count) {
    NameTable table;
    for (size_t i = 0; i < count; ++i) table.push_back(tag + std::to_string(i));
    return table;
}

// Weapons are named by their class; every other question has a plain answer.
constexpr char kScripts[] =
    "function GetRealWeaponId(id) return id end\n"
    "function ReqWeaponNameByClassNum(class) return '_item' .. class end\n"
    "function GetNpcLocationRadius(job) return 0 end\n"
    "function ReqRobSprName(robe) return 'robe' .. robe end\n";

// Item classes: a dagger, a sword, an axe and a shield.
constexpr std::pair<int32_t, int32_t> kItemClasses[] = {{1201, 1}, {1101, 2}, {1301, 6}, {2124, 3}};

}  // namespace

void SetUpPcWorld() {
    CJobNameTables& names = g_clientContext.JobNameTables();
    // The position is the sex value: 0 picks "여", 1 picks "남".
    names.m_sexNames = {"여", "남"};
    names.m_jobSpriteNames = Numbered("b", 300);
    names.m_jobImfNames = Numbered("i", 300);
    names.m_jobFolderNames = Numbered("f", 300);
    names.m_jobPaletteNames = Numbered("p", 300);
    names.m_maleHeadNames = Numbered("m", 100);
    names.m_femaleHeadNames = Numbered("w", 100);
    // 31 entries make "_wp30" the last valid name.
    names.m_weaponNames = Numbered("_wp", 31);
    names.m_accessoryNames = Numbered("_acc", 2000);
    // Must follow the fill, which left "_acc0" here; accessory 0 then has an empty name.
    names.m_accessoryNames.Set(0, "");
    names.m_shieldSuffixes = {"", "_가드", "_둥근방패", "_쉴드", "_반짝방패"};
    RunPcScript(kScripts);
    CUIResourceMgr::CreateInstance();
    for (const auto& [item, itemClass] : kItemClasses) g_itemTextTables.m_items[item].m_classNum = itemClass;
}

void PcTest::SetUp() {
    FreshStateTest::SetUp();
    SetUpPcWorld();
}

void PcTest::TearDown() {
    // Tests reuse the same paths, so a resource left in the cache could be handed to a later test
    // in place of its own file.
    CResourceCache::GetInstance().UnloadAll();
    FreshStateTest::TearDown();
}

void RunPcScript(const std::string& source) {
    auto& host = g_clientContext.LuaDataFiles().m_luaHost;
    // An existing host is kept, so functions from earlier chunks stay defined and a test can
    // redefine just one of them.
    if (!host) {
        host = std::make_unique<CLuaHost>();
        host->Open();
    }
    // A failed assertion returns from this function only; the caller carries on.
    ASSERT_TRUE(host->RunChunk("test", reinterpret_cast<const uint8_t*>(source.data()), source.size()));
}

std::string PcTest::ActOf(const std::string& sprPath) {
    // Swaps the last three characters, "b1.spr" to "b1.act", so the path must end in a
    // three-letter extension.
    return sprPath.substr(0, sprPath.size() - 3) + "act";
}

void PcTest::PutLayerFiles(std::initializer_list<std::string> sprPaths) {
    SpriteFile sprite;
    sprite.indexed.push_back({2, 2, {1, 1, 1, 1}});
    ActLayer layer;
    layer.width = layer.height = 2;
    ActionFile action;
    // Eight actions of one motion each, all showing the same 2 x 2 layer.
    action.actions.assign(8, {ActMotion{{}, {}, {layer}, -1, {}}});
    for (const std::string& path : sprPaths) {
        // An empty path ends the loop here, leaving the remaining paths without files.
        ASSERT_FALSE(path.empty());
        PutData("sprite\\" + path, WriteSprite(sprite));
        PutData("sprite\\" + ActOf(path), WriteAction(action));
    }
}

CRes* PcTest::Res(const std::string& path) { return CResourceCache::GetInstance().Get(path.c_str()); }

void PcStage::SetUp() {
    ActorStage::SetUp();
    SetUpPcWorld();
}

void PcStage::PutLayer(const std::string& name, const ActionFile& action, const SpriteFile& sprite) {
    m_folder.PutData("sprite\\" + name + ".spr", WriteSprite(sprite));
    m_folder.PutData("sprite\\" + name + ".act", WriteAction(action));
}
