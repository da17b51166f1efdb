// CPc's drawing: the choice of how a character is drawn, and its layers in the order of the
// priority slots, the direction it faces and its image-frame table.
#include <cstdio>

#include "actor/camera_port.h"
#include "actor/pc_draw_frame.h"
#include "actor/pc_job_sets.h"
#include "actor/render_flags.h"
#include "context/client_context.h"
#include "context/job_rules.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "render/scene_renderer.h"
#include "res/action_res.h"
#include "res/imf_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// The player's status under which hidden characters show as black silhouettes.
constexpr uint32_t kSilhouetteStatus = 184;
// Render leaves out the shadow in both states, except that the hovering job keeps its shadow while
// sitting.
constexpr int32_t kSitState = 6, kDeadState = 3;
constexpr const char* kOrcFaceAct = "이팩트\\orcface.act";
constexpr const char* kOrcFaceSpr = "이팩트\\orcface.spr";

// The ready stance and the attack groups show the weapon and the shield.
bool ShowsWeapon(int32_t action) { return (action >= 32 && action <= 39) || (action >= 80 && action <= 95); }

// The layer a slot draws from the asked one: the head first moves the body behind layer 4.
int32_t MapSlot(PcDrawFrame& frame, int32_t asked) {
    // The result depends on earlier calls through headFirst and headCounter, so it must be called
    // once for each slot, in drawing order. Asked for kHead, kBody, 2, 3, 4 it gives kHead,
    // kAccessory3, kBody, 3, kAccessory1: the body waits until 2 is asked for, and kAccessory3
    // takes its place.
    int32_t r = asked;
    // This also turns true when the head comes after the body, which changes nothing unless the
    // body is asked for again.
    if (!frame.headFirst) frame.headFirst = r == CPc::kHead;
    if (frame.headFirst && r == CPc::kBody) {
        ++frame.headCounter;
        r = 2;
    }
    if (frame.headCounter == 1 && asked == 2) {
        frame.headCounter = 2;
        return CPc::kBody;
    }
    // A number outside 0 to 7, such as a bad table entry, falls back to the body, so DrawLayer can
    // index its layer arrays with the result.
    if (r < 0 || r > 7) return CPc::kBody;
    if (r == 2) return CPc::kAccessory3;
    return r == 4 ? CPc::kAccessory1 : r;
}

// A name that yields no palette falls back to the sprite's own, so the result doesn't depend on
// the palette file being there.
const uint32_t* NamedPalette(const std::string& name, const CSprRes& sprite) {
    auto* palette = dynamic_cast<CPaletteRes*>(CResourceCache::GetInstance().Get(name.c_str()));
    return palette ? palette->m_pal : sprite.m_pal;
}

}  // namespace

// The 0 returned without a camera counts as near: AdjustLayerDepth applies its near steps and
// DrawAsMonster skips its far one.
float PcCameraDistance() {
    const CCameraPort* host = GetCameraPort();
    return host ? host->GetCameraDistance() : 0;
}

// A distance of 200 gives 2 and 800 gives 0.5. The test keeps a zero distance out of the division.
float PcEffectUnit() {
    const float distance = PcCameraDistance();
    return distance > 0 ? 400 / distance : 0;
}

// Chooses one way to draw, and the order of the tests decides. The silhouette status comes first
// and goes straight to DrawLayers, with no shadow and no operator or plain form. Trail marks are
// spawned before all of this, so hidden characters leave them too.
void CPc::Render(const Matrix& view) {
    if (CJobRules::IsStateBit14(uint32_t(m_effectState))) SpawnTrailMarks(1);
    if (m_renderFlags & kFlagFootprints) SpawnTrailMarks(2);
    if (g_clientContext.SmallQueries().HasPlayerState(kSilhouetteStatus)) {
        if (!(m_isVisible && m_showBody) && !CJobRules::IsStateBit6(uint32_t(m_effectState)))
            SetArgb(-1, 0, 0, 0);
        DrawLayers(view, 0);
        return;
    }
    if (!m_isVisible) {
        // No draw will record where a hidden character is on screen, so the position is updated
        // here.
        UpdateScreenPos(view);
        return;
    }
    // The shadow comes before the m_showBody test, so a visible character whose body is not shown
    // still casts one.
    if ((m_state != kSitState && m_state != kDeadState) ||
        (m_state == kSitState && GetEffectiveJob() == kPcHoveringJob))
        RenderShadow(view, m_scale);
    if (!m_showBody) return;
    if (IsOperatorAccount(m_gid))
        DrawOperatorBody(view);
    else if (m_drawPlain)
        RenderBody(view, false);
    else
        DrawLayers(view, 0);
}

// Without an image-frame table the body is drawn first, as if it held priority 1.
int32_t CPc::GetLayerForPriority(const CImfRes* imf, int32_t priority, int32_t baseAction, int32_t action,
                                 int32_t motion) {
    const auto ask = [&](int32_t p) {
        if (!imf) return p == 1 ? int32_t(kBody) : int32_t(kHead);
        return imf->GetLayerByPriority(p, action, motion);
    };
    // The direction is the action's distance from its base: base 8 and action 11 give 3. For 2 to
    // 5, slots 7 down to 0 give the shield, ask(1), ask(0), 2, 3, 4, 5, 6. For the others they
    // give ask(1), ask(0), 2, 3, 4, 5, 6, 7, so the last layer moves between the front and the end
    // of the order.
    const int32_t direction = action - baseAction;
    if (direction < 2 || direction > 5) {
        if (priority == 7) return ask(1);
        return priority == 6 ? ask(0) : 7 - priority;
    }
    if (priority == 7) return kShieldLayer;
    if (priority == 6) return ask(1);
    return priority == 5 ? ask(0) : 6 - priority;
}

// Prepares what the layer steps share. On false the callers return at once, leaving m_drawn and
// the pick information as they were.
bool CPc::BeginFrame(const Matrix& view, PcDrawFrame& frame) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !ProjectBody(view, frame.at)) return false;
    frame.zoom = ApplyScaleEffects(frame.at.size) * CSmallQueries::GetJobSpriteScale(GetEffectiveJob());
    // The rectangle starts inside out, with the screen size first and zeros last, so that growing
    // it round the drawn quads leaves just their bounds.
    frame.pick = {float(renderer->GetWidth()), float(renderer->GetHeight()), 0, 0};
    // The table stays null when there is no name or the resource is of another type, and
    // GetLayerForPriority then uses its fixed order.
    if (!m_imfName.empty())
        frame.imf = dynamic_cast<const CImfRes*>(CResourceCache::GetInstance().Get(m_imfName.c_str()));
    return true;
}

// Adds pick information only if a layer was drawn; otherwise the rectangle was never grown and
// just the screen position is kept. m_drawn is set in both cases.
void CPc::EndFrame(const PcDrawFrame& frame) {
    if (frame.anyDrawn)
        AddPickInfo(frame.pick, frame.at.ax, frame.at.ay);
    else
        SetScreenPos(frame.at.ax, frame.at.ay);
    m_drawn = 1;
}

// Runs the slots from 7 down to 0, with the robe before them or straight after the body.
void CPc::DrawLayers(const Matrix& view, int32_t flag) {
    if (GetDisplayJob() > 0) return DrawAsMonster(view);
    PcDrawFrame frame;
    frame.weaponFlag = flag;
    if (!BeginFrame(view, frame)) return;
    DrawRobe(frame, 0);
    for (int32_t slot = 7; slot >= 0; --slot) {
        const int32_t asked = GetLayerForPriority(frame.imf, slot, m_baseAction, m_curAction, m_curMotion);
        // DrawLayer returns true only for a submitted body, so an on-top robe follows the body
        // directly and the remaining layers come after it. If the body isn't drawn, phase 1
        // doesn't run.
        if (DrawLayer(frame, slot, MapSlot(frame, asked))) DrawRobe(frame, 1);
    }
    EndFrame(frame);
}

// Needs draw.spr and draw.clip set. It returns false for an empty clip (index -1), a missing image
// or a failed RenderSprite, and the callers then skip the clip.
bool CPc::RenderClip(const PcDrawFrame& frame, PcLayerDraw& draw, int32_t depthIndex, float zoom) {
    if (draw.clip->sprIndex == -1) return false;
    draw.image = draw.spr->GetImage(draw.clip->sprType, draw.clip->sprIndex);
    if (!draw.image) return false;
    if (!RenderSprite(draw.slot, depthIndex, zoom, *draw.clip, frame.at.ax, frame.at.ay, frame.at.viewPos,
                      frame.at.xo, draw.bottomDepth, draw.topDepth, draw.image, draw.quad, draw.rect,
                      draw.color, draw.ox, draw.oy, false))
        return false;
    draw.quad.image = draw.image;
    return true;
}

// The weapon glow's event names the sound the frame step plays; only a wave name is one.
void CPc::NoteGlowSound(const CActRes& act, const CMotion& motion) {
    if (motion.m_eventId == -1) return;
    const std::string& name = act.GetEventName(motion.m_eventId);
    if (name.find(".wav") == std::string::npos) return;
    // A name longer than the buffer is cut to fit and still ends in a null.
    std::snprintf(m_soundFileName, sizeof m_soundFileName, "%s", name.c_str());
    m_extraFlag = 1;
}

const CMotion& CPc::LayerMotion(int32_t layer, const CActRes& act) const {
    const CActRes* head = m_layerAct[kHead];
    if (layer >= kAccessory1 && layer <= kAccessory3 && head) {
        // An accessory may have several motions for each one of the head's. With 3 head motions
        // and 9 accessory motions, motion 2 maps to 2 * 9 / 3 = 6. Counts that don't divide evenly
        // use the usual choice below.
        const int32_t r = head->GetMotionCount(m_curAction), s = act.GetMotionCount(m_curAction);
        if (r > 0 && r < s && s % r == 0) return act.GetMotion(m_curAction, m_curMotion * s / r);
    }
    return SelectLayerMotion(layer, act);
}

// True means that the body was submitted, not that drawing succeeded: the other layers return
// false even when drawn.
bool CPc::DrawLayer(PcDrawFrame& frame, int32_t slot, int32_t layer) {
    PcLayerDraw draw;
    draw.slot = slot;
    draw.layer = layer;
    draw.act = m_layerAct[size_t(layer)];
    draw.spr = m_layerSpr[size_t(layer)];
    if (!draw.act || !draw.spr) return false;
    if (layer >= kWeaponLayer && !ShowsWeapon(m_curAction)) return false;
    // Only this draw's pointers change. m_layerAct[kHead] keeps the character's own head, which
    // LayerMotion and LayerOffsets go on using to place the accessories.
    if (layer == kHead && CJobRules::IsStateBit11(uint32_t(m_effectState))) {
        draw.act = dynamic_cast<CActRes*>(CResourceCache::GetInstance().Get(kOrcFaceAct));
        draw.spr = dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get(kOrcFaceSpr));
        if (!draw.act || !draw.spr) return false;
    }
    // Checked after the head swap, because the count must come from the action file that is really
    // drawn.
    if (m_curMotion >= draw.act->GetMotionCount(m_curAction)) return false;
    const CMotion& motion = LayerMotion(layer, *draw.act);
    if (layer == kGlow) NoteGlowSound(*draw.act, motion);
    draw.clip = &motion.GetClip(layer == kHead ? 1 : 0);
    if (draw.clip->sprIndex == -1) return false;
    // Must run before RenderClip, which places the clip by these offsets. It may also put another
    // clip into draw.clip.
    LayerOffsets(draw, motion);
    const LayerSpriteScope scope(*this, draw.spr);
    if (!RenderClip(frame, draw, frame.drawnCount, frame.zoom)) return false;
    // Counts only layers that rendered, so a skipped layer leaves no gap in the depth indices.
    ++frame.drawnCount;
    frame.anyDrawn = true;
    AdjustLayerDepth(layer, draw.quad);
    if (layer <= kHead && m_collectPickRect) GrowPickRect(frame.pick, draw.quad);
    // The weapon has been counted and has marked the frame as drawn by now, but in this outfit it
    // is not submitted.
    if (layer == kWeaponLayer && m_altOutfit == 1) return false;
    if (layer == kBody && m_usePaletteName != 0)
        draw.palette = NamedPalette(m_paletteName, *draw.spr);
    else if (layer == kHead && m_headPalette != 0)
        draw.palette = NamedPalette(m_headPaletteName, *draw.spr);
    else
        draw.palette = draw.spr->m_pal;
    draw.flags = layer == kAccessory1 || layer == kAccessory2 ? kSpriteBlended
                 : layer == kAccessory3                       ? (m_accessory3 == 185 ? 0 : kSpriteBlended)
                                                              : kSpriteNormal;
    ApplyRenderEffects(frame, draw);
    // Comes after ApplyRenderEffects so that the additive flag has the last word.
    if (layer == kWeaponLayer && frame.weaponFlag == 1) draw.flags = kSpriteAdditive;
    Submit(frame, draw.quad, draw.palette, draw.flags);
    DrawGlowLayers(draw.quad, draw.palette);
    if (layer != kBody) return false;
    // DrawRobe reads these: the flags are taken after the effects, so the robe starts from the
    // ones the body was submitted with.
    m_bodyDrawFlags = int32_t(draw.flags);
    m_bodyClipX = draw.clip->x;
    m_bodyClipY = draw.clip->y;
    return true;
}

// During the lasting screen effect the robe and the layers are all turned with the same anchor
// point, so they stay together.
void CPc::Submit(const PcDrawFrame& frame, SpriteQuad& quad, const uint32_t* palette, uint32_t flags) {
    if (CJobRules::IsLastingScreenEffect())
        DrawRotated180(quad, palette, flags, frame.at.ax, frame.at.ay);
    else
        DrawSpriteClip(quad, palette, flags, 0, 0);
}
