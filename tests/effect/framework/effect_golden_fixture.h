// The effect golden tests' screen: the real display device with the scene renderer on it, a fixed
// camera and a test folder, one frame drawn at a time and compared with an image of this folder.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effect_fixture.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"

namespace effect_testing {

class EffectGoldenFixture : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        m_camera.Register();
        BuildTrigTables();
        ASSERT_NO_FATAL_FAILURE(Open());
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }
    void TearDown() override {
        CResourceCache::GetInstance().UnloadAll();
        g_textureCache.DestroyAll();
        DisplayTest::TearDown();
    }
    std::vector<uint32_t> Frame(const std::function<void()>& draw) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        draw();
        EXPECT_TRUE(renderer->DrawFrame());
        return ReadScreen();
    }
    ::testing::AssertionResult Matches(const char* name, const std::vector<uint32_t>& screen) {
        return testing_support::MatchesGolden(std::string("tests/effect/framework/golden/") + name + ".ppm",
                                              screen, kWidth, kHeight);
    }
    FixedCameraHost m_camera;
};

}  // namespace effect_testing
