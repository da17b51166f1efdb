// Drawing the render lists: their fixed order, the states of each list and the texture-stage modes.
#include <algorithm>
#include <functional>

#include "platform/display.h"
#include "render/display_device.h"
#include "render/key_sort.h"
#include "render/scene_renderer.h"
#include "render/texture.h"

using namespace platform;

namespace {

// Arguments a stage mode leaves alone.
constexpr uint32_t kKeep = ~0u;
// Short names for the table below: TInv reads the texture inverted, and TAlpha spreads the
// texture's alpha over the colour channels.
constexpr uint32_t T = D3DTA_TEXTURE, D = D3DTA_DIFFUSE, Cur = D3DTA_CURRENT,
                   TInv = D3DTA_TEXTURE | D3DTA_COMPLEMENT, TAlpha = D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE;

// The values for one texture stage, sent in this order by SetTextureStageMode. A field holding
// kKeep is dropped by SetStageState, so the device keeps what it had.
struct StageOps {
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
};

// A disabled stage does not read its arguments, so they need not be sent.
constexpr StageOps kOff = {D3DTOP_DISABLE, kKeep, kKeep, D3DTOP_DISABLE, kKeep, kKeep};
// Leaves stage 0 with whatever was set before it, be it by DrawLists or by an earlier mode.
constexpr StageOps kUnchanged = {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep};

// Combines arg1 with the vertex diffuse colour. Alpha is taken from one source unmixed, and the
// argument not selected is left alone: Stage0(D3DTOP_ADD, T, false) gives texture + diffuse for
// colour and the diffuse alpha for alpha.
constexpr StageOps Stage0(uint32_t op, uint32_t arg1, bool alphaFromTexture) {
    return {op,
            arg1,
            D,
            alphaFromTexture ? D3DTOP_SELECTARG1 : D3DTOP_SELECTARG2,
            alphaFromTexture ? T : kKeep,
            alphaFromTexture ? kKeep : D};
}
// Combines the second texture with the result of stage 0. The final alpha is that of the second
// texture, so the alpha chosen in stage 0 does not get past this stage.
constexpr StageOps Stage1(uint32_t op, uint32_t arg1) { return {op, arg1, Cur, D3DTOP_SELECTARG1, T, kKeep}; }

struct StageMode {
    StageOps stage0, stage1;
};

// By mode: what stage 0 and stage 1 combine; stage 1 reads coordinate set 1 when it is on.
constexpr StageMode kStageModes[16] = {
    {kUnchanged, kOff},
    {Stage0(D3DTOP_MODULATE, T, true), kOff},
    {Stage0(D3DTOP_MODULATE, T, true), kOff},
    {Stage0(D3DTOP_ADD, T, false), kOff},
    {Stage0(D3DTOP_BLENDTEXTUREALPHA, T, false), kOff},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_MODULATE, T)},
    {Stage0(D3DTOP_MODULATE, TInv, false), Stage1(D3DTOP_MODULATE, TInv)},
    {{D3DTOP_SELECTARG1, T, kKeep, D3DTOP_SELECTARG1, T, kKeep}, Stage1(D3DTOP_MODULATE, TAlpha)},
    {Stage0(D3DTOP_MODULATE, T, true), Stage1(D3DTOP_ADD, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_BLENDTEXTUREALPHA, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_BLENDDIFFUSEALPHA, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_ADD, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_ADD, TInv)},
    {Stage0(D3DTOP_ADD, T, true), Stage1(D3DTOP_MODULATE, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_MODULATE2X, T)},
    {Stage0(D3DTOP_MODULATE, T, false), Stage1(D3DTOP_ADDSIGNED, T)},
};

// The last field is the number of elements to draw: the index count for an indexed primitive,
// otherwise the vertex count, which is 4 for a plain quad. Indices are passed on only with a count
// above 0.
platform::TexturedPrimitive Described(const RenderPrim& prim) {
    return {prim.texture ? prim.texture->GetSurface() : nullptr,
            prim.primType,
            prim.vertices,
            prim.vertexCount,
            prim.indexCount ? prim.indices : nullptr,
            prim.indexCount ? prim.indexCount : prim.vertexCount};
}

// std::less orders unrelated pointers consistently, which a bare < does not promise. The order
// itself means nothing; it brings entries with the same texture together.
bool ByTexture(const RenderPrim* a, const RenderPrim* b) {
    return std::less<const CTexture*>()(a->texture, b->texture);
}

}  // namespace

void CSceneRenderer::SetState(uint32_t state, uint32_t value) {
    if (m_device) m_device->SetRenderState(state, value);
}

void CSceneRenderer::SetStageState(uint32_t stage, uint32_t state, uint32_t value) {
    // kKeep is filtered out here, which lets the mode table be sent field by field without tests
    // of its own.
    if (m_device && value != kKeep) m_device->SetTextureStageState(stage, state, value);
}

// Skips the call when the stage already holds the surface. This works only while m_stageSurface
// matches the device, so code that binds a texture by another way has to update it too. The device
// is not checked for null here.
void CSceneRenderer::SetStageTexture(uint32_t stage, CTexture* texture) {
    platform::Surface* surface = texture ? texture->GetSurface() : nullptr;
    if (surface == m_stageSurface[stage]) return;
    m_device->SetTexture(stage, surface);
    m_stageSurface[stage] = surface;
}

void CSceneRenderer::SetBlend(uint32_t src, uint32_t dest) {
    SetState(D3DRENDERSTATE_SRCBLEND, src);
    SetState(D3DRENDERSTATE_DESTBLEND, dest);
}

void CSceneRenderer::SetTextureStageMode(uint32_t mode) {
    // An unknown mode changes nothing, so the states of the mode before it stay in force.
    if (mode >= std::size(kStageModes)) return;
    const StageMode& m = kStageModes[mode];
    for (uint32_t stage = 0; stage < 2; ++stage) {
        const StageOps& ops = stage == 0 ? m.stage0 : m.stage1;
        SetStageState(stage, D3DTSS_COLOROP, ops.colorOp);
        SetStageState(stage, D3DTSS_COLORARG1, ops.colorArg1);
        SetStageState(stage, D3DTSS_COLORARG2, ops.colorArg2);
        SetStageState(stage, D3DTSS_ALPHAOP, ops.alphaOp);
        SetStageState(stage, D3DTSS_ALPHAARG1, ops.alphaArg1);
        SetStageState(stage, D3DTSS_ALPHAARG2, ops.alphaArg2);
    }
    // Stage 0 reads the first coordinate set in all modes; stage 1 is given the second set only
    // when the mode uses it.
    SetStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    if (m.stage1.colorOp != D3DTOP_DISABLE) SetStageState(1, D3DTSS_TEXCOORDINDEX, 1);
}

// Drawn as a batch of one, replacing whatever m_drawn held; the vector is scratch storage shared
// with the DrawList methods.
void CSceneRenderer::DrawPrim(const RenderPrim& prim) {
    m_drawn.assign(1, Described(prim));
    DrawDescribed();
}

void CSceneRenderer::DrawList(const PrimList& list) {
    m_drawn.clear();
    for (const RenderPrim* prim : list) m_drawn.push_back(Described(*prim));
    DrawDescribed();
}

void CSceneRenderer::DrawList(const KeyedList& list) {
    m_drawn.clear();
    for (const Keyed& entry : list) m_drawn.push_back(Described(*entry.prim));
    DrawDescribed();
}

void CSceneRenderer::DrawDescribed() {
    // With nothing to draw the bound texture does not change, and back() below needs at least one
    // entry.
    if (m_drawn.empty()) return;
    m_device->DrawTexturedPrimitives(m_drawn);
    // The device now holds the last one's texture.
    m_stageSurface[0] = m_drawn.back().texture;
}

// This list is not sorted, so its entries are drawn in the order they were queued. Blending
// differs from entry to entry, hence one draw call for each.
void CSceneRenderer::DrawOwnBlendList() {
    uint32_t mode = ~0u;  // none yet
    for (const RenderPrim* prim : m_ownBlendList) {
        // Nothing in between changes the stage states, so a mode set for the entry before still holds.
        if (prim->stageMode != mode) SetTextureStageMode(mode = prim->stageMode);
        SetBlend(prim->srcBlend, prim->destBlend);
        DrawPrim(*prim);
    }
}

// Sorting by the ground texture, then by the light map, puts equal pairs side by side, so
// SetStageTexture can skip repeated binds: (A, X), (B, Y), (A, X) takes six binds as queued and
// four once sorted.
void CSceneRenderer::Draw2TexList() {
    std::sort(m_ground2TexList.begin(), m_ground2TexList.end(),
              [](const RenderPrim2Tex* a, const RenderPrim2Tex* b) {
                  const std::less<const CTexture*> less;
                  return a->texture0 != b->texture0 ? less(a->texture0, b->texture0)
                                                    : less(a->texture1, b->texture1);
              });
    for (const RenderPrim2Tex* prim : m_ground2TexList) {
        // Read as signed, like the loop in ApplyFog2Tex, so a count with the top bit set is
        // skipped as well as 0.
        if (int32_t(prim->vertexCount) <= 0) continue;
        SetStageTexture(0, prim->texture0);
        SetStageTexture(1, prim->texture1);
        if (prim->indexCount)
            m_device->DrawIndexedPrimitive(prim->primType, D3DFVF_TLVERTEX2, prim->vertices,
                                           prim->vertexCount, prim->indices, prim->indexCount, 0);
        else
            m_device->DrawPrimitive(prim->primType, D3DFVF_TLVERTEX2, prim->vertices, prim->vertexCount, 0);
    }
}

// Both ways give light-map colour + light-map alpha x ground colour.
void CSceneRenderer::DrawGround() {
    if (!g_sceneRendererState.lightMapOn) return DrawList(m_groundList);
    if (g_displaySettings.multiTexture) {
        // Adds the light map's colour to its alpha times the ground: colour 0.2, alpha 0.5 and
        // ground 0.6 give 0.2 + 0.5 * 0.6 = 0.5.
        SetStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATEALPHA_ADDCOLOR);
        Draw2TexList();
        // Stage 1 has to be off again, or the single-texture lists that follow would be combined
        // with the last light map.
        SetStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        return;
    }
    DrawList(m_groundList);
    // The light map goes in as argument 1 alone, not multiplied by the vertex colour.
    SetStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    SetStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    SetState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    // Alpha here weighs the ground beneath and is no cut-out mask, so the test threshold drops
    // from 207 to 1 for this pass.
    SetState(D3DRENDERSTATE_ALPHAREF, 1);
    // Source x 1 + screen x source alpha: the sum of the two-texture way, made by the blender over
    // the ground already drawn.
    SetBlend(D3DBLEND_ONE, D3DBLEND_SRCALPHA);
    DrawList(m_lightMapList);
    // Puts back the states DrawLists had set for the solid lists.
    SetStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    SetStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    SetState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    SetState(D3DRENDERSTATE_ALPHAREF, 207);
}

void CSceneRenderer::DrawLists() {
    if (!m_device) return;
    // Grouped by texture to save binds; these lists carry no keys. The own-blend list is left out
    // because its queued order counts.
    for (PrimList* list : {&m_opaqueList, &m_groundList, &m_lightMapList})
        std::sort(list->begin(), list->end(), ByTexture);
    // The keys are the reciprocal depths stored by QueuePrim. The screen list has keys as well but
    // is not sorted, so its entries overlap in the order they were queued.
    for (KeyedList* list :
         {&m_depthBlendList, &m_depthAdditiveList, &m_blendList, &m_additiveList, &m_additiveScreenList})
        SortByKey(*list, m_sortScratch);

    SetStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    // Must come before fog is switched on below, so that the first foggy frame already has its
    // range and colour.
    SetupFog();
    // Set afresh each frame, because the own-blend list leaves the stage modes of its last entry
    // behind.
    SetStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    SetStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    SetStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    SetStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    // The additive lists of the frame before left fog off.
    SetState(D3DRENDERSTATE_FOGENABLE, m_fogOn);
    SetState(D3DRENDERSTATE_ALPHAREF, 207);
    SetState(D3DRENDERSTATE_ALPHATESTENABLE, 1);
    SetState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    SetState(D3DRENDERSTATE_ZENABLE, 1);
    SetState(D3DRENDERSTATE_ZWRITEENABLE, 1);
    DrawList(m_opaqueList);
    // A two-texture ground pass leaves its light map bound to stage 1. The device and the cached
    // pointer are cleared together; otherwise SetStageTexture could later skip a bind that is
    // needed.
    if (m_stageSurface[1]) {
        m_device->SetTexture(1, nullptr);
        m_stageSurface[1] = nullptr;
    }

    // Ambient light and culling are set for the ground alone and undone right after it.
    SetState(D3DRENDERSTATE_AMBIENT, 0xFFFFFFFF);
    SetState(D3DRENDERSTATE_CULLMODE, D3DCULL_CW);
    DrawGround();

    SetState(D3DRENDERSTATE_AMBIENT, 0);
    SetState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    // Blended pixels may be faint, so the cut-out threshold of 207 gives way to 1.
    SetState(D3DRENDERSTATE_ALPHAREF, 1);
    SetState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    DrawList(m_depthBlendList);
    SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    DrawList(m_depthAdditiveList);
    // From here on entries are still tested against the depth buffer but no longer hide one
    // another.
    SetState(D3DRENDERSTATE_ZWRITEENABLE, 0);
    SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    DrawList(m_blendList);
    // Fog would mix its colour into the pixels and additive blending would then add that colour to
    // the screen. It stays off for the rest of the lists.
    SetState(D3DRENDERSTATE_FOGENABLE, 0);
    SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    DrawList(m_additiveList);
    DrawOwnBlendList();  // the set-up of its last entry stays for the lists below
    // Screen entries go over the scene whatever its depth.
    SetState(D3DRENDERSTATE_ZENABLE, 0);
    SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    DrawList(m_screenList);
    SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    DrawList(m_additiveScreenList);
    SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    SetStageState(0, D3DTSS_MIPFILTER, D3DTFP_NONE);
}

// The states the screen lists draw with, set again: a redraw of the topmost entries alone comes
// without the lists before it.
void CSceneRenderer::DrawTopList() {
    // No depth test or write: the entries cover the finished picture in the order they were added.
    SetState(D3DRENDERSTATE_ZENABLE, 0);
    SetState(D3DRENDERSTATE_ZWRITEENABLE, 0);
    SetState(D3DRENDERSTATE_FOGENABLE, 0);
    SetState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    SetState(D3DRENDERSTATE_ALPHATESTENABLE, 1);
    SetState(D3DRENDERSTATE_ALPHAREF, 1);
    SetState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
    SetStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    DrawList(m_topList);
    // Leaves the filter as DrawLists does at its end.
    SetStageState(0, D3DTSS_MIPFILTER, D3DTFP_NONE);
}
