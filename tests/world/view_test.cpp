// The camera: easing, the eye's height, the shake, the view volume and the drawing pass.
#include <gtest/gtest.h>

#include <cmath>

#include "actor/game_object.h"
#include "effect/framework/effect_values.h"
#include "effect/prim/effect_prim.h"
#include "math/picking.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "support/kept_values.h"
#include "support/log_capture.h"
#include "world/camera_settings.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_fixtures.h"

namespace {

// A reset camera over a world without a map, drawing into a renderer without a device.
class View : public testing::Test {
protected:
    View() : m_renderer(0, nullptr) {
        m_kept.Keep(g_cameraSettingsObject.Object(), g_frameMarkers.tickCount);
        BuildTrigTables();  // start-up's
        m_renderer.SetScreenSize(640, 480);
        m_kept.Keep(g_sceneRendererState.renderer) = &m_renderer;
        m_view.m_world = &m_world;
        m_view.Reset();
    }
    ~View() override {
        m_renderer.ClearLists();
        m_world.m_attr = nullptr;
    }

    CSceneRenderer m_renderer;
    // The models' and the ground's textures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    CWorld m_world;
    CView m_view;
    testing_support::KeptValues m_kept;  // last, so the values go back first
};

}  // namespace

TEST_F(View, EasingTakesATenthAndTurnsTheShortWay) {
    struct Case {
        float current, target;
        float storedTarget, next;
    };
    const Case cases[] = {
        {10, 350, 350, 8}, {350, 10, 10, 352}, {0, -30, 330, 357}, {20, 740, 20, 20}, {0, -1e-6f, 0, 0}};
    for (const Case& c : cases) {
        m_view.m_longitude = c.current;
        m_view.m_targetLongitude = c.target;
        m_view.EaseValues();
        EXPECT_FLOAT_EQ(m_view.m_targetLongitude, c.storedTarget) << c.current << " to " << c.target;
        EXPECT_FLOAT_EQ(m_view.m_longitude, c.next) << c.current << " to " << c.target;
    }
    m_view.m_targetLatitude = -55;
    m_view.m_targetDistance = 400;
    m_view.m_targetLookAt = {10, 20, 30};
    m_view.EaseValues();
    EXPECT_FLOAT_EQ(m_view.m_latitude, -46);
    EXPECT_FLOAT_EQ(m_view.m_distance, 310);
    EXPECT_FLOAT_EQ(m_view.m_lookAt.z, 3);
    g_cameraSettingsObject.Object().lookAtSnap = 1;
    m_view.EaseValues();
    EXPECT_FLOAT_EQ(m_view.m_lookAt.z, 30);
}

TEST_F(View, PublishesTheSpriteScales) {
    g_cameraSettingsObject.Object().baseViewDistance = 600;
    m_view.EaseValues();  // latitude -45, distance 300, a 480-line screen
    const CameraSettings& settings = g_cameraSettingsObject.Object();
    EXPECT_FLOAT_EQ(settings.spriteSizeScale, 2 * 0.000036f);
    EXPECT_FLOAT_EQ(settings.spriteDepthScale, 2 * 0.000009f);
    EXPECT_NEAR(g_projectionValues.spriteScaleX, 0.16f, 1e-6f);
    EXPECT_NEAR(g_projectionValues.spriteScaleY, 0.16f, 1e-6f);
    // A level camera keeps the inverse tilt rather than dividing by a zero sine.
    m_view.m_latitude = m_view.m_targetLatitude = 0;
    m_view.EaseValues();
    EXPECT_EQ(g_projectionValues.spriteScaleX, 0.0f);
    EXPECT_NEAR(g_projectionValues.spriteScaleY, 0.16f, 1e-6f);
    EXPECT_EQ(g_spriteDepthSlope, 0.0f) << "the effects' sprite depth slope follows";
}

TEST_F(View, EyeStaysAboveTheAttributeGround) {
    C3dAttr attr;
    attr.SetSize(200, 200);
    m_world.m_attr = &attr;
    m_view.BuildViewMatrix();
    const float freeY = m_view.m_eye.y;
    ASSERT_GT(std::fabs(freeY), 100.0f);
    for (float height : {freeY - 50, freeY + 50}) {
        for (CAttrCell& cell : attr.m_cells) cell.h[0] = cell.h[1] = cell.h[2] = cell.h[3] = height;
        m_view.BuildViewMatrix();
        EXPECT_EQ(m_view.m_eye.y, std::min(height, freeY)) << height;
        EXPECT_EQ(m_view.m_lookAt.y, 0.0f);
    }
    // The view matrix looks from the eye at the look-at point.
    Vector3d eyeInView;
    eyeInView.Transform(m_view.m_eye, m_view.m_viewMatrix);
    EXPECT_NEAR(eyeInView.z, 0.0f, 1e-3f);
    const Vector3d direction = m_view.GetViewDirection();
    EXPECT_NEAR(direction.Length(), 1.0f, 1e-6f);
}

TEST_F(View, ShakeLengthsByCode) {
    const std::pair<int32_t, uint32_t> codes[] = {{1, 200}, {0, 650}, {900, 900}, {650, 650}};
    for (auto [code, ms] : codes) {
        m_view.StartShake(1, code, 1, 0.24f, 0.2f);
        EXPECT_EQ(m_view.m_shakeDuration, ms) << code;
    }
}

TEST_F(View, ShakeJittersOncePerFrameAndEndsAtTheTargets) {
    CameraSettings& settings = g_cameraSettingsObject.Object();
    settings.jitterTaken = false;
    m_view.StartShake(1, 1, 1.0f, 0.24f, 0.2f);
    m_view.Update();  // no frame drawn since: no jitter
    EXPECT_EQ(m_view.m_distance, 300.0f);
    m_view.Render();
    m_view.Update();
    EXPECT_NEAR(m_view.m_distance, 300.24f, 0.21f);
    EXPECT_EQ(settings.jitter[1], -0.24f);
    m_view.Update();
    EXPECT_EQ(settings.jitter[1], -0.24f);  // one jitter per drawn frame

    // A second shake keeps the jitter values, whatever its amplitudes.
    m_view.StartShake(1, 1, 5, 5, 5);
    m_view.Render();
    m_view.Update();
    EXPECT_EQ(settings.jitter[0], 1.0f);
    EXPECT_EQ(settings.jitter[1], 0.24f);
    EXPECT_EQ(settings.jitter[2], 0.2f);

    m_view.m_shakeStart = platform::NowMs() - 200;
    m_view.Update();
    EXPECT_EQ(m_view.m_shakeActive, 0);
    EXPECT_EQ(m_view.m_distance, m_view.m_targetDistance);
    EXPECT_EQ(m_view.m_latitude, m_view.m_targetLatitude);
    EXPECT_EQ(m_view.m_lookAt.x, m_view.m_targetLookAt.x);
}

TEST_F(View, BoxesAgainstTheViewVolume) {
    CFrustumCull cull;
    cull.Setup(1, 1, IdentityMatrix, nullptr);  // view space is world space: looking along +z
    struct Case {
        const char* what;
        Vector3d centre;
        CFrustumCull::Side side;
    };
    const Case cases[] = {{"inside", {0, 0, 100}, CFrustumCull::kWholly},
                          {"before the near plane", {0, 0, 5}, CFrustumCull::kOutside},
                          {"across the near plane", {0, 0, 10}, CFrustumCull::kPartly},
                          {"past the far plane", {0, 0, 1600}, CFrustumCull::kOutside},
                          {"beside", {300, 0, 100}, CFrustumCull::kOutside},
                          {"across the side", {100, 0, 100}, CFrustumCull::kPartly}};
    for (const Case& c : cases) {
        OrientedBox box;
        box.e[0] = box.e[1] = box.e[2] = 2;
        box.centre = c.centre;
        box.a[0] = {0.6f, 0.8f, 0};  // turned: the radius takes every axis
        box.a[1] = {-0.8f, 0.6f, 0};
        box.a[2] = {0, 0, 1};
        EXPECT_EQ(cull.ClassifyOrientedBox(box), c.side) << c.what;
    }
}

// A 40 x 40 ground of 100-unit cells seen from straight above: the view volume culls the models.
TEST_F(View, DrawsVisibleInstancesOnce) {
    TestGround source(40, 40, 0x00C86432, 100);
    m_world.m_ground = std::make_unique<C3dGround15>();
    m_world.m_ground->Build(source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0});
    m_world.m_ground->SetWater(-1000, 0, 3, 50, 2, 0);
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, BoxModelFile(300)));  // wide enough to lie in several leaves
    const Vector3d places[] = {{0, 0, 0}, {1900, 0, 1900}};
    for (const Vector3d& p : places) {
        auto instance = std::make_unique<C3dModelInstance>();
        instance->SetPosition(p.x, p.y, p.z);
        instance->SetModel(model);
        m_world.m_instances.push_back(std::move(instance));
    }
    m_world.BuildQuadTree();
    m_view.m_latitude = -89;
    m_view.BuildViewMatrix();
    m_renderer.Flip(false);
    g_frameMarkers.tickCount = 1;
    m_view.Render();
    EXPECT_EQ(m_renderer.Queued(0).size(), 1u);  // the near model, one texture run, drawn once
    EXPECT_EQ(m_world.m_instances[0]->m_lastDrawnFrame, m_renderer.TotalFrames());
    EXPECT_NE(m_world.m_instances[1]->m_lastDrawnFrame, m_renderer.TotalFrames());
    EXPECT_GT(m_renderer.Queued(kPrimGround).size(), 0u);
    EXPECT_TRUE(m_view.m_frustum.m_partlyVisible.empty());
    const Vector3d direction = m_view.GetViewDirection();
    EXPECT_EQ(m_renderer.m_viewDirection[1], direction.y);
}

namespace {

// On its first draw it launches another into the world's list, as effects that launch from a draw do.
class LaunchingDraw : public CGameObject {
public:
    LaunchingDraw(CWorld& world, bool launches) : m_world(world), m_launches(launches) {}
    void Render(const Matrix&) override {
        if (++drawn == 1 && m_launches)
            for (int i = 0; i < 64; ++i) m_world.m_ownedObjects.push_back(new LaunchingDraw(m_world, false));
    }
    int drawn = 0;

private:
    CWorld& m_world;
    bool m_launches;
};

}  // namespace

TEST_F(View, ADrawThatAddsObjectsLeavesTheWalkSound) {
    auto* first = new LaunchingDraw(m_world, true);
    m_world.m_ownedObjects.push_back(first);
    m_view.Render();
    EXPECT_EQ(m_world.m_ownedObjects.size(), 65u);
    EXPECT_EQ(first->drawn, 1);
    EXPECT_EQ(static_cast<LaunchingDraw*>(m_world.m_ownedObjects.back())->drawn, 1)
        << "drawn in the same frame";
}
