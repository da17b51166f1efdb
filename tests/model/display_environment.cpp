// The model tests run with the display device open on an offscreen window, so the textures that
// models take from the texture cache are real ones.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "render/display_device.h"
#include "render/texture_cache.h"

namespace {

class DisplayEnvironment : public testing::Environment {
public:
    void SetUp() override {
        platform::WindowCreateParams params;
        params.title = "model test";
        params.clientWidth = 64;
        params.clientHeight = 64;
        ASSERT_NE(platform::CreateMainWindow(params), nullptr);
        ASSERT_EQ(g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice,
                                       nullptr, 6),
                  0);
    }
    void TearDown() override {
        g_textureCache.DestroyAll();
        EXPECT_EQ(g_displayDevice.Release(), 0);
        platform::DestroyMainWindow(platform::MainWindow());
    }
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new DisplayEnvironment);

}  // namespace
