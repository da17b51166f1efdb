// Drawing: the skip test, quads into triangle records, the strip presets and cells, the owner's
// overrides, and the whole-degree rotation and angle.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/player_status.h"
#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "support/bare_actor.h"
#include "support/effect_stage.h"

using testing_support::EffectStage;

namespace {

// Blend factors in Direct3D numbering. kOwnBlendFlags is not one of them, although it shares the
// value 5: it is the render flag set that picks the list Queued() reads.
constexpr uint32_t kZero = 1, kOne = 2, kSrcAlpha = 5, kInvSrcAlpha = 6, kOwnBlendFlags = 5;

// Launches one prim whose triangles go to a renderer owned by the fixture. The renderer is reached
// through a global pointer, so the constructor sets that pointer before launching and the
// destructor clears it before m_renderer is gone.
class PrimDrawing : public testing::Test {
protected:
    PrimDrawing() {
        BuildTrigTables();
        m_renderer.SetScreenSize(640, 480);
        g_sceneRendererState.renderer = &m_renderer;
        m_prim = m_stage.Launch(12);
        m_prim->m_renderFlags = int32_t(kOwnBlendFlags);
    }
    ~PrimDrawing() override { g_sceneRendererState.renderer = nullptr; }

    std::vector<const RenderPrim*> Queued() const { return m_renderer.Queued(kOwnBlendFlags); }
    // One unit quad in front of the camera.
    void Quad(int32_t* counter, uint16_t blendMode, uint8_t onTop = 0) {
        m_prim->EmitQuad(counter, 0x80, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, m_view, blendMode, 0,
                         0, 10, 20, 30, 0.75f, 0.25f, 0.1f, 0.9f, onTop);
    }
    // Passes an alpha of 200, the 0xC8 seen in the expected strip colours.
    void Strip(int32_t cell) {
        int32_t counter = 0;
        m_prim->EmitStripQuad(&counter, cell, 200, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, m_view, 0);
    }

    CSceneRenderer m_renderer{0, nullptr};
    // No rotation, only a shift of 60 along z, so a point at z = 0 has depth 60.
    Matrix m_view = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}};
    // Must be declared before m_stage, which is built from it: members are initialised in order of
    // declaration.
    testing_support::RecordingActorHost m_host;
    EffectStage m_stage{m_host};
    CEffectPrim* m_prim = nullptr;
};

}  // namespace

TEST_F(PrimDrawing, AQuadIsTwoTrianglesOverItsTextureRectangle) {
    // A made-up address that serves only as a recognisable value. The test compares it and does
    // not read through it.
    auto* texture = reinterpret_cast<CTexture*>(uintptr_t{0x40});
    m_prim->m_textures = {texture};
    m_prim->m_pos = {0, 0, 10};
    int32_t counter = 0;
    Quad(&counter, 1);
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(Queued().size(), 2u);
    // The two triangles share the diagonal between two opposite corners, so those two texture
    // points appear in both rows.
    const float uv[2][3][2] = {{{0.1f, 0.25f}, {0.9f, 0.25f}, {0.9f, 0.75f}},
                               {{0.1f, 0.75f}, {0.9f, 0.75f}, {0.1f, 0.25f}}};
    for (int t = 0; t < 2; ++t) {
        const RenderPrim& queued = *Queued()[t];
        EXPECT_EQ(queued.vertices, queued.quad) << "written once, into the block itself";
        EXPECT_EQ(queued.texture, texture);
        EXPECT_EQ(queued.srcBlend, kSrcAlpha);
        EXPECT_EQ(queued.destBlend, kInvSrcAlpha);
        for (int k = 0; k < 3; ++k) {
            const TLVertex& v = queued.vertices[k];
            // Alpha, red, green and blue from the top byte down: 0x80, then 10, 20 and 30 in hex.
            EXPECT_EQ(v.diffuse, 0x800A141Eu);
            EXPECT_EQ(v.specular, 0xFF000000u);
            EXPECT_EQ(v.u, uv[t][k][0]) << t << k;
            EXPECT_EQ(v.v, uv[t][k][1]) << t << k;
            // Depth is 60 from the view plus 10 from the prim's position.
            EXPECT_NEAR(v.rhw, 1 / 70.0f, 1e-6f) << "moved by the position";
        }
    }
    // Same corners, on top and absolute: the position is not added and the depth is the nearest.
    m_renderer.ClearLists();
    counter = 0;
    m_prim->EmitQuad(&counter, 0x80, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, m_view, 1, 0, 1, 10, 20,
                     30, 0.75f, 0.25f, 0.1f, 0.9f, 1);
    ASSERT_EQ(Queued().size(), 2u);
    EXPECT_EQ(Queued()[0]->vertices[0].rhw, 1.0f);
    EXPECT_EQ(Queued()[0]->vertices[0].z, 1e-9f);
}

// The caller's counter grows by 2 a quad, one for each triangle. After 255 quads it is 510, and
// the next quad neither raises it nor queues anything.
TEST_F(PrimDrawing, TheTwoHundredFiftySixthQuadOfAFrameIsDropped) {
    int32_t counter = 0;
    for (int quad = 0; quad < 256; ++quad) Quad(&counter, 1);
    EXPECT_EQ(counter, 510);
    EXPECT_EQ(Queued().size(), 510u);
}

TEST_F(PrimDrawing, BlendModesAndTheOwnersOverrides) {
    const struct {
        uint16_t mode;
        int32_t destOverride;
        uint32_t src, dest;
    } cases[] = {
        {10, -1, kOne, kZero},           {10, 6, kOne, kZero},    {0, -1, kSrcAlpha, kOne},
        {0, 6, kSrcAlpha, kInvSrcAlpha}, {1, 2, kSrcAlpha, kOne}, {7, -1, kSrcAlpha, kInvSrcAlpha},
    };
    for (const auto& c : cases) {
        m_renderer.ClearLists();
        m_stage.effect.m_destBlendOverride = c.destOverride;
        int32_t counter = 0;
        Quad(&counter, c.mode);
        ASSERT_EQ(Queued().size(), 2u);
        EXPECT_EQ(Queued()[1]->srcBlend, c.src) << c.mode << " " << c.destOverride;
        EXPECT_EQ(Queued()[1]->destBlend, c.dest) << c.mode << " " << c.destOverride;
    }
    m_renderer.ClearLists();
    // Only the low byte of the override reaches the colour, so 0x1FF is drawn as 0xFF.
    m_stage.effect.m_colourOverride[1] = 0x1FF;
    int32_t counter = 0;
    Quad(&counter, 1);
    EXPECT_EQ(Queued()[0]->vertices[0].diffuse, 0x800AFF1Eu) << "green overridden, the rest kept";
}

TEST_F(PrimDrawing, StripPresetsByTheWholePartOfTheScale) {
    const struct {
        float scale;
        uint32_t colour, dest;
        float top;
    } cases[] = {
        {3.7f, 0x50FFFFFFu, kInvSrcAlpha, 1.0f},   {101.0f, 0xC8FFFFFFu, kOne, 1.0f},
        {-1.0f, 0xC8FFFFFFu, kOne, 1.0f},          {-0.5f, 0xC8FFFFFFu, kInvSrcAlpha, 1.0f},
        {5.0f, 0xC8FFFFFFu, kOne, 1.0f},           {23.9f, 0xC8295EBCu, kInvSrcAlpha, 1.0f},
        {100.0f, 0xC8FAFAFFu, kInvSrcAlpha, 0.9f},
    };
    for (const auto& c : cases) {
        m_renderer.ClearLists();
        m_prim->m_scale = c.scale;
        Strip(0);
        ASSERT_EQ(Queued().size(), 2u);
        const RenderPrim& first = *Queued()[0];
        EXPECT_EQ(first.vertices[0].diffuse, c.colour) << c.scale;
        EXPECT_EQ(first.srcBlend, kSrcAlpha) << c.scale;
        EXPECT_EQ(first.destBlend, c.dest) << c.scale;
        EXPECT_EQ(first.vertices[0].v, c.top) << c.scale;
        EXPECT_EQ(first.vertices[2].v, 0.0f) << c.scale;
    }
    m_renderer.ClearLists();
    // Overrides apply on top of a preset: red becomes 7 while green and blue keep the preset's
    // values, and the additive blend gives way to the override.
    m_prim->m_scale = 4;
    m_stage.effect.m_colourOverride[0] = 7;
    m_stage.effect.m_destBlendOverride = 6;
    Strip(0);
    EXPECT_EQ(Queued()[0]->vertices[0].diffuse, 0xC80764FFu);
    EXPECT_EQ(Queued()[0]->destBlend, kInvSrcAlpha);
}

TEST_F(PrimDrawing, StripCellsPickTheirColumnOfTheStrip) {
    const struct {
        int32_t cell;
        float left, right;
    } cases[] = {{0, 0, 1 / 21.0f},
                 {20, 20 / 21.0f, 1},
                 {100, 0.35f, 0.45f},
                 {101, 0.45f, 0.55f},
                 {150, 0.55f, 0.65f}};
    for (const auto& c : cases) {
        m_renderer.ClearLists();
        Strip(c.cell);
        ASSERT_EQ(Queued().size(), 2u);
        EXPECT_FLOAT_EQ(Queued()[0]->vertices[0].u, c.left) << c.cell;
        EXPECT_FLOAT_EQ(Queued()[0]->vertices[1].u, c.right) << c.cell;
    }
}

// A draw is skipped only when three things hold together: the body is hidden, the id is not the
// player's own and the object type is 1. The first row meets all three, and each later row breaks
// just one of them.
TEST_F(PrimDrawing, EffectsOnAnotherPlayersHiddenCharacterAreNotDrawn) {
    g_clientContext.PlayerStatus().m_accountId = 2000001;
    testing_support::BareActor actor;
    m_stage.effect.m_owner = &actor;
    m_prim->m_primId = 20;  // the needle draws one triangle
    const struct {
        const char* name;
        uint8_t shown;
        uint32_t id;
        int32_t kind;
        size_t drawn;
    } cases[] = {{"another player, hidden", 0, 2000002, 1, 0},
                 {"the player, hidden", 0, 2000001, 1, 1},
                 {"a monster, hidden", 0, 2000002, 0, 1},
                 {"another player, shown", 1, 2000002, 1, 1}};
    for (const auto& c : cases) {
        m_renderer.ClearLists();
        actor.m_showBody = c.shown;
        actor.m_gid = c.id;
        actor.m_objectType = c.kind;
        m_prim->Render(m_view);
        EXPECT_EQ(Queued().size(), c.drawn) << c.name;
    }
    // The actor is local to this test and the stage outlives it, so the effect must let go of it
    // first.
    m_stage.effect.m_owner = nullptr;
    g_clientContext.PlayerStatus().m_accountId = 0;

    m_renderer.ClearLists();
    // With no owner left, the prim's own visibility flag alone must stop the draw.
    m_prim->m_isVisible = 0;
    m_prim->Render(m_view);
    EXPECT_TRUE(Queued().empty());
}

TEST(PrimAngles, AngleFromVectorByWholeDegrees) {
    BuildTrigTables();
    // The angle runs counter-clockwise from +x over the full circle. Two edges are pinned: a zero
    // vector gives 180, and a direction just below +x gives 360, not 0.
    const struct {
        float x, y;
        int16_t angle;
    } cases[] = {{0, 1, 90},  {0, -1, 270},    {-1, 0, 180}, {1, 0, 0}, {0.7071f, 0.7071f, 45},
                 {0, 0, 180}, {1, -1e-6f, 360}};
    for (const auto& c : cases) {
        // Starts at a value outside the expected results, so a call that wrote nothing would fail.
        int16_t angle = -1;
        AngleFromVector(c.x, c.y, &angle);
        EXPECT_EQ(angle, c.angle) << c.x << ", " << c.y;
    }
}

TEST(PrimAngles, RotateQuadXYTurnsByPitchThenYaw) {
    BuildTrigTables();
    Vector3d p[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    // Yaw alone: x turns to z and z to -x, while p[1] on the y axis stays put.
    RotateQuadXY(&p[0], &p[1], &p[2], &p[3], 90, 0);
    EXPECT_NEAR(p[0].z, 1, 1e-6f);
    EXPECT_NEAR(p[0].x, 0, 1e-6f);
    EXPECT_NEAR(p[2].x, -1, 1e-6f);
    // Pitch alone, applied to the points as the first call left them: p[0] now lies on +z and p[1]
    // still on +y.
    RotateQuadXY(&p[0], &p[1], &p[2], &p[3], 0, 90);
    EXPECT_NEAR(p[1].z, -1, 1e-6f) << "y turns toward -z";
    EXPECT_NEAR(p[0].y, 1, 1e-6f) << "z turns toward y";
}
