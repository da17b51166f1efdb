// The scene renderer's frame: pools of records, the lists the flags choose, clearing, drawing and presenting.
#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/display.h"
#include "render/display_device.h"
#include "render/projection.h"
#include "render/screen_patch.h"
#include "res/res_clock.h"
#include "res/sprite_res.h"

// Runs a frame from queued records to the shown picture. Drawing code takes records from the
// pools, fills them and adds them with flags that pick a list; DrawFrame then draws the lists,
// draws the topmost entries in a scene of their own, and clears everything, after which Flip
// presents. The lists hold pointers, so a record must stay valid and filled until ClearLists,
// which also rewinds the pools for reuse. Pixels saved under the topmost entries let RedrawTopmost
// replace those entries without drawing the scene again.
CStaticObject<SceneRendererState> g_sceneRendererStateObject;
constinit SceneRendererState& g_sceneRendererState = g_sceneRendererStateObject.Object();

namespace {

// A single slot: setting a hook replaces the one before, and null turns it off.
RenderListsClearedHook g_listsCleared = nullptr;

constexpr size_t kListReserve = 1000, kFrameVertexReserve = 10240;
constexpr int kSparePageTextures = 50;

// Reads through the pointer, so callers rule out a null image first.
PagedImage PageView(const SprImage* image) { return {image, image->width, image->height, image->data}; }

// Halfway between the reciprocal depths of the first two vertices.
float MidKey(const RenderPrim& prim) {
    // Without vertices the key is 0, the reciprocal of an infinite depth.
    if (!prim.vertices || prim.vertexCount == 0) return 0;
    const float r0 = prim.vertices[0].rhw, r1 = prim.vertexCount > 1 ? prim.vertices[1].rhw : r0;
    // This is not the middle depth: depths 50 and 100 have reciprocals 0.02 and 0.01, whose middle
    // 0.015 stands for a depth of about 67. With one vertex the result is its own value.
    return r1 + (r0 - r1) * 0.5f;
}

float FirstKey(const RenderPrim& prim) {
    return prim.vertices && prim.vertexCount ? prim.vertices[0].rhw : 0;
}

// The lists keep their storage from frame to frame: only the first busy frames grow them. The growth
// is tail-called, out of the queuing of every entry, which then saves no registers.
template <class T>
[[gnu::noinline, gnu::cold]] void GrowAndQueue(std::vector<T>& list, T entry) {
    // Doubling keeps growth rare: 1000 becomes room for at least 2001. The + 1 lets a list with no
    // storage start growing.
    list.reserve(2 * list.capacity() + 1);
    list.push_back(entry);
}

template <class T>
void Queue(std::vector<T>& list, T entry) {
    if (list.size() == list.capacity()) [[unlikely]]
        return GrowAndQueue(list, entry);
    // Said so, push_back leaves out a growth of its own.
    if (list.size() >= list.capacity()) __builtin_unreachable();
    list.push_back(entry);
}

}  // namespace

void SetRenderListsClearedHook(RenderListsClearedHook hook) { g_listsCleared = hook; }

CSceneRenderer::CSceneRenderer(int pixelFormatKind, platform::Device3D* device)
    : m_pixelFormatKind(pixelFormatKind),
      m_secondStart(platform::NowMs()),
      m_device(device),
      m_underTopmost(std::make_unique<CScreenPatch>()) {
    // Two loops, because the plain lists hold pointers and the keyed ones hold a key with the
    // pointer.
    for (auto* list : {&m_opaqueList, &m_groundList, &m_lightMapList, &m_ownBlendList})
        list->reserve(kListReserve);
    for (auto* list : {&m_depthBlendList, &m_depthAdditiveList, &m_blendList, &m_additiveList, &m_screenList,
                       &m_additiveScreenList})
        list->reserve(kListReserve);
    m_ground2TexList.reserve(kListReserve);
    m_frameVertices.reserve(kFrameVertexReserve);
    // Without a device there is nothing to make textures on.
    if (device) m_texturePages.CreateKeepTextures(kSparePageTextures);
}

// Defined here, where CScreenPatch is a complete type, as destroying the unique_ptr requires.
CSceneRenderer::~CSceneRenderer() = default;

// A null image gives a null texture and leaves out untouched.
CTexture* CSceneRenderer::FindPagedTexture(const SprImage* image, const uint32_t* palette, PageCoords& out) {
    return image ? m_texturePages.Find(PageView(image), palette, out) : nullptr;
}

CTexture* CSceneRenderer::AddPagedTexture(const SprImage* image, const uint32_t* palette, PageCoords& out) {
    return image ? m_texturePages.Add(PageView(image), palette, out) : nullptr;
}

void CSceneRenderer::PurgeTexturePages() { m_texturePages.Purge(); }
void CSceneRenderer::ReleaseTexturePages() { m_texturePages.ReleaseAll(); }

// A reused quad still has the contents of its last use, since the pool builds a record only once.
// The caller has to set each field it relies on.
RenderPrim* CSceneRenderer::AllocPrim() { return m_quadPool.Alloc(); }

RenderPrim* CSceneRenderer::AllocPrimBlock() {
    RenderPrim* block = m_blockPool.Alloc(kListBlock);
    // A leftover count would make the block draw with old indices. The other fields are not reset,
    // so the caller sets the vertices, their count and the texture.
    block->indexCount = 0;
    return block;
}

RenderPrim2Tex* CSceneRenderer::AllocPrim2Tex() { return m_quad2TexPool.Alloc(); }

// Hands out a run of fresh vertices from one array shared by the frame. A later call may move that
// array: blocks in use are corrected, but a pointer the caller has kept is not, so it should be
// stored in its block before the next call. A count of 0 or less adds nothing.
TLVertex* CSceneRenderer::AllocVertices(int n) {
    const size_t count = n > 0 ? size_t(n) : 0;
    const size_t size = m_frameVertices.size();
    if (m_frameVertices.capacity() < size + count) {
        // Kept as integers because the old storage is gone after the reserve, while its addresses
        // are still needed for comparing.
        const auto oldBegin = reinterpret_cast<uintptr_t>(m_frameVertices.data());
        const uintptr_t oldEnd = oldBegin + size * sizeof(TLVertex);
        // Grown by half again at least, so a frame of many small areas does not copy the pool each time.
        m_frameVertices.reserve(std::max(size + count, m_frameVertices.capacity() * 3 / 2));
        // List blocks of this frame that point into the old storage follow their vertices.
        TLVertex* base = m_frameVertices.data();
        m_blockPool.ForEachInUse([&](RenderPrim& block) {
            const auto at = reinterpret_cast<uintptr_t>(block.vertices);
            // Blocks that point elsewhere, such as at their own quad, stay as they are. A block
            // 320 bytes into the old array moves to vertex 320 / 32 = 10 of the new one.
            if (at >= oldBegin && at < oldEnd) block.vertices = base + (at - oldBegin) / sizeof(TLVertex);
        });
    }
    // The capacity already suffices, so nothing moves here, and the new vertices start from their
    // defaults, with the fog alpha at 255.
    m_frameVertices.resize(size + count);
    return m_frameVertices.data() + size;
}

// Sets either the plain or the keyed list. The order of the tests is the priority: without
// kPrimBlended the blending flags are ignored, own blending wins over additive, and depth write
// wins over screen. Blended, additive, depth write and screen together thus choose
// m_depthAdditiveList.
CSceneRenderer::ListChoice CSceneRenderer::ListFor(uint32_t flags) {
    if (!(flags & kPrimBlended)) {
        if (flags & kPrimGround) return {&m_groundList, nullptr, false};
        if (flags & kPrimLightMap) return {&m_lightMapList, nullptr, false};
        return {&m_opaqueList, nullptr, false};
    }
    if (flags & kPrimOwnBlend) return {&m_ownBlendList, nullptr, false};
    if (flags & kPrimAdditive) {
        KeyedList& list = (flags & kPrimDepthWrite) ? m_depthAdditiveList
                          : (flags & kPrimScreen)   ? m_additiveScreenList
                                                    : m_additiveList;
        return {nullptr, &list, true};
    }
    if (flags & kPrimDepthWrite) return {nullptr, &m_depthBlendList, true};
    if (flags & kPrimScreen) return {nullptr, &m_screenList, true};
    return {nullptr, &m_blendList, false};
}

void CSceneRenderer::QueuePrim(RenderPrim* prim, uint32_t flags) {
    const ListChoice list = ListFor(flags);
    if (list.plain) return Queue(*list.plain, prim);
    // The key is taken now, so the vertices must have their final rhw before the record is added;
    // a later change would be drawn but not sorted by.
    Queue(*list.keyed, Keyed{list.midKey ? MidKey(*prim) : FirstKey(*prim), prim});
}

void CSceneRenderer::AddPrim(RenderPrim* prim, uint32_t flags) {
    // Fog is written into the vertices while queuing, another reason to fill them first.
    if (m_vertexFogSupported) [[unlikely]]
        return AddFoggedPrim(prim, flags);
    QueuePrim(prim, flags);
}

void CSceneRenderer::AddFoggedPrim(RenderPrim* prim, uint32_t flags) {
    ApplyFog(*prim);
    QueuePrim(prim, flags);
}

void CSceneRenderer::AddTopmostPrim(RenderPrim* prim) {
    if (m_vertexFogSupported) ApplyFog(*prim);
    // Kept apart from the flagged lists and drawn after them, in the order added.
    m_topList.push_back(prim);
}

std::vector<const RenderPrim*> CSceneRenderer::Queued(uint32_t flags) const {
    // ListFor hands out writable pointers and so is not const; the lists are only read here. Once
    // DrawLists has run, the sorted lists come back in sorted order.
    const ListChoice list = const_cast<CSceneRenderer*>(this)->ListFor(flags);
    if (list.plain) return {list.plain->begin(), list.plain->end()};
    std::vector<const RenderPrim*> prims;
    for (const Keyed& entry : *list.keyed) prims.push_back(entry.prim);
    return prims;
}

void CSceneRenderer::AddTriangle(RenderTriangle* triangle, uint32_t flags) {
    RenderPrim* block = AllocTriangleBlock(triangle->texture, triangle->srcBlend, triangle->destBlend);
    // Points at the caller's triangle instead of copying it, so the triangle must outlive the
    // drawing of the frame.
    block->vertices = triangle->vertices;
    AddPrim(block, flags);
}

RenderPrim* CSceneRenderer::AllocTriangleBlock(CTexture* texture, uint32_t srcBlend, uint32_t destBlend) {
    RenderPrim* block = AllocPrimBlock();
    // Uses three of the block's own four vertices, which do not move when the frame's vertex array
    // grows. The caller fills them in.
    block->vertices = block->quad;
    block->vertexCount = 3;
    block->texture = texture;
    block->stageMode = 0;
    block->srcBlend = srcBlend;
    block->destBlend = destBlend;
    return block;
}

void CSceneRenderer::AddPrim2Tex(RenderPrim2Tex* prim) {
    // These quads are drawn only with the light map and multitexturing both on.
    if (m_vertexFogSupported) ApplyFog2Tex(prim);
    m_ground2TexList.push_back(prim);
}

void CSceneRenderer::ClearLists() {
    // Called first, while the lists and their records are still intact.
    if (g_listsCleared) g_listsCleared();
    // Every frame ends here, the cursor's alone too: the next frame's finds are stamped from here.
    m_texturePages.SetFrameTime(ResNowMs());
    for (auto* list : {&m_opaqueList, &m_groundList, &m_lightMapList, &m_ownBlendList, &m_topList})
        list->clear();
    for (auto* list : {&m_depthBlendList, &m_depthAdditiveList, &m_blendList, &m_additiveList, &m_screenList,
                       &m_additiveScreenList})
        list->clear();
    m_ground2TexList.clear();
    // The array and the blocks pointing into it are given up together. Clearing keeps the
    // capacity, so later frames seldom allocate.
    m_frameVertices.clear();
    m_blockPool.Rewind();
    m_quadPool.Rewind();
    m_quad2TexPool.Rewind();
}

int32_t CSceneRenderer::ClearFrame(bool clearColor) {
    // The picture is about to change, so the pixels saved under the topmost entries no longer fit
    // it.
    m_topmostKept = false;
    return clearColor ? g_displayDevice.Clear(0xFF000000) : g_displayDevice.ClearZ();
}

int32_t CSceneRenderer::ClearWithBackColor() {
    m_topmostKept = false;
    return g_displayDevice.Clear(m_backColor);
}

bool CSceneRenderer::DrawFrame() {
    m_frameWidth = g_displayDevice.Width();
    m_frameHeight = g_displayDevice.Height();
    m_topmostKept = false;
    if (!m_device || m_device->BeginScene() < 0) {
        // The records are dropped even when nothing can be drawn; otherwise the lists would pile
        // up from frame to frame.
        ClearLists();
        return false;
    }
    DrawLists();
    m_device->EndScene();
    // Comes after the scene has ended, so the pixels beneath can be saved from the finished
    // picture. Presenting is left to Flip.
    DrawTopmost();
    ClearLists();
    return true;
}

platform::Rect CSceneRenderer::TopmostRect() const {
    // Starts inside out, so the first vertex sets all four sides. Corners from x 100.5 to 132.2
    // give 99 to 134 after rounding outwards and adding the extra pixel.
    float left = float(m_frameWidth), top = float(m_frameHeight), right = 0, bottom = 0;
    for (const RenderPrim* prim : m_topList)
        for (uint32_t i = 0; prim->vertices && i < prim->vertexCount; ++i) {
            const TLVertex& v = prim->vertices[i];
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        }
    // A pixel more on each side takes in whatever filtering reaches past the corners.
    const auto inside = [](float at, int limit) { return int(std::clamp(at, 0.0f, float(limit))); };
    return {inside(std::floor(left) - 1, m_frameWidth), inside(std::floor(top) - 1, m_frameHeight),
            inside(std::ceil(right) + 1, m_frameWidth), inside(std::ceil(bottom) + 1, m_frameHeight)};
}

void CSceneRenderer::DrawTopmost() {
    if (m_topList.empty()) return;
    // Saved before drawing, or the copy would already contain the topmost entries.
    const bool kept =
        m_keepUnderTopmost && m_underTopmost->Save(g_displayDevice.RenderTarget(), TopmostRect());
    if (m_device->BeginScene() < 0) return;
    DrawTopList();
    m_device->EndScene();
    m_topmostKept = kept;
    // Taken before this frame is presented, which is why CanRedrawTopmostAlone looks for one more:
    // drawn at count 41, the saved pixels serve only at 42, when no other frame has been shown
    // since.
    m_presentsAtTopmost = platform::FramesPresented();
}

bool CSceneRenderer::CanRedrawTopmostAlone() const {
    return m_topmostKept && g_displayDevice.KeepsFrame() &&
           platform::FramesPresented() == m_presentsAtTopmost + 1;
}

bool CSceneRenderer::RedrawTopmost(bool wait) {
    // Evaluated before the flag is reset below, as the check depends on it. On success the old
    // topmost entries are gone from the picture.
    const bool redrawn =
        m_device && CanRedrawTopmostAlone() && m_underTopmost->Restore(g_displayDevice.RenderTarget());
    m_topmostKept = false;
    m_frameWidth = g_displayDevice.Width();
    m_frameHeight = g_displayDevice.Height();
    // Saves and draws the new entries, which sets the flag again so that redraws can follow one
    // another. With none queued, the restored picture is shown as it is.
    if (redrawn) DrawTopmost();
    ClearLists();
    if (redrawn) Flip(wait);
    // On false nothing was shown and the queued records are gone, so the caller has to queue and
    // draw a full frame.
    return redrawn;
}

int32_t CSceneRenderer::Flip(bool wait) {
    ++m_totalFrames;
    const uint32_t now = platform::NowMs();
    // The frame that closes the second is not counted: 60 frames followed by a closing one give a
    // rate of 60.
    if (now - m_secondStart >= 1000) {
        m_secondStart = now;
        m_frameRate = m_secondFrames;
        m_secondFrames = 0;
    } else {
        ++m_secondFrames;
    }
    // Only the depth and pitch are wanted here; the pixel pointer is valid only inside a lock, and
    // reading the whole frame back each frame would stall the device.
    platform::SurfaceDesc desc;
    if (platform::Surface* target = g_displayDevice.RenderTarget();
        target && target->GetSurfaceDesc(&desc) >= 0) {
        m_backBufferBits = int(desc.pixelFormat.bitCount);
        m_backBufferPitch = desc.pitch;
        m_backBufferPixels = nullptr;
    }
    const int32_t hr = g_displayDevice.ShowFrame(wait);
    // When showing fails, the caller gets the result of restoring the back buffer instead.
    return hr < 0 ? g_displayDevice.RestoreBackBuffer() : hr;
}

// On success the surface is left locked and the pixel pointer holds only until it is unlocked. On
// failure the stored pointer, pitch and depth keep their old values.
bool CSceneRenderer::LockBackBuffer() {
    platform::Surface* target = g_displayDevice.RenderTarget();
    platform::SurfaceDesc desc;
    if (!target || target->Lock(nullptr, &desc, platform::DDLOCK_WAIT) < 0) return false;
    m_backBufferPixels = desc.surface;
    m_backBufferPitch = desc.pitch;
    m_backBufferBits = int(desc.pixelFormat.bitCount);
    return true;
}

void CSceneRenderer::SaveScreen() { g_displayDevice.SaveBackBuffer(); }

int32_t CSceneRenderer::RestoreScreen() {
    // The restored picture is not the one the saved pixels came from.
    m_topmostKept = false;
    return g_displayDevice.RestoreBackBuffer();
}
