// The scripted effects' frame driver over 200 running effects of mixed ids (always-run and ordinary,
// ten primitives each), a frame with a tick then one without, against the same scripts called
// straight; and a primitive's launch and end against a bare new and delete of one.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actor/render_object.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "support/bench_actor_host.h"

namespace {

constexpr int kEffects = 200, kPrimsEach = 10, kLaunches = 1000;
constexpr int32_t kPlainPrimId = 17;
// Ordinary, always-run, mid-range, high and script-less ids.
constexpr int32_t kMixedIds[] = {16, 25, 330, 700, 530, 1058, 42, 312, 503, 905};

class ScriptScene {
public:
    ScriptScene() {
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
                if (ticks == 0 && !CQelEffect::IsAlwaysRun(id)) continue;
                const CQelEffect::Script script = id >= 491                ? CQelEffect::HighScript(id)
                                                  : id >= 300 && id <= 373 ? CQelEffect::MidScript(id)
                                                                           : CQelEffect::MainScript(id);
                if ((effect->*script)()) ++effect->m_frame;
            }
    }

    BenchActorHost m_host;
    CRenderObject m_owner;
    std::vector<CQelEffect*> m_effects;
};

void BM_ScriptFrame(benchmark::State& state) {
    ScriptScene scene;
    for (auto _ : state) scene.DriverFrame();
}
BENCHMARK(BM_ScriptFrame)->Unit(benchmark::kMicrosecond);

void BM_DirectScripts(benchmark::State& state) {
    ScriptScene scene;
    for (auto _ : state) scene.DirectFrame();
}
BENCHMARK(BM_DirectScripts)->Unit(benchmark::kMicrosecond);

void BM_LaunchPrim(benchmark::State& state) {
    BenchActorHost host;
    CRenderObject owner;
    CQelEffect effect;
    effect.InitStrEffect(&owner, 16, {});
    for (auto _ : state) {
        for (int i = 0; i < kLaunches; ++i) {
            CEffectPrim* prim = effect.LaunchPrim(kPlainPrimId, 0, 0, 0);
            CQelEffect::SetPrimTextures(prim, {"effect\\bench_glow.tga"});
        }
        // The world deletes ended primitives in list order; each leaves the effect's list.
        host.owned.clear();
    }
}
BENCHMARK(BM_LaunchPrim)->Unit(benchmark::kMicrosecond);

void BM_NewDeletePrim(benchmark::State& state) {
    std::vector<std::unique_ptr<CEffectPrim>> prims(kLaunches);
    for (auto _ : state) {
        for (auto& prim : prims) prim.reset(new CEffectPrim);
        for (auto& prim : prims) prim.reset();
    }
}
BENCHMARK(BM_NewDeletePrim)->Unit(benchmark::kMicrosecond);

}  // namespace
