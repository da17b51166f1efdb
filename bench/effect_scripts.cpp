// The scripted effects' frame driver over 200 running effects of mixed ids (always-run and ordinary,
// ten primitives each), a frame with a tick then one without, against the same scripts called
// straight, both over the first kCycleFrames frames of a freshly built scene, since the scripts
// launch primitives that nothing here steps or ends; a primitive's launch with its texture and its end
// against a bare new, texture lookup and delete of one; one step and draw of a 60-layer clip against its 59
// quads computed in a plain loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "actor/render_object.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/effect_anim_res.h"
#include "support/bench_actor_host.h"
#include "support/demo_data.h"
#include "writers/effect_anim_writer.h"

namespace {

constexpr int kEffects = 200, kPrimsEach = 10, kLaunches = 1000, kCycleFrames = 30;
constexpr int32_t kPlainPrimId = 17;
// Ordinary, always-run, mid-range, high and script-less ids.
constexpr int32_t kMixedIds[] = {16, 25, 330, 700, 530, 1058, 42, 312, 503, 905};

class ScriptScene {
public:
    ScriptScene() {
        OpenDemoData();
        UseStandInEffectPictures({"explosive_1_128.bmp", "pok1.tga", "soul_i.tga", "soul_k.tga", "soul_l.tga",
                                  "soul_n.tga", "soul_o.tga", "soul_s.tga", "soul_u.tga", "tarot08.tga",
                                  "whitelight.tga", "구체3.bmp", "구체12.bmp", "구체14.bmp", "구체15.bmp"});
        for (int i = 0; i < kEffects; ++i) {
            auto* effect = new CQelEffect;
            effect->InitStrEffect(&m_owner, kMixedIds[i % std::size(kMixedIds)], {});
            effect->m_duration = 1 << 30;
            m_host.AddOwnedObject(effect);
            m_effects.push_back(effect);
            for (int p = 0; p < kPrimsEach; ++p)
                effect->LaunchPrim(kPlainPrimId, 0, 0, 0)->m_duration = 1 << 30;
        }
    }
    ~ScriptScene() { m_host.owned.clear(); }
    ScriptScene(const ScriptScene&) = delete;
    ScriptScene& operator=(const ScriptScene&) = delete;

    void DriverFrame() {
        for (int32_t ticks : {1, 0}) {
            m_host.frameTicks = ticks;
            for (CQelEffect* effect : m_effects) benchmark::DoNotOptimize(effect->OnProcess());
        }
    }

    // What the driver ends up calling, called straight.
    void DirectFrame() {
        for (int32_t ticks : {1, 0})
            for (CQelEffect* effect : m_effects) {
                const int32_t id = effect->m_effectId;
                const EffectRow* row = FindEffectRow(id);
                if (ticks == 0 && !row->alwaysRun) continue;
                if (row->script(*effect, *row)) ++effect->m_frame;
            }
    }

    BenchActorHost m_host;
    CRenderObject m_owner;
    std::vector<CQelEffect*> m_effects;
};

// Each iteration runs one cycle on a scene built anew outside the timing, so every iteration does
// the same work; the figure is per cycle of kCycleFrames frames.
template <void (ScriptScene::*Frame)()>
void RunSceneCycles(benchmark::State& state) {
    std::optional<ScriptScene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();
        scene.emplace();
        state.ResumeTiming();
        for (int frame = 0; frame < kCycleFrames; ++frame) (*scene.*Frame)();
    }
}

void BM_ScriptFrame(benchmark::State& state) { RunSceneCycles<&ScriptScene::DriverFrame>(state); }
BENCHMARK(BM_ScriptFrame)->Unit(benchmark::kMicrosecond);

void BM_DirectScripts(benchmark::State& state) { RunSceneCycles<&ScriptScene::DirectFrame>(state); }
BENCHMARK(BM_DirectScripts)->Unit(benchmark::kMicrosecond);

// The pair: both make kLaunches primitives, give each the demo's glow texture by its name and end
// them all; the effect through its launch and its texture setter, the baseline with new, a textbook
// hash map from names to textures, and delete.
constexpr const char* kGlowTexture = "effect\\ring_blue.tga";

void BM_LaunchPrim(benchmark::State& state) {
    OpenDemoData();
    BenchActorHost host;
    CRenderObject owner;
    CQelEffect effect;
    effect.InitStrEffect(&owner, 16, {});
    for (auto _ : state) {
        for (int i = 0; i < kLaunches; ++i) {
            CEffectPrim* prim = effect.LaunchPrim(kPlainPrimId, 0, 0, 0);
            CQelEffect::SetPrimTextures(prim, {kGlowTexture});
        }
        // The world deletes ended primitives in list order; each leaves the effect's list.
        host.owned.clear();
    }
}
BENCHMARK(BM_LaunchPrim)->Unit(benchmark::kMicrosecond);

void BM_NewDeletePrim(benchmark::State& state) {
    OpenDemoData();
    const std::unordered_map<std::string, CTexture*> textures = {
        {kGlowTexture, g_textureCache.GetTexture(kGlowTexture)}};
    std::vector<std::unique_ptr<CEffectPrim>> prims(kLaunches);
    for (auto _ : state) {
        for (auto& prim : prims) {
            prim.reset(new CEffectPrim);
            const auto found = textures.find(kGlowTexture);
            prim->m_textures = {found == textures.end() ? nullptr : found->second};
        }
        for (auto& prim : prims) prim.reset();
    }
}
BENCHMARK(BM_NewDeletePrim)->Unit(benchmark::kMicrosecond);

constexpr int kClipLayers = 60, kClipFrames = 1000;

// 60 layers turning and sliding for kClipFrames frames, each a 32-unit square without textures.
class ClipScene {
public:
    ClipScene() {
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        EffectAnimFile file;
        for (int i = 0; i < kClipLayers; ++i) {
            StrKey start;
            start.state.pos[0] = 300.0f + float(i);
            start.state.pos[1] = 240;
            const float xs[4] = {-16, 16, 16, -16}, ys[4] = {-16, -16, 16, 16};
            for (int c = 0; c < 4; ++c) {
                start.state.xy[c] = xs[c];
                start.state.xy[4 + c] = ys[c];
            }
            start.state.uv[2] = start.state.uv[3] = 1;
            for (float& c : start.state.color) c = 200;
            StrKey turning;
            turning.frame = 1;
            turning.type = 1;
            turning.state.angle = 3;
            turning.state.pos[0] = 0.1f;
            turning.state.animType = 3;
            turning.state.delay = 0.5f;
            StrKey end = start;
            end.frame = kClipFrames;
            file.layers.push_back({{}, {start, turning, end}});
        }
        const std::string bytes = WriteEffectAnim(file);
        m_clip.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        m_effect.InitStrEffect(&m_owner, kClipFreeId, {});
        // As the cache would hand it over; the effect lets go of its use when it goes.
        m_clip.AddRef();
        m_effect.m_strRes = &m_clip;
        m_effect.m_strClip = &m_clip.m_layers;
        m_effect.m_layersToFinish = kClipLayers;
        m_effect.ResetStrLayers();
    }
    ~ClipScene() { g_sceneRendererState.renderer = nullptr; }
    ClipScene(const ClipScene&) = delete;
    ClipScene& operator=(const ClipScene&) = delete;

    void StepAndDraw() {
        if (m_effect.m_frame >= kClipFrames) m_effect.ResetStrLayers();
        benchmark::DoNotOptimize(m_effect.ProcessStrClip(0, -80, 0));
        ++m_effect.m_frame;
        m_effect.Render(m_view);
        m_renderer.ClearLists();
    }

    // The same quads from the states the clip reached, turned and placed in a plain loop.
    void BareQuads() {
        float x = 0, y = 0, rhw = 0;
        m_renderer.ProjectVertex(m_owner.m_pos, m_view, x, y, rhw);
        const float scale = m_renderer.ScaleToScreen(rhw);
        for (int i = 1; i < kClipLayers; ++i) {
            const LayerState& s = m_effect.m_layerState[i];
            RenderPrim* prim = m_renderer.AllocPrim();
            const float a = s.angle / 2.8444444f * 3.141592f / 180, c = std::cos(a), n = std::sin(a);
            uint32_t diffuse = 0;
            for (int k : {3, 0, 1, 2})
                diffuse = diffuse << 8 | uint32_t(std::clamp(s.color[k], 0.0f, 255.0f));
            for (int v = 0; v < 4; ++v) {
                TLVertex& out = prim->quad[v];
                const float cx = s.xy[v], cy = s.xy[4 + v];
                out.x = scale * (cx * c - cy * n + s.pos[0] - 320) + x;
                out.y = scale * (s.pos[1] - 240 + cx * n + cy * c) + y - 80;
                out.z = 0.00003102f;
                out.rhw = rhw;
                out.u = v < 2 ? s.uv[0] : s.uv[0] + s.uv[2];
                out.v = v % 2 ? s.uv[1] : s.uv[1] + s.uv[3];
                out.diffuse = diffuse;
                out.specular = 0xFFFFFFFF;
            }
            // Each layer's own texture at its frame and its own blends, as the clip draws them.
            prim->texture = m_clip.GetTexture(i, int(s.animFrame));
            prim->srcBlend = uint32_t(s.srcBlend);
            prim->destBlend = uint32_t(s.destBlend);
            prim->stageMode = uint32_t(s.preset);
            m_renderer.AddPrim(prim, 5);
        }
        m_renderer.ClearLists();
    }

private:
    static constexpr int32_t kClipFreeId = 16;
    BenchActorHost m_host;
    CSceneRenderer m_renderer{0, nullptr};
    CEZeffectRes m_clip;
    CRenderObject m_owner;
    CQelEffect m_effect;
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
};

void BM_ClipStepAndDraw(benchmark::State& state) {
    ClipScene scene;
    for (auto _ : state) scene.StepAndDraw();
}
BENCHMARK(BM_ClipStepAndDraw)->Unit(benchmark::kMicrosecond);

void BM_BareClipQuads(benchmark::State& state) {
    ClipScene scene;
    for (int i = 0; i < 10; ++i) scene.StepAndDraw();
    for (auto _ : state) scene.BareQuads();
}
BENCHMARK(BM_BareClipQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
