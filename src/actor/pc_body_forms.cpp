// The other forms of a character's drawing: the robe behind or over the body, the operator's body
// alone, and the creature a character is shown as.
#include "actor/camera_port.h"
#include "actor/pc_draw_frame.h"
#include "actor/pc_scripts.h"
#include "context/client_context.h"
#include "context/resource_names.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

constexpr float kRobeDepthStep = 0.0000065f;
// Cameras this steep or flatter put the robe behind the body.
constexpr float kRobeBehindLatitude = -40;
constexpr float kFarCameraDistance = 320;

bool InActionRange(int32_t v, int32_t first, int32_t last) { return v >= first && v <= last; }

// Without a camera the latitude is 0, which is above kRobeBehindLatitude, so DrawRobe then treats
// the robe as one to push behind the body.
float CameraLatitude() {
    const CCameraPort* host = GetCameraPort();
    return host ? host->GetCameraLatitude() : 0;
}

}  // namespace

// The script writes its answer into onTop. When the call fails the robe counts as on top, so
// DrawRobe draws it in phase 1, after the body.
bool CPc::IsRobeOnTop() {
    uint8_t onTop = 1;
    if (!AskPcScript(PcScript::DrawOnTop, "ddddd>b", m_robe, m_sex, m_job, m_curAction, m_curMotion, &onTop))
        return true;
    return onTop != 0;
}

// DrawLayers calls this with phase 0 before any layer and with phase 1 right after the body has
// been submitted. Only the phase that equals IsRobeOnTop draws.
void CPc::DrawRobe(PcDrawFrame& frame, int32_t phase) {
    if (m_robe < 1 || InActionRange(m_curAction, 64, 71)) return;
    // DrawLayer fills these three when it submits a body, and all of them at -1 means there are no
    // body values to follow. Phase 0 runs before the current frame's body, so it reads what an
    // earlier draw left.
    if (m_bodyDrawFlags == -1 && m_bodyClipX == -1 && m_bodyClipY == -1) return;
    if (int32_t(IsRobeOnTop()) != phase) {
        // The phase that doesn't draw still takes a count, as a drawn robe does below. After phase
        // 0 the count is thus 1 in both cases, and the body's depth index doesn't depend on where
        // the robe goes.
        ++frame.drawnCount;
        return;
    }
    CResourceCache& cache = CResourceCache::GetInstance();
    const int32_t job = GetEffectiveJob();
    const std::string sprName =
        g_clientContext.ResourceNames().GetRobeSprPath(job, m_sex, m_robe, m_altOutfit != 0);
    const std::string actName =
        g_clientContext.ResourceNames().GetRobeActPath(job, m_sex, m_robe, m_altOutfit != 0);
    if (!cache.IsExist(sprName.c_str()) || !cache.IsExist(actName.c_str())) return;
    auto* spr = dynamic_cast<CSprRes*>(cache.Get(sprName.c_str()));
    const auto* act = dynamic_cast<const CActRes*>(cache.Get(actName.c_str()));
    if (!spr || !act) return;
    // The two steps can cancel. Action 58 in phase 0 at latitude -30 gives +0.0000065 - 0.0000065
    // = 0, action 0 at the same latitude gives -0.0000065, and action 0 at latitude -50 gives 0.
    float depthStep = InActionRange(m_curAction, 58, 61) ? kRobeDepthStep : 0;
    if (phase == 0 && CameraLatitude() >= kRobeBehindLatitude) depthStep -= kRobeDepthStep;
    const LayerSpriteScope scope(*this, spr);
    for (const CSprClip& clip : act->GetMotion(m_curAction, m_curMotion).m_sprClips) {
        PcLayerDraw draw;
        // All clips of the robe share one slot and one depth index, because the count rises once,
        // after the loop.
        draw.slot = frame.drawnCount;
        draw.spr = spr;
        draw.clip = &clip;
        draw.palette = spr->m_pal;
        draw.flags = uint32_t(m_bodyDrawFlags);
        if (!RenderClip(frame, draw, frame.drawnCount, frame.zoom)) continue;
        draw.quad.bottomDepth += depthStep;
        draw.quad.topDepth += depthStep;
        ApplyRenderEffects(frame, draw);
        Submit(frame, draw.quad, draw.palette, draw.flags);
    }
    ++frame.drawnCount;
}

// Draws the clips of the body layer's motion and no other layer. It submits directly, without
// ApplyRenderEffects or Submit, so those effects and the half-turn of Submit don't apply here.
void CPc::DrawOperatorBody(const Matrix& view) {
    PcDrawFrame frame;
    if (!BeginFrame(view, frame)) return;
    CActRes* act = m_layerAct[kBody];
    CSprRes* spr = m_layerSpr[kBody];
    // A missing resource or a motion index past the action's end skips the drawing only. EndFrame
    // still runs and, with anyDrawn false, records the screen position.
    if (act && spr && m_curMotion < act->GetMotionCount(m_curAction)) {
        const LayerSpriteScope scope(*this, spr);
        const auto* named =
            m_usePaletteName
                ? dynamic_cast<CPaletteRes*>(CResourceCache::GetInstance().Get(m_paletteName.c_str()))
                : nullptr;
        for (const CSprClip& clip : act->GetMotion(m_curAction, m_curMotion).m_sprClips) {
            PcLayerDraw draw;
            draw.spr = spr;
            draw.clip = &clip;
            if (!RenderClip(frame, draw, 0, frame.zoom)) continue;
            frame.anyDrawn = true;
            if (m_collectPickRect) GrowPickRect(frame.pick, draw.quad);
            DrawSpriteClip(draw.quad, named ? named->m_pal : spr->m_pal, kSpriteNormal, 0, 0);
        }
    }
    EndFrame(frame);
}

// DrawLayers hands over to this when the display job is positive. The body slot's files are then
// the creature's, and the head, accessory, weapon and robe steps are left out.
void CPc::DrawAsMonster(const Matrix& view) {
    PcDrawFrame frame;
    CActRes* act = m_layerAct[kBody];
    CSprRes* spr = m_layerSpr[kBody];
    if (!act || !spr || !BeginFrame(view, frame)) return;
    int32_t action = m_curAction, motionIndex = m_curMotion;
    // In these states the creature is held on the last motion of the hit action: with 5 motions,
    // index 4.
    if (m_state == 3 || m_stateLocked) {
        action = GetHitMotionBase(m_state);
        motionIndex = act->GetMotionCount(action) - 1;
    }
    const CMotion* motion = &act->GetMotion(action, motionIndex);
    // A motion without clips is replaced by the one at the same index in action 0.
    if (motion->m_sprClips.empty()) motion = &act->GetMotion(0, motionIndex);
    const bool far = PcCameraDistance() >= kFarCameraDistance;
    const LayerSpriteScope scope(*this, spr);
    int32_t index = 0;
    for (const CSprClip& clip : motion->m_sprClips) {
        PcLayerDraw draw;
        draw.slot = index;
        draw.spr = spr;
        draw.clip = &clip;
        draw.palette = spr->m_pal;
        draw.flags = kSpriteNormal;
        // The index advances even when a clip is skipped, so a clip's depth index is its position
        // in the motion: if clip 0 has no image, clip 1 still gets 1.
        if (!RenderClip(frame, draw, index++, frame.zoom)) continue;
        if (far) {
            draw.quad.bottomDepth -= 0.0000025f;
            draw.quad.topDepth -= 0.0000025f;
        }
        const int32_t quarter = (draw.rect.bottom - draw.rect.top) / 4;
        // Keeps the largest quarter height seen, across clips and draws. A rectangle from 100 to
        // 180 gives 80 / 4 = 20, and a later 15 leaves it at 20. A stored value of 0 or less is
        // replaced by whatever comes.
        if (quarter > m_jobOverrideMax || m_jobOverrideMax <= 0) m_jobOverrideMax = quarter;
        if (m_collectPickRect) GrowPickRect(frame.pick, draw.quad);
        ApplyRenderEffects(frame, draw);
        DrawSpriteClip(draw.quad, spr->m_pal, kSpriteNormal, 0, 0);
        DrawGlowLayers(draw.quad, spr->m_pal);
    }
    // Unlike EndFrame, this adds the pick information even when no clip was drawn.
    AddPickInfo(frame.pick, frame.at.ax, frame.at.ay);
    m_drawn = 1;
}
