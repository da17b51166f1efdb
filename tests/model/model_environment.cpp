// The model tests run with the display device open on an offscreen window, in a game folder that holds
// the fixtures' textures, so the textures that models take from the texture cache are real ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/window.h"
#include "render/display_device.h"
#include "render/texture_cache.h"
#include "support/test_env.h"
#include "writers/bmp_writer.h"

namespace {

class ModelEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_folder = std::make_unique<testing_support::TempDir>();
        for (const char* name : {"wall.bmp", "roof.bmp", "skin.bmp"})
            testing_support::WriteFile(*m_folder / ("data/texture/" + std::string(name)),
                                       WriteBmp24(2, 2, std::vector<uint32_t>(4, 0x808080)));
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder->path());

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
        std::filesystem::current_path(m_previous);
        m_folder.reset();
    }

private:
    std::unique_ptr<testing_support::TempDir> m_folder;
    std::filesystem::path m_previous;
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new ModelEnvironment);

}  // namespace
