// Ribbon rings: the arc walk and its strip cells, arcs too short to step, the closed hoop, the cone
// ring laid down ten times over, and the ground ring's fade.
#include <cmath>

#include "billboard_prim_fixture.h"

namespace {

// The strip cell of a quad, from its left texture coordinate.
int Cell(const RenderPrim* t) { return int(std::lround(t->vertices[0].u * 21)); }

}  // namespace

TEST_F(BillboardPrims, AnArcIsWalkedInWholeDegreeStepsWithItsCellsCappedAtTheLast) {
    struct Case {
        int32_t id;
        int16_t arc;
        size_t quads;
        int lastCells;  // the trailing quads of cell 19
    };
    const Case cases[] = {
        {77, 100, 20, 1}, {77, 30, 30, 11}, {91, 360, 20, 1}, {73, 200, 20, 1}, {74, 100, 109, 90},
        {77, 19, 0, 0},   {73, 1, 0, 0},    {74, 9, 0, 0},    {77, -20, 0, 0},
    };
    for (const Case& c : cases) {
        CEffectPrim* prim = Launch(c.id);
        PrimLayer& layer = LiveLayer(prim, 0, 60);
        layer.angle2 = c.arc;
        layer.size = 3;
        const std::vector<const RenderPrim*> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 2 * c.quads) << c.id << " arc " << c.arc;
        for (size_t q = 0; q < c.quads; ++q) {
            const int expected = q + c.lastCells >= c.quads ? 19 : int(q);
            EXPECT_EQ(Cell(drawn[2 * q]), expected) << c.id << " arc " << c.arc << " quad " << q;
        }
        End(prim);
    }
}

TEST_F(BillboardPrims, AFullHoopClosesOnItsStartPoint) {
    CEffectPrim* prim = Launch(77);
    PrimLayer& layer = LiveLayer(prim, 0, 60);
    layer.angle2 = 360;
    layer.turn = 7;
    layer.size = 3;
    layer.angle3 = 30;
    const std::vector<const RenderPrim*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 40u);
    // The first quad starts at the previous edge of point 0; the last ends on the edge of point 20.
    const RenderPrim* last = drawn[drawn.size() - 2];
    EXPECT_EQ(last->vertices[1].x, drawn[0]->vertices[0].x);
    EXPECT_EQ(last->vertices[1].y, drawn[0]->vertices[0].y);
}

TEST_F(BillboardPrims, TheConeRingTakesItsWidthsFromThePointNumbers) {
    CEffectPrim* prim = Launch(74);
    // On a ring of radius 0 every outer point stands straight over the same inner point.
    PrimLayer& layer = LiveLayer(prim, 0, 0, 0);
    layer.angle2 = 100;
    layer.angle3 = 90;  // the width stands straight up
    for (int d = 0; d <= 20; ++d) layer.values[d] = float(d);
    const std::vector<const RenderPrim*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 218u) << "an alpha of 0 is drawn too";
    // The outer point of quad q's current point stands its width up, above the inner one on screen.
    const auto rise = [&](size_t q) { return drawn[2 * q]->vertices[1].y - drawn[2 * q]->vertices[2].y; };
    EXPECT_GT(rise(0), 0) << "width 1";
    EXPECT_NEAR(rise(9), 10 * rise(0), 1e-3f) << "the widths grow along the first pass";
    EXPECT_NEAR(rise(100), 20 * rise(0), 1e-3f) << "later passes use the last width";
    EXPECT_NEAR(rise(108), rise(100), 1e-4f);
}

TEST_F(BillboardPrims, RibbonStepsFadeSpinAndEnd) {
    CEffectPrim* ground = Launch(73);
    PrimLayer& bright = LiveLayer(ground, 0, 0);
    PrimLayer& dim = LiveLayer(ground, 1, 0);
    dim.angle = 1;
    CEffectPrim* hoop = Launch(77);
    PrimLayer& spinning = LiveLayer(hoop, 0, 0);
    spinning.turn = 350;
    spinning.values[1] = 15.7f;
    m_stage.Run(8);
    EXPECT_EQ(bright.alpha, 80);
    EXPECT_EQ(dim.alpha, 40);
    EXPECT_EQ(spinning.turn, 350 + 8 * 15 - 360) << "a whole-degree turn each step, wrapped";
    m_stage.Run(3);
    EXPECT_EQ(bright.alpha, 0);
    EXPECT_EQ(bright.state, 0) << "gone three steps after its peak";
    EXPECT_EQ(dim.state, 0);
}
