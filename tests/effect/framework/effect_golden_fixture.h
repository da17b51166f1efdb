// The effect golden tests' screen: the real display device with the scene renderer on it, a fixed
// camera and a test folder, one frame drawn at a time and compared with an image of this folder.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effect_fixture.h"
#include "render/scene_renderer.h"
#include "support/golden_image.h"
#include "support/scene_display_test.h"

namespace effect_testing {

class EffectGoldenFixture : public SceneDisplayTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneDisplayTest::SetUp());
        m_camera.Register();
    }
    std::vector<uint32_t> Frame(const std::function<void()>& draw) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        draw();
        EXPECT_TRUE(renderer->DrawFrame());
        return ReadScreen();
    }
    ::testing::AssertionResult Matches(const char* name, const std::vector<uint32_t>& screen) {
        return testing_support::MatchesGolden(std::string("tests/effect/framework/golden/") + name + ".png",
                                              screen, kWidth, kHeight);
    }
    FixedCameraHost m_camera;
};

}  // namespace effect_testing
