// Ground cell drawing: the cell walk and its frame stamp, the two surface styles, cell quads and the grid.
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/altitude_res.h"
#include "world/ground_draw_fixture.h"

namespace {

using GroundCells = GroundDraw;

}  // namespace

// One cell is drawn under each setting. Two stages with lightmaps need a single two-texture quad;
// one stage needs a lightmap quad and a texture quad; without lightmaps the texture quad alone
// remains, whatever the number of stages.
TEST_F(GroundCells, LitStyleListsFollowTheStagesAndTheSwitch) {
    TestGround source(1, 1);
    Build(source);
    m_ground.SetWater(-100, 0, 3, 50, 2, 0);  // below the ground: no water
    struct Case {
        bool twoStages, lightmaps;
        size_t twoTexture, lightmapQuads, textureQuads;
    };
    const Case cases[] = {
        {true, true, 1, 0, 0}, {false, true, 0, 1, 1}, {true, false, 0, 0, 1}, {false, false, 0, 0, 1}};
    for (const Case& c : cases) {
        // A cell is drawn once per frame, so without a new frame the second case would find its
        // cell already stamped and queue nothing.
        NextFrame();
        g_displaySettings.multiTexture = c.twoStages;
        g_sceneRendererState.lightMapOn = c.lightmaps;
        m_ground.RenderWater(m_view, 0, 0, 0, 0, false);
        EXPECT_EQ(m_renderer.Queued2Tex().size(), c.twoTexture) << c.twoStages << c.lightmaps;
        EXPECT_EQ(Count(kPrimLightMap), c.lightmapQuads) << c.twoStages << c.lightmaps;
        EXPECT_EQ(Count(kPrimGround), c.textureQuads) << c.twoStages << c.lightmaps;
    }
    const GroundSurface& top = *m_ground.m_cells[0].top;
    const RenderPrim2Tex* both = nullptr;
    NextFrame();
    g_displaySettings.multiTexture = true;
    g_sceneRendererState.lightMapOn = 1;
    m_ground.RenderWater(m_view, 0, 0, 0, 0, false);
    // at() throws on an empty list, so a missing quad fails the test instead of reading past the
    // end.
    both = m_renderer.Queued2Tex().at(0);
    EXPECT_EQ(both->texture0, top.texture);
    EXPECT_EQ(both->texture1, top.lightmapPage);
    // The second coordinate pair carries the lightmap position, while the first keeps the ground
    // texture's own.
    EXPECT_EQ(both->quad[3].u2, top.v[3].lu);
    EXPECT_EQ(both->quad[3].v, top.v[3].v);
}

TEST_F(GroundCells, EachCellOncePerFrame) {
    TestGround source(3, 3);
    Build(source);
    m_ground.SetWater(-100, 0, 3, 50, 2, 0);
    g_sceneRendererState.lightMapOn = false;
    m_ground.RenderWater(m_view, 0, 0, 1, 1, false);
    m_ground.RenderWater(m_view, 0, 0, 1, 1, false);
    m_ground.RenderCells(m_view, 1, 1, 2, 2, false);  // shares cell (1, 1) with the first rectangle
    EXPECT_EQ(Count(kPrimGround), 4u + 3u);
    NextFrame();
    m_ground.RenderWater(m_view, 0, 0, 1, 1, false);
    EXPECT_EQ(Count(kPrimGround), 4u);
    NextFrame();
    m_ground.RenderWater(m_view, -5, -5, 9, 9, false);  // held to the grid
    EXPECT_EQ(Count(kPrimGround), 9u);
}

// The cell has two walls but no top. Both walls are drawn as ground, while no blended quad
// appears, so walls alone do not bring water to a cell.
TEST_F(GroundCells, WallsWithoutATopDrawNoWater) {
    TestGround source(2, 2);
    source.SetHeights(0, 1, 20, 20, 20, 20);
    source.SetHeights(1, 0, 20, 20, 20, 20);
    // Surfaces 4 and 5, named by the walls below, must exist, and the count must agree with the
    // vector. The walls belong to cell (0, 0) because cells in the last row or column get none.
    source.res.m_surfaces.resize(6);
    source.res.m_surfaceCount = 6;
    source.Cube(0, 0).top = -1;
    source.Cube(0, 0).front = 4;
    source.Cube(0, 0).side = 5;
    Build(source);
    m_ground.SetWater(5, 0, 3, 50, 2, 0);
    g_sceneRendererState.lightMapOn = false;
    m_ground.RenderWater(m_view, 0, 0, 0, 0, false);
    EXPECT_EQ(Count(kPrimGround), 2u);
    EXPECT_EQ(Count(kPrimBlended), 0u);
}

// RenderCells keeps the vertex colour and sets alpha to 0x80. RenderWater halves each channel,
// 0x804020 to 0x402010, and stays opaque. A see-through surface gets the first treatment from
// RenderWater too, unless DarknessFlag is set, which brings back the opaque, halved colour.
TEST_F(GroundCells, SurfaceColoursByStyle) {
    TestGround source(1, 1);
    Build(source);
    m_ground.SetWater(-100, 0, 3, 50, 2, 0);
    GroundSurface& top = *m_ground.m_cells[0].top;
    // Replaces the colours that Build computed, so the expected values do not depend on the vertex
    // lighting.
    for (GroundVertex& v : top.v) v.colour = 0xFF804020;
    g_weatherMgr.SetMapLight({0, 0, 0}, {0.5f, 0.5f, 0.5f});  // the scene colour factor is 0.5
    g_sceneRendererState.lightMapOn = false;
    struct Case {
        bool plain, seeThrough, darkness;
        uint32_t colour;
    };
    const Case cases[] = {{true, false, false, 0x80804020},
                          {false, false, false, 0xFF402010},
                          {false, true, false, 0x80804020},
                          {false, true, true, 0xFF402010}};
    for (const Case& c : cases) {
        NextFrame();
        top.seeThrough = c.seeThrough;
        DarknessFlag = c.darkness;
        if (c.plain)
            m_ground.RenderCells(m_view, 0, 0, 0, 0, false);
        else
            m_ground.RenderWater(m_view, 0, 0, 0, 0, false);
        const auto quads = m_renderer.Queued(kPrimGround);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0]->quad[2].diffuse, c.colour) << c.plain << c.seeThrough << c.darkness;
        EXPECT_EQ(quads[0]->texture, top.texture);
    }
}

// A row of 40 cells is wider than the view. The clipped count is only bounded on both sides, since
// its exact value depends on the camera; without clipping all 40 are queued.
TEST_F(GroundCells, ClipDropsSurfacesOffTheViewport) {
    TestGround source(40, 1);
    Build(source);
    m_ground.SetWater(-100, 0, 3, 50, 2, 0);
    g_sceneRendererState.lightMapOn = false;
    m_ground.RenderWater(m_view, 0, 0, 39, 0, true);
    const size_t clipped = Count(kPrimGround);
    NextFrame();
    m_ground.RenderWater(m_view, 0, 0, 39, 0, false);
    EXPECT_EQ(Count(kPrimGround), 40u);
    EXPECT_GT(clipped, 0u);
    EXPECT_LT(clipped, 40u);
}

// One ground cell of 10 x 10 at x, z 0 .. 10 and an attribute grid of 2 x 2 half cells.
class CellQuad : public GroundDraw {
protected:
    CellQuad() : m_source(1, 1) {
        m_source.SetHeights(0, 0, 1, 2, 3, 4);
        Build(m_source);
        m_attr.SetSize(2, 2);
        // Each height names its cell and corner: cell 3 holds 30 to 33. None of the four cells
        // matches the ground's own 1, 2, 3, 4 in full, so a quad shows which source its heights
        // came from.
        for (size_t n = 0; n < m_attr.m_cells.size(); ++n)
            for (int k = 0; k < 4; ++k) m_attr.m_cells[n].h[k] = float(10 * n + k);
        m_ground.m_attributes = &m_attr;
    }
    // The screen corners of a world quad, its depth pulled forward by offset.
    void ExpectCorners(const RenderPrim& quad, const Vector3d corners[4], float offset) {
        for (int k = 0; k < 4; ++k) {
            float p[4];
            m_renderer.ProjectPoint(corners[k], m_view, p);
            EXPECT_EQ(quad.quad[k].x, p[0]) << k;
            EXPECT_EQ(quad.quad[k].y, p[1]) << k;
            EXPECT_EQ(quad.quad[k].z, p[2] - offset) << k;
        }
    }

    TestGround m_source;
    C3dAttr m_attr;
};

// A ground cell spans two attribute cells each way. The parity of a picks the x half and that of b
// the z half: (1, 0) covers x 5 to 10 and z 0 to 5. The heights come from the attribute cell, not
// from the ground's top.
TEST_F(CellQuad, QuarterCutByParity) {
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    struct Case {
        int32_t a, b;
        float x0, x1, z0, z1;
    };
    const Case cases[] = {{0, 0, 0, 5, 0, 5}, {1, 0, 5, 10, 0, 5}, {0, 1, 0, 5, 5, 10}, {1, 1, 5, 10, 5, 10}};
    for (const Case& c : cases) {
        NextFrame();
        m_ground.DrawCellQuad(m_view, c.a, c.b, 0x80112233, nullptr, uv);
        const auto quads = m_renderer.Queued(kPrimBlended);
        ASSERT_EQ(quads.size(), 1u);
        const float* h = m_attr.GetCell(c.a, c.b)->h;
        const Vector3d corners[4] = {
            {c.x0, h[0], c.z0}, {c.x1, h[1], c.z0}, {c.x0, h[2], c.z1}, {c.x1, h[3], c.z1}};
        SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
        // The pull is 2 to the power -15, exact in a float.
        ExpectCorners(*quads[0], corners, 0.000030517578125f);
        EXPECT_EQ(quads[0]->quad[1].diffuse, 0x80112233u);
        EXPECT_EQ(quads[0]->srcBlend, 5u);
        EXPECT_EQ(quads[0]->destBlend, 6u);
    }
}

// With no attribute cell to ask, the quad is still cut to its quarter, x and z 5 to 10, but its
// corners take the top's heights 1, 2, 3, 4 as they are, not interpolated to the quarter. The
// sprite is pulled forward by about 0.1, far more than the quad of DrawCellQuad.
TEST_F(CellQuad, OutsideTheAttributeGridKeepsTheTopHeights) {
    m_attr.SetSize(1, 1);  // attribute cell (1, 1) is now off the grid but on ground cell (0, 0)
    const float uv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    m_ground.DrawCellSprite(m_view, 1, 1, 0xFFFFFFFF, nullptr, uv);
    const auto quads = m_renderer.Queued(kPrimBlended);
    ASSERT_EQ(quads.size(), 1u);
    const Vector3d corners[4] = {{5, 1, 5}, {10, 2, 5}, {5, 3, 10}, {10, 4, 10}};
    ExpectCorners(*quads[0], corners, 0.10003051906824112f);
    // Off the ground there is nothing to lie on.
    NextFrame();
    // Attribute column 2 falls on ground column 1, past the single cell, and column -3 lies before
    // the grid. Neither call queues anything.
    m_ground.DrawCellSprite(m_view, 2, 0, 0xFFFFFFFF, nullptr, uv);
    m_ground.DrawCellQuad(m_view, -3, 0, 0xFFFFFFFF, nullptr, uv);
    EXPECT_EQ(Count(kPrimBlended), 0u);
}

// The position is in attribute cells: (1, 0) lies on ground cell (0, 0), the only one here. The
// grid texture spans the whole quad, so the last corner has u = 1.
TEST_F(CellQuad, GridMarksCellsWithATop) {
    m_ground.DrawGrid(m_view, 1, 0, 0xAA55FFFF);
    auto quads = m_renderer.Queued(kPrimBlended);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->texture, g_textureCache.GetTexture("grid.tga"));
    EXPECT_EQ(quads[0]->quad[3].u, 1.0f);
    EXPECT_EQ(quads[0]->quad[0].diffuse, 0xAA55FFFFu);
    NextFrame();
    // The attribute cell is still there, so this shows that the mark depends on the ground cell
    // having a top.
    m_ground.m_cells[0].top = nullptr;
    m_ground.DrawGrid(m_view, 1, 0, 0xAA55FFFF);
    EXPECT_EQ(Count(kPrimBlended), 0u);
}
