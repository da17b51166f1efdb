// A logic and drawn frame of 200 effects of 20 particles each (advance, camera-facing quads queued,
// lists cleared) on a renderer without a device, against the same 4000 quads transformed,
// projected, queued and cleared in a plain loop; and likewise 100 coin throws with 50 rings of
// five orbs against their quads in a plain loop; and 50 actor auras with their sub auras and a map
// chain against their quads in a plain loop; and one firework display in full flight against its
// quads in a plain loop; and 30 emitters of 40 particles against their quads moved in a plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "effect/classes/emitter_effect.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/classes/firework_effect.h"
#include "effect/classes/level150_effect.h"
#include "effect/classes/level150_sub_effect.h"
#include "effect/classes/map_chain_effect.h"
#include "effect/classes/throw_item_effect.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "math/matrix.h"
#include "render/scene_renderer.h"
#include "support/counted_allocations.h"
#include "support/demo_data.h"

namespace {

constexpr int kEffects = 200, kParticles = 20;
constexpr int32_t kBenchKind = 50020;
constexpr uint32_t kAdditive = 5;
constexpr float kLongitude = 30;

class BenchCamera : public CEffectHost {
public:
    BenchCamera() { view.MakeLookAt({0, -60, -80}, {0, 0, 0}, {0, -1, 0}); }
    const Matrix* GetViewMatrix() const override { return &view; }
    float GetCameraLongitude() const override { return kLongitude; }
    float GetCameraLatitude() const override { return -35; }
    bool GetViewLookAt(Vector3d& out) const override {
        out = {};
        return true;
    }
    Matrix view;
};

BenchCamera* g_camera = nullptr;

// Twenty particles rising around the effect's place, each drawn as a camera-facing quad.
class RisingEffect : public CEffect {
public:
    RisingEffect() : CEffect(kBenchKind) {}
    void Init() override {
        for (int i = 0; i < kParticles; ++i) {
            m_particles[i] = CEffectMemoryMgr::GetInstance()->TakeParticle(m_pos.x + float(i % 5), m_pos.y,
                                                                           m_pos.z + float(i / 5), kAdditive);
            m_particles[i]->m_matrix.MakeScale(0.5f, 0.5f, 1);
        }
    }
    void UpdateParticles() override {
        for (CParticle* p : m_particles) {
            p->m_pos.y = p->m_pos.y < -20 ? m_pos.y : p->m_pos.y - 0.2f;
            ++p->m_age;
        }
    }
    void RenderParticles() override {
        for (CParticle* p : m_particles) p->Render(false, 0, 1, 0, 1, 0, false);
    }
    void FreeParticles() override {
        for (CParticle* p : m_particles) CEffectMemoryMgr::GetInstance()->GiveBackParticle(p);
    }
    bool IsOwnerAlive() override { return true; }

    CParticle* m_particles[kParticles] = {};
};

// The renderer, camera and manager of a bench scene, registered as the program's while alive.
class BenchStage {
public:
    BenchStage() {
        OpenDemoData();
        UseStandInEffectPictures({"coin_a.bmp", "pok1.tga", "pok2.tga", "pok3.tga"});
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        g_camera = &m_camera;
        SetEffectHostSource([]() -> CEffectHost* { return g_camera; });
    }
    ~BenchStage() {
        m_mgr.Clear();
        SetEffectHostSource(nullptr);
        g_sceneRendererState.renderer = nullptr;
    }
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;
    void Frame() {
        m_mgr.Process();
        m_mgr.Render();
        m_renderer.ClearLists();
    }
    CSceneRenderer& Renderer() { return m_renderer; }
    const Matrix& View() const { return m_camera.view; }

protected:
    CSceneRenderer m_renderer{0, nullptr};
    BenchCamera m_camera;
    CEffectMgr m_mgr;
};

// The quads turned to the camera, placed, projected and queued, then cleared: what the particles'
// own drawing does, in a plain loop. Without keepDepth every vertex is drawn at depth 0.
void QueueTurnedQuads(const std::vector<CParticle*>& particles, CSceneRenderer& renderer, const Matrix& view,
                      float turn, bool keepDepth) {
    for (CParticle* p : particles) {
        Matrix world = p->m_matrix;
        world.AppendYRotation(turn);
        world.AppendTranslation(p->m_pos);
        Matrix toScreen;
        MatrixMultiply(toScreen, world, view);
        for (int i = 0; i < 4; ++i) {
            float out[4];
            renderer.ProjectPoint({p->m_corners[i].x, p->m_corners[i].y, p->m_corners[i].z}, toScreen, out);
            if (!keepDepth) out[2] = 0;
            p->m_prim.SetVertexXYZW(i, out);
        }
        renderer.AddPrim(&p->m_prim, kAdditive);
    }
    renderer.ClearLists();
}

class EffectScene : public BenchStage {
public:
    EffectScene() {
        m_mgr.Register(kBenchKind, std::make_unique<CEffectAllocator<RisingEffect>>());
        for (int i = 0; i < kEffects; ++i)
            m_mgr.CreateEffect(0, kBenchKind, float(i % 20 - 10) * 6, 0, float(i / 20 - 5) * 6, 0);
    }
    // The particles as the frame left them, for the plain loop.
    std::vector<CParticle*> Particles() const {
        std::vector<CParticle*> out;
        for (CEffect* effect : m_mgr.GetOwnerEffects(0))
            for (CParticle* p : static_cast<RisingEffect*>(effect)->m_particles) out.push_back(p);
        return out;
    }
};

void BM_EffectFrame(benchmark::State& state) {
    EffectScene scene;
    scene.Frame();
    const long allocationsBefore = g_allocations.load();
    for (auto _ : state) scene.Frame();
    state.counters["quads"] = kEffects * kParticles;
    state.counters["allocations"] = benchmark::Counter(double(g_allocations.load() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EffectFrame)->Unit(benchmark::kMicrosecond);

// The floor of a scene: the same quads turned to the camera, placed, projected and queued, then
// cleared.
template <class Scene>
void RunBareTurnedQuads(benchmark::State& state, bool keepDepth) {
    Scene scene;
    scene.Frame();
    const std::vector<CParticle*> particles = scene.Particles();
    CSceneRenderer& renderer = scene.Renderer();
    const float turn = kLongitude * 3.141592f / 180;
    for (auto _ : state) QueueTurnedQuads(particles, renderer, scene.View(), turn, keepDepth);
    state.counters["quads"] = double(particles.size());
}

void BM_BareQuads(benchmark::State& state) { RunBareTurnedQuads<EffectScene>(state, false); }
BENCHMARK(BM_BareQuads)->Unit(benchmark::kMicrosecond);

constexpr int32_t kCoinKind = 982, kFireOrbKind = 735;
constexpr int kThrows = 100, kOrbRings = 50, kOrbsEach = 5;
// Throws are put back to this frame of their flight so they never land and fade.
constexpr int32_t kReplayFrame = 12;

// 100 throws of ten coins with three copies each and 50 rings of five orbs, all without owners.
class ThrowScene : public BenchStage {
public:
    ThrowScene() {
        m_mgr.Register(kCoinKind, std::make_unique<CEffectAllocator<CThrowItemEffect>>());
        m_mgr.Register(kFireOrbKind, std::make_unique<CEffectAllocator<CEnergyOrbEffect>>());
        for (int i = 0; i < kThrows; ++i) {
            CEffect* effect =
                m_mgr.CreateEffect(0, kCoinKind, float(i % 10 - 5) * 6 + 3, 0, float(i / 10) * 4, 0);
            m_throws.push_back(static_cast<CThrowItemEffect*>(effect));
        }
        for (int i = 0; i < kOrbRings; ++i)
            static_cast<CEnergyOrbEffect*>(
                m_mgr.CreateEffect(0, kFireOrbKind, float(i % 10 - 5) * 6, 0, float(i / 10 - 2) * 6, 0))
                ->SetOrbCount(kOrbsEach);
    }
    void Frame() {
        for (CThrowItemEffect* effect : m_throws)
            if (effect->m_frame > kReplayFrame) effect->m_frame = kReplayFrame;
        BenchStage::Frame();
    }
    std::vector<CParticle*> Particles() const {
        std::vector<CParticle*> out;
        for (CThrowItemEffect* effect : m_throws)
            out.insert(out.end(), effect->m_particles.begin(), effect->m_particles.end());
        for (CEffect* effect : m_mgr.GetOwnerEffects(0))
            if (effect->m_kind == kFireOrbKind) {
                const auto& orbs = static_cast<CEnergyOrbEffect*>(effect)->m_particles;
                out.insert(out.end(), orbs.begin(), orbs.end());
            }
        return out;
    }

private:
    std::vector<CThrowItemEffect*> m_throws;
};

// A scene's frames, one a run after a first that sets it up, with the quads it draws.
template <class Scene>
void RunSceneFrames(benchmark::State& state) {
    Scene scene;
    scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["quads"] = double(scene.Particles().size());
}

void BM_ThrownAndOrbs(benchmark::State& state) { RunSceneFrames<ThrowScene>(state); }
BENCHMARK(BM_ThrownAndOrbs)->Unit(benchmark::kMicrosecond);

// The floor: the same quads placed by their own matrices, projected and queued, then cleared.
void BM_BareThrownQuads(benchmark::State& state) {
    ThrowScene scene;
    scene.Frame();
    const std::vector<CParticle*> particles = scene.Particles();
    CSceneRenderer& renderer = scene.Renderer();
    for (auto _ : state) {
        for (CParticle* p : particles) {
            Matrix toScreen;
            MatrixMultiply(toScreen, p->m_matrix, scene.View());
            for (int i = 0; i < 4; ++i) {
                float out[4];
                renderer.ProjectPoint({p->m_corners[i].x, p->m_corners[i].y, p->m_corners[i].z}, toScreen,
                                      out);
                p->m_prim.SetVertexXYZW(i, out);
            }
            renderer.AddPrim(&p->m_prim, kAdditive);
        }
        renderer.ClearLists();
    }
    state.counters["quads"] = double(particles.size());
}
BENCHMARK(BM_BareThrownQuads)->Unit(benchmark::kMicrosecond);

constexpr int kAuraBearers = 50;

// Fifty auras of kind 978, each with its 979 sub aura, in a 10 by 5 grid, and one map chain.
class AuraScene : public BenchStage {
public:
    AuraScene() {
        m_mgr.Register(CLevel150Effect::kBlueKind, std::make_unique<CEffectAllocator<CLevel150Effect>>());
        m_mgr.Register(CLevel150SubEffect::kBlueKind,
                       std::make_unique<CEffectAllocator<CLevel150SubEffect>>());
        m_mgr.Register(CMapChainEffect::kKind, std::make_unique<CEffectAllocator<CMapChainEffect>>());
        for (int i = 0; i < kAuraBearers; ++i) {
            const float x = float(i % 10 - 5) * 8, z = float(i / 10 - 2) * 8;
            m_mgr.CreateEffect(0, CLevel150Effect::kBlueKind, x, 0, z, 0);
            m_mgr.CreateEffect(0, CLevel150SubEffect::kBlueKind, x, 0, z, 0);
        }
        m_mgr.CreateEffect(0, CMapChainEffect::kKind, 0, 0, 30, 0);
    }
    std::vector<CParticle*> Particles() const {
        std::vector<CParticle*> out;
        for (CEffect* effect : m_mgr.GetOwnerEffects(0)) {
            if (auto* aura = dynamic_cast<CLevel150Effect*>(effect)) {
                out.insert(out.end(), aura->m_columns.begin(), aura->m_columns.end());
                out.insert(out.end(), aura->m_rings.begin(), aura->m_rings.end());
            } else if (auto* sub = dynamic_cast<CLevel150SubEffect*>(effect)) {
                out.insert(out.end(), sub->m_planes.begin(), sub->m_planes.end());
            } else if (auto* chain = dynamic_cast<CMapChainEffect*>(effect)) {
                out.insert(out.end(), chain->m_particles.begin(), chain->m_particles.end());
            }
        }
        return out;
    }
};

void BM_Auras(benchmark::State& state) { RunSceneFrames<AuraScene>(state); }
BENCHMARK(BM_Auras)->Unit(benchmark::kMicrosecond);

void BM_BareAuraQuads(benchmark::State& state) { RunBareTurnedQuads<AuraScene>(state, true); }
BENCHMARK(BM_BareAuraQuads)->Unit(benchmark::kMicrosecond);

// Past the last first burst (about 504 frames), so every rocket shows with its trailing copy.
constexpr int kFireworkWarmUp = 510;

// One firework display without an owner, run until every rocket has burst, then held there: each
// frame puts the rockets' ages and alphas back, so they never fade out of the count.
class FireworkScene : public BenchStage {
public:
    FireworkScene() {
        m_mgr.Register(CPalGokEffect::kKind, std::make_unique<CEffectAllocator<CPalGokEffect>>());
        m_fireworks = static_cast<CPalGokEffect*>(m_mgr.CreateEffect(0, CPalGokEffect::kKind, 0, 0, 0, 0));
        for (int frame = 0; frame < kFireworkWarmUp; ++frame) m_mgr.Process();
        for (const CParticle* p : m_fireworks->m_rockets) m_held.push_back({p->m_age, p->m_alpha});
    }
    void Frame() {
        for (size_t i = 0; i < m_held.size(); ++i) {
            m_fireworks->m_rockets[i]->m_age = m_held[i].first;
            m_fireworks->m_rockets[i]->m_alpha = m_held[i].second;
        }
        BenchStage::Frame();
    }
    std::vector<CParticle*> Particles() const {
        std::vector<CParticle*> out(m_fireworks->m_rockets);
        out.insert(out.end(), m_fireworks->m_copies.begin(), m_fireworks->m_copies.end());
        return out;
    }

private:
    CPalGokEffect* m_fireworks = nullptr;
    std::vector<std::pair<int32_t, int32_t>> m_held;
};

void BM_Fireworks(benchmark::State& state) { RunSceneFrames<FireworkScene>(state); }
BENCHMARK(BM_Fireworks)->Unit(benchmark::kMicrosecond);

void BM_BareFireworkQuads(benchmark::State& state) { RunBareTurnedQuads<FireworkScene>(state, true); }
BENCHMARK(BM_BareFireworkQuads)->Unit(benchmark::kMicrosecond);

constexpr int kEmitters = 30;
// Long enough for every emitter to have all of its particles in flight.
constexpr int kEmitterWarmUp = 120;

// Thirty emitters of 40 particles in a 6 by 5 grid around the player's place, warmed up.
class EmitterScene : public BenchStage {
public:
    EmitterScene() {
        m_mgr.Register(CEmitterEffect::kKind, std::make_unique<CEffectAllocator<CEmitterEffect>>());
        for (int i = 0; i < kEmitters; ++i)
            m_emitters.push_back(static_cast<CEmitterEffect*>(m_mgr.CreateEffect(
                0, CEmitterEffect::kKind, float(i % 6 - 3) * 10, 0, float(i / 6 - 2) * 10, 0)));
        for (int frame = 0; frame < kEmitterWarmUp; ++frame) m_mgr.Process();
    }
    // Every particle, for the plain loop: the emitters draw those waiting to fly again too.
    std::vector<CParticle*> Particles() const {
        std::vector<CParticle*> out;
        for (const CEmitterEffect* emitter : m_emitters)
            out.insert(out.end(), emitter->Particles().begin(), emitter->Particles().end());
        return out;
    }

private:
    std::vector<CEmitterEffect*> m_emitters;
};

void BM_Emitters(benchmark::State& state) { RunSceneFrames<EmitterScene>(state); }
BENCHMARK(BM_Emitters)->Unit(benchmark::kMicrosecond);

// The floor: the flying quads moved a step along their velocity, then turned to the camera,
// placed, projected and queued, then cleared.
void BM_BareEmitterQuads(benchmark::State& state) {
    EmitterScene scene;
    scene.Frame();
    const std::vector<CParticle*> particles = scene.Particles();
    CSceneRenderer& renderer = scene.Renderer();
    std::vector<std::pair<Vector3d, Vector3d>> start;  // position and velocity
    for (const CParticle* p : particles) start.emplace_back(p->m_pos, p->m_dir);
    const float turn = kLongitude * 3.141592f / 180, step = 1.0f / 60;
    for (auto _ : state) {
        // One step from where the frame left them, so the quads stay in view however long it runs.
        for (size_t i = 0; i < particles.size(); ++i) {
            const auto& [pos, dir] = start[i];
            particles[i]->m_pos = {pos.x + step * dir.x, pos.y + step * dir.y, pos.z + step * dir.z};
        }
        QueueTurnedQuads(particles, renderer, scene.View(), turn, true);
    }
    state.counters["quads"] = double(particles.size());
}
BENCHMARK(BM_BareEmitterQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
