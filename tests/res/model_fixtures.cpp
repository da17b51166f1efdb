// The display device and the texture folder of the model texture tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/window.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "res/model_fixtures.h"
#include "support/test_env.h"
#include "writers/bmp_writer.h"

namespace model_test {

namespace {

// Held by pointer, so that the folder is made and removed with the test suite and not with the
// program.
std::unique_ptr<testing_support::TempDir> g_folder;
std::filesystem::path g_previous;

}  // namespace

// The folder and the window are made once for the suite, while SetUp opens the display device anew
// for every test. The pictures are 2 x 2 pixels of plain grey.
void ModelTextureTest::SetUpTestSuite() {
    g_folder = std::make_unique<testing_support::TempDir>();
    for (const char* name : {"wall.bmp", "roof.bmp", "skin.bmp"})
        testing_support::WriteFile(*g_folder / ("data/texture/" + std::string(name)),
                                   WriteBmp24(2, 2, std::vector<uint32_t>(4, 0x808080)));
    g_previous = std::filesystem::current_path();
    std::filesystem::current_path(g_folder->path());

    platform::WindowCreateParams params;
    params.title = "model test";
    params.clientWidth = 64;
    params.clientHeight = 64;
    ASSERT_NE(platform::CreateMainWindow(params), nullptr);
}

void ModelTextureTest::SetUp() {
    // The device is opened on the suite's window, which must therefore exist already.
    ASSERT_EQ(
        g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice, nullptr, 6),
        0);
}

void ModelTextureTest::TearDown() {
    // Cached resources go first, then the textures, then the device, so nothing made with the
    // device outlives it.
    CResourceCache::GetInstance().UnloadAll();
    g_textureCache.DestroyAll();
    EXPECT_EQ(g_displayDevice.Release(), 0);
}

void ModelTextureTest::TearDownTestSuite() {
    platform::DestroyMainWindow(platform::MainWindow());
    // The working folder is put back before the temporary one is deleted, so the process never
    // stands in a folder being removed.
    std::filesystem::current_path(g_previous);
    g_folder.reset();
}

}  // namespace model_test
