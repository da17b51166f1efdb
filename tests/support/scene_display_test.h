// A display test with the scene renderer on the opened device, the degree tables built and a test
// folder (a GameFolder, or one that writes more of its own); each test leaves the resource and
// texture caches empty.
#pragma once
#include <gtest/gtest.h>

#include "math/trig_tables.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"

template <class Folder>
class SceneDisplayTestIn : public DisplayTest, protected Folder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        BuildTrigTables();
        ASSERT_NO_FATAL_FAILURE(this->Open());
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }
    // One frame: draw queues the scene, which is drawn and compared with the golden image at path
    // (relative to the source tree).
    template <class Draw>
    ::testing::AssertionResult FrameMatchesGolden(const std::string& path, Draw draw) {
        CSceneRenderer* renderer = g_sceneRendererState.renderer;
        renderer->ClearFrame(true);
        draw();
        if (!renderer->DrawFrame()) return ::testing::AssertionFailure() << "frame not drawn";
        return testing_support::MatchesGolden(path, ReadScreen(), kWidth, kHeight);
    }
    void TearDown() override {
        CResourceCache::GetInstance().UnloadAll();
        g_textureCache.DestroyAll();
        DisplayTest::TearDown();
    }
};

using SceneDisplayTest = SceneDisplayTestIn<testing_support::GameFolder>;
