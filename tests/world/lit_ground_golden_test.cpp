// A lit ground with a mirrored, flat-shaded model on it, drawn by the real device and compared with
// its golden image.
#include <gtest/gtest.h>

#include <cmath>

#include "effect/weather_mgr.h"
#include "render/scene_renderer.h"
#include "res/model_res.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "support/golden_image.h"
#include "support/test_env.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/world_fixtures.h"
#include "writers/bmp_writer.h"

namespace {

// Runs in a fresh game folder whose data/ holds the models' texture, a plain white picture.
class LitGround : public DisplayTest {
protected:
    LitGround() {
        testing_support::WriteFile(m_dir / "data/texture/box.bmp",
                                   WriteBmp24(8, 8, std::vector<uint32_t>(64, 0xFFFFFF)));
    }

    testing_support::GameFolder m_dir;
};

float HillHeight(int column, int row) {
    const float dx = float(column - 4), dz = float(row - 4);
    return 12.0f - 0.6f * (dx * dx + dz * dz);
}

// Ground drawing proper belongs to the ground's cell drawing; here each top surface goes to the
// renderer as one untextured quad in its vertex colours.
void SubmitTops(const C3dGround15& ground, const Matrix& view) {
    for (const GroundCell& cell : ground.m_cells) {
        if (!cell.top) continue;
        RenderPrim* quad = g_sceneRendererState.renderer->AllocPrim();
        quad->texture = nullptr;
        for (int k = 0; k < 4; ++k) {
            const GroundVertex& v = cell.top->v[k];
            float xyzw[4];
            g_sceneRendererState.renderer->ProjectPoint({v.x, v.y, v.z}, view, xyzw);
            quad->SetVertexXYZW(k, xyzw);
            quad->quad[k].diffuse = v.colour;
        }
        g_sceneRendererState.renderer->AddPrim(quad, 0);
    }
}

}  // namespace

TEST_F(LitGround, MatchesItsGoldenImage) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);

    TestGround source(8, 8);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            source.SetHeights(i, j, HillHeight(i, j), HillHeight(i + 1, j), HillHeight(i, j + 1),
                              HillHeight(i + 1, j + 1));
            const uint32_t colour = (i + j) % 2 ? 0x00D0B080 : 0x0080C070;
            for (int b = 0; b < 4; ++b)
                source.res.m_surfaces[i + 8 * j].colour[b] = static_cast<uint8_t>(colour >> (8 * b));
        }
    Vector3d light{0.5f, 0.7f, 0.3f};
    light.Normalize();
    const Vector3d diffuse{0.7f, 0.7f, 0.7f}, ambient{0.3f, 0.3f, 0.3f};
    C3dGround15 ground;
    ground.Build(source.res, light, diffuse, ambient);
    // As the world file hands its light over: the models' scene colour factor comes from it.
    g_weatherMgr.SetMapLight(diffuse, ambient);  // the fixture's rebuild puts the start colours back

    ModelFile file = BoxModelFile(5);
    file.shadeType = 1;
    // Front faces wound the other way round for this camera, which looks along +z with -y up.
    for (MeshFace& face : file.nodes[0].faces) {
        std::swap(face.vertex[1], face.vertex[2]);
        std::swap(face.texCoord[1], face.texCoord[2]);
    }
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, file));
    C3dModelInstance instance;
    instance.SetPosition(-8, 10.8f, -12);
    instance.SetRotation(0, 30, 0);
    instance.SetScale(-1, -1.6f, 1);  // two negative factors: drawn with the plain winding
    instance.SetModel(model);
    instance.ApplyLighting(light, diffuse, ambient, &ground);
    C3dModelInstance mirrored;
    mirrored.SetPosition(14, 10.5f, -8);
    mirrored.SetRotation(0, -20, 0);
    mirrored.SetScale(1, -1, 1);  // stands up from its base, mirrored
    mirrored.SetModel(model);
    mirrored.ApplyLighting(light, diffuse, ambient, &ground);

    Matrix view;
    view.MakeLookAt({0, 200, -240}, {0, 5, 5}, {0, -1, 0});
    g_sceneRendererState.renderer->ClearFrame(true);
    SubmitTops(ground, view);
    instance.Render(view, true);
    mirrored.Render(view, true);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(
        testing_support::MatchesGolden("tests/world/golden/lit_ground.png", ReadScreen(), kWidth, kHeight));
}
