// A frame of 300 player characters of eight layers in the ready stance, a third of them robed (the
// robe asks the scripts where it goes and what it is called), and the frame's script questions alone.
// The game's side runs each character's motion step and drawing, and the frame on the software
// renderer. The textbook side draws the same characters from the same decoded sprites, at the same
// positions and actions: each projected through the same camera matrix, its motion chosen from the
// clock, one quad per layer (the head its second clip) and the robe's before or after the body by the
// direction (a fixed rule in place of the script), into one vertex array drawn in one upload and a
// call per blend (support/textbook_sprites.h). Neither draws shadows (the characters have none). Both
// present a frame once before timing (so the device joins textures into layers, as on the game's
// path) and finish the GPU's work each iteration; each reports the quads it drew.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actor/player.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/lua_data_files.h"
#include "context/resource_names.h"
#include "context/ui_resource_mgr.h"
#include "core/lua_host.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/bench_actor_host.h"
#include "support/captured_frame.h"
#include "support/common/temp_dir.h"
#include "support/offscreen_display.h"
#include "support/textbook_sprites.h"
#include "writers/action_writer.h"
#include "writers/file_output.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kColumns = 20, kActions = 40, kReadyStance = 32;
constexpr uint32_t kSpriteLists[] = {kSpriteNormal, kSpriteBlended, kSpriteAdditive, kSpriteAfterImage};
constexpr int32_t kRobe = 1;
constexpr char kScripts[] =
    "function ReqRobSprName(robe) return 'cape' end\n"
    "function DrawOnTop(robe, sex, job, action, motion) return action % 8 < 2 or action % 8 > 5 end\n";

SpriteIndexedImage Block(uint16_t width, uint16_t height, uint8_t index) {
    SpriteIndexedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back((x + y) % 7 == 0 ? 0 : index);
    return image;
}

// Eight directions of two motions in every action; the head draws its second layer.
void WriteLayer(const std::filesystem::path& file, int index, bool head) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    sprite.indexed.push_back(
        Block(uint16_t(8 + 2 * index), uint16_t(10 + 3 * index), uint8_t(20 + index * 25)));
    ActionFile act;
    for (int a = 0; a < kActions; ++a) {
        ActLayer layer;
        layer.x = 2 * index - 8;
        layer.y = -10 - 3 * index;
        layer.width = 8 + 2 * index;
        layer.height = 10 + 3 * index;
        std::vector<ActLayer> layers = {layer};
        if (head) layers.insert(layers.begin(), layer);
        act.actions.push_back(std::vector<ActMotion>(2, ActMotion{{}, {}, layers, -1, {}}));
        act.delays.push_back(4.0f);
    }
    WriteWholeFile(file.string() + ".spr", WriteSprite(sprite));
    WriteWholeFile(file.string() + ".act", WriteAction(act));
}

std::string LayerName(int layer) { return "bench_pc" + std::to_string(layer); }

class PcScene {
public:
    explicit PcScene(int count)
        : m_folder(m_scratch.path()), m_previousFolder(std::filesystem::current_path()) {
        BuildTrigTables();
        if (!OpenOffscreenRenderer(kWidth, kHeight) || !SetUpScripts()) return;
        std::filesystem::create_directories(m_folder / "data/sprite");
        for (int layer = 0; layer < CPc::kLayerCount; ++layer)
            WriteLayer(m_folder / "data/sprite" / LayerName(layer), layer, layer == CPc::kHead);
        const std::string robe = g_clientContext.ResourceNames().GetRobeSprPath(0, 1, kRobe, 0);
        std::string robePath = (m_folder / "data").string() + "/" + robe.substr(0, robe.size() - 4);
        for (char& c : robePath)
            if (c == '\\') c = '/';
        std::filesystem::create_directories(std::filesystem::path(robePath).parent_path());
        WriteLayer(robePath, 8, false);
        std::filesystem::current_path(m_folder);
        m_view.MakeLookAt({0, -400, -300}, {0, 0, 0}, {0, -1, 0});
        for (int i = 0; i < count; ++i) {
            auto pc = std::make_unique<CPc>();
            pc->SetSex(1);
            for (int layer = 0; layer < CPc::kLayerCount; ++layer) {
                pc->SetLayerSprite(layer, LayerName(layer) + ".spr");
                pc->SetLayerAction(layer, LayerName(layer) + ".act");
            }
            if (!pc->GetLayerSprite(CPc::kShieldLayer)) return;
            pc->SetSprite((LayerName(0) + ".spr").c_str());
            pc->SetAct((LayerName(0) + ".act").c_str());
            pc->m_pos = {float(i % kColumns - kColumns / 2) * 7, 0, float(i / kColumns - 7) * 6};
            pc->m_hasShadow = 0;
            pc->SetAction(kReadyStance + i % 8, 0, 0);
            pc->m_baseAction = kReadyStance;
            if (i % 3 == 0) pc->m_robe = kRobe;
            m_characters.push_back(std::move(pc));
        }
        m_ok = true;
    }
    ~PcScene() {
        m_characters.clear();
        CResourceCache::GetInstance().UnloadAll();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        std::filesystem::current_path(m_previousFolder);
    }

    bool Ok() const { return m_ok; }
    const Matrix& View() const { return m_view; }

    // The layers' sprites and the robe's, decoded by the game's loading.
    static std::vector<const CSprRes*> Sprites() {
        std::vector<const CSprRes*> sprites;
        for (int layer = 0; layer < CPc::kLayerCount; ++layer)
            sprites.push_back(dynamic_cast<const CSprRes*>(
                CResourceCache::GetInstance().Get((LayerName(layer) + ".spr").c_str())));
        sprites.push_back(dynamic_cast<const CSprRes*>(CResourceCache::GetInstance().Get(
            g_clientContext.ResourceNames().GetRobeSprPath(0, 1, kRobe, 0).c_str())));
        return sprites;
    }

    // The same characters as the textbook draws them.
    std::vector<TextbookActor> TextbookActors() const {
        auto& cache = CResourceCache::GetInstance();
        const std::vector<const CSprRes*> sprites = Sprites();
        const auto* robeAct = dynamic_cast<const CActRes*>(
            cache.Get(g_clientContext.ResourceNames().GetRobeActPath(0, 1, kRobe, 0).c_str()));
        std::vector<TextbookActor> actors;
        for (const auto& pc : m_characters) {
            TextbookActor& actor = actors.emplace_back(TextbookActor{pc->m_pos, false, false, {}});
            const int action = pc->m_curAction;
            const TextbookPart robe{sprites[CPc::kLayerCount], robeAct, action, -1, 0};
            const bool robeOnTop = action % 8 < 2 || action % 8 > 5;
            if (pc->m_robe > 0 && !robeOnTop) actor.parts.push_back(robe);
            for (int layer = 0; layer < CPc::kLayerCount; ++layer)
                actor.parts.push_back(
                    {sprites[size_t(layer)],
                     dynamic_cast<const CActRes*>(cache.Get((LayerName(layer) + ".act").c_str())), action, -1,
                     layer == CPc::kHead ? 1 : 0});
            if (pc->m_robe > 0 && robeOnTop) actor.parts.push_back(robe);
        }
        return actors;
    }

    void Queue() {
        g_sceneRendererState.renderer->ClearFrame(true);
        for (const auto& pc : m_characters) {
            pc->ProcessMotion();
            pc->Render(m_view);
        }
    }

    // The script questions of one frame: where each robe goes, twice, and its two file names.
    int AskScripts() {
        int onTop = 0;
        for (const auto& pc : m_characters) {
            if (pc->m_robe < 1) continue;
            onTop += pc->IsRobeOnTop() + pc->IsRobeOnTop();
            onTop += int(g_clientContext.ResourceNames().GetRobeSprPath(0, 1, kRobe, 0).size());
            onTop += int(g_clientContext.ResourceNames().GetRobeActPath(0, 1, kRobe, 0).size());
        }
        return onTop;
    }

private:
    static bool SetUpScripts() {
        CJobNameTables& names = g_clientContext.JobNameTables();
        names.m_sexNames = {"f", "m"};
        names.m_jobSpriteNames = NameTable(1, "bench");
        CUIResourceMgr::CreateInstance();
        auto& host = g_clientContext.LuaDataFiles().m_luaHost;
        host = std::make_unique<CLuaHost>();
        host->Open();
        return host->RunChunk("bench", reinterpret_cast<const uint8_t*>(kScripts), sizeof kScripts - 1);
    }

    testing_support::TempDir m_scratch{"bench-pc"};
    std::filesystem::path m_folder, m_previousFolder;
    BenchActorHost m_host;
    Matrix m_view = IdentityMatrix;
    std::vector<std::unique_ptr<CPc>> m_characters;
    bool m_ok = false;
};

void BM_PcDraw(benchmark::State& state) {
    PcScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device, scripts or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const size_t quads = CaptureQueued(renderer, kSpriteLists).size();
    scene.Queue();
    renderer.DrawFrame();
    PresentOnce();
    for (auto _ : state) {
        scene.Queue();
        benchmark::DoNotOptimize(renderer.DrawFrame());
        FinishGpuWork();
    }
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_PcDraw)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_TextbookPcDraw(benchmark::State& state) {
    PcScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device, scripts or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const size_t gameQuads = CaptureQueued(renderer, kSpriteLists).size();
    const std::vector<TextbookActor> actors = scene.TextbookActors();
    const std::vector<const CSprRes*> sprites = PcScene::Sprites();
    TextbookSprites textbook(renderer, scene.View(), sprites, actors.front().parts.front());
    // The clock held at the stance's start: every character in its first motion.
    const float tick = 0;
    size_t quads = textbook.Frame(actors, tick);
    if (quads != gameQuads) return state.SkipWithError("the textbook draws other quads than the game");
    PresentOnce();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quads = textbook.Frame(actors, tick));
        FinishGpuWork();
    }
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_TextbookPcDraw)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PcScripts(benchmark::State& state) {
    PcScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device, scripts or sprites");
    for (auto _ : state) benchmark::DoNotOptimize(scene.AskScripts());
}
BENCHMARK(BM_PcScripts)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
