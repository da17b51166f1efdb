// The scene renderer on a real device: the lists' drawing order and states read back from the frame,
// the two ways of drawing ground with light maps, stage modes and the directional light.
#include <bit>
#include <cstdlib>
#include <memory>
#include <vector>

#include "math/vector3d.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "support/display_fixture.h"

using namespace platform;

namespace {

// One submitted primitive of a case.
struct Sub {
    uint32_t flags;
    uint32_t diffuse;
    float z = 0.5f;
    // A greater rhw is nearer; the sorted lists draw the smaller values first.
    float rhw = 1.0f;
};

// Red and blue share no channel, so a sum shows as 0x600060 while a cover leaves only the upper
// colour.
constexpr uint32_t kRed = 0xFF600000, kBlue = 0xFF000060;
constexpr int kProbeX = 16, kProbeY = 16;

class SceneTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }

    // A quad over the probe pixel; counter-clockwise on screen when ccw, which survives the ground's culling.
    static void Fill(RenderPrim* prim, uint32_t diffuse, float z, float rhw, CTexture* texture,
                     bool ccw = false) {
        prim->texture = texture;
        prim->indexCount = 0;
        const float xs[2] = {8, 24}, ys[2] = {8, 24};
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks the column and bit 1 the row, so the corners run (8,8), (24,8),
            // (8,24), (24,24). Swapping the columns to (24,8), (8,8), (24,24), (8,24) turns the
            // winding round and covers the same area.
            const int column = ccw ? 1 - (i & 1) : (i & 1);
            prim->quad[i] = {xs[column], ys[i >> 1], z, rhw, diffuse, 0xFF000000, 0.5f, 0.5f};
        }
    }
    // The prim is queued by address, so a caller may still change it until the frame is drawn, as
    // the tests do with stageMode. Its storage belongs to the renderer's pool.
    static RenderPrim* Submit(const Sub& s, CTexture* texture = nullptr, bool ccw = false) {
        RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
        Fill(prim, s.diffuse, s.z, s.rhw, texture, ccw);
        prim->stageMode = 1;
        // One and zero make an own-blend entry replace what lies below it, whatever its alpha. The
        // lists with a fixed blend ignore the pair.
        prim->srcBlend = D3DBLEND_ONE;
        prim->destBlend = D3DBLEND_ZERO;
        g_sceneRendererState.renderer->AddPrim(prim, s.flags);
        return prim;
    }
    // Draws what is queued over the background set earlier and returns the probe pixel. The
    // argument is the colour left for the next draw, so the pixel has to be read before the
    // clears.
    uint32_t DrawAndProbe(uint32_t background) {
        EXPECT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        const uint32_t pixel = At(ReadScreen(), kProbeX, kProbeY);
        g_sceneRendererState.renderer->ClearFrame(true);
        g_displayDevice.Clear(background);
        return pixel;
    }
    // A single texel gives the same colour at every texture coordinate. The caller owns the
    // texture and must keep it until the prims using it are drawn.
    static CTexture* Solid(uint32_t argb) {
        auto* texture = new CTexture(1, 1, 4);
        texture->Update(0, 0, 1, 1, &argb, false, 0);
        return texture;
    }
};

}  // namespace

// Each order case submits the later list first, so drawing in plain submission order would fail
// it: blue in 0x101, then red in 0x0, must still end as 0x000060. When blending, 0x80FF0000 over
// 0x404040 gives red 0.5 x 255 + 0.5 x 64, about 0x9F, and green 0x20. The additive list takes its
// source unscaled, so 0x40 + 0x40 = 0x80 in spite of the alpha of 0x80.
TEST_F(SceneTest, ListsDrawInTheirOrderWithTheirStates) {
    constexpr uint32_t black = 0xFF000000, grey = 0xFF404040;
    struct Case {
        const char* name;
        uint32_t background;
        std::vector<Sub> subs;  // in submission order
        uint32_t want;
    } cases[] = {
        // Order: each later list submitted first still lands on top (or adds, when additive).
        {"opaque < depth blend", black, {{0x101, kBlue}, {0x0, kRed}}, 0x000060},
        {"depth blend < depth additive", black, {{0x103, kBlue}, {0x101, kRed}}, 0x600060},
        {"depth additive < blend", black, {{0x1, kBlue}, {0x103, kRed}}, 0x000060},
        {"blend < additive", black, {{0x3, kBlue}, {0x1, kRed}}, 0x600060},
        {"additive < own blend", black, {{0x5, kBlue}, {0x3, kRed}}, 0x000060},
        {"own blend < screen", black, {{0x201, kBlue}, {0x5, kRed}}, 0x000060},
        {"screen < additive screen", black, {{0x203, kBlue}, {0x201, kRed}}, 0x600060},
        // Keyed lists: far first when sorted, submission order on the screen list.
        {"blend far first", black, {{0x1, kBlue, 0.5f, 0.5f}, {0x1, kRed, 0.5f, 0.2f}}, 0x000060},
        {"screen in submission order",
         black,
         {{0x201, kRed, 0.5f, 0.9f}, {0x201, kBlue, 0.5f, 0.1f}},
         0x000060},
        // States of single lists.
        {"opaque alpha below 207 is dropped", grey, {{0x0, 0xC8FF0000}}, 0x404040},
        {"opaque at 208 is drawn unblended", grey, {{0x0, 0xD0800000}}, 0x800000},
        {"blend list blends", grey, {{0x1, 0x80FF0000}}, 0x9F2020},
        {"additive list adds", grey, {{0x3, 0x80000040}}, 0x404080},
        {"additive screen list adds", grey, {{0x203, 0x80000040}}, 0x404080},
        // Depth: the world lists test it, the screen lists do not; only the depth-writing lists write it.
        {"blend hidden behind opaque", black, {{0x0, kRed, 0.2f}, {0x1, kBlue, 0.8f}}, 0x600000},
        {"own blend hidden behind opaque", black, {{0x0, kRed, 0.2f}, {0x5, kBlue, 0.8f}}, 0x600000},
        {"screen over opaque", black, {{0x0, kRed, 0.2f}, {0x201, kBlue, 0.8f}}, 0x000060},
        {"depth blend writes depth", black, {{0x101, kRed, 0.2f}, {0x1, kBlue, 0.8f}}, 0x600000},
        {"blend writes no depth", black, {{0x1, kRed, 0.2f}, {0x3, kBlue, 0.8f}}, 0x600060},
    };
    g_sceneRendererState.renderer->ClearFrame(true);
    for (const Case& c : cases) {
        // Replaces the black that DrawAndProbe left, because some cases need grey to show
        // blending, adding or a dropped quad.
        g_displayDevice.Clear(c.background);
        for (const Sub& s : c.subs) Submit(s);
        const uint32_t got = DrawAndProbe(black);
        EXPECT_TRUE(Near(got, c.want, 3)) << c.name << ": " << std::hex << got;
    }
}

// Each own-blend entry draws in its own stage mode, also where the entry before had the same one, and
// in the next frame, whose set-up of the lists changes the stage states again.
TEST_F(SceneTest, OwnBlendEntriesDrawInTheirOwnStageModes) {
    constexpr uint32_t kModulate = 1, kAdd = 3, kGrey = 0xFF202020;
    // Per channel the texture has 0x40 and the diffuse colour 0x20: 64 x 32 / 255 = 8 when
    // modulated, 64 + 32 = 0x60 when added.
    constexpr uint32_t kModulated = 0x080808, kAdded = 0x606060;
    const std::unique_ptr<CTexture> texture(Solid(0xFF404040));
    const struct {
        const char* name;
        std::vector<uint32_t> modes;  // in drawing order; the last one is on top
        uint32_t want;
    } cases[] = {
        {"modulate after modulate", {kAdd, kModulate, kModulate}, kModulated},
        {"add after add", {kModulate, kAdd, kAdd}, kAdded},
        {"add again in a new frame", {kAdd}, kAdded},
    };
    g_sceneRendererState.renderer->ClearFrame(true);
    for (const auto& c : cases) {
        // Submit has put 1 into stageMode; the value set here after queuing is the one the draw
        // uses. The entries cover one another completely, so the pixel shows the mode of the last.
        for (uint32_t mode : c.modes) Submit({0x5, kGrey}, texture.get())->stageMode = mode;
        const uint32_t got = DrawAndProbe(0xFF000000);
        EXPECT_TRUE(Near(got, c.want, 3)) << c.name << ": " << std::hex << got;
    }
}

TEST_F(SceneTest, FogReachesTheListsBeforeTheAdditiveOne) {
    g_projectionValues.fog.color = 0xFF00FF00;
    g_projectionValues.fog.start = 0.2f;
    g_projectionValues.fog.end = 0.8f;
    g_sceneRendererState.renderer->EnableFog(true);
    ASSERT_TRUE(g_sceneRendererState.renderer->IsVertexFogSupported());
    g_sceneRendererState.renderer->ClearFrame(true);
    // rhw is 1 / w and the fog distance is (w - 10) / 1490, so w = 755 gives 0.5. The factor is
    // then (0.8 - 0.5) / (0.8 - 0.2) = 0.5.
    const float halfway = 1.0f / 755;  // d = 0.5 between start and end: factor 127
    struct Case {
        uint32_t flags;
        // Half red and half fog green where the list is fogged, pure red where it is not.
        uint32_t want;
    } cases[] = {{0x0, 0x7F8000}, {0x1, 0x7F8000}, {0x3, 0xFF0000}, {0x201, 0xFF0000}};
    for (const Case& c : cases) {
        RenderPrim* prim = Submit({c.flags, 0xFFFF0000, 0.5f, halfway});
        // AddPrim has replaced Fill's 0xFF in the top byte of specular with the fog factor. It
        // does so for the unfogged lists too, so what spares them is the state at drawing, not the
        // vertex.
        EXPECT_EQ(prim->quad[2].specular, 0x7F000000u);
        const uint32_t got = DrawAndProbe(0xFF000000);
        EXPECT_TRUE(Near(got, c.want, 3)) << std::hex << c.flags << ": " << got;
    }
    uint32_t value = 0;
    Device3D* d = g_displayDevice.Device();
    d->GetRenderState(D3DRENDERSTATE_FOGSTART, &value);
    // Render states carry floats as raw bits, hence the cast. The device gets w rather than the 0
    // to 1 distance: 0.2 x 1490 + 10 = 308.
    EXPECT_FLOAT_EQ(std::bit_cast<float>(value), 0.2f * 1490 + 10);
    d->GetRenderState(D3DRENDERSTATE_FOGVERTEXMODE, &value);
    EXPECT_EQ(value, D3DFOG_LINEAR);
    d->GetRenderState(D3DRENDERSTATE_RANGEFOGENABLE, &value);
    EXPECT_EQ(value, 1u);
}

TEST_F(SceneTest, LightMapsGiveTheSameGroundBothWays) {
    // Light-map colour + light-map alpha x ground colour: 0x20 + 0.5 x (0x80, 0xC0, 0x40).
    const uint32_t want = 0x608040;
    CTexture* ground = Solid(0xFF80C040);
    CTexture* lightMap = Solid(0x80202020);
    ASSERT_TRUE(g_displaySettings.multiTexture);
    g_sceneRendererState.renderer->ClearFrame(true);

    RenderPrim2Tex* cell = g_sceneRendererState.renderer->AllocPrim2Tex();
    cell->texture0 = ground;
    cell->texture1 = lightMap;
    cell->indexCount = 0;
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 8 : 24, y = (i >> 1) ? 24 : 8;  // counter-clockwise
        cell->quad[i] = {x, y, 0.5f, 1.0f, 0xFFFFFFFF, 0xFF000000, 0.5f, 0.5f, 0.5f, 0.5f};
    }
    g_sceneRendererState.renderer->AddPrim2Tex(cell);
    Submit({0x800, 0xFFFFFFFF}, ground, true);  // the one-pass way draws no ground list
    EXPECT_TRUE(Near(DrawAndProbe(0xFF000000), want, 3));

    // From here the ground and its light map are two prims on lists of their own, combined in the
    // frame; the wanted colour stays the same.
    g_displaySettings.multiTexture = false;
    Submit({0x800, 0xFFFFFFFF}, ground, true);
    Submit({0x1000, 0xFFFFFFFF}, lightMap, true);
    EXPECT_TRUE(Near(DrawAndProbe(0xFF000000), want, 3));

    Submit({0x800, 0xFFFFFFFF}, ground);  // clockwise: culled
    EXPECT_EQ(DrawAndProbe(0xFF000000), 0u);

    // With light maps off the 0x1000 prim is queued but not drawn, so the bare ground colour
    // remains.
    g_sceneRendererState.lightMapOn = false;
    Submit({0x800, 0xFFFFFFFF}, ground, true);
    Submit({0x1000, 0xFFFFFFFF}, lightMap, true);
    EXPECT_TRUE(Near(DrawAndProbe(0xFF000000), 0x80C040, 3));
    // Freed after the last draw, since queued prims hold plain pointers to the textures.
    delete ground;
    delete lightMap;
}

TEST_F(SceneTest, StageModesSetTheStagesAndTheLastOneStays) {
    Device3D* d = g_displayDevice.Device();
    auto stage = [&](uint32_t s, uint32_t state) {
        uint32_t v = 0;
        d->GetTextureStageState(s, state, &v);
        return v;
    };
    g_sceneRendererState.renderer->SetTextureStageMode(7);
    EXPECT_EQ(stage(0, D3DTSS_COLOROP), D3DTOP_SELECTARG1);
    EXPECT_EQ(stage(1, D3DTSS_COLORARG1), D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE);
    EXPECT_EQ(stage(1, D3DTSS_TEXCOORDINDEX), 1u);
    g_sceneRendererState.renderer->SetTextureStageMode(6);
    EXPECT_EQ(stage(0, D3DTSS_COLORARG1), D3DTA_TEXTURE | D3DTA_COMPLEMENT);
    EXPECT_EQ(stage(0, D3DTSS_ALPHAOP), D3DTOP_SELECTARG2);
    EXPECT_EQ(stage(0, D3DTSS_ALPHAARG2), D3DTA_DIFFUSE);
    g_sceneRendererState.renderer->SetTextureStageMode(16);  // beyond the table: nothing changes
    EXPECT_EQ(stage(0, D3DTSS_COLORARG1), D3DTA_TEXTURE | D3DTA_COMPLEMENT);
    // Mode 3 needs one stage, so stage 1 has to be switched off again after mode 7 used it.
    g_sceneRendererState.renderer->SetTextureStageMode(3);
    EXPECT_EQ(stage(0, D3DTSS_COLOROP), D3DTOP_ADD);
    EXPECT_EQ(stage(1, D3DTSS_COLOROP), D3DTOP_DISABLE);

    // A per-primitive entry with mode 5 leaves stage 1 on for the screen list after it.
    g_sceneRendererState.renderer->ClearFrame(true);
    RenderPrim* own = Submit({0x5, kRed});
    own->stageMode = 5;
    Submit({0x201, kBlue});
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    // The screen list sets its blend factors but not the stages: the check below finds SRCALPHA in
    // place of the ONE that the own-blend entry brought, while stage 1 keeps that entry's
    // MODULATE.
    EXPECT_EQ(stage(1, D3DTSS_COLOROP), D3DTOP_MODULATE);
    uint32_t blend = 0;
    d->GetRenderState(D3DRENDERSTATE_SRCBLEND, &blend);
    EXPECT_EQ(blend, D3DBLEND_SRCALPHA);
}

TEST_F(SceneTest, DirectionalLightIsSetAndEnabled) {
    Vector3d direction, diffuse, ambient;
    // The renderer negates the direction before handing it over: (0, -1, 0.5) is read back as y =
    // 1 and z = -0.5.
    direction.Set(0.0f, -1.0f, 0.5f);
    diffuse.Set(0.8f, 0.7f, 0.6f);
    ambient.Set(0.3f, 0.2f, 0.1f);
    EXPECT_EQ(g_sceneRendererState.renderer->SetDirectionalLight(direction, diffuse, ambient), 0);
    Light7 light;
    bool on = false;
    Device3D* d = g_displayDevice.Device();
    ASSERT_EQ(d->GetLight(0, &light), 0);
    ASSERT_EQ(d->GetLightEnable(0, &on), 0);
    EXPECT_TRUE(on);
    EXPECT_EQ(light.type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(light.diffuse.r, 0.8f);
    EXPECT_FLOAT_EQ(light.diffuse.a, 255.0f);
    EXPECT_FLOAT_EQ(light.ambient.b, 0.1f);
    EXPECT_FLOAT_EQ(light.ambient.a, 255.0f);
    EXPECT_FLOAT_EQ(light.direction.y, 1.0f);
    EXPECT_FLOAT_EQ(light.direction.z, -0.5f);
    EXPECT_FLOAT_EQ(light.specular.r, 0.0f);
}
