// A frame of 500 actors with their shadows and pick records: of every ten, six player characters
// whose layers all show a body of four layers per motion (plain, mirrored, translucent, turned), three
// standing monsters and one monster walking a server-timed path; every fourth actor additive. Every
// monster shows a three-digit number and keeps a stun sprite over it, every third character a sleep
// sprite (which, as the game's side measures it, draws almost nothing).
// The game's side runs every actor's and owned object's OnProcess, their drawing and picking, and the
// frame on the software renderer. The textbook side draws the same actors from the same decoded
// sprites and actions: each frame it steps every actor (a walker moved toward the cell it walks to, by
// the time since its last step, as the game's walkers move, and turned by its step's direction; a
// number risen by its bounce), projects each through
// the same camera matrix, chooses its motion from the clock, puts a quad per layer the game draws (a
// character's layers one clip each, a monster's every clip), the shadow, the number's digits and the
// stun marks, into one vertex array drawn in one upload and a call per blend, and keeps each actor's
// pick record (its screen rectangle and depth) in one array (support/textbook_sprites.h). Both present
// a frame once before timing (so the device joins textures into layers, as on the game's path) and
// finish the GPU's work each iteration; each reports the quads it drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/msg_effect.h"
#include "actor/npc.h"
#include "actor/path_info.h"
#include "actor/player.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/bench_actor_host.h"
#include "support/captured_frame.h"
#include "support/common/temp_dir.h"
#include "support/counted_allocations.h"
#include "support/offscreen_display.h"
#include "support/textbook_sprites.h"
#include "world/actor_pick_node.h"
#include "world/path_finder.h"
#include "writers/action_writer.h"
#include "writers/file_output.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr int kWidth = 800, kHeight = 600, kColumns = 25;
constexpr uint32_t kAdditiveRenderFlag = 0x1;  // the render flag that draws every layer added
constexpr uint32_t kSpriteLists[] = {kSpriteNormal, kSpriteBlended, kSpriteAdditive, kSpriteAfterImage};
// The actor messages that show a number and keep a stun or sleep sprite; a number that bounces.
constexpr int32_t kNumberMsg = 88, kStunMsg = 71, kSleepMsg = 69, kBouncingNumber = 14;

SpriteIndexedImage Block(uint16_t width, uint16_t height, uint8_t index) {
    SpriteIndexedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back((x + y) % 7 == 0 ? 0 : index);
    return image;
}

// Eight directions of four motions, each of the four layers; a shadow of one image.
void WriteSprites(const std::filesystem::path& folder) {
    SpriteFile body;
    body.palette = SamplePalette();
    for (uint8_t i = 1; i <= 4; ++i) body.indexed.push_back(Block(uint16_t(12 + 4 * i), 32, uint8_t(i * 40)));
    ActionFile act;
    for (int a = 0; a < 8; ++a) {
        std::vector<ActMotion> motions;
        for (int m = 0; m < 4; ++m) {
            ActMotion motion;
            for (int l = 0; l < 4; ++l) {
                ActLayer layer;
                layer.sprIndex = (l + m) % 4;
                layer.x = 3 * l - 4;
                layer.y = -16 - m;
                layer.mirror = l == 1;
                layer.a = l == 2 ? 128 : 255;
                layer.angle = l == 3 ? 15 : 0;
                layer.width = 12 + 4 * (layer.sprIndex + 1);
                layer.height = 32;
                motion.layers.push_back(layer);
            }
            motions.push_back(motion);
        }
        act.actions.push_back(motions);
        act.delays.push_back(3.0f);
    }
    SpriteFile shadow;
    shadow.palette = SamplePalette();
    shadow.indexed.push_back(Block(24, 12, 2));
    ActionFile shadowAct;
    shadowAct.actions.push_back(
        {ActMotion{{}, {}, {ActLayer{0, 0, 0, 0, 255, 255, 255, 255, 1, 1, 0, 0, 24, 12}}, -1, {}}});
    WriteWholeFile((folder / "data/sprite/bench_body.spr").string(), WriteSprite(body));
    WriteWholeFile((folder / "data/sprite/bench_body.act").string(), WriteAction(act));
    WriteWholeFile((folder / "data/sprite/shadow.spr").string(), WriteSprite(shadow));
    WriteWholeFile((folder / "data/sprite/shadow.act").string(), WriteAction(shadowAct));
}

// The ten digits, motion i of action 0 showing digit i, and a mark of four looping motions.
void WriteDigitsAndMark(const std::filesystem::path& folder) {
    SpriteFile digits;
    digits.palette = SamplePalette();
    std::vector<ActMotion> digitMotions;
    for (uint8_t i = 0; i < 10; ++i) {
        digits.indexed.push_back(Block(8, 12, uint8_t(20 + i * 20)));
        digitMotions.push_back(
            ActMotion{{}, {}, {ActLayer{0, 0, i, 0, 255, 255, 255, 255, 1, 1, 0, 0, 8, 12}}, -1, {}});
    }
    SpriteFile mark;
    mark.palette = SamplePalette();
    mark.indexed.push_back(Block(16, 16, 90));
    std::vector<ActMotion> markMotions;
    for (int m = 0; m < 4; ++m)
        markMotions.push_back(
            ActMotion{{}, {}, {ActLayer{0, -m, 0, 0, 255, 255, 255, 255, 1, 1, 0, 0, 16, 16}}, -1, {}});
    ActionFile digitAct, markAct;
    digitAct.actions.push_back(digitMotions);
    markAct.actions.push_back(markMotions);
    std::filesystem::create_directories(folder / "data/sprite/이팩트");
    WriteWholeFile((folder / "data/sprite/이팩트/숫자.spr").string(), WriteSprite(digits));
    WriteWholeFile((folder / "data/sprite/이팩트/숫자.act").string(), WriteAction(digitAct));
    WriteWholeFile((folder / "data/sprite/bench_mark.spr").string(), WriteSprite(mark));
    WriteWholeFile((folder / "data/sprite/bench_mark.act").string(), WriteAction(markAct));
}

// A character wearing the body in each of its layers.
std::unique_ptr<CGameActor> MakeCharacter() {
    auto pc = std::make_unique<CPc>();
    for (int layer = 0; layer < CPc::kLayerCount; ++layer) {
        pc->SetLayerSprite(layer, "bench_body.spr");
        pc->SetLayerAction(layer, "bench_body.act");
    }
    return pc;
}

constexpr int32_t kMonsterJob = 1002, kGridSide = 200, kMsPerCell = 150;
// Walkers are held halfway along their paths: each frame places them there again.
constexpr uint32_t kPathStart = 100000, kHeldServerTime = kPathStart + 60 * kMsPerCell;
uint32_t HeldServerTime() { return kHeldServerTime; }
// The numbers are shown at the start and held a few ticks into their bounce.
constexpr uint32_t kNumberStart = 50000, kHeldNow = kNumberStart + 20 * 24;
uint32_t g_now = kNumberStart;
uint32_t HeldNow() { return g_now; }

// A textbook walker: its actor in the list, the cells of its path with their arrival times and the
// server time of its last step.
struct TextbookWalker {
    size_t actor;
    std::vector<PathStep> steps;
    uint32_t lastServerTime;
};

constexpr float kNumberRise = -70;

// Each frame's step of the textbook actors: a walker moves the share of the way to the cell it walks
// to (a cell is 5 units, as the host's ground has it) that the time since its last step is of the
// time left to that cell's arrival, and faces its step's direction; the numbers (a monster's parts
// after its body) rise by their bounce at the tick.
void StepTextbookActors(std::span<TextbookActor> actors, std::span<TextbookWalker> walkers,
                        uint32_t serverNow, float tick) {
    for (TextbookWalker& walker : walkers) {
        const auto next = std::upper_bound(walker.steps.begin(), walker.steps.end(), serverNow,
                                           [](uint32_t t, const PathStep& step) { return t < step.time; });
        if (next == walker.steps.begin() || next == walker.steps.end()) continue;
        TextbookActor& actor = actors[walker.actor];
        const int32_t left = int32_t(next->time - walker.lastServerTime),
                      elapsed = int32_t(serverNow - walker.lastServerTime);
        if (left > 0 && elapsed > 0) {
            const float f = elapsed >= left ? 1.0f : float(elapsed) / float(left);
            actor.pos.x += (float(next->column) * 5 - actor.pos.x) * f;
            actor.pos.z += (float(next->row) * 5 - actor.pos.z) * f;
        }
        walker.lastServerTime = serverNow;
        actor.parts.front().action = next->direction & 7;
    }
    const float rise = kNumberRise - (tick * (2 - tick / 30) - 8);
    for (TextbookActor& actor : actors)
        for (size_t p = 1; p + 1 < actor.parts.size() && actor.parts[p].motion >= 0; ++p)
            actor.parts[p].dy = rise;
}

std::unique_ptr<CGameActor> MakeMonster() {
    auto npc = std::make_unique<CNpc>();
    npc->SetJobId(kMonsterJob);
    return npc;
}

class ActorsScene {
public:
    explicit ActorsScene(int count)
        : m_folder(m_scratch.path()),
          m_previousFolder(std::filesystem::current_path()),
          m_savedSeams(g_actorSeams) {
        g_actorSeams.serverNow = &HeldServerTime;
        g_actorSeams.now = &HeldNow;
        g_now = kNumberStart;
        m_grid.SetSize(kGridSide, kGridSide);
        m_finder->SetAttr(&m_grid);
        m_finder->m_unlimited = true;
        m_host.pathFinder = m_finder.get();
        BuildTrigTables();
        if (!OpenOffscreenRenderer(kWidth, kHeight)) return;
        WriteSprites(m_folder);
        WriteDigitsAndMark(m_folder);
        std::filesystem::current_path(m_folder);
        m_view.MakeLookAt({0, -400, -300}, {0, 0, 0}, {0, -1, 0});
        m_pickTree.Build(0, 0, 0, kWidth, kHeight);
        m_host.pickTree = &m_pickTree;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<CGameActor> object = i % 10 < 6 ? MakeCharacter() : MakeMonster();
            if (!object->SetSprite("bench_body.spr") || !object->SetAct("bench_body.act")) return;
            object->m_gid = uint32_t(1000 + i);
            object->m_pos = {float(i % kColumns - kColumns / 2) * 6, 0, float(i / kColumns - 10) * 5};
            if (i % 10 == 9 && !Walk(*object, i)) return;
            object->m_angle = float(i * 45 % 360);
            object->m_hasShadow = 1;
            object->SetAction(0, 0, 0);
            if (i % 4 == 3) object->m_renderFlags = kAdditiveRenderFlag;
            if (i % 10 >= 6) {
                object->SendMsg(nullptr, kNumberMsg, 100 + i % 900, 0xFFFFFFFF, kBouncingNumber, 0);
                object->SendMsg(nullptr, kStunMsg, 0, 0, 0, 0);
            } else if (i % 3 == 0) {
                object->SendMsg(nullptr, kSleepMsg, 0, 0, 0, 0);
            }
            m_objects.push_back(std::move(object));
        }
        g_now = kHeldNow;
        m_ok = true;
    }
    ~ActorsScene() {
        m_objects.clear();
        m_host.owned.clear();
        g_actorSeams = m_savedSeams;
        CResourceCache::GetInstance().UnloadAll();
        std::filesystem::current_path(m_previousFolder);
    }

    bool Ok() const { return m_ok; }
    const Matrix& View() const { return m_view; }

    // The same actors as the textbook draws them, where the last Queue left them.
    std::vector<TextbookActor> TextbookActors() const {
        auto& cache = CResourceCache::GetInstance();
        const auto* body = dynamic_cast<const CSprRes*>(cache.Get("bench_body.spr"));
        const auto* bodyAct = dynamic_cast<const CActRes*>(cache.Get("bench_body.act"));
        const auto* digits = dynamic_cast<const CSprRes*>(cache.Get(kDigitSprite));
        const auto* digitAct = dynamic_cast<const CActRes*>(cache.Get(kDigitAct));
        const auto* mark = dynamic_cast<const CSprRes*>(cache.Get("bench_mark.spr"));
        const auto* markAct = dynamic_cast<const CActRes*>(cache.Get("bench_mark.act"));
        std::vector<TextbookActor> actors;
        for (size_t i = 0; i < m_objects.size(); ++i) {
            const CGameActor& object = *m_objects[i];
            TextbookActor& actor = actors.emplace_back(TextbookActor{
                object.m_pos, true, (object.m_renderFlags & kAdditiveRenderFlag) != 0, {}, object.m_gid});
            if (dynamic_cast<const CPc*>(&object)) {
                // Standing: the weapon, glow and shield layers stay hidden. The sleep message shows no
                // sprite on the game's side either (all but a dozen of its objects draw nothing).
                for (int layer = CPc::kBody; layer < CPc::kWeaponLayer; ++layer)
                    actor.parts.push_back(
                        {body, bodyAct, object.m_curAction, -1, layer == CPc::kHead ? 1 : 0});
                continue;
            }
            actor.parts.push_back({body, bodyAct, object.m_curAction});
            const int number = 100 + int(i) % 900;
            for (int d = 0, value = number; d < 3; ++d, value /= 10)
                actor.parts.push_back({digits, digitAct, 0, value % 10, -1, float(8 - 8 * d), kNumberRise});
            actor.parts.push_back({mark, markAct, 0, -1, -1, 0, -60});
        }
        return actors;
    }

    // The walkers' paths, as the game's walkers hold them.
    std::vector<TextbookWalker> TextbookWalkers() const {
        std::vector<TextbookWalker> walkers;
        for (size_t i = 0; i < m_objects.size(); ++i)
            if (m_objects[i]->m_path.m_steps.size() > 1)
                walkers.push_back({i, m_objects[i]->m_path.m_steps, m_objects[i]->m_lastServerTime});
        return walkers;
    }

    // The objects' frame, drawing and pick records queued, not yet drawn.
    void Queue() {
        g_sceneRendererState.renderer->ClearFrame(true);
        m_pickTree.ClearObjects();
        for (const auto& object : m_objects) {
            object->OnProcess();
            object->Render(m_view);
        }
        for (const auto& object : m_host.owned)
            if (object->OnProcess()) object->Render(m_view);
    }

private:
    // A path 120 cells east from the actor's cell, entered as a walk.
    bool Walk(CGameActor& actor, int i) {
        const int32_t x = 10 + (i % 20) * 2, y = 10 + (i / 20) % 20 * 7;
        actor.m_moveStartTime = kPathStart;
        if (!actor.RequestMove(x, y, 8, 8, x + 120, y + 5 - i % 11, kMsPerCell)) return false;
        actor.m_lastServerTime = kPathStart;
        actor.SetState(kStateWalk, 0);
        return true;
    }

    testing_support::TempDir m_scratch{"bench-actors"};
    std::filesystem::path m_folder, m_previousFolder;
    ActorSeams m_savedSeams;
    BenchActorHost m_host;
    C3dAttr m_grid;
    std::unique_ptr<CGridPathFinder> m_finder = std::make_unique<CGridPathFinder>();
    CActorPickNode m_pickTree;
    Matrix m_view = IdentityMatrix;
    std::vector<std::unique_ptr<CGameActor>> m_objects;
    bool m_ok = false;
};

// The first frames make the software renderer compile its shader variants: each benchmark draws one
// before it times any.
void BM_ActorsFrame(benchmark::State& state) {
    ActorsScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const size_t quads = CaptureQueued(renderer, kSpriteLists).size();
    scene.Queue();
    renderer.DrawFrame();
    PresentOnce();
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        scene.Queue();
        benchmark::DoNotOptimize(renderer.DrawFrame());
        FinishGpuWork();
    }
    state.counters["quads"] = double(quads);
    state.counters["allocations"] = benchmark::Counter(double(g_allocations.load() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActorsFrame)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TextbookActorsFrame(benchmark::State& state) {
    ActorsScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("no display device or sprites");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    scene.Queue();
    const size_t gameQuads = CaptureQueued(renderer, kSpriteLists).size();
    auto& cache = CResourceCache::GetInstance();
    std::vector<TextbookActor> actors = scene.TextbookActors();
    std::vector<TextbookWalker> walkers = scene.TextbookWalkers();
    const CSprRes* const sprites[] = {dynamic_cast<const CSprRes*>(cache.Get("bench_body.spr")),
                                      dynamic_cast<const CSprRes*>(cache.Get("shadow.spr")),
                                      dynamic_cast<const CSprRes*>(cache.Get(kDigitSprite)),
                                      dynamic_cast<const CSprRes*>(cache.Get("bench_mark.spr"))};
    const TextbookPart shadow{sprites[1], dynamic_cast<const CActRes*>(cache.Get("shadow.act")), 0, 0};
    TextbookSprites textbook(renderer, scene.View(), sprites, shadow);
    const float tick = float(kHeldNow - kNumberStart) / 24;
    std::vector<TextbookPick> picks;
    StepTextbookActors(actors, walkers, kHeldServerTime, tick);
    size_t quads = textbook.Frame(actors, tick, &picks);
    PresentOnce();
    for (auto _ : state) {
        StepTextbookActors(actors, walkers, kHeldServerTime, tick);
        benchmark::DoNotOptimize(quads = textbook.Frame(actors, tick, &picks));
        FinishGpuWork();
    }
    state.counters["quads"] = double(quads);
    state.counters["picks"] = double(picks.size());
    state.counters["walkers"] = double(walkers.size());
    state.counters["game_quads"] = double(gameQuads);
}
BENCHMARK(BM_TextbookActorsFrame)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
