// One camera frame over a 200 x 200-cell map with 300 models: culling through the quadtree, frame
// stamps, transforms, lighting and queuing, against a textbook frame doing the same culling by the
// same boxes, the same transforms, lighting and queued draws on the same scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "effect/screen_tint.h"
#include "math/matrix.h"
#include "math/picking.h"
#include "math/trig_tables.h"
#include "math/vector3d.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "res/ground_res.h"
#include "res/model_res.h"
#include "support/bare_model_draw.h"
#include "support/common/temp_dir.h"
#include "support/demo_data.h"
#include "support/offscreen_display.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/view.h"
#include "world/world.h"
#include "writers/file_output.h"
#include "writers/ground_writer.h"
#include "writers/model_writer.h"

namespace {

// Times the filling of the renderer's draw lists for one still camera, once through CView and once
// through flat loops over data copied out of the same world. FrameScene builds map, models,
// quadtree and view, and lends its renderer to the global state while it lives. ReadBareScene then
// flattens the tree into leaves, models and cell stamps, which the textbook loop culls with Planes
// and queues through the DrawBare functions. Both loops clear the lists after each frame, and both
// end with one untimed frame whose entry count is reported, so the two amounts of work can be
// compared.
constexpr int kFrameCubes = 200, kFrameModels = 300;

// A gently rolling ground with a face of its own on every cube, under the demo's meadow picture.
GroundMap FrameGround() {
    GroundMap map = FlatGround(kFrameCubes, kFrameCubes, "demo\\meadow.bmp");
    map.surfaces.assign(map.cubes.size(), map.surfaces[0]);
    for (size_t i = 0; i < map.cubes.size(); ++i) {
        // Each cube points at its own copy of the first surface, so no two cubes share a face.
        map.cubes[i].top = static_cast<int32_t>(i);
        // Heights run from 0 to 4 and are the same at a cube's four corners, so each cube is level
        // and the steps lie between cubes: cube 1 gets 7 % 5 = 2, cube 200 (the second row's
        // first) gets 1403 % 5 = 3.
        const float h = static_cast<float>((i * 7 + i / kFrameCubes * 3) % 5);
        for (float& corner : map.cubes[i].h) corner = h;
    }
    return map;
}

// A scene that failed to load has no usable world or view, so Ok must be checked before Frame,
// Warm or World is used.
class FrameScene {
public:
    FrameScene() : m_renderer(0, nullptr), m_previous(g_sceneRendererState.renderer) {
        BuildTrigTables();
        // The device the frame's textures are made on, as the game has one.
        m_ok = OpenOffscreenDisplay(800, 600);
        if (!m_ok) return;
        m_renderer.SetScreenSize(800, 600);
        g_sceneRendererState.renderer = &m_renderer;
        // Static, because the folder becomes the working directory below and has to outlast the
        // scene; later scenes write into the same one.
        static const testing_support::TempDir scratch("bench-frame");
        const std::filesystem::path folder = scratch.path();
        WriteWholeFile((folder / "data/frame.gnd").string(), WriteGround(FrameGround()));
        std::filesystem::current_path(folder);
        CGndRes source;
        // The demo's pictures on the ground and the models, as a player's frame has them.
        OpenDemoData();
        ModelFile grid = MakeGridModel(8);
        grid.textures = {"demo\\pillar.bmp"};
        const std::string model = WriteModel(grid);
        m_ok = source.Load("frame.gnd") &&
               m_model.Parse(reinterpret_cast<const uint8_t*>(model.data()), model.size());
        if (!m_ok) return;
        m_world.m_ground = std::make_unique<C3dGround15>();
        m_world.m_ground->Build(source, {0, 1, 0}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f});
        m_world.m_ground->SetWater(2.5f, 0, 3, 50, 2, 1);
        for (int i = 0; i < kFrameModels; ++i) {
            auto instance = std::make_unique<C3dModelInstance>();
            // 20 columns by 15 rows, 40 units apart: model 0 stands at (-400, -280), model 299 at
            // (360, 280).
            instance->SetPosition(static_cast<float>(i % 20 - 10) * 40, 0,
                                  static_cast<float>(i / 20 - 7) * 40);
            instance->SetModel(m_model);
            m_world.m_instances.push_back(std::move(instance));
        }
        // Comes after the ground and the instances are in place, since the tree's leaves refer to
        // both.
        m_world.BuildQuadTree();
        m_view.m_world = &m_world;
        m_view.Reset();
        // Distance and target are set alike, so no gap between them is left when timing begins.
        m_view.m_distance = m_view.m_targetDistance = 600;
    }
    ~FrameScene() {
        // Queued entries point at textures, so the lists are emptied here, while the world and the
        // view still exist; members are destroyed only after this body, the renderer last of them.
        m_renderer.ClearLists();
        g_sceneRendererState.renderer = m_previous;
    }

    bool Ok() const { return m_ok; }
    CSceneRenderer& Renderer() { return m_renderer; }

    void Frame() {
        m_renderer.Flip(false);  // the next frame stamp
        m_view.Update();
        m_view.Render();
    }

    // One frame drawn, so that the frame's state (water texture, stamps) is what each timed frame sees.
    void Warm() {
        // Besides warming, this leaves the view matrix and the water texture that
        // BM_BareWorldFrame reads before its own loop.
        Frame();
        m_renderer.ClearLists();
    }
    const Matrix& ViewMatrix() const { return m_view.m_viewMatrix; }
    CWorld& World() { return m_world; }

private:
    CSceneRenderer m_renderer;
    CSceneRenderer* m_previous;
    C3dModelRes m_model;
    CWorld m_world;
    CView m_view;
    bool m_ok = false;
};

// Everything queued: the lists a world frame fills.
double QueuedEntries(const CSceneRenderer& renderer) {
    // A two-texture quad counts once here, while a surface drawn in separate lightmap and ground
    // passes counts twice, so counts compare only under the same display settings.
    size_t entries = renderer.Queued2Tex().size();
    for (uint32_t flags : {0u, kPrimGround, kPrimLightMap, kPrimBlended})
        entries += renderer.Queued(flags).size();
    return static_cast<double>(entries);
}

void BM_ViewFrame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the display or the map did not load");
    for (auto _ : state) {
        scene.Frame();
        scene.Renderer().ClearLists();
    }
    // The last iteration left the lists empty, so one more frame is queued for the counter.
    scene.Frame();
    state.counters["entries"] = QueuedEntries(scene.Renderer());
    scene.Renderer().ClearLists();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ViewFrame)->Unit(benchmark::kMicrosecond);

// The textbook frame's data, read once from the built scene: each leaf's box, cells and models, and
// each model's box and nodes.
struct BareModel {
    OrientedBox bounds;
    std::vector<BareNode> nodes;
    // Frames are counted from 1, so -1 matches none and the model is drawn in the first.
    int32_t drawnFrame = -1;
};
struct BareLeaf {
    Vector3d centre, halfExtent;
    int32_t cells[4];  // left, top, right, bottom
    std::vector<BareModel*> models;
};
// The leaves point into the models vector, so it must not grow once they are filled. Moving the
// scene keeps the pointers good; a copy's leaves would still point at the source's models.
struct BareScene {
    std::vector<BareLeaf> leaves;
    std::vector<BareModel> models;
    std::vector<int32_t> cellDrawnFrame;
};

// Walks down to the nodes without children or at the depth limit and copies each as a leaf. A
// missing first child is taken to mean no children at all, and a present one to mean all four.
void AddLeaves(const CQuadTreeNode& node, int depth, BareScene& scene,
               const std::vector<C3dModelInstance*>& instances) {
    if (depth >= CQuadTreeNode::kMaxDepth || !node.GetChild(0)) {
        BareLeaf leaf{node.m_centre, node.m_halfExtent, {}, {}};
        std::copy_n(node.m_groundRect, 4, leaf.cells);
        for (C3dModelInstance* instance : node.m_instances) {
            // The instance's place in the list is also its model's place in scene.models, as both
            // are filled in one loop. An instance in the tree but not in the list would index past
            // the end.
            const auto at = std::find(instances.begin(), instances.end(), instance);
            leaf.models.push_back(&scene.models[static_cast<size_t>(at - instances.begin())]);
        }
        scene.leaves.push_back(std::move(leaf));
        return;
    }
    for (int i = 0; i < 4; ++i) AddLeaves(*node.GetChild(i), depth + 1, scene, instances);
}

BareScene ReadBareScene(CWorld& world) {
    BareScene scene;
    std::vector<C3dModelInstance*> instances;
    scene.models.reserve(world.m_instances.size());
    for (const auto& instance : world.m_instances) {
        // The matrix is brought up to date before the box and the world transform are copied,
        // since the copies are not refreshed later: the models have to stand still.
        instance->UpdateMatrix();
        BareModel model{instance->m_bounds, {}};
        if (instance->m_root) AddNodes(*instance->m_root, instance->m_world, model.nodes);
        scene.models.push_back(std::move(model));
        instances.push_back(instance.get());
    }
    // Starts at the root's children with depth 1, so a root without children gives no leaves.
    for (int i = 0; i < 4; ++i)
        if (const CQuadTreeNode* child = world.m_rootNode.GetChild(i)) AddLeaves(*child, 1, scene, instances);
    scene.cellDrawnFrame.assign(world.m_ground->m_cells.size(), -1);
    return scene;
}

enum class Side { kOutside, kPartly, kWholly };

// The six planes of the view volume (x, y, z, distance) in world space, from the view matrix.
struct Planes {
    // Each plane's value is positive on the inner side. Normals need not have unit length, because
    // distance and radius scale alike.
    float p[6][4];
    template <typename Radius>
    Side Classify(const Vector3d& c, Radius radius) const {
        bool partly = false;
        for (const float* plane : p) {
            // The radius is the box's reach along the normal. Against the near plane (0, 0, 1,
            // -10), a box of reach 5 centred at depth 5 gives s = -5 and is outside, at depth 12 s
            // = 2 and it is partly in, at depth 20 s = 10 and it is inside that plane. One plane
            // is enough to reject; a box beyond a corner that no single plane rejects stays partly
            // in.
            const float r = radius(plane), s = plane[0] * c.x + plane[1] * c.y + plane[2] * c.z + plane[3];
            if (s <= -r) return Side::kOutside;
            partly = partly || s <= r;
        }
        return partly ? Side::kPartly : Side::kWholly;
    }
};

Planes ViewPlanes(const CSceneRenderer& renderer, const Matrix& view) {
    const float sx = renderer.FrustumSlopeX(), sy = renderer.FrustumSlopeY();
    // Four sides through the eye, then depth beyond 10 and depth below 1500.
    const float eye[6][4] = {{-sx, 0, 1, 0}, {sx, 0, 1, 0},  {0, -sy, 1, 0},
                             {0, sy, 1, 0},  {0, 0, 1, -10}, {0, 0, -1, 1500}};
    Planes planes;
    const float* m = view.m;
    for (int i = 0; i < 6; ++i) {
        const float* n = eye[i];
        // A point goes to eye space as x, y and z times the matrix's first three rows plus the
        // fourth. Putting that into the plane equation gives the world normal as each row dotted
        // with the eye normal, and the translation row goes into the distance. Boxes can then be
        // tested without transforming them.
        for (int row = 0; row < 3; ++row)
            planes.p[i][row] = m[3 * row] * n[0] + m[3 * row + 1] * n[1] + m[3 * row + 2] * n[2];
        planes.p[i][3] = m[9] * n[0] + m[10] * n[1] + m[11] * n[2] + n[3];
    }
    return planes;
}

// A cell's water quad where the wave covers its top and it faces the camera.
void DrawBareWater(BareFrameState& f, const C3dGround15& ground, int32_t column, int32_t row,
                   const GroundCell& cell, CTexture* water) {
    float w[3];
    // Three heights along the diagonal: the near corner, the two middle ones, the far one. The
    // next cell's phase starts one step on, so its corners meet this cell's. The product is taken
    // in 64 bits before the remainder, so a large pitch or column cannot overflow.
    for (int n = 0; n < 3; ++n)
        w[n] = ground.m_waterLevel +
               ground.m_waveHeight *
                   SinDeg(static_cast<int>(
                       (int64_t{ground.m_wavePitch} * (column + row - 1 + n) + ground.m_wavePhase) % 360));
    // Height grows downwards, so water covers a corner when its value is smaller: with a middle
    // height of 2.5, a top whose corners are all at 2 gets no water, one with a corner at 4 does.
    if (std::none_of(cell.top->v, cell.top->v + 4, [&](const GroundVertex& v) { return w[1] < v.y; })) return;
    const float heights[4] = {w[0], w[1], w[1], w[2]};
    float xyzw[4][4];
    for (int c = 0; c < 4; ++c) f.project({cell.corner[c].x, heights[c], cell.corner[c].z}, f.view, xyzw[c]);
    // The sign of the cross product of the edges from corner 0 to corners 1 and 2 on the screen
    // tells the facing. Corner 1 at (10, 0) and corner 2 at (0, -10) from it give -100 and the
    // quad is drawn; (0, 10) gives 100 and it is dropped, as is one without area.
    if ((xyzw[2][1] - xyzw[0][1]) * (xyzw[1][0] - xyzw[0][0]) >=
        (xyzw[1][1] - xyzw[0][1]) * (xyzw[2][0] - xyzw[0][0]))
        return;
    RenderPrim* quad = f.renderer.AllocPrim();
    // One water picture spans 4 x 4 cells: the cell at column 5, row 2 starts at u 0.25, v 0.5.
    const float u = static_cast<float>(column % 4) * 0.25f, v = static_cast<float>(row % 4) * 0.25f;
    for (int c = 0; c < 4; ++c)
        quad->quad[c] = {xyzw[c][0],
                         xyzw[c][1],
                         xyzw[c][2],
                         xyzw[c][3],
                         0x90FFFFFF,
                         0xFF000000,
                         u + (c & 1 ? 0.25f : 0),
                         v + (c & 2 ? 0.25f : 0)};
    quad->texture = water;
    f.renderer.AddPrim(quad, kPrimBlended);
}

// A ground surface projected, dropped wholly off the screen (when clipped), lit and queued with its
// lightmap as the frame's settings have it.
void DrawBareSurface(BareFrameState& f, const GroundSurface& surface, bool clip, bool twoTextures) {
    float xyzw[4][4];
    for (int k = 0; k < 4; ++k) f.project({surface.v[k].x, surface.v[k].y, surface.v[k].z}, f.view, xyzw[k]);
    // Tested before a prim is taken from the renderer, so a dropped surface uses none.
    if (clip && f.project.OffScreen({xyzw[0], xyzw[1], xyzw[2], xyzw[3]})) return;
    uint32_t colours[4];
    for (int k = 0; k < 4; ++k) colours[k] = Lit(surface.v[k].colour, f.light, surface.v[k].colour >> 24);
    // With both settings on, one quad carries the two textures and both sets of coordinates.
    // Otherwise the loop below queues a lightmap quad and a ground quad, or the ground quad alone
    // when lightmaps are off.
    if (twoTextures) {
        RenderPrim2Tex* quad = f.renderer.AllocPrim2Tex();
        for (int k = 0; k < 4; ++k) {
            const GroundVertex& g = surface.v[k];
            quad->quad[k] = {xyzw[k][0], xyzw[k][1], xyzw[k][2], xyzw[k][3], colours[k],
                             0xFF000000, g.u,        g.v,        g.lu,       g.lv};
        }
        quad->texture0 = surface.texture;
        quad->texture1 = surface.lightmapPage;
        f.renderer.AddPrim2Tex(quad);
        return;
    }
    for (const bool lightmap : {true, false}) {
        if (lightmap && !g_sceneRendererState.lightMapOn) continue;
        RenderPrim* quad = f.renderer.AllocPrim();
        for (int k = 0; k < 4; ++k) {
            const GroundVertex& g = surface.v[k];
            quad->quad[k] = {xyzw[k][0],
                             xyzw[k][1],
                             xyzw[k][2],
                             xyzw[k][3],
                             colours[k],
                             0xFF000000,
                             lightmap ? g.lu : g.u,
                             lightmap ? g.lv : g.v};
        }
        quad->texture = lightmap ? surface.lightmapPage : surface.texture;
        f.renderer.AddPrim(quad, lightmap ? kPrimLightMap : kPrimGround);
    }
}

// The textbook frame on the same scene: every leaf box tested flat against the view volume, each
// model in a visible leaf once (its box tested where the leaf is partly in view), its nodes
// transformed, culled, lit and queued, then each cell under the leaf once: its water and its lit
// surfaces. The frame does the same through the quadtree walk, the model instances and the ground.
void BM_BareWorldFrame(benchmark::State& state) {
    FrameScene scene;
    if (!scene.Ok()) return state.SkipWithError("the display or the map did not load");
    scene.Warm();
    BareScene bare = ReadBareScene(scene.World());
    CSceneRenderer& renderer = scene.Renderer();
    C3dGround15& ground = *scene.World().m_ground;
    CTexture* water = ground.GetWaterTexture();
    BareFrameState f{renderer, scene.ViewMatrix(), ScreenProjector(renderer), {}, {}};
    std::vector<const BareLeaf*> partly, wholly;
    int32_t frame = 0;
    const auto frameOnce = [&] {
        // A new number makes all the stamps of the last frame stale at once, with no pass to reset
        // them.
        ++frame;
        f.light = CScreenTint::GetColourFactor();
        const bool twoTextures = g_displaySettings.multiTexture && g_sceneRendererState.lightMapOn;
        // Worked out inside the timed frame although the camera stands still, so its cost is
        // counted.
        const Planes planes = ViewPlanes(renderer, f.view);
        // Clearing keeps the capacity, so later frames do not allocate for these lists.
        partly.clear(), wholly.clear();
        for (const BareLeaf& leaf : bare.leaves) {
            const Vector3d& h = leaf.halfExtent;
            const Side side = planes.Classify(leaf.centre, [&](const float* n) {
                // The reach of an axis-aligned box: normal (0.6, 0, 0.8) and half extents (10, 5,
                // 10) give 6 + 0 + 8 = 14.
                return std::fabs(n[0] * h.x) + std::fabs(n[1] * h.y) + std::fabs(n[2] * h.z);
            });
            if (side != Side::kOutside) (side == Side::kPartly ? partly : wholly).push_back(&leaf);
        }
        // Partly visible leaves go first. A model or cell shared with a wholly visible leaf is
        // then stamped here and gets its own tests; in the other order it would be queued
        // untested.
        for (const bool clip : {true, false})
            for (const BareLeaf* leaf : clip ? partly : wholly) {
                for (BareModel* model : leaf->models) {
                    if (model->drawnFrame == frame) continue;
                    // Stamped before the box test, so a rejected model is not tested again from
                    // another leaf.
                    model->drawnFrame = frame;
                    const OrientedBox& b = model->bounds;
                    if (clip && planes.Classify(b.centre, [&](const float* n) {
                            float r = 0;
                            for (int i = 0; i < 3; ++i)
                                r +=
                                    std::fabs((n[0] * b.a[i].x + n[1] * b.a[i].y + n[2] * b.a[i].z) * b.e[i]);
                            return r;
                        }) == Side::kOutside)
                        continue;
                    for (const BareNode& node : model->nodes) DrawBareNode(f, node, clip);
                }
                const int32_t* r = leaf->cells;
                // The rectangle includes its right and bottom cells, and is cut to the map so that
                // the index stays in range: left -2 and right 3 give columns 0 to 3. Cells lie row
                // by row, so column 3, row 2 is 3 + 2 * 200 = 403.
                for (int32_t j = std::max(r[1], 0); j <= std::min(r[3], ground.m_height - 1); ++j)
                    for (int32_t i = std::max(r[0], 0); i <= std::min(r[2], ground.m_width - 1); ++i) {
                        const size_t at = static_cast<size_t>(i) + static_cast<size_t>(j) * ground.m_width;
                        // Leaves' rectangles may overlap, and the stamp keeps a shared cell from
                        // being queued twice.
                        if (bare.cellDrawnFrame[at] == frame) continue;
                        bare.cellDrawnFrame[at] = frame;
                        const GroundCell& cell = ground.m_cells[at];
                        if (cell.top) DrawBareWater(f, ground, i, j, cell, water);
                        for (const GroundSurface* surface : {cell.top, cell.front, cell.right})
                            if (surface) DrawBareSurface(f, *surface, clip, twoTextures);
                    }
            }
    };
    for (auto _ : state) {
        frameOnce();
        renderer.ClearLists();
    }
    frameOnce();
    state.counters["entries"] = QueuedEntries(renderer);
    renderer.ClearLists();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
