// The scene renderer: everything drawn in a frame is queued on eleven render lists by its flags and
// drawn once, in a fixed order, with the states of each list; also the projection, fog and light.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/static_object.h"
#include "render/render_pool.h"
#include "render/render_records.h"
#include "render/texture_pages.h"

class CBitmapRes;
class CScreenPatch;
class CTexture;
struct Matrix;
struct SprImage;
struct Ray;
struct Vector3d;
namespace platform {
class Device3D;
class Surface;
struct Rect;
struct TexturedPrimitive;
}  // namespace platform

// Flags of CSceneRenderer::AddPrim.
constexpr uint32_t kPrimBlended = 0x1, kPrimAdditive = 0x2, kPrimOwnBlend = 0x4, kPrimDepthWrite = 0x100,
                   kPrimScreen = 0x200, kPrimGround = 0x800, kPrimLightMap = 0x1000;

class CSceneRenderer {
public:
    CSceneRenderer(int pixelFormatKind, platform::Device3D* device);
    ~CSceneRenderer();
    CSceneRenderer(const CSceneRenderer&) = delete;
    CSceneRenderer& operator=(const CSceneRenderer&) = delete;

    // Records and vertices handed out here stay valid until the end of this frame's DrawFrame.
    RenderPrim* AllocPrim();
    // A list block; its index count is cleared, every other field keeps what an earlier frame left.
    RenderPrim* AllocPrimBlock();
    RenderPrim2Tex* AllocPrim2Tex();
    TLVertex* AllocVertices(int n);

    void AddPrim(RenderPrim* prim, uint32_t flags);
    // A blended screen quad drawn after every list, over the finished frame (the mouse cursor).
    void AddTopmostPrim(RenderPrim* prim);
    void AddTriangle(RenderTriangle* triangle, uint32_t flags);
    // A list block of one triangle whose three vertices are the block's own first three, for the caller
    // to fill before AddPrim: the vertices are written once, where they are drawn from.
    RenderPrim* AllocTriangleBlock(CTexture* texture, uint32_t srcBlend, uint32_t destBlend);
    void AddPrim2Tex(RenderPrim2Tex* prim);
    // What this frame has queued so far, for inspection: the list that AddPrim's flags choose, in
    // the order of submission, the topmost entries and the two-texture list.
    std::vector<const RenderPrim*> Queued(uint32_t flags) const;
    const std::vector<RenderPrim*>& QueuedTopmost() const { return m_topList; }
    const std::vector<RenderPrim2Tex*>& Queued2Tex() const { return m_ground2TexList; }

    int32_t ClearFrame(bool clearColor);
    int32_t ClearWithBackColor();
    bool DrawFrame();
    void DrawLists();
    void ClearLists();
    int32_t Flip(bool wait);
    // Whether the last presented frame is still on the target with what its topmost entries covered
    // kept, so they alone can be drawn again over it.
    bool CanRedrawTopmostAlone() const;
    // Puts back what the last frame's topmost entries covered, draws the topmost entries queued now
    // over that frame and presents it. False when that cannot be done: whatever was queued is dropped
    // and the whole frame is to be drawn.
    bool RedrawTopmost(bool wait);
    // Whether frames keep what their topmost entries cover, for a later redraw of those alone. Keeping
    // it reads the target back in the middle of the frame, needless while the next frame is whole.
    void KeepUnderTopmost(bool keep) { m_keepUnderTopmost = keep; }
    // The on-screen clock's place in the frame, after the frame is finished and before it is
    // presented. Its picture is not described anywhere, so it draws nothing; the count lets the
    // frame's order be checked.
    void DrawClockDigits() { ++m_clockDigitFrames; }
    int m_clockDigitFrames = 0;
    bool LockBackBuffer();
    void SetTextureStageMode(uint32_t mode);
    void SaveScreen();
    int32_t RestoreScreen();

    // The back buffer as a 24-bit BMP or a baseline JPEG, the logo (if any) in the lower right
    // corner; called outside BeginScene/EndScene. A failed write leaves nothing under path.
    bool SaveScreenshotBmp(const char* path, const CBitmapRes* logo);
    bool SaveScreenshotJpeg(const char* path, const CBitmapRes* logo);

    // Palette images drawn from shared texture pages: Find first, Add when it answers null; both
    // give the image's texture coordinates inside the page.
    CTexture* FindPagedTexture(const SprImage* image, const uint32_t* palette, PageCoords& out);
    CTexture* AddPagedTexture(const SprImage* image, const uint32_t* palette, PageCoords& out);
    // Drops the pages idle for the purge age (each game-mode frame, at most every 15 seconds).
    void PurgeTexturePages();
    // Drops every page (when a mode ends).
    void ReleaseTexturePages();
    // The image's page cells are free again: it is about to be freed.
    void ForgetPagedImage(const void* image) { m_texturePages.Forget(image); }

    // Projection, fog and light.
    void SetScreenSize(int width, int height);
    // Screen x and y, depth and reciprocal depth.
    void ProjectPoint(const Vector3d& p, const Matrix& m, float out[4]) const;
    // ProjectPoint over every point, into four floats each.
    void ProjectPoints(std::span<const Vector3d> points, const Matrix& m, float* out) const;
    void ProjectVertex(const Vector3d& p, const Matrix& m, float& x, float& y, float& rhw) const;
    float ScaleToScreen(float length) const { return m_xScale * length / 7; }
    float GetScaleX() const { return m_scaleTo640; }
    float GetScaleY() const { return m_scaleTo480; }
    void ScreenPointToRay(int sx, int sy, const Vector3d& origin, const Matrix& m, Ray& out) const;
    void EnableFog(bool on);
    void SetupFog();
    int32_t SetDirectionalLight(const Vector3d& direction, const Vector3d& diffuse, const Vector3d& ambient);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int PixelFormatKind() const { return m_pixelFormatKind; }
    float XScale() const { return m_xScale; }
    float YScale() const { return m_yScale; }
    float FrustumSlopeX() const { return m_frustumSlopeX; }
    float FrustumSlopeY() const { return m_frustumSlopeY; }
    float Aspect() const { return m_aspect; }
    bool IsFogOn() const { return m_fogOn; }
    bool IsVertexFogSupported() const { return m_vertexFogSupported; }
    // Frames presented in the last full second.
    int FrameRate() const { return m_frameRate; }
    int TotalFrames() const { return m_totalFrames; }
    int BackBufferBits() const { return m_backBufferBits; }
    int BackBufferPitch() const { return m_backBufferPitch; }
    void* BackBufferPixels() const { return m_backBufferPixels; }

    // Read by the drawing code: what lies beyond is not submitted.
    int m_clipLeft = 0, m_clipRight = 0, m_clipTop = 0, m_clipBottom = 0;
    // ARGB; written by the modes and effects.
    uint32_t m_backColor = 0;
    // The camera's unit view direction, written every drawn frame.
    float m_viewDirection[3] = {0, 0, 0};

private:
    // Sorted by key, equal keys in the order they came (render/key_sort.h), so a frame draws the same
    // whatever addresses its records have.
    struct Keyed {
        float key;
        RenderPrim* prim;
    };
    using PrimList = std::vector<RenderPrim*>;
    using KeyedList = std::vector<Keyed>;
    // The list an entry of these flags goes to: a plain one, or a keyed one with its key rule.
    struct ListChoice {
        PrimList* plain;
        KeyedList* keyed;
        bool midKey;
    };
    ListChoice ListFor(uint32_t flags);
    void QueuePrim(RenderPrim* prim, uint32_t flags);
    // AddPrim's way with vertex fog, a call of its own: the unfogged way then saves no registers.
    [[gnu::noinline]] void AddFoggedPrim(RenderPrim* prim, uint32_t flags);

    void SetState(uint32_t state, uint32_t value);
    void SetStageState(uint32_t stage, uint32_t state, uint32_t value);
    void SetStageTexture(uint32_t stage, CTexture* texture);
    void SetBlend(uint32_t src, uint32_t dest);
    void DrawPrim(const RenderPrim& prim);
    void DrawList(const PrimList& list);
    void DrawList(const KeyedList& list);
    // The primitives described in m_drawn, in one call to the device.
    void DrawDescribed();
    void DrawOwnBlendList();
    void Draw2TexList();
    void DrawGround();
    // The topmost entries in a scene of their own, after what they cover is kept.
    void DrawTopmost();
    void DrawTopList();
    // What the topmost entries cover, within the screen.
    platform::Rect TopmostRect() const;
    void ApplyFog(RenderPrim& prim) const;

    int m_pixelFormatKind;

    // Projection values.
    float m_xScale = 0, m_yScale = 0;
    float m_frustumSlopeX = 0, m_frustumSlopeY = 0;
    float m_aspect = 0;
    float m_scaleTo640 = 0, m_scaleTo480 = 0;
    int m_centerX = 0, m_centerY = 0;
    int m_width = 0, m_height = 0;
    int m_pointCenterX = 0, m_pointCenterY = 0;

    // Frame counters.
    int m_totalFrames = 0;
    int m_secondFrames = 0;
    uint32_t m_secondStart = 0;
    int m_frameRate = 0;

    int m_backBufferBits = 0;
    void* m_backBufferPixels = nullptr;
    int m_backBufferPitch = 0;

    bool m_fogOn = false;
    bool m_vertexFogSupported = false;
    bool m_fogDirty = false;

    // Set on a stage only when the wanted texture differs, across lists and frames. Kept by the surface
    // the device holds: the device keeps it alive, whereas a texture freed may leave its address to a
    // new texture with other pictures.
    platform::Surface* m_stageSurface[2] = {};

    platform::Device3D* m_device;
    CTexturePages m_texturePages;
    int m_frameWidth = 0, m_frameHeight = 0;

    // The lists, in drawing order.
    PrimList m_opaqueList;
    PrimList m_groundList;
    PrimList m_lightMapList;
    std::vector<RenderPrim2Tex*> m_ground2TexList;
    KeyedList m_depthBlendList;
    KeyedList m_depthAdditiveList;
    KeyedList m_blendList;
    KeyedList m_additiveList;
    PrimList m_ownBlendList;
    KeyedList m_screenList;
    KeyedList m_additiveScreenList;
    PrimList m_topList;

    // What the last frame's topmost entries covered, and the presented-frame count when it was kept:
    // one present later, that frame is the one on the target.
    std::unique_ptr<CScreenPatch> m_underTopmost;
    bool m_topmostKept = false;
    bool m_keepUnderTopmost = true;
    uint64_t m_presentsAtTopmost = 0;

    RecordPool<RenderPrim> m_blockPool;
    RecordPool<RenderPrim> m_quadPool;
    RecordPool<RenderPrim2Tex> m_quad2TexPool;
    std::vector<TLVertex> m_frameVertices;
    // The sorting's second place for a keyed list, kept for its storage.
    KeyedList m_sortScratch;
    // What one list hands the device, kept for its storage.
    std::vector<platform::TexturedPrimitive> m_drawn;
};

// The process's renderer, created by the display device, and the light-map option (ground cells get
// their light maps; on by default). Built and destroyed by the static-object list, which deletes a
// renderer still there.
struct SceneRendererState {
    SceneRendererState() = default;
    ~SceneRendererState() { delete renderer; }
    SceneRendererState(const SceneRendererState&) = delete;
    SceneRendererState& operator=(const SceneRendererState&) = delete;
    CSceneRenderer* renderer = nullptr;
    // The client's light-map switch ("/lightmap"): 1 on, 0 off.
    int32_t lightMapOn = 1;
};
extern CStaticObject<SceneRendererState> g_sceneRendererStateObject;
extern SceneRendererState& g_sceneRendererState;

// Run each time the render lists are cleared, so the effects above can free what they queued for
// the frame; registered by the shell at start-up, null for nothing.
using RenderListsClearedHook = void (*)();
void SetRenderListsClearedHook(RenderListsClearedHook hook);
