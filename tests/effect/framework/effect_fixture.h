// The effect tests' fake game: a fixed camera, the actors' recording host with a player at the
// origin, a manager of the test's own and an effect class that logs what the manager does to it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effect/framework/effect.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "math/matrix.h"
#include "render/scene_renderer.h"
#include "support/bare_actor.h"
#include "support/recording_actor_host.h"

namespace effect_testing {

// Registered as the effects' host while alive.
class FixedCameraHost : public CEffectHost {
public:
    FixedCameraHost();
    ~FixedCameraHost();
    // Points the effects at this host again, as after the program state was rebuilt.
    void Register();
    FixedCameraHost(const FixedCameraHost&) = delete;
    FixedCameraHost& operator=(const FixedCameraHost&) = delete;

    const Matrix* GetViewMatrix() const override { return &view; }
    float GetCameraLongitude() const override { return longitude; }
    float GetCameraLatitude() const override { return latitude; }
    bool GetViewLookAt(Vector3d& out) const override {
        out = lookAt;
        return true;
    }

    // Looking down the z axis from 60 units: the origin sits at the screen's centre.
    Matrix view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    float longitude = 0, latitude = 0;
    Vector3d lookAt;
};

// A renderer without a device as the program's renderer while alive, on a 640 x 480 screen.
class LocalRenderer {
public:
    LocalRenderer() {
        renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &renderer;
    }
    ~LocalRenderer() { g_sceneRendererState.renderer = nullptr; }
    LocalRenderer(const LocalRenderer&) = delete;
    LocalRenderer& operator=(const LocalRenderer&) = delete;
    CSceneRenderer renderer{0, nullptr};
};

// Writes "<name> <step>" into the shared log for each operation the manager runs on it; its name is
// its kind and owner ("50001/7"), its keep-alive answer the alive flag.
class LoggingEffect : public CEffect {
public:
    static constexpr int32_t kKind = 50001, kOtherKind = 50002;
    LoggingEffect() : CEffect(0) {}
    ~LoggingEffect() override { Log("deleted"); }
    void Init() override { Log("init"); }
    void UpdateParticles() override { Log("ticked"); }
    void RenderParticles() override { Log("drawn"); }
    void FreeParticles() override { Log("freed"); }
    bool IsOwnerAlive() override { return alive && IsOwnerFound(); }

    void Log(const char* step) const {
        s_log.push_back(std::to_string(m_kind) + "/" + std::to_string(m_ownerId) + " " + step);
    }
    bool alive = true;
    static inline std::vector<std::string> s_log;
};

// Takes twenty plain particles at Init, moves and draws them, gives them back when freed; it lives
// its lifetime.
class SparkEffect : public CEffect {
public:
    static constexpr int32_t kKind = 50010;
    SparkEffect() : CEffect(kKind) {}
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

private:
    CParticle* m_sparks[20] = {};
};

// A manager of the test's own that also makes LoggingEffects, in a world with the player at the
// origin and one more actor (id 7).
class EffectMgrTest : public testing::Test {
protected:
    static constexpr uint32_t kPlayerId = 1, kActorId = 7;
    EffectMgrTest();
    ~EffectMgrTest() override;

    LoggingEffect* Make(uint32_t owner, int32_t kind = LoggingEffect::kKind, float x = 0);
    std::vector<std::string> TakeLog();

    testing_support::RecordingActorHost m_actors;
    FixedCameraHost m_camera;
    testing_support::BareActor m_player, m_actor;
    std::unique_ptr<CEffectMgr> m_mgr;
};

}  // namespace effect_testing
