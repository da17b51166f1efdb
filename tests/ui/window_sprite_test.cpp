// Sprite images queued by windows as screen quads: corners from the layer's offset, scale and the
// zoom around the window's place, mirrored, turned, and counted at full size when stored halved.
#include <gtest/gtest.h>

#include <memory>

#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "support/test_env.h"
#include "ui_fixture.h"

namespace {

using Corners = std::vector<std::pair<float, float>>;

class WindowSpriteTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        BuildTrigTables();
        g_sceneRendererState.renderer = &m_renderer;
        auto image = std::make_unique<SprImage>();
        image->width = 2;
        image->isHalfW = 1;  // stored halved: 4 pixels wide on screen
        image->height = 2;
        image->data = {1, 2, 3, 4};
        m_image = image.get();
        m_sprite.m_sprites[0].push_back(std::move(image));
        m_layer.x = -2;
        m_layer.y = -1;
        m_window.Create(8, 8);
        m_window.Move(100, 50);
    }
    void TearDown() override {
        m_window.m_screenDraws.clear();
        UITest::TearDown();
    }
    // The queued quad's corners, in the order top-left, top-right, bottom-left, bottom-right.
    Corners QuadCorners(int angle) {
        m_window.m_screenDraws.clear();
        m_window.DrawSpriteQuad(10, 20, nullptr, &m_sprite, m_image, &m_layer, 2.0f, angle, 0x80FFFFFF,
                                m_palette);
        EXPECT_EQ(m_window.m_screenDraws.size(), 1u);
        Corners corners;
        if (m_window.m_screenDraws.empty()) return corners;
        const RenderPrim* quad = m_window.m_screenDraws[0];
        for (const TLVertex& v : quad->quad) {
            EXPECT_EQ(v.diffuse, 0x80FFFFFFu);
            EXPECT_FLOAT_EQ(v.z, 0.000001f);
            corners.push_back({v.x, v.y});
        }
        return corners;
    }

    // Without a device the page texture reports that it has no video memory; its quad is made all the same.
    testing_support::BoxRecorder m_boxes;
    CSceneRenderer m_renderer{4, nullptr};
    CSprRes m_sprite;
    SprImage* m_image = nullptr;
    CSprClip m_layer;
    uint32_t m_palette[256] = {};
    UIWindow m_window;
};

}  // namespace

TEST_F(WindowSpriteTest, CornersFollowTheLayerZoomMirrorAndAngle) {
    // Anchor (110, 70); left -4, right (−2 + 4 − 1) × 2 = 2, top −2, bottom 0.
    EXPECT_EQ(QuadCorners(0), (Corners{{106.5f, 68.5f}, {112.5f, 68.5f}, {106.5f, 70.5f}, {112.5f, 70.5f}}));
    m_layer.mirror = 1;
    EXPECT_EQ(QuadCorners(0), (Corners{{112.5f, 68.5f}, {106.5f, 68.5f}, {112.5f, 70.5f}, {106.5f, 70.5f}}));
    // Turned, the mirror is not applied: (cx, cy) becomes (ax + cos cx − sin cy, ay + cos cy + sin cx).
    EXPECT_EQ(QuadCorners(90), (Corners{{112.5f, 66.5f}, {112.5f, 72.5f}, {110.5f, 66.5f}, {110.5f, 72.5f}}));

    m_window.m_screenDraws.clear();
    m_window.DrawSpriteQuad(10, 20, nullptr, &m_sprite, nullptr, &m_layer, 1.0f, 0, 0xFFFFFFFF, m_palette);
    EXPECT_TRUE(m_window.m_screenDraws.empty());
}
