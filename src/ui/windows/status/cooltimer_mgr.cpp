// The cool-down clock manager: timers, the layout of a clock's triangles and the two queues.
#include "ui/windows/status/cooltimer_mgr.h"

#include <algorithm>

#include "context/state_timers.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "ui/ui_input_port.h"

namespace {

// Keeps keyed cool-down timers and turns a clock into eight triangles around a centre for the
// renderer. LayoutClock writes the full shape; the queue method for the slot's mode then advances
// the slot, moves the corner that shows the time, shifts the shape into place and copies it into a
// render block. Mode 1 clocks go to the status queue, the others to the window queue. The blocks
// wait there until the matching flush hands them to the scene.
constexpr uint32_t kCoolClockFlags = kPrimScreen | kPrimBlended;
constexpr int32_t kCoolDefaultRowLimit = 6, kCoolBarIconHalf = 12;
constexpr float kCoolClockZ = 1e-6f, kCoolClockRhw = 0.999999f;

struct ClockPoint {
    float x, y;
};

// Whether octant k's vertex moves along x (else along y).
bool ClockMovesAlongX(int32_t k) { return k == 0 || k == 3 || k == 4 || k == 7; }

void SetClockMoving(TLVertex& v, int32_t k, float value) { (ClockMovesAlongX(k) ? v.x : v.y) = value; }

void ShiftClock(CoolTimeSlot& slot, float dx, float dy) {
    for (TLVertex& v : slot.m_vertices) {
        v.x += dx;
        v.y += dy;
    }
}

}  // namespace

CCooltimerMgr::CCooltimerMgr() { m_initialised = true; }

CCooltimerMgr::~CCooltimerMgr() = default;

uint32_t CCooltimerMgr::ClockNow() {
    if (g_replayFlag && g_replayClockMs) return g_replayClockMs();
    return g_uiInput.Now();
}

void CCooltimerMgr::AddTimer(int32_t key, int32_t total, int32_t start, int32_t offset) {
    // emplace leaves an existing key alone, so the old timer has to go first for a restart to take
    // effect. A pointer FindClock gave for this key is no longer valid afterwards.
    m_timers.erase(key);
    m_timers.emplace(key, CoolTimeSlot(0, 0, 0, uint32_t(total), uint32_t(start), uint32_t(offset), 1));
}

CoolTimeSlot* CCooltimerMgr::FindClock(int32_t key) {
    const auto it = m_timers.find(key);
    return it == m_timers.end() ? nullptr : &it->second;
}

void CCooltimerMgr::LayoutClock(int32_t cx, int32_t cy, int32_t w, int32_t h, CoolTimeSlot& slot,
                                int32_t rowLimit, int32_t originX, int32_t originY) {
    // A colour below 0x01000000 has an alpha byte of 0. Returning here also means the slot is not
    // advanced.
    if (slot.m_x <= 0 || slot.m_y <= 0 || slot.m_colour < 0x01000000) return;
    const float x = float(cx), y = float(cy), l = float(cx - w), r = float(cx + w), t = float(cy - h),
                b = float(cy + h);
    const ClockPoint tm{x, t}, tr{r, t}, rm{r, y}, br{r, b}, bm{x, b}, bl{l, b}, lm{l, y}, tl{l, t};
    // Mode 1 runs clockwise on the screen, mode 0 the other way round.
    const ClockPoint growing[9] = {tm, tr, rm, br, bm, bl, lm, tl, tm};
    const ClockPoint cover[9] = {tm, tl, lm, bl, bm, br, rm, tr, tm};
    const ClockPoint* points = slot.m_mode == 1 ? growing : cover;
    for (size_t i = 0; i < slot.m_vertices.size(); ++i) {
        TLVertex& v = slot.m_vertices[i];
        const size_t k = i / 3, corner = i % 3;
        // Triangle k is the centre with rim points k and k + 1; the ninth point repeats the first
        // to close the ring.
        const ClockPoint p = corner == 0 ? ClockPoint{x, y} : points[k + corner - 1];
        v = TLVertex{p.x, p.y, kCoolClockZ, kCoolClockRhw, slot.m_colour, v.specular, 0, 0};
    }
    // Start, length and direction of each octant's moving coordinate, clockwise from the top
    // middle. They must agree with ClockMovesAlongX: octant 0 moves x to the right, octant 1 moves
    // y down.
    slot.AddEdge(0, x, w, true);
    slot.AddEdge(1, t, h, true);
    slot.AddEdge(2, y, h, true);
    slot.AddEdge(3, r, w, false);
    slot.AddEdge(4, x, w, false);
    slot.AddEdge(5, b, h, false);
    slot.AddEdge(6, y, h, false);
    slot.AddEdge(7, l, w, true);
    if (slot.m_mode == 1)
        QueueStatusClock(slot);
    else
        QueueBarClock(slot, rowLimit, originX, originY);
}

// The vertices are copied into the frame's pool: a bar may free an ended delay, and its clocks with
// it, before the frame is drawn.
RenderPrim* CCooltimerMgr::ClockBlock(const CoolTimeSlot& slot) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return nullptr;
    TLVertex* vertices = renderer->AllocVertices(slot.m_vertexCount);
    std::copy_n(slot.m_vertices.begin(), slot.m_vertexCount, vertices);
    RenderPrim* block = renderer->AllocPrimBlock();
    block->vertices = vertices;
    block->vertexCount = uint32_t(slot.m_vertexCount);
    block->texture = g_textureCache.DefaultTexture();
    return block;
}

void CCooltimerMgr::QueueStatusClock(CoolTimeSlot& slot) {
    if (slot.m_total == 0) return;
    // Read before Update, which may move the slot to another octant; the returned value belongs to
    // the old one.
    const int32_t k = slot.m_octant;
    const float moving = slot.Update(ClockNow());
    SetClockMoving(slot.m_vertices[size_t(3 * k + 2)], k, moving);
    // The finished triangle ends exactly at its corner and the next one starts with no area.
    if (slot.m_octant != k && k < 7) {
        // For k = 0 the shared corner, vertex 4, is copied to 5 and 2. Octant 7 has no next
        // triangle: its index would be 25, past the 24 vertices.
        const TLVertex next = slot.m_vertices[size_t(3 * k + 4)];
        slot.m_vertices[size_t(3 * k + 5)] = next;
        slot.m_vertices[size_t(3 * k + 2)] = next;
    }
    ShiftClock(slot, float(slot.m_x), float(slot.m_y));
    if (RenderPrim* block = ClockBlock(slot)) m_statusQueue.push_back(block);
}

void CCooltimerMgr::QueueBarClock(CoolTimeSlot& slot, int32_t rowLimit, int32_t originX, int32_t originY) {
    if (slot.m_total == 0) return;
    // The cover lists its triangles backwards, so octant 0 moves vertex 23 of the last triangle
    // and octant 7 vertex 2 of the first. The cover thus shrinks from the end of the array.
    const int32_t k = slot.m_octant;
    const float moving = slot.Update(ClockNow());
    // The triangle that took the value is no longer drawn once the octant changes.
    SetClockMoving(slot.m_vertices[size_t(23 - 3 * k)], k, moving);
    // A limit of 0 stands for 6. The slot is already advanced, so a clock past the limit keeps its
    // time without being queued.
    if (slot.m_y >= (rowLimit == 0 ? kCoolDefaultRowLimit : rowLimit)) return;
    ShiftClock(slot, float(originX + slot.m_x + kCoolBarIconHalf),
               float(originY + slot.m_y + kCoolBarIconHalf));
    if (RenderPrim* block = ClockBlock(slot)) m_windowQueue.push_back(block);
}

void CCooltimerMgr::FlushWindowClocks() {
    if (CSceneRenderer* renderer = g_sceneRendererState.renderer)
        for (RenderPrim* block : m_windowQueue) renderer->AddPrim(block, kCoolClockFlags);
    // Emptied even without a renderer, as the blocks belong to the frame's pool and must not be
    // kept for a later frame.
    m_windowQueue.clear();
}

void CCooltimerMgr::FlushStatusClocks() {
    if (CSceneRenderer* renderer = g_sceneRendererState.renderer)
        for (RenderPrim* block : m_statusQueue) renderer->AddPrim(block, kCoolClockFlags);
    // Cleared on both paths, for the same reason as the window queue.
    m_statusQueue.clear();
}
