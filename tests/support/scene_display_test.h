// A display test with the scene renderer on the opened device, the degree tables built and a test
// folder; each test leaves the resource and texture caches empty.
#pragma once
#include <gtest/gtest.h>

#include "math/trig_tables.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"

class SceneDisplayTest : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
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
};
